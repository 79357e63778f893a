/*
 * Prices an exit-note line and keeps the note's running totals in step with it. The field checks
 * put the typed value on `note.line`, compare it with its `x` copy and call `recalsai` when it
 * differs; the unit check also looks up the price first. `recalsai` takes the line's previous net
 * amount and IPI off the totals, works the line out again and adds the new figures. The totals
 * therefore hold only while the amounts last added are still on the line when it starts.
 */
#include "noteentry/lines/exit_line.h"

#include "datalayer/messages.h"
#include "framework/protocol/keyboard.h"
#include "noteentry/release/release_dialog.h"

namespace korvel {
namespace {

/// A column that a standard text lacks reads as 0.
Decimal numberOf(const Record& product, ColumnName column)
{
    return product.has(column) ? product.number(column) : Decimal{};
}

/// A product without a second unit has none to be typed, not a blank one.
bool isSecondUnit(const NoteScreen& note, const QString& unit)
{
    return note.produto.has("UNID2") && !note.produto.trimmed("UNID2").isEmpty() &&
           unit.trimmed() == note.produto.trimmed("UNID2");
}

bool isFirstUnit(const NoteScreen& note, const QString& unit)
{
    return unit.trimmed() == note.produto.trimmed("UNID1");
}

bool onExitItemScreen(const NoteScreen& note)
{
    return note.isScreen(screen::exitItem, screen::exitItemAlike);
}

Decimal costPrice(Workstation& ws, const NoteScreen& note, bool ptruncapreco)
{
    const Decimal cost = numberOf(note.produto, "PRECOCOMP");
    return ptruncapreco ? roundedThrough(cost, unitPriceDecimals(ws)) : cost;
}

/// The price of one unit of the line, first or second.
Decimal unitPrice(Workstation& ws, const ExitNote& note, bool second, bool ptruncapreco, bool pusaprecocomp)
{
    // `PRECOCOMP` is a price per first unit and needs the factor: a cost of 2 with a factor of 12
    // gives 24 for the second unit. The sale price has a column of its own for each unit and is
    // not multiplied.
    const Decimal factor = second ? secondUnitFactor(note.produto) : Decimal{1};
    const bool atCost = note.msubgrupo == "9" && !note.isTextCode();
    Decimal price;
    // Only the exit item screen itself takes this path, not the one treated like it, and the list
    // price then gets no `mTxFinan` increase.
    if (note.isScreen(screen::exitItem) && note.msubgrupo != "9")
        price = calcdescprod(ws, note, second ? "20" : "10");
    else {
        const Decimal base = atCost ? costPrice(ws, note, ptruncapreco) * factor
                                    : numberOf(note.produto, second ? "PRECOVEN2" : "PRECOVEN");
        // Only the increase is rounded, the base keeps its decimals: 10.00 with a rate of 2.5
        // gives 10.00 + 0.25 = 10.25.
        price = base + roundedThrough(base * note.mTxFinan / 100, unitPriceDecimals(ws));
    }
    // The cost replaces whatever was worked out above, without the increase and without rounding.
    return pusaprecocomp ? numberOf(note.produto, "PRECOCOMP") * factor : price;
}

// Works on the line's amounts as they stand, so the moment of the call decides whether it gives
// the old IPI or the new one. A nonzero `mreducipi` is the percentage of the base that stays
// taxed: a base of 200, 50 kept and a rate of 10 give 10.
Decimal ipiOf(Workstation& ws, const ExitNote& note)
{
    const ExitLine& line = note.line;
    Decimal base = note.tiposaida.startsWith('3') ? line.mprecodesc : line.mpretot;
    if (!note.mreducipi.isZero())
        base = base * note.mreducipi / 100;
    return roundedThrough(base * line.mpercipi / 100, amountDecimals(ws));
}

Decimal ipiAtRate(Workstation& ws, ExitNote& note, Decimal rate)
{
    // The rate is borrowed for one calculation and put back, so two calls in a row compare two
    // rates over the same amounts.
    const Decimal kept = note.line.mpercipi;
    note.line.mpercipi = rate;
    const Decimal ipi = ipiOf(ws, note);
    note.line.mpercipi = kept;
    return ipi;
}

bool leftBackwards(Workstation& ws)
{
    const Keyboard& keyboard = ws.component<Keyboard>();
    return keyboard.lastKeyWas(Qt::Key_Up) || keyboard.lastKeyWas(Qt::Key_Backtab);
}

// Reaching the limit exactly is still allowed. With a reference of 100 and a `DESCMAXIMO` of 10
// the lowest price is 90, so a price of 95 less 10%, which is 85.50, goes beyond it.
bool isBeyondLimit(Workstation& ws, ExitNote& note, bool ptruncapreco)
{
    const ExitLine& line = note.line;
    const int dU = unitPriceDecimals(ws);
    const bool first = isFirstUnit(note, line.munid);
    Decimal reference = first ? numberOf(note.produto, "PRECOVEN") : numberOf(note.produto, "PRECOVEN2");
    if (note.msubgrupo == "9")
        reference = costPrice(ws, note, ptruncapreco) * (first ? Decimal{1} : secondUnitFactor(note.produto));
    const Decimal lowest = roundedThrough(reference * (100 - numberOf(note.produto, "DESCMAXIMO")) / 100, dU);
    const Decimal discounted = roundedThrough(line.mpreco * (100 - line.mperdesco) / 100, dU);

    if (note.mlimpedud || !note.isScreen(screen::exitItem, screen::exitItemAlike))
        return discounted < lowest;
    // The percentages below divide by the reference, so a product without a price counts as within
    // the limit.
    if (reference <= 0)
        return false;
    const Decimal allowed = calcdescprod(ws, note, first ? "11" : "21");
    // Compares percentages of the reference: with 100 as reference and 90 allowed, a unit discount
    // of 12 is beyond the 10 permitted.
    return line.mdescunit / reference * 100 > (reference - allowed) / reference * 100;
}

bool checksLowestPrice(const Workstation& ws, const ExitNote& note)
{
    const QString& sistema = ws.program.sistema;
    return !note.isTextCode() && !note.isGenericCode() && (sistema == "sis" || sistema == "kor" || sistema == "est") &&
           (note.tiposaida == "12" || note.tiposaida == "6");
}

} // namespace

// The first digit of the code picks the unit and the last one the list or the lowest price: "21"
// with a `PRECOVEN2` of 50 and a `DESCMAXIMO` of 10 gives 45.
Decimal calcdescprod(Workstation& ws, const ExitNote& note, const QString& code)
{
    const bool second = code.startsWith('2');
    const Decimal list = numberOf(note.produto, second ? "PRECOVEN2" : "PRECOVEN");
    if (!code.endsWith('1'))
        return list;
    return roundedThrough(list * (100 - numberOf(note.produto, "DESCMAXIMO")) / 100, unitPriceDecimals(ws));
}

void recalsai(Workstation& ws, ExitNote& note, bool pmostra)
{
    ExitLine& line = note.line;
    const int dA = amountDecimals(ws);
    // The old figures must leave the totals before the amounts below are overwritten, because
    // nothing else remembers them.
    note.mtotmerc -= line.mprecodesc;
    if (pmostra)
        note.mtotipi -= ipiOf(ws, note);

    line.mpretot = roundedThrough(line.mpreco * line.mquant, dA);
    // Rounding the unit's discount first shows in large quantities: at two decimals, 3% of 9.99 is
    // 0.30, which over 1000 units makes 300.00, while the whole line at once gives 299.70.
    line.mdescunit = roundedThrough(line.mpreco * line.mperdesco / 100, unitPriceDecimals(ws));
    // This screen takes the discount from the whole line at once, the others from the unit's.
    line.mvalordesc = note.isScreen(screen::exitItemByRate)
                          ? roundedThrough(line.mpreco * line.mperdesco / 100 * line.mquant, dA)
                          : roundedThrough(line.mdescunit * line.mquant, dA);
    line.mprecodesc = roundedThrough(line.mpretot - line.mvalordesc, dA);

    line.mprecofinal = line.mprecodesc;
    if (pmostra) {
        // `ipiOf` reads the gross and net totals, so it can give the new IPI only after both are
        // set.
        const Decimal ipi = ipiOf(ws, note);
        line.mprecofinal += ipi;
        note.mtotipi += ipi;
        line.xpercipi = line.mpercipi;
    }
    note.mtotmerc += line.mprecodesc;
    // Insurance is a share of the whole note, not a difference, so it waits until both totals are
    // up to date.
    if (pmostra && !note.mpercsegur.isZero())
        note.mvalseguro = (note.mtotmerc - note.mdesconto + note.mtotipi) * note.mpercsegur / 100;
}

bool vunidsa(Workstation& ws, ExitNote& note, const QString& punid, bool pimp, bool ptruncapreco, bool pusaprecocomp)
{
    ExitLine& line = note.line;
    if (note.isTextCode() && line.mquant.isZero()) {
        line.mquant = 1;
        line.mipidev = true;
    }
    line.mprecoold = line.mpreco;
    if (note.isGenericCode())
        return true;

    // A new quantity is only weighed here; the amounts are recalculated further down, and only for
    // a new unit.
    if (line.mquant != line.xquant) {
        if (pimp)
            weighLine(note, inFirstUnits(note.produto, punid, line.mquant));
        line.xquant = line.mquant;
    }
    const bool first = isFirstUnit(note, punid);
    const bool second = isSecondUnit(note, punid);
    if (first)
        line.mpreco = unitPrice(ws, note, false, ptruncapreco, pusaprecocomp);
    // If both units have the same name, the second unit's price is the one that stays.
    if (second)
        line.mpreco = unitPrice(ws, note, true, ptruncapreco, pusaprecocomp);
    // A refused unit leaves the price and `xunid` as they were.
    if (!first && !second) {
        aviso(ws, "Unidade invalida");
        return false;
    }
    // The initial "$$$" differs from a real unit, so the first one accepted on a new line gets
    // here. Weighing twice does no harm, since `weighLine` replaces the line's earlier weight.
    if (punid != line.xunid) {
        if (pimp)
            weighLine(note, inFirstUnits(note.produto, punid, line.mquant));
        line.xunid = punid;
        recalsai(ws, note, pimp);
    }
    return true;
}

bool vprecosa(Workstation& ws, ExitNote& note, Decimal ppreco, bool pimp)
{
    note.line.mpreco = ppreco;
    if (ppreco <= 0)
        return !pimp || note.tiposaida == "127";
    if (ppreco != note.line.xpreco) {
        note.line.xpreco = ppreco;
        recalsai(ws, note, pimp);
    }
    return true;
}

// Here the percentage is given and `recalsai` derives the discount per unit from it; `vvaldesun`
// goes the other way.
bool vperdessa(Workstation& ws, ExitNote& note, Decimal pperdesco, bool pimp)
{
    note.line.mperdesco = pperdesco;
    if (pperdesco != note.line.xperdesco) {
        note.line.xperdesco = pperdesco;
        recalsai(ws, note, pimp);
    }
    return true;
}

bool vvaldesun(Workstation& ws, ExitNote& note, Decimal pvalordesc, bool pimp, bool ptruncapreco)
{
    ExitLine& line = note.line;
    if (leftBackwards(ws))
        return true;
    note.mlin = onExitItemScreen(note) ? 22 : 23;
    // A discount already released is not put to the supervisor again while its value stays the
    // same.
    if (pvalordesc == line.xdescunit && note.mautoriz)
        return true;
    line.mdescunit = pvalordesc;
    line.xdescunit = pvalordesc;
    // `recalsai` starts from the percentage, so the typed amount is turned into one: 5 off a price
    // of 50 is 10%. Without a price it is 0, which avoids the division.
    line.mperdesco = line.mpreco > 0 ? line.mdescunit / line.mpreco * 100 : Decimal{};

    if (checksLowestPrice(ws, note)) {
        // Going beyond the limit is marked in any case, but a release is asked for only under
        // `mlimpedud`. A refusal returns before `recalsai`, so the totals keep the earlier
        // discount.
        line.mregistra = isBeyondLimit(ws, note, ptruncapreco);
        if (line.mregistra && note.mlimpedud) {
            const Authorisation release = KorwSeDe(ws, DiscountRequest{note.mfilial});
            note.mautoriz = release.MAutoriz;
            note.MNomeAut = release.MNomeAut;
            if (!note.mautoriz)
                return false;
        }
    }
    line.xperdesco = line.mperdesco;
    recalsai(ws, note, pimp);
    return true;
}

bool vpercipi(Workstation& ws, ExitNote& note, Decimal ppercipi)
{
    ExitLine& line = note.line;
    line.mpercipi = ppercipi;
    if (ppercipi == line.xpercipi)
        return true;
    // `recalsai` takes off the IPI at the rate now on the line, while the total still holds it at
    // the old rate. This swaps them first: on a base of 100, going from 5 to 10, the total's 5
    // becomes 10, which `recalsai` then removes and adds again.
    note.mtotipi += ipiAtRate(ws, note, ppercipi) - ipiAtRate(ws, note, line.xpercipi);
    line.xpercipi = ppercipi;
    recalsai(ws, note, true);
    return true;
}

} // namespace korvel
