/*
 * Writes the notes of deposits, RMA and stock adjustment, and moves the stock that goes with them.
 * An entry and an exit run alike inside one transaction: settle number, series and type, write the
 * header, then for each item work out its columns, move the branch's stock where the mode asks for
 * it, write the line and move the deposit. The branch's stock comes before the line because
 * moveBranchStock adds the cost to the line's columns. The deposit moves against the note: an
 * entry takes goods out of it, an exit puts them in.
 */
#include "stock/notes/deposit_notes.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/branches.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "stock/notes/note_writer.h"
#include "stock/products/prices.h"

namespace korvel {
namespace {

// Series read from parameters are cut to this many characters; one given by the caller is only
// trimmed.
constexpr int seriesWidth = 3;

Flow opposite(Flow flow)
{
    // A deposit note mirrors a note of the other direction, so an entry reads its items from the
    // exit tables and an exit from the entry tables.
    return flow == Flow::Exit ? Flow::Entry : Flow::Exit;
}

/// A deposit note is numbered after its internal number: "000000/001234".
OtherNoteNumber depositNumber(Workstation& ws, Flow flow, const OtherNote& note)
{
    const QString series = fObterValorParametro(ws, "SERIE_NOTA_DEPOSITO", ws.company.m_rEmpresa).left(seriesWidth);
    const bool isEntry = flow == Flow::Entry;
    // Each turn draws a new internal number, and with it a new note number, until the unique key
    // is accepted. A refused key therefore leaves a gap in the numbering.
    for (;;) {
        const std::int64_t numOrd = fObterNovoNumOrd(ws);
        // 1234 is padded to "000000001234", and the slash goes in after the sixth digit.
        const QString number = StrZero(numOrd, 12).insert(6, '/');
        // An entry's key includes the supplier, so two suppliers may bear the same number. An
        // exit's key has no party.
        const QString key =
            noteNumberKey(note.mFilial, number, series, isEntry ? std::optional<Oid>{note.party} : std::nullopt);
        if (fAlterarChaveUnica(ws, fObterNovoOID(ws), isEntry ? KeyKind::NumNfEnt : KeyKind::NumNfSai, key))
            return {numOrd, number, series};
    }
}

/// RMA and adjustment notes share one counter, that of the user's branch.
OtherNoteNumber countedNumber(Workstation& ws, const OtherNote& note)
{
    // The branch is the one the user works in, which may differ from the note's mFilial; counter
    // and series are both taken from it.
    const Oid branch = branchOid(ws, ws.branch.mFilUsua);
    const QString number = drawFromCounter(ws, "NUMERO_NF_AUT_RMA", branch, 6);
    // Only the visible number is drawn here. The internal one is the caller's cNumOrd.
    return {note.cNumOrd, number, fObterValorParametro(ws, "SERIE_NF_AUT_RMA", branch).left(seriesWidth)};
}

OtherNoteNumber numberOf(Workstation& ws, Flow flow, const OtherNote& note)
{
    if (note.mode == OtherNoteMode::Deposit)
        return depositNumber(ws, flow, note);
    // No number at all draws from the counter in both directions. A blank one does so for an entry
    // only; for an exit it falls through and stays blank, which GerarNFOutrasSai takes as
    // unposted.
    if (!note.number || (flow == Flow::Entry && isBlank(*note.number)))
        return countedNumber(ws, note);
    return {note.cNumOrd, note.number->trimmed(), note.series.trimmed()};
}

NoteIdentity identityOf(Workstation& ws, Flow flow, const OtherNote& note)
{
    const auto [numOrd, number, series] = numberOf(ws, flow, note);
    // The callers settle the identity before they set up ReadOnce, and the type is asked for
    // afresh.
    return {flow, numOrd, note.mFilial, number, series, note.date, noteType(ws, note.type, TypeReading::Afresh)};
}

Cursor itemsOf(Workstation& ws, Flow flow, const OtherNote& note)
{
    // RMA and adjustment notes work on the shared area itself, so the caller must have filled it
    // beforehand.
    if (note.mode != OtherNoteMode::Deposit)
        return ws.areas["AuxItens"];

    // A sale stores no factor on its lines, although the deposit counts in the product's first unit.
    const QString lines = "select i.*, p.FACONV as UNITFACTOR from %1 i"
                          " left join PRODUTOCAD p on p.CODPRO = i.CODPRO and p.UNID2 = i.UNIDADE"
                          " where i.NUMORD = ? order by i.ITEM";
    // The join gives a factor only where the line is in the product's second unit. A line in
    // another unit gets none, and BaixarDeposito then counts it one to one.
    Cursor items = query(ws, ws.nhEmpresa, {lines.arg(noteTables(opposite(flow)).lines), note.mNumOrd});
    for (items.goTop(); !items.atEnd(); items.skip())
        if (items.number("FACONV").isZero())
            items.set("FACONV", items.number("UNITFACTOR"));
    return items;
}

/// The two letters of a state; blank for anything longer, such as the undetermined one.
QString asState(const QString& text)
{
    return text.trimmed().size() > 2 ? "" : text.trimmed();
}

QString stateOfFirstAddress(Workstation& ws, Oid owner)
{
    // Of several addresses the one with the lowest OID counts.
    return asState(query(ws, ws.nhHv,
                         {"select p.SIGLA from ENDERECO_R e join CIDADE_R c on c.OID = e.RCIDADE"
                          " join PROVINCIA_R p on p.OID = c.RPROVINCIA where e.RITEM = ? order by e.OID",
                          owner})
                       .text("SIGLA"));
}

QString senderState(Workstation& ws, const OtherNote& note)
{
    // In deposit mode the goods come from the deposit, so its state is the sender's; otherwise it
    // is that of the supplier.
    if (note.mode != OtherNoteMode::Deposit)
        return stateOfFirstAddress(ws, note.party);
    return asState(
        query(ws, ws.nhEmpresa, {"select ESTADO from DEPFECHCAD where DEPOSITO = ?", note.deposit}).text("ESTADO"));
}

/// An exit's CFOP begins with 5 within the state and with 6 between states.
QString cfopBetween(const QString& cfop, const QString& from, const QString& to)
{
    // With either state unknown there is nothing to compare, and the CFOP stays as the operation
    // type gives it. So does one that begins with another digit.
    if (from.isEmpty() || to.isEmpty() || !(cfop.startsWith('5') || cfop.startsWith('6')))
        return cfop;
    // "5102" from SP to RJ becomes "6102", and within SP stays "5102". Anything after the fourth
    // character is dropped.
    return (from == to ? "5" : "6") + cfop.mid(1, 3);
}

void writeHeader(Workstation& ws, const NoteIdentity& identity, const OtherNote& note, ColumnValues own)
{
    // The caller's columns come first and the shared ones are added behind them. VALNFCHE is zero
    // unless the company's mdescesp is "S".
    own.insert(own.end(), {{"VALCONTAB", note.mValContab},
                           {"FILTRANSF", note.deposit.trimmed()},
                           {"NUMORDFIS", note.mNumOrd},
                           {"CTB", identity.type.goesToAccounting ? 1 : 0},
                           {"VALNFCHE", ws.company.mdescesp == "S" ? note.mValNFChe : Decimal{}}});
    writeNoteHeader(ws, identity, note.party, own);
}

void writeItem(Workstation& ws, const NoteIdentity& identity, const Record& item, ColumnValues own)
{
    // These columns are copied from the item unchanged, whereas the CFO comes from the identity.
    // An exit must therefore have adapted its CFOP before the first line is written.
    for (const char* column : {"CODPRO", "ITEM", "DV", "QUANT", "UNIDADE", "PRECO", "ALIQICMS", "BASEICMS"})
        own.push_back({column, item[column]});
    own.push_back({"CFO", identity.type.cfo});
    writeNoteLine(ws, identity, own);
}

/// Both directions are booked as purchases, at cost: an exit takes one back, and is no sale. The line keeps the cost,
/// so that deleting the note takes back just what it added. Moves nothing, and adds nothing to the columns, when the
/// note's type moves no stock.
void moveBranchStock(Workstation& ws, const NoteIdentity& identity, const Record& item, ColumnValues& lineColumns)
{
    const StockRule& rule = identity.type.rule;
    if (!rule.est)
        return;
    // An exit of 4 counts as minus 4, in the stock as well as in the month's purchases below.
    const Decimal quantity = identity.flow == Flow::Entry ? item.number("QUANT") : -item.number("QUANT");
    const Decimal cost = linePrices(ws, identity.branch, readProduct(ws, item.text("CODPRO"))).purchase;
    // The caller must write the line after this call, or the cost is lost to it.
    lineColumns.insert(lineColumns.end(), {{"MESCOMPRA", 1}, {"CUSTOMES", cost}});
    moveStock(ws, StockMovement{identity.branch, item.text("CODPRO")}
                      .addStock(rule, quantity)
                      .addTotals(rule, quantity)
                      .addToMonth(rule, Flow::Entry, quantity, cost));
}

ColumnValues entryItemColumns(const Record& item, int decimals)
{
    // 2 at 5.00 with 10 % IPI and a discount of 1.50: the goods are 10.00, VALORIPI is 1.00 and
    // PRECOTOTAL 8.50. The tax is reckoned on the goods before the discount.
    const Decimal goods = TRUNCA(item.number("QUANT") * item.number("PRECO"), decimals);
    return {{"VALORIPI", TRUNCA(goods * item.number("ALIQIPI") / 100, decimals)},
            {"PRECOTOTAL", goods - item.number("VALDESC")},
            {"NUMPED", oid::none}};
}

ColumnValues exitItemColumns(const Record& item, bool keepsIpiRate)
{
    const Decimal total = item.number("PRECOTOTAL");
    // Unless the item's rate is to be kept, it is worked back from the amounts: 5.00 of IPI on
    // 80.00 gives 6.25. A total of zero or less gives a rate of zero and avoids the division.
    const Decimal ipiRate = keepsIpiRate ? item.number("ALIQIPI")
                            : total > 0  ? (item.number("VALORIPI") / total * 100).rounded(2)
                                         : Decimal{};
    ColumnValues values{{"PRECOTAB", item["PRECO"]}, {"ALIQIPI", ipiRate}};
    for (const char* column : {"CT", "CF", "CM", "CODINTERNO"})
        values.push_back({column, item[column]});
    return values;
}

ColumnValues exitHeaderColumns(const OtherExitNote& exit, bool isPosted)
{
    ColumnValues values{
        {"DESCONTO", exit.mDesconto}, {"ESTADO", exit.mEstado.trimmed()}, {"VALFRETE", exit.note.mValFrete},
        {"TIPONF", exit.mTipoNF},     {"MODELONF", exit.mModeloNF},       {"FAT", 1},
        {"VALIPI", exit.mValIPI},     {"ATUALIZ", isPosted ? 1 : 0},      {"ICMSIPI", "N"}};
    for (int slot = 0; const auto& [rate, base, value] : exit.icms) {
        // The first slot's columns have no digit, the next ones end in 2 and 3: ALQICM, ALQICM2,
        // ALQICM3.
        const QString ending = ++slot == 1 ? "" : QString::number(slot);
        values.insert(values.end(),
                      {{"ALQICM" + ending, rate}, {"BASEICM" + ending, base}, {"VALICM" + ending, value}});
    }
    return values;
}

} // namespace

OtherNoteNumber GerarNFOutrasEnt(Workstation& ws, const OtherEntryNote& entry)
{
    const Frame frame{ws, "GerarNFOutrasEnt"};
    const OtherNote& note = entry.note;
    // A type or number that could not be read writes no note.
    Transaction together{ws, ws.nhEmpresa};
    const NoteIdentity identity = identityOf(ws, Flow::Entry, note);
    const ReadOnce settings{ws};

    // The entry has no insurance column here, so the insurance is added to the freight.
    writeHeader(ws, identity, note,
                {{"ESTADO", senderState(ws, note)},
                 {"VALFRETE", note.mValFrete + entry.mValSeguro},
                 {"LIF", identity.type.goesToFiscalBooks ? 1 : 0}});
    for (const Row& item : itemsOf(ws, Flow::Entry, note)) {
        ColumnValues columns = entryItemColumns(item, ws.masks.currency().mNDecMas);
        // In deposit mode the related note has already moved the branch's stock; moving it here
        // would count the goods twice.
        if (note.mode != OtherNoteMode::Deposit)
            moveBranchStock(ws, identity, item, columns);
        writeItem(ws, identity, item, std::move(columns));
        BaixarDeposito(ws, Flow::Exit, note.deposit, item, identity.type.rule);
    }
    // Without the commit nothing was written, and the caller sees this by a numOrd of 0.
    if (!together.commit())
        return {};
    return {identity.numOrd, identity.number, identity.series};
}

OtherNoteNumber GerarNFOutrasSai(Workstation& ws, const OtherExitNote& exit)
{
    const Frame frame{ws, "GerarNFOutrasSai"};
    const OtherNote& note = exit.note;
    Transaction together{ws, ws.nhEmpresa};
    NoteIdentity identity = identityOf(ws, Flow::Exit, note);
    const ReadOnce settings{ws};
    // Must come before the header and the lines, which both take the identity. Sender is the
    // note's branch, by its first address.
    identity.type.cfo =
        cfopBetween(identity.type.cfo, stateOfFirstAddress(ws, branchOid(ws, note.mFilial)), exit.mEstado.trimmed());

    // No number given means one was drawn, so the note is posted; "15" is posted too, and only a
    // blank one is not.
    const bool isPosted = !note.number || !isBlank(*note.number);
    const bool isRma = note.mode == OtherNoteMode::Rma;
    // For these notes the lines keep the item's own IPI rate in place of the one worked back from
    // the amounts.
    const bool returnsPurchase = isRma && identity.type.tpo.startsWith('3');

    writeHeader(ws, identity, note, exitHeaderColumns(exit, isPosted));
    for (const Row& item : itemsOf(ws, Flow::Exit, note)) {
        ColumnValues columns = exitItemColumns(item, returnsPurchase);
        if (isRma && !isPosted)
            columns.push_back({"ATUAITEM", 0});
        // An unposted exit writes its lines without the cost columns, since moveBranchStock is
        // what adds them.
        if (note.mode != OtherNoteMode::Deposit && isPosted)
            moveBranchStock(ws, identity, item, columns);
        writeItem(ws, identity, item, std::move(columns));
        BaixarDeposito(ws, Flow::Entry, note.deposit, item, identity.type.rule);
    }
    if (!together.commit())
        return {};
    return {identity.numOrd, identity.number, identity.series};
}

void BaixarDeposito(Workstation& ws, Flow flow, const QString& deposit, const Record& item, const StockRule& rule)
{
    if (isBlank(deposit))
        return;
    // A missing, zero or negative factor counts as 1, so the quantity is never wiped out or turned
    // round by it.
    const Decimal factor = item.number("FACONV") > 0 ? item.number("FACONV") : 1;
    // 2 boxes of 12 taken out give minus 24; put in, they give 24.
    const Decimal quantity = item.number("QUANT") * (flow == Flow::Exit ? -factor : factor);
    // The branch is the one on the item, not the one on the note, so each item must carry its
    // FILIAL.
    const QString branch = item.text("FILIAL"), product = item.text("CODPRO");

    moveStock(ws, StockMovement::inDeposit(branch, deposit.trimmed(), product).addStock(rule, quantity));
    // The branch's reservation follows the deposit by the same signed quantity: up when goods go
    // in, down when they come out.
    if (depositNetsReservations(ws, deposit))
        moveStock(ws, StockMovement{branch, product}.add(StockFigure::Reserved, quantity));
}

} // namespace korvel
