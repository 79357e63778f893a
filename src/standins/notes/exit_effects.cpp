#include "standins/notes/exit_effects.h"

#include "datalayer/oid.h"
#include "datalayer/services/branches.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/fiscal_book.h"
#include "platform/value/text.h"
#include "standins/notes/exit_figures.h"

namespace korvel {
namespace {

/// What the note's flag boxes say of its stock, which start as its operation type sets them.
StockRule stockRuleOf(const ExitNote& note, const ExitType& type)
{
    return {.est = note.mest == "S",
            .flagestnor = note.mestfiscal == "S",
            .flagestpro = note.mestreal == "S",
            .atuacuest = type.stock.atuacuest};
}

bool movesGoods(const QString& code)
{
    return !code.isEmpty() && !code.startsWith('T') && code != "00000" && code != "99999";
}

/// The products of the note's goods, with what their stock is counted in.
Cursor productsOf(Workstation& ws, const Cursor& items)
{
    QStringList codes;
    for (const Row& item : items)
        if (movesGoods(item.trimmed("CODPRO")))
            codes << item.trimmed("CODPRO");
    if (codes.isEmpty())
        return Cursor{};
    return query(
        ws, ws.nhEmpresa,
        {"select CODPRO, DV, UNID2, FACONV, NUMERACAOSERIAL from PRODUTOCAD where CODPRO in (?)", ValueList(codes)});
}

} // namespace

ColumnValues exitNoteHeader(Workstation& ws, const ExitNote& note, const ExitType& type)
{
    const TaxedExit exit = taxedExitOf(ws, note, type);
    TaxTotals taxes = exitTotals(ws, note).sums.taxes;
    // The slots as the screen shows them, where a value typed within ten cents of the computed one stays.
    const std::array rates{note.malqicm, note.malqicm2, note.malqicm3, note.malqicm4, note.malqicm5};
    for (std::size_t place = 0; place < rates.size(); ++place)
        taxes.icms.at(place) = {note.mbaseicm.at(place), note.mvalicm.at(place), rates.at(place)};
    taxes.valipi = note.mtotipi;

    ColumnValues header{
        {"TPO", type.code},
        {"SERIE", note.mserie},
        {"CFO", exitCfo(exit, type.cfo, type.cfo)},
        {"CODNATOP", type.nature},
        {"ESPDOC", "NF"},
        {"TIPONF", "23"},
        {"MODELONF", "01"},
        {"ESTADO", note.mestado},
        {"CODVEND", note.mcodvend},
        {"COMISSAO", note.mcomissao},
        {"CONDPAG", leadingInteger(note.mcondpag)},
        {"LOCALPORTA", ws.user.mLocUsua},
        {"EST", stockRuleOf(note, type).stockFlag()},
        {"INTEGRADO", 1},
        {"FAT", int{note.mfat == "S"}},
        {"LIF", int{type.lif}},
        {"CTB", int{note.mctb == "S"}},
        {"CXA", int{note.mcxa == "S"}},
        {"REC", int{note.mcrec == "S"}},
        {"ICMSIPI", "N"},
        {"CODTRAN", note.mcodtrans},
        {"CODTRAN2", note.mcodtrans2},
        {"CODMETRA", note.mcodmetra},
        {"FILTRANSF", note.mfildest},
        {"VALCONTAB", note.mvalcontab},
        {"DESCONTO", note.mdesconto},
        {"VALFRETE", note.mvalfrete},
        {"VALSEGURO", note.mvalseguro},
        {"VALENTRAD", note.mvalentrad},
        {"VALNFCHE", note.mvalnfche},
    };
    const ColumnValues totals = columnValuesOf(taxes);
    header.insert(header.end(), totals.begin(), totals.end());
    return header;
}

bool writeExitHeader(Workstation& ws, const ExitNote& note, const ExitType& type)
{
    return update(ws, ws.nhEmpresa, "NFSAIDACAD", exitNoteHeader(ws, note, type), {"NUMORD = ?", note.mnumord}).ok;
}

bool moveNoteStock(Workstation& ws, const ExitNote& note, const Cursor& items, StockWay way)
{
    const ExitType type = exitType(ws, note.mtpo.trimmed());
    const StockRule rule = stockRuleOf(note, type);
    if (!rule.est)
        return true;
    Cursor products = productsOf(ws, items);
    const QString place = note.mfilial.trimmed();
    const Decimal sign = way == StockWay::Out ? Decimal{-1} : Decimal{1};
    bool moved = true;
    for (const Row& item : items) {
        const QString code = item.trimmed("CODPRO");
        if (!movesGoods(code) || !products.locate("CODPRO", code))
            continue;
        const Decimal factor = products.number("FACONV");
        const bool inSecondUnit = !factor.isZero() && item.is("UNIDADE", products.text("UNID2"));
        const Decimal quantity = inSecondUnit ? item.number("QUANT") * factor : item.number("QUANT");
        const Decimal unitPrice = ratioOrZero(item.number("TOTAL"), quantity);
        // A deposit counts only its own stock.
        if (isDeposit(place)) {
            moved &= moveStock(
                ws, StockMovement::inDeposit(ws.branch.mFilUsua, place, code).addStock(rule, sign * quantity));
            continue;
        }
        moved &= moveStock(ws, StockMovement{place, code, products.text("DV")}
                                   .addStock(rule, sign * quantity)
                                   .addTotals(rule, sign * quantity)
                                   .addToMonth(rule, Flow::Exit, -sign * quantity, unitPrice));
    }
    return moved;
}

void bookNote(Workstation& ws, const ExitNote& note)
{
    gercfops(ws, note.mnumord, branchOid(ws, note.mfilial.trimmed()),
             {.msuframa = note.msuframa, .freight = exitTotals(ws, note).freight});
}

void unbookNote(Workstation& ws, std::int64_t numOrd)
{
    execute(ws, ws.nhEmpresa, {"delete from CFOSAIDCAD where NUMORD = ?", numOrd});
}

QStringList effectsLeftOut(Workstation& ws, const ExitNote& note, const Cursor& items)
{
    const Cursor products = productsOf(ws, items);
    // A product whose units are numbered by the maker or by the store; the others are spared the numbers.
    bool serials = false;
    for (const Row& product : products)
        serials |= product.integer("NUMERACAOSERIAL") == gntiposerialfabricante ||
                   product.integer("NUMERACAOSERIAL") == gntiposerialinterno;
    QStringList codes;
    for (const Row& product : products)
        codes << product.trimmed("CODPRO");
    const bool lots = !codes.isEmpty() &&
                      !query(ws, ws.nhEmpresa,
                             {"select CODPRO from ITEMFILEST where FILIAL = ? and CONTROLELOTE = 1 and CODPRO in (?)",
                              note.mfilial.trimmed(), ValueList(codes)})
                           .isEmpty();
    QStringList left;
    if (lots)
        left << "Os lotes dos itens não foram baixados: a nota digitada não os escolhe.";
    if (serials)
        left << "Os números de série dos itens não foram baixados: a nota digitada não os escolhe.";
    return left;
}

} // namespace korvel
