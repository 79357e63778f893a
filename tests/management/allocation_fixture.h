#pragma once

#include "management/allocation.h"
#include "support/store/store_test.h"

namespace korvel::test {

/// "12.50" as a number.
inline Decimal number(const char* text)
{
    return *Decimal::parse(QString{text});
}

/// A store with a management chart of two member charts and an exit note of the branch 01 to allocate.
///
/// Chart 91000 ("Gerencial") groups 91100 ("Centros", accounts 91101 to 91104 with check digits) and 91200
/// ("Projetos", accounts 91201 to 91203, entered by reduced codes). Chart 91300 ("Simples") has no members.
class AllocationTest : public StoreTest {
protected:
    static constexpr Oid chart = 91000, centres = 91100, projects = 91200, simple = 91300;
    static constexpr Oid saleType = 50401, branch = 50011, company = 50001;

    AllocationTest();

    /// A mapping of the sale type for a source, at a branch or the company.
    Oid mapping(Oid source, Oid owner = branch, int sign = 7, Oid history = 7);
    /// A template row under a mapping; returns its OID.
    Oid templateRow(Oid mapping, Oid chartOid, Oid account, const char* percentage, Oid parent = 7);
    /// The exit note in `NFSaida`: total, IPI and ISS; its CFOP row holds the ICMS.
    void exitNote(const char* total, const char* ipi = "0", const char* iss = "0", const char* icms = "0");

    /// Every fact of the note's movements with the accounts of its path, level by level: "91101>91201=60.00".
    QStringList facts();

    Oid nextOid = 92000;
};

} // namespace korvel::test
