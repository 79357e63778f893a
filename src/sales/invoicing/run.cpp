/*
 * Gathers what the steps of an invoicing run share: the order and its items, the selling branch,
 * the series, the form length, the operation type and the recipient. The constructor reads these
 * once, in an order where later values build on earlier ones, and the steps then work on the same
 * run. The remaining functions read parameters, update an invoice's header, write the trace and
 * look into work areas or columns that may be absent.
 */
#include "sales/invoicing/run.h"

#include "credit/persons/getters.h"
#include "datalayer/services/occurrence_log.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

namespace attribute {
constexpr Oid cfo{15890}, substitutionCfo{16593}, natureOfOperation{19275};
}

Oid sellingBranch(Workstation& ws, const QString& pfilial)
{
    // Asked before legacyTable is called, which may open the area itself.
    const bool wasOpen = ws.areas.isOpen("filiais");
    Cursor& filiais = legacyTable(ws, "filiais.cad");
    // An area that was already open on a row is used where it stands, without looking up pfilial.
    if (!wasOpen || filiais.atEnd())
        filiais.locate("FILIAL", pfilial);
    return filiais.integer("OID");
}

QString seriesOf(const InvoiceRun& run)
{
    if (run.onFiscalPrinter())
        return run.ws.ecf.cNumImp;
    const QString series = run.branchParameter("SERIE");
    if (!run.isCheckout())
        return series;
    // The checkout holds a series to three characters: "UNICA" is cut to "UNI", and a missing one
    // becomes three blanks.
    return series.isEmpty() ? blanks(3) : series.left(3);
}

int formLines(Workstation& ws)
{
    constexpr int usualLines = 30;
    const int lines = numberParameter(ws, "DESCMERC", ws.branch.m_rFilialDefault).toInt();
    // A limit of zero or less would leave no invoice with room, giving each item one of its own,
    // so 30 stands in.
    return lines > 0 ? lines : usualLines;
}

} // namespace

ExitType exitType(Workstation& ws, const QString& code)
{
    const Cursor& row = operationType(ws, code);
    const auto valueOf = [&](Oid attribute) { return fObterValorTpo(ws, row.integer("oid"), attribute); };
    // The attribute is cut to the width of the cfo column: with "5102" there, "510299" gives
    // "5102".
    const auto cfoOf = [&](Oid attribute) { return valueOf(attribute).left(row.text("cfo").size()).trimmed(); };

    // When this is blank, goods with substitution take the same CFO as other items.
    const QString substitutionCfo = cfoOf(attribute::substitutionCfo);
    // The flags count only "S" as set, except lif, which also accepts "A".
    return {
        .code = code,
        .stock = StockRule::of(row),
        .cfo = row.trimmed("cfo"),
        .itemCfo = cfoOf(attribute::cfo),
        .substitutionCfo = substitutionCfo.isEmpty() ? cfoOf(attribute::cfo) : substitutionCfo,
        .nature = leadingInteger(valueOf(attribute::natureOfOperation)),
        .perccompad = row.number("perccompad"),
        .fat = row.is("fat", "S"),
        .lif = row.is("lif", "S") || row.is("lif", "A"),
        .ctb = row.is("ctb", "S"),
        .cxa = row.is("cxa", "S"),
        .crec = row.is("crec", "S"),
    };
}

// Members are initialized in the order the class declares them, not the order of this list: branch
// needs pfilial, mestfil and mserie need branch, and type needs order. Moving a declaration can
// make one read another before it is set. The parameter pfilial has been moved from, hence
// this->pfilial.
InvoiceRun::InvoiceRun(Workstation& ws, Sale& sale, FailureWatch watch, RunKind kind, std::int64_t pnumped,
                       QString pfilial)
    : ws{ws}, sale{sale}, watch{watch}, kind{kind}, pnumped{pnumped}, pfilial{std::move(pfilial)},
      order{ws.areas["PediCliVen"]}, items{ws.areas["ItemCliVen"]}, branch{sellingBranch(ws, this->pfilial)},
      mestfil{isCheckout() ? firstAddressIn(queryOnce(ws, ws.nhHv, addressSearch(ws, branch))).state
                           : ws.branch.mestfil},
      mserie{seriesOf(*this)}, mdescmerc{formLines(ws)}, type{exitType(ws, order.trimmed("TPO"))}
{
    // Comes last because recipientOf reads the order, the sale and the type from the finished
    // members.
    recipient = recipientOf(*this);
}

QString InvoiceRun::branchParameter(const char* name) const
{
    return fObterValorParametro(ws, name, branch);
}

QString InvoiceRun::companySwitch(const char* name) const
{
    return fObterValorParametro(ws, name, ws.company.m_rEmpresa).toUpper();
}

void InvoiceRun::updateHeader(const Invoice& invoice, const ColumnValues& values) const
{
    // Finds the row by NUMORD, so the header must have been inserted first.
    update(ws, ws.nhEmpresa, "NFSAIDACAD", values, {"NUMORD = ?", invoice.numOrd});
}

void InvoiceRun::trace(const QString& step) const
{
    if (isCheckout())
        fGravarLogECF(ws, sale.nNordVen, step);
}

QString InvoiceRun::traceName(const Invoice& invoice) const
{
    return invoice.number.trimmed() + " - Serie " + mserie + " - Ordem " + QString::number(invoice.numOrd);
}

Cursor optionalArea(Workstation& ws, const QString& alias)
{
    const Cursor* open = ws.areas.find(alias);
    // Works on a copy so that going to the top does not move the caller's own position in the
    // area.
    Cursor copy = open ? *open : Cursor{};
    if (copy.atEnd())
        copy.goTop();
    return copy;
}

bool hasColumn(const Cursor& table, ColumnName name, Value::Type type)
{
    const int position = table.columns().find(name);
    // A column of another type counts as absent, so callers can write to it without a mismatch.
    return position >= 0 && table.columns()[position].emptyValue().type() == type;
}

bool goodsAreWeighed(const Workstation& ws)
{
    // Both areas must be open; one alone does not count.
    return ws.areas.isOpen("CurItNfSaiCompl") && ws.areas.isOpen("CurPediCliCompl");
}

} // namespace korvel
