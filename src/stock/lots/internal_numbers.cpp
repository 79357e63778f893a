#include "stock/lots/internal_numbers.h"

#include "datalayer/services/identifiers.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// Registers the first free number after that of the current row. The numbers of the rows are in use, and are passed
/// over even when nobody registered them.
QString claimNumberAfter(Workstation& ws, KeyKind kind, const QString& product, const Cursor& used, ColumnName column)
{
    if (used.failed())
        return {};
    std::set<QString> inUse;
    for (const Row& row : used)
        inUse.insert(row.text(column));

    const Oid entry = fObterNovoOID(ws);
    const int width = used.columns()[used.columns().find(column)].width;
    for (std::int64_t next = leadingInteger(used.text(column)) + 1;; ++next) {
        const QString number = QString::number(next).rightJustified(width, '0');
        if (number.size() > width)
            return {};
        if (!inUse.contains(number) && fAlterarChaveUnica(ws, entry, kind, product + number))
            return number;
    }
}

} // namespace

QString fObterNovoLoteInterno(Workstation& ws, const QString& product)
{
    if (isBlank(product))
        return {};
    const Cursor lots = query(ws, ws.nhEmpresa, {"select LOTEINTERNO from LOTE where CODPRO = ?", product});
    return claimNumberAfter(ws, KeyKind::LoteInterno, product, lots, "LOTEINTERNO");
}

QString fObterNovoNumSerie(Workstation& ws, const QString& product)
{
    // Not max(): not every server takes it over a char(n) column.
    const Cursor highest = query(ws, ws.nhEmpresa,
                                 firstRowsInOrder(ws,
                                                  {"select NUMEROSERIE from CONTROLANUMSERIE where CODPRO = ? and"
                                                   " NUMEROSERIE is not null order by NUMEROSERIE desc",
                                                   product},
                                                  1));
    const QString number = claimNumberAfter(ws, KeyKind::NumSerie, product, highest, "NUMEROSERIE");
    if (number.isEmpty() ||
        !insert(ws, ws.nhEmpresa, "CONTROLANUMSERIE", {{"CODPRO", product}, {"NUMEROSERIE", number}}))
        return {};
    return number;
}

} // namespace korvel
