#pragma once

#include "datalayer/oid.h"

#include <QString>

#include <vector>

namespace korvel {

/// A currency with the pictures of its amounts.
struct CurrencyMasks {
    Oid oid = oid::none;
    QString msimbmoe;
    QString mnomemoe;
    QString mmascara = "999,999,999,999.99";
    int mNDecMas = 2;

    /// The shorter pictures 1 to 11, each the right end of `mmascara`; number 9 is empty.
    QString submask(int number) const;
};

struct MaskContext {
    Oid mMoedaAtiv = 0; ///< the active currency
    Oid mmoedaven2 = 0; ///< the second one
    std::vector<CurrencyMasks> currencies;
    /// As loaded: what a report that adapts the masks goes back to.
    std::vector<CurrencyMasks> savedCurrencies;
    int mMoedVetor = 1; ///< place of the active currency, from 1
    int mmoedvetor2 = 0;

    QString mmascquan = "999,999.999";
    QString mxmascquan = "999,999.999";

    // Unit prices: as the parameter table has them, and as the company does.
    int mndecprunit = 2;
    QString mmascprunit = "999,999,999.99";
    int mNDecPrUnie = 2;
    QString mMascPrUnie = "999,999,999.99";
    /// The decimals in which computed values are shown.
    int computedDecimals = 2;

    /// The active currency; one of two decimals when none is loaded.
    const CurrencyMasks& currency() const;
};

inline constexpr auto mmasccep = "@R 99999-999";
inline constexpr auto mmascquan1 = "99,999,999.999";
inline constexpr auto mmascquan2 = "9,999,999.999";

inline constexpr auto msub1quan = "999.999";
inline constexpr auto msub2quan = "99,999.999";
inline constexpr auto msub3quan = "9,999.9999";
inline constexpr auto msub4quan = "9,999.999";
inline constexpr auto msub5quan = "99,999";
inline constexpr auto msub6quan = "99";
inline constexpr auto msub7quan = "9,999";
inline constexpr auto msub8quan = "999,999,999";
inline constexpr auto msub9quan = "999,999";

inline constexpr auto mmascper1 = "999.99 %";
inline constexpr auto mmascper2 = "999.99";
inline constexpr auto mmascper3 = "999,999.99 %";
inline constexpr auto mmascper4 = "999,999.99";
inline constexpr auto mmascper5 = "99.99";
inline constexpr auto mmascper6 = "9,999.99 %";
inline constexpr auto mmascper7 = "9,999.99";
inline constexpr auto mmascper8 = "99,999.99";

} // namespace korvel
