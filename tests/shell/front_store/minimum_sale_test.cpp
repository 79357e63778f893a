/*
 * Checks that VerificaVendaMinima() wants whole multiples, exact even for 0.3 and 0.1, and accepts
 * 7 when the minimum is 0.
 */
#include "shell/front_store/minimum_sale.h"

#include <gtest/gtest.h>

namespace korvel::test {

TEST(MinimumSale, AQuantityMustBeAnExactMultiple)
{
    EXPECT_TRUE(VerificaVendaMinima(12, 4));
    EXPECT_FALSE(VerificaVendaMinima(10, 4));
    EXPECT_TRUE(VerificaVendaMinima(0.3_d, 0.1_d));
    EXPECT_TRUE(VerificaVendaMinima(7, 0));
}

} // namespace korvel::test
