#include "datalayer/context/masks.h"

#include <array>

namespace korvel {

QString CurrencyMasks::submask(int number) const
{
    static constexpr std::array widths{17, 16, 15, 14, 13, 12, 10, 8, 0, 6, 9};
    const QString mask = mmascara.right(widths.at(number - 1));
    return mask.startsWith(',') ? mask.mid(1) : mask;
}

const CurrencyMasks& MaskContext::currency() const
{
    static const CurrencyMasks twoDecimals;
    const bool isLoaded = mMoedVetor >= 1 && mMoedVetor <= std::ssize(currencies);
    return isLoaded ? currencies[mMoedVetor - 1] : twoDecimals;
}

} // namespace korvel
