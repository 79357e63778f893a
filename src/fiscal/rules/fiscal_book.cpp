/*
 * Rebuilds the fiscal-book rows of one stored invoice and replaces the old ones. gercfops turns
 * the header into terms, reads the items, has bookRowsOf group them by CFOP, settles differences
 * as the balancing option says and writes the result in one transaction. The reading comes before
 * the first write, and a failed read cancels the writing, because the replacement starts with a
 * delete.
 */
#include "fiscal/rules/fiscal_book.h"

#include "datalayer/services/operation_types.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/book_arithmetic.h"
#include "fiscal/rules/legal_messages.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

// Nowhere comes in when the caller gave no booking, and also when TributaFreteECF_NFSaida found no
// slot for a taxed freight. Both count as untaxed here. Freight that is zero or not on the invoice
// stays Nowhere, so that addFreight adds nothing to the rows.
FreightBooking freightOf(Workstation& ws, const Record& header, Oid branch, const FreightBooking& booked)
{
    if (header.number("VALFRETE") <= 0 || !isFreightOnInvoice(ws, branch))
        return {};
    return booked.place == FreightBooking::Place::Nowhere ? untaxedFreight(ws, branch) : booked;
}

BookTerms termsOf(Workstation& ws, const Record& header, Oid branch, const FiscalBookOptions& options)
{
    const bool hasSubstitution = !header.number("VALSUBSTRI").isZero();
    // A return of goods to their supplier gives the IPI back, whether or not the company assesses it.
    const bool isPurchaseReturn = beginsWith(header.text("TPO"), "3");
    return {
        .decimals = ws.masks.currency().mNDecMas,
        .desconto = header.number("DESCONTO"),
        .valfrete = header.number("VALFRETE"),
        .valseguro = header.number("VALSEGURO"),
        .peripi = header.number("PERIPI"),
        .icmsipi = header.trimmed("ICMSIPI"),
        .icmsubst = hasSubstitution ? fObterValorParametro(ws, "ICMSUBST", ws.company.m_rEmpresa) : QString{},
        .hasSubstitution = hasSubstitution,
        .keepsIpiBook = sameText(ws.company.mApuraIpi, "S") || isPurchaseReturn,
        .exemptReceiver = options.msuframa || options.plOrgaoPublico,
        .freight = freightOf(ws, header, branch, options.freight),
    };
}

// Both queries name their columns alike, so that bookItemsOf can read either. With a commitment,
// an item comes once for each of its commitment rows, and an item without one is left out. The
// sort order decides the order of the book rows and which item is last and so takes the freight.
Cursor readItems(Workstation& ws, std::int64_t numOrd, bool commitment)
{
    const QString taxColumns = "i.DESCUNIT, i.CFO, i.CT, i.CM, i.CF, i.ALIQICMS, i.BASEICMS, i.ALIQIPI, i.SUBSTRIB, "
                               "i.VALSUBSTRI";
    const QString select = commitment ? "select e.QUANTNF as QUANT, e.PRECOUNITNF as PRECO, %1 from ITNFSAICAD i "
                                        "join ITNFSAIEMPENHO e on e.NUMORD = i.NUMORD and e.ITEM = i.ITEM "
                                        "where i.NUMORD = ? order by e.ORDEM, i.ITEM"
                                      : "select i.QUANT, i.PRECO, %1 from ITNFSAICAD i "
                                        "where i.NUMORD = ? order by i.ITEM";
    return query(ws, ws.nhEmpresa, {select.arg(taxColumns), numOrd});
}

std::vector<BookItem> bookItemsOf(Workstation& ws, const Cursor& items, const Record& header, const BookTerms& terms)
{
    std::vector<BookItem> result;
    for (const Row& item : items) {
        // An item without a CFOP of its own falls under the header's. booksIpiAsOther is asked
        // only when the IPI book is kept, as bookIpi reads the answer in no other case.
        result.push_back({
            .cfo = item["CFO"].isEmpty() ? header.trimmed("CFO") : item.trimmed("CFO"),
            .ct = item.text("CT"),
            .quant = item.number("QUANT"),
            .preco = item.number("PRECO"),
            .descunit = item.number("DESCUNIT"),
            .aliqicms = item.number("ALIQICMS"),
            .baseicms = item.number("BASEICMS"),
            .aliqipi = item.number("ALIQIPI"),
            .substrib = item.number("SUBSTRIB"),
            .valsubstri = item.number("VALSUBSTRI"),
            .usage = messageUsage(ws, item.text("CM")),
            .ipiAsOther = terms.keepsIpiBook && booksIpiAsOther(ws, item.text("CF")),
        });
    }
    return result;
}

BookRows readRows(Workstation& ws, std::int64_t numOrd)
{
    BookRows rows;
    const Cursor stored = query(ws, ws.nhEmpresa, {"select * from CFOSAIDCAD where NUMORD = ? order by CFO", numOrd});
    for (const Row& row : stored)
        rows.push_back({row.trimmed("CFO"), taxTotalsOf(row), row.number("ALIQIPI")});
    return rows;
}

std::vector<Statement> replacementOf(const Record& header, const BookRows& rows)
{
    // The delete goes first, or it would take the new rows too. Without rows it is the only
    // statement.
    std::vector<Statement> statements{{"delete from CFOSAIDCAD where NUMORD = ?", header["NUMORD"]}};
    for (const BookRow& row : rows) {
        ColumnValues values = columnValuesOf(row.totals);
        values.push_back({"CFO", row.cfo});
        values.push_back({"ALIQIPI", row.aliqipi});
        for (const char* column : {"NUMORD", "NUMNOTA", "SERIE", "CODCLIE", "CODNATOP"})
            values.push_back({column, header[column]});
        statements.push_back(insertStatement("CFOSAIDCAD", values));
    }
    return statements;
}

/// Rewrites the header's totals from the rows.
Statement GravaICMSSaida(std::int64_t numOrd, const BookRows& rows)
{
    TaxTotals totals = sumOfRows(rows);
    if (totals.valipi <= 0)
        totals.baseipi = 0;
    return updateStatement("NFSAIDACAD", columnValuesOf(totals), {"NUMORD = ?", numOrd});
}

Decimal discountPercentage(const Record& header)
{
    const Decimal discount = header.number("DESCONTO");
    // The goods before the discount: a VALCONTAB of 1100 with 50 of IPI, 100 of freight and a
    // discount of 50 gives 1100 - 50 - 100 + 50 = 1000, so the discount is 5 percent.
    const Decimal goods = header.number("VALCONTAB") - header.number("VALIPI") - header.number("VALFRETE") -
                          header.number("VALSEGURO") + discount;
    return perc(discount, goods).rounded(2);
}

} // namespace

Decimal gercfops(Workstation& ws, std::int64_t numOrd, Oid branch, const FiscalBookOptions& options)
{
    const Frame frame{ws, "gercfops"};
    const FailureWatch reading{ws};
    const Cursor header = query(ws, ws.nhEmpresa, {"select * from NFSAIDACAD where NUMORD = ?", numOrd});
    if (header.isEmpty())
        return 0;
    operationType(ws, header.trimmed("TPO"));

    const BookTerms terms = termsOf(ws, header, branch, options);
    const std::vector<BookItem> items = bookItemsOf(ws, readItems(ws, numOrd, options.commitment), header, terms);
    // An invoice without items keeps the rows that it has.
    BookRows rows = items.empty() ? readRows(ws, numOrd) : bookRowsOf(items, terms);
    // With rows adding up to 99.99 under a header total of 100.00, the first row that has some of
    // that total gains 0.01. The other two choices keep the rows as they are.
    if (options.balancing == Balancing::RowsFollowHeader)
        ChecaVal(rows, taxTotalsOf(header));

    // A failed read can look like an invoice with fewer items, and writing then would lose rows.
    // The percentage is returned all the same.
    if (!reading.sawFailure()) {
        std::vector<Statement> writes = replacementOf(header, rows);
        if (options.balancing == Balancing::HeaderFollowsRows)
            writes.push_back(GravaICMSSaida(numOrd, rows));
        Transaction transaction{ws, ws.nhEmpresa};
        executeAll(ws, ws.nhEmpresa, writes);
        transaction.commit();
    }
    return discountPercentage(header);
}

} // namespace korvel
