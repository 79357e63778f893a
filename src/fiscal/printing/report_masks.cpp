/*
 * Adapts the run's amount and quantity masks to a report and keeps one saved set to put back.
 * prepareReportMasks has trocamoe save the masks, reshapes the currency masks that are not blank
 * and then cuts the quantity mask from the first currency's. The saved set is a component of the
 * workstation, so one Save replaces the one before, and it has to run before the masks change.
 */
#include "fiscal/printing/report_masks.h"

#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr int adaptedWidth = 23;

struct SavedMasks {
    std::vector<CurrencyMasks> currencies;
    QString xmascquan;
};

void restore(std::vector<CurrencyMasks>& currencies, const std::vector<CurrencyMasks>& saved)
{
    for (std::size_t place = 0; place < std::min(currencies.size(), saved.size()); ++place)
        if (!isBlank(saved[place].mmascara))
            currencies[place] = saved[place];
}

/// The mask keeps its number of places: those of the dropped marks become digits.
void adapt(CurrencyMasks& currency, bool dropsCents, bool hasMarks)
{
    QString& mask = currency.mmascara;
    if (dropsCents) {
        currency.mNDecMas = 0;
        if (!mask.contains('.'))
            return;
        mask.replace('.', '9');
    }
    // Marks are laid anew from the right: "999,999,999.99" without cents first becomes fourteen
    // digits, then "99,999,999,999". A mark that would stand first becomes a space.
    mask.replace(',', '9');
    if (hasMarks)
        for (qsizetype place = mask.size() - 4; place >= 0; place -= 4)
            mask[place] = place == 0 ? ' ' : ',';
    mask = padLeft(mask, adaptedWidth);
}

} // namespace

void trocamoe(Workstation& ws, MaskSwap swap)
{
    SavedMasks& saved = ws.component<SavedMasks>();
    if (swap == MaskSwap::Save) {
        saved = {ws.masks.currencies, ws.masks.mmascquan};
    } else if (!saved.currencies.empty()) {
        restore(ws.masks.currencies, saved.currencies);
        ws.masks.mmascquan = saved.xmascquan;
    }
}

void prepareReportMasks(Workstation& ws)
{
    MaskContext& masks = ws.masks;
    const bool dropsCents = ws.printing.mimpcent == "N";
    const bool hasMarks = ws.printing.mimpmasc == "S";
    if (!dropsCents && ws.printing.mimpmasc != "N")
        return restore(masks.currencies, masks.savedCurrencies);

    trocamoe(ws, MaskSwap::Save);
    for (CurrencyMasks& currency : masks.currencies)
        if (!isBlank(currency.mmascara))
            adapt(currency, dropsCents, hasMarks);

    if (!masks.currencies.empty()) {
        const QString& first = masks.currencies.front().mmascara;
        const qsizetype width = masks.mmascquan.size();
        // With cents kept and marks dropped, a width of 6 turns "99999.99" into "99.999", one
        // decimal more than the amounts have.
        masks.mmascquan = dropsCents && hasMarks ? first.right(width) : first.right(width - 1) + "9";
    }
}

} // namespace korvel
