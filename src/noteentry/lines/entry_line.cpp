/*
 * Recalculates an entry line when one of its fields is typed, and keeps the note's totals in step.
 * The checks of quantity, price, IPI and total store the typed value, compare it with the `x` copy
 * of the field and call `recalentr` on a change. That settles the discount, then the IPI, and
 * moves the note totals by the difference from the last recalculation. The `x` copies thus record
 * what the totals already contain.
 */
#include "noteentry/lines/entry_line.h"

#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "framework/protocol/keyboard.h"

namespace korvel {
namespace {

/// The farthest that a typed total may lie from the expected one.
const Decimal totalTolerance{500};

bool isSecondUnit(const NoteScreen& note, const QString& unit)
{
    return unit.trimmed() == note.produto.trimmed("UNID2");
}

Decimal netUnitPrice(Workstation& ws, const EntryLine& line)
{
    // The unit price is rounded before it is multiplied. At two decimals, 3.33 less 10% is 3.33 -
    // 0.33 = 3.00, so 100 units total 300.00, while the discount, taken on the whole line, is
    // 33.30.
    const int u = entryUnitPriceDecimals(ws);
    return roundedThrough(line.mpreco - roundedThrough(line.mpreco * line.maliqdesc / 100, u), u);
}

/// The line's total and discount after a change of quantity or price.
void recomputeLine(Workstation& ws, EntryLine& line)
{
    line.mpretot = roundedThrough(netUnitPrice(ws, line) * line.mquant, amountDecimals(ws));
    line.mdescunit = roundedThrough(line.mpreco * line.mquant * line.maliqdesc / 100, entryUnitPriceDecimals(ws));
}

/// The rate follows a typed discount amount, and the amount a typed rate; the total follows either.
void matchDiscount(Workstation& ws, EntryLine& line, EntryField edited)
{
    if (edited == EntryField::DiscountAmount && line.mdescunit != line.xdescunit) {
        // Ten units at 20.00 with a typed discount of 15 give a rate of 7.5 and a total of 185.
        // The total comes from the amount itself, so no rounding of the rate can disturb it.
        line.maliqdesc = line.mpretot > 0 ? ratioOrZero(line.mdescunit, line.mquant * line.mpreco) * 100 : Decimal{};
        line.mpretot = roundedThrough(line.mpreco * line.mquant - line.mdescunit, amountDecimals(ws));
    } else if (edited != EntryField::DiscountAmount && line.maliqdesc != line.xalidesc)
        recomputeLine(ws, line);
}

void matchIpi(Workstation& ws, const EntryNote& note, EntryLine& line, EntryField edited)
{
    const int dA = amountDecimals(ws);
    const bool onGross = ipiOnGrossPrice(ws, note);
    if (edited == EntryField::IpiAmount) {
        // `mpretot` is already net, so the discount is added back for the gross basis: 190 net
        // plus 10 is 200, and an IPI of 20 means 10%.
        const Decimal basis = onGross ? line.mpretot + line.mdescunit : line.mpretot;
        // The rate is rounded straight to the amounts' decimals, not through one more as the amounts are.
        line.maliqipi = line.mpretot > 0 ? (ratioOrZero(line.mvaloripi, basis) * 100).rounded(dA) : Decimal{};
    } else if (onGross) {
        // The IPI of one unit is rounded first: at two decimals, 3.33 at 10% gives 0.33, and 100
        // units give 33.00, not 33.30.
        const Decimal unitIpi = roundedThrough(line.mpreco * line.maliqipi / 100, entryUnitPriceDecimals(ws));
        line.mvaloripi = roundedThrough(line.mquant * unitIpi, dA);
    } else
        line.mvaloripi = roundedThrough(line.mpretot * line.maliqipi / 100, dA);
}

void setFirstUnits(EntryNote& note)
{
    EntryLine& line = note.line;
    line.quantunid1 = isSecondUnit(note, line.munid) ? line.mquant * secondUnitFactor(note.produto) : line.mquant;
}

} // namespace

bool ipiOnGrossPrice(Workstation& ws, const NoteScreen& note)
{
    return fObterValorParametro(ws, "IPI_PRECO_BRUTO", note.mcodfor).trimmed() == "S";
}

void recalentr(Workstation& ws, EntryNote& note, EntryField edited)
{
    EntryLine& line = note.line;
    // The discount comes first, so that the IPI is reckoned on the total that it leaves.
    matchDiscount(ws, line, edited);
    matchIpi(ws, note, line, edited);
    line.xdescunit = line.mdescunit;
    line.xalidesc = line.maliqdesc;
    line.xaliqipi = line.maliqipi;

    // The copies hold what the totals already include. If the IPI goes from 15 to 20, `mtotipi`
    // rises by 5, and a second call with nothing changed adds 0.
    note.mtotipi += line.mvaloripi - line.xvaloripi;
    line.xvaloripi = line.mvaloripi;
    note.mtotmerc += line.mpretot - line.xpretot;
    line.xpretot = line.mpretot;

    line.mprecoipi = line.mpretot + line.mvaloripi;
    line.mperdesnot = note.mtotmerc > 0 ? note.mdesconto / note.mtotmerc : Decimal{};
}

bool vquanten(Workstation& ws, EntryNote& note, Decimal pquant)
{
    EntryLine& line = note.line;
    line.mquant = pquant;
    setFirstUnits(note);
    if (pquant <= 0)
        return false;
    if (pquant != line.xquant) {
        // Needed before `recalentr`, which recomputes the total by itself only when the discount
        // rate has changed.
        recomputeLine(ws, line);
        line.xquant = pquant;
        recalentr(ws, note, EntryField::Quantity);
    }
    return true;
}

bool vprecoen(Workstation& ws, EntryNote& note, Decimal ppreco)
{
    EntryLine& line = note.line;
    line.mpreco = ppreco;
    if (ppreco <= 0)
        return false;
    if (ppreco != line.xpreco) {
        recomputeLine(ws, line);
        line.xpreco = ppreco;
        recalentr(ws, note, EntryField::Price);
    }
    return true;
}

bool vuniden(Workstation& ws, EntryNote& note, const QString& punid)
{
    EntryLine& line = note.line;
    const QString unit = punid.trimmed();
    if (unit.isEmpty() || (unit != note.produto.trimmed("UNID1") && !isSecondUnit(note, unit))) {
        aviso(ws, "Unidade invalida");
        return false;
    }
    if (punid == line.xunid)
        return true;

    // Stored before `setFirstUnits`, which reads it to decide whether the quantity must be
    // multiplied by the second unit's factor.
    line.munid = punid;
    // With the copy cleared too, the next price above zero counts as a change, even if it equals
    // the old one.
    line.mpreco = line.xpreco = 0;
    setFirstUnits(note);
    line.xunid = punid;
    line.mpretot = roundedThrough(line.mpreco * line.mquant - line.mdescunit, firstCurrencyDecimals(ws));
    recalentr(ws, note, EntryField::Unit);
    return true;
}

bool valipien(Workstation& ws, EntryNote& note, Decimal paliqipi)
{
    note.line.maliqipi = paliqipi;
    if (paliqipi != note.line.xaliqipi) {
        note.line.xaliqipi = paliqipi;
        recalentr(ws, note, EntryField::IpiRate);
    }
    return true;
}

bool vvalipien(Workstation& ws, EntryNote& note, Decimal pvaloripi)
{
    note.line.mvaloripi = pvaloripi;
    if (pvaloripi != note.line.xvaloripi) {
        // The copy is written only after this call. Set earlier, it would make the difference zero
        // and `mtotipi` would miss the change.
        recalentr(ws, note, EntryField::IpiAmount);
        note.line.xvaloripi = pvaloripi;
    }
    return true;
}

bool vreduc(Workstation& ws, EntryNote& note)
{
    if (!ws.modules.temfat || ws.company.mApuraIpi != "S")
        return true;
    if (note.mestadofil != note.mufdestino || note.mdtcheg < note.mdtemis)
        return true;
    note.mreducipi = 0;
    // Read only for the width of `CODMES`, so that the blank code fills the column; without that
    // column the width is 2.
    const Cursor header = emptyCursorOf(ws, ws.nhEmpresa, "NFSAIDACAD");
    const int width = header.columns().find("CODMES") < 0 ? 2 : header.columns()[header.columns().find("CODMES")].width;
    note.mcodmenstr = QString{width, ' '};
    Keyboard& keyboard = ws.component<Keyboard>();
    keyboard.push(Qt::Key_Tab);
    keyboard.push({Qt::Key_Plus, "+"});
    keyboard.push(Qt::Key_Tab);
    return true;
}

bool vpretot(Workstation& ws, EntryNote& note, Decimal ppretot)
{
    EntryLine& line = note.line;
    line.mpretot = ppretot;
    if (ppretot <= 0)
        return false;
    const Decimal expected = roundedThrough(line.mpreco * line.mquant - line.mdescunit, firstCurrencyDecimals(ws));
    // With 950 expected, a typed 1400 is 450 away and stands, while 1500 is 550 away and becomes
    // 950. A distance of exactly 500 still passes.
    if ((ppretot - expected).abs() > totalTolerance) {
        aviso(ws, "Preco invalido");
        line.mpretot = expected;
    }
    if (ppretot != line.xpretot) {
        line.xaliqipi = 0;
        recalentr(ws, note, EntryField::Total);
    }
    return true;
}

} // namespace korvel
