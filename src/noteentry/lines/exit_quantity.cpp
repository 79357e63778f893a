/*
 * Accepts or refuses the quantity typed on an exit line. `vquantsa` converts it to first units,
 * and `shortageOf` holds it against the stock columns in use, less what the note's other lines of
 * the product take. The treatment flags then turn a shortage into a message, a refusal or nothing.
 * Stock is compared in first units throughout, and only the figure in the message goes back to the
 * line's unit.
 */
#include "noteentry/lines/exit_quantity.h"

#include "datalayer/messages.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr Oid depositStockAttribute{20023};

/// What the stock lacks, if anything, in first units.
struct Shortage {
    bool balance = false;
    bool availability = false;
    // Both figures are the stock as tested, before the note's other lines and the wanted quantity
    // are taken off.
    Decimal balanceShown;
    Decimal availableShown;
};

/// The note's other lines of the product, in first units. An item being altered leaves out its own row.
Decimal otherLines(const ExitNote& note)
{
    const int own = note.funcao != "I" ? note.itnfsai.rowNumber() : 0;
    const QString product = note.produto.trimmed("CODPRO");
    const int numOrd = note.itnfsai.columns().find("NUMORD"), code = note.itnfsai.columns().find("CODPRO");
    Decimal sum;
    for (const Row& line : note.itnfsai) {
        // Stops at the first row of another note, so the count relies on this note's rows standing
        // together at the start.
        if (line.at(numOrd).integer() != note.mnumord)
            break;
        if (line.rowNumber() != own && line.at(code).text().trimmed() == product)
            sum += inFirstUnits(note.produto, line.text("UNIDADE"), line.number("QUANT"));
    }
    return sum;
}

/// What a deposit that counts with the branch adds to its stock.
Decimal depositQuantity(Workstation& ws, const NoteScreen& note)
{
    if (!note.mgeranfout || note.mdeporigem.trimmed().isEmpty())
        return 0;
    Cursor& tipoper = legacyTable(ws, "tipoper.cad");
    const Decimal attribute = leadingNumber(fObterValorTpo(ws, tipoper.integer("OID"), depositStockAttribute));
    if (attribute.isZero() || attribute == 7)
        return 0;
    // The first character of the deposit code is its type, and only a type with `ATUALRES` "S"
    // adds its stock to the branch's.
    const Cursor kind =
        query(ws, ws.nh, {"select ATUALRES from TIPODEPCAD where CODTIPO = ?", note.mdeporigem.trimmed().left(1)});
    if (!kind.is("ATUALRES", "S"))
        return 0;
    const Cursor deposit = query(ws, ws.nhEmpresa,
                                 {"select QUANT from ITEMDEPEST where CODPRO = ? and FILIAL = ? and DEPOSITO = ?",
                                  note.mcodpro, note.mfilial, note.mdeporigem.trimmed()});
    return deposit.number("QUANT");
}

Shortage shortageOf(Workstation& ws, const ExitNote& note, Decimal wanted)
{
    const Decimal others = otherLines(note);
    // Using up the stock exactly is no shortage: with 10 in stock and 4 on other lines, 6 passes
    // and 7 falls short.
    const auto isShort = [&](Decimal stock) { return stock - others - wanted < 0; };
    Shortage found;
    const auto checkBalance = [&](Decimal stock) {
        if (isShort(stock)) {
            found.balance = true;
            found.balanceShown = stock;
        }
    };
    const auto checkAvailable = [&](Decimal stock) {
        if (isShort(stock)) {
            found.availability = true;
            found.availableShown = stock;
        }
    };
    // With neither flag on "S" the list stays empty and no shortage can be found.
    const QStringList stocks = [&] {
        QStringList columns;
        if (note.mestfiscal == "S")
            columns << "QUANT";
        // The real stock comes last, so that its figures are shown when both fall short.
        if (note.mestreal == "S")
            columns << "ESTESTRATE";
        return columns;
    }();

    // Availability is tested only in the last case; for a deposit or an RMA exit it stays false.
    if (isDepositCode(note.mfilial)) {
        for (const QString& column : stocks)
            checkBalance(note.itemdep.number(column));
    } else if (note.glOutrasSaidasRMA.value_or(false)) {
        // `QUANTRMA` stands in for both columns, so one test is enough whichever of them is in
        // use.
        if (!stocks.isEmpty())
            checkBalance(note.itemfil.number("QUANTRMA"));
    } else {
        const Decimal deposit = stocks.isEmpty() ? Decimal{} : depositQuantity(ws, note);
        for (const QString& column : stocks) {
            checkBalance(note.itemfil.number(column) + deposit);
            // Reserved quantities count against availability but not against the balance: 10 in
            // stock with 3 reserved leaves 7 available.
            checkAvailable(note.itemfil.number(column) - note.itemfil.number("QTDERESERV") + deposit);
        }
    }
    return found;
}

QString figure(Decimal quantity)
{
    return quantity.toString(3).replace('.', ',');
}

// "B" blocks and "A" only warns; with another value the shortage passes in silence.
bool warns(const QString& treatment)
{
    return treatment == "B" || treatment == "A";
}

} // namespace

bool vquantsa(Workstation& ws, ExitNote& note, Decimal pquant, bool pimp)
{
    note.line.mquant = pquant;
    // A text line may go without a quantity, and `vunidsa` later turns its zero into 1.
    if (pquant <= 0)
        return note.isTextCode();
    if (note.isGenericCode() || note.isTextCode())
        return true;

    // The worth of one typed unit serves both ways: at 12 first units each, 3 typed are 36 wanted,
    // and a stock of 30 is shown as 2.5.
    const Decimal unit = inFirstUnits(note.produto, note.line.munid, 1);
    const Decimal wanted = pquant * unit;
    if (ws.program.sistema != "fat" && note.mest == "S" && ws.modules.temest) {
        const Shortage shortage = shortageOf(ws, note, wanted);
        const bool balanceCounts = shortage.balance && warns(note.mtrabaiest);
        // Reserved stock matters only when `mnumped` is 7.
        const bool availabilityCounts = shortage.availability && warns(note.mtraitemres) && note.mnumped == 7;
        if (availabilityCounts)
            aviso(ws,
                  "Quantidade informada acima do disponível. Disponível = " + figure(shortage.availableShown / unit));
        else if (balanceCounts)
            aviso(ws,
                  "Quantidade informada acima do saldo atual. Saldo Atual = " + figure(shortage.balanceShown / unit));
        // Each shortage blocks by its own flag, whichever message was shown. When both count, the
        // user sees the availability message even if it is the balance that blocks.
        if ((balanceCounts && note.mtrabaiest == "B") || (availabilityCounts && note.mtraitemres == "B"))
            return false;
    }

    // `xquant` is not renewed here but in `vunidsa`. A repeated pass with the same figures leaves
    // the totals alone, because both calls take off what they put in before.
    if (pquant != note.line.xquant) {
        recalsai(ws, note, pimp);
        weighLine(note, wanted);
    }
    return true;
}

} // namespace korvel
