/*
 * Gathers the rules that the note checks share: which screen and kind of code is in hand, how
 * amounts are rounded, how units convert and how a line weighs on the note. Most only read what
 * they are given; `weighLine` changes the note's total, and the last two hand out the shared
 * message lists themselves, so a write through them is seen by other users.
 */
#include "noteentry/lines/note_screen.h"

#include "datalayer/format/formatting.h"
#include "platform/value/text.h"
#include "shell/context/legacy_parameters.h"

namespace korvel {

bool NoteScreen::isScreen(const QString& name, const QString& alike) const
{
    // An empty `alike` is skipped, or it would match a screen without a name.
    return screen.compare(name, Qt::CaseInsensitive) == 0 ||
           (!alike.isEmpty() && screen.compare(alike, Qt::CaseInsensitive) == 0);
}

bool NoteScreen::isBillingNote() const
{
    return mauxchama.compare(screen::billingNote, Qt::CaseInsensitive) == 0;
}

bool NoteScreen::isGenericCode() const
{
    return mcodpro == "00000" || mcodpro == "99999";
}

bool isDepositCode(const QString& code)
{
    const QString trimmed = code.trimmed();
    // "01" is a branch because its number is not zero, and the second test keeps "00" one as well.
    return leadingNumber(trimmed).isZero() && !trimmed.startsWith("00");
}

Decimal roundedThrough(Decimal value, int decimals)
{
    // For two decimals the value passes `TRUNCA` with three and is then rounded to two.
    return TRUNCA(value, decimals + 1).rounded(decimals);
}

int amountDecimals(const Workstation& ws)
{
    return ws.masks.currency().mNDecMas;
}

int firstCurrencyDecimals(const Workstation& ws)
{
    return ws.masks.currencies.empty() ? amountDecimals(ws) : ws.masks.currencies.front().mNDecMas;
}

int unitPriceDecimals(const Workstation& ws)
{
    return ws.masks.mndecprunit;
}

int entryUnitPriceDecimals(const Workstation& ws)
{
    return ws.masks.mNDecPrUnie;
}

Decimal secondUnitFactor(const Record& product)
{
    const Decimal factor = product.number("FACONV");
    // A factor left at zero counts as 1, or it would wipe out the price or quantity multiplied by
    // it.
    return factor.isZero() ? 1 : factor;
}

Decimal inFirstUnits(const Record& product, const QString& unit, Decimal quantity)
{
    const QString trimmed = unit.trimmed();
    if (trimmed.isEmpty() || trimmed == product.trimmed("UNID1"))
        return quantity;
    if (trimmed == product.trimmed("UNID2"))
        return quantity * secondUnitFactor(product);
    if (product.has("UNID3") && trimmed == product.trimmed("UNID3")) {
        const Decimal factor = product.number("FACONV3");
        return quantity * (factor.isZero() ? 1 : factor);
    }
    // An unknown unit is taken as the first one, without an error.
    return quantity;
}

void weighLine(NoteScreen& note, Decimal firstUnits)
{
    const bool weighs = !note.isTextCode() && !note.isGenericCode() && note.produto.has("PESOUNIT");
    const Decimal weight = weighs ? firstUnits * note.produto.number("PESOUNIT") : 0;
    // Only the difference enters the total: a line going from 10 to 12 adds 2. `lineWeight` must
    // therefore hold what this line has already put in.
    note.mtotpeso += weight - note.lineWeight;
    note.lineWeight = weight;
}

QStringList& mitemmens(Workstation& ws)
{
    return ws.component<ModuleDefaults>().mItemMens;
}

QStringList& mitemmene(Workstation& ws)
{
    return ws.component<ModuleDefaults>().mItemMenE;
}

} // namespace korvel
