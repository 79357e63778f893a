/*
 * Rates a supplier in steps that build on each other: the marks on entry notes give an average,
 * the average gives a class, and the class decides the qualification.
 */
#include "credit/persons/supplier_quality.h"

#include "datalayer/sql/sql.h"

#include <map>

namespace korvel {

std::optional<Decimal> CalcularIQF(Workstation& ws, Oid supplier)
{
    const std::map<QString, int> pointsOfMark{{"RA", 100}, {"RC", 25}, {"RR", 5}};
    const Cursor marks =
        query(ws, ws.nhEmpresa,
              {"select AVALIACAOREC, count(*) as NOTAS from NFENTRACAD where CODFOR = ? and ATUALIZ = 1"
               " group by AVALIACAOREC",
               supplier});

    Decimal points;
    Decimal notes;
    for (const Row& mark : marks) {
        // Notes with another mark count in neither sum, so they don't pull the average down.
        const auto known = pointsOfMark.find(mark.trimmed("AVALIACAOREC"));
        if (known == pointsOfMark.end())
            continue;
        points += mark.number("NOTAS") * known->second;
        notes += mark.number("NOTAS");
    }
    if (notes.isZero())
        return std::nullopt;
    // Three notes marked RA and one RC give (300 + 25) / 4 = 81.25, which `ClassificarFornecedor`
    // rates as good.
    return points / notes;
}

Oid ClassificarFornecedor(Decimal index)
{
    if (index < 50)
        return oid::supplierPoor;
    if (index <= 70)
        return oid::supplierFair;
    return index <= 85 ? oid::supplierGood : oid::supplierExcellent;
}

Oid QualificarFornecedor(Oid classification)
{
    return classification == oid::supplierPoor ? oid::supplierDisqualified : oid::supplierQualified;
}

} // namespace korvel
