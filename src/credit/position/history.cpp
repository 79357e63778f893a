/*
 * Builds a customer's credit history from the documents and titles that the condition selects, the
 * checkout invoices and the figures carried over in FICHAFINANCEIRA. The main function reads each
 * source once, reduces the rows to small structs, and merges them with the carried figures while
 * filling the current row of clierec. lastPurchase does the same for one figure and returns it.
 * The helpers rely on query order: purchases by issue date, carried figures as written.
 */
#include "credit/position/history.h"

#include "credit/position/document_lists.h"
#include "credit/titles/documents.h"
#include "datalayer/sql/sql.h"

#include <algorithm>
#include <map>

namespace korvel {
namespace {

/// `FICHAFINANCEIRA.RTIPO`
enum class Figure {
    FirstPurchase = 17939,
    LastPurchase = 17943,
    LargestPurchase = 17947,
    LargestBalance = 17951,
    LongestDelay = 17955,
    Delays = 17959,
    CashPurchases = 17967,
    TermPurchases = 17971,
};

/// The figures carried over from earlier books.
class CarriedFigures {
public:
    // One query fetches every figure of the customer; the methods only filter these rows, so
    // asking for several figures costs no further query.
    CarriedFigures(Workstation& ws, Oid customer)
        : rows_{query(
              ws, ws.nhHv,
              {"select RTIPO, DATA, VALOR, QUANTIDADE from FICHAFINANCEIRA where RPESSOA = ? order by OID", customer})}
    {
    }

    /// In the order in which they were written.
    std::vector<DatedValue> all(Figure figure) const
    {
        std::vector<DatedValue> found;
        for (const Row& row : rows_)
            if (row.integer("RTIPO") == static_cast<int>(figure))
                found.push_back({row.date("DATA"), row.number("VALOR")});
        return found;
    }

    /// The greatest of them and of the figure worked out here, which wins a tie.
    DatedValue greatest(Figure figure, DatedValue own) const
    {
        // Among equal carried figures the earliest written wins: own 500 with carried 700 and 700
        // gives the first 700.
        for (const DatedValue& carried : all(figure))
            if (carried.value > own.value)
                own = carried;
        return own;
    }

    Decimal count(Figure figure) const
    {
        for (const Row& row : rows_)
            if (row.integer("RTIPO") == static_cast<int>(figure))
                return row.number("QUANTIDADE");
        return 0;
    }

private:
    Cursor rows_;
};

/// The first of the figures that passes the test, or else the fallback.
DatedValue firstOr(auto&& figures, const DatedValue& fallback, auto passes)
{
    // The result is a copy, because firstPurchase passes a temporary list that is gone once the
    // call has ended.
    const auto found = std::ranges::find_if(figures, passes);
    return found == std::ranges::end(figures) ? fallback : *found;
}

// Purchases

/// From the earliest to the latest.
std::vector<DatedValue> readPurchases(Workstation& ws, const Statement& condition)
{
    // The condition stands in parentheses so that an "or" inside it cannot undo the two tests
    // before it. It must not be empty.
    Statement search{"select EMISSAO, VALORNAMOEDA1 from DOCDEORIGEM_R where RSITUACAO = ?"
                     " and RTPO in (select OID from TPO_R where HIERARQUIANUMERO like '2%') and (",
                     oid::none};
    search += condition;
    search += ") order by EMISSAO, OID";

    std::vector<DatedValue> purchases;
    for (const Row& row : query(ws, ws.nhHv, search))
        purchases.push_back({row.date("EMISSAO"), row.number("VALORNAMOEDA1")});
    return purchases;
}

DatedValue firstPurchase(const std::vector<DatedValue>& purchases, const CarriedFigures& carried)
{
    const DatedValue own = purchases.empty() ? DatedValue{} : purchases.front();
    // A figure without a date is skipped. With own purchases starting on the 10th, a carried 12th
    // is passed over and a carried 3rd is taken; without own purchases the first dated one is
    // taken.
    return firstOr(carried.all(Figure::FirstPurchase), own, [&](const DatedValue& figure) {
        return !figure.date.isEmpty() && (purchases.empty() || figure.date < own.date);
    });
}

DatedValue largestPurchase(const std::vector<DatedValue>& purchases, const CarriedFigures& carried)
{
    // ranges::max needs at least one element. Among equal values it gives the first, here the
    // earliest purchase.
    const DatedValue own = purchases.empty() ? DatedValue{} : std::ranges::max(purchases, {}, &DatedValue::value);
    const std::vector<DatedValue> figures = carried.all(Figure::LargestPurchase);
    // Walked backwards, so the most recently written figure above the own value is taken.
    return firstOr(figures | std::views::reverse, own,
                   [&](const DatedValue& figure) { return figure.value > own.value; });
}

// Receivables

Cursor readTitles(Workstation& ws, const Statement& condition)
{
    // Holds the columns of both delaysOf and volumeOf, which walk the same cursor. The condition
    // also filters DOCDEORIGEM_R in readPurchases, so it may only use columns that exist in both.
    Statement search{"select RSITUACAO, SITUACAOPREVISAO, RTIPODEVENCIMENTO, RDOCDEORIGEM, EMISSAO, VENCIMENTO,"
                     " PAGAMENTO, VALORNAMOEDA1 from CONTAARECEBER_R where "};
    search += condition;
    return query(ws, ws.nhHv, search);
}

struct Delays {
    DatedValue longest; ///< in days, with the latest payment that was so late
    int count = 0;
    int days = 0;
};

// Counts only settled titles with both dates. One due on the 10th and paid on the 15th is 5 days
// late; with another paid 3 days late the count is 2, the days 8 and the longest 5.
Delays delaysOf(const Cursor& titles)
{
    Delays delays;
    for (const Row& title : titles) {
        const Date paid = title.date("PAGAMENTO");
        const Date due = title.date("VENCIMENTO");
        if (title.integer("RSITUACAO") != oid::titleSettled || paid.isEmpty() || due.isEmpty())
            continue;
        const int days = paid - due;
        if (days > delays.longest.value || (days == delays.longest.value && paid > delays.longest.date))
            delays.longest = {paid, days};
        if (days > 0) {
            ++delays.count;
            delays.days += days;
        }
    }
    return delays;
}

struct Tally {
    Decimal value;
    Decimal count;
};

struct Volume {
    Tally cash;
    Tally term;
    DatedValue largestBalance; ///< the most that one sale left to be paid on term
};

// Each effective title goes to cash or to term. A down payment of 100 and three on-term titles of
// 200 for one sale give cash 100 with count 1, term 600 with count 3, and a largest balance of
// 600.
Volume volumeOf(const Cursor& titles)
{
    Volume volume;
    std::map<std::pair<DateTime, Oid>, Decimal> balances;
    for (const Row& title : titles) {
        if (title.integer("SITUACAOPREVISAO") != titleStage::effective)
            continue;
        const Oid kind = title.integer("RTIPODEVENCIMENTO");
        const Decimal value = title.number("VALORNAMOEDA1");
        if (kind == oid::dueCash || kind == oid::dueDownPayment) {
            volume.cash.value += value;
            volume.cash.count += 1;
            continue;
        }
        volume.term.count += 1;
        if (kind == oid::dueOnTerm || kind == oid::duePayableAtOnce || kind == oid::none)
            volume.term.value += value;
        // Titles with the same issue time and document add up to one balance. The map sorts by
        // time, so the strict comparison below keeps the earliest sale on a tie.
        if (kind == oid::dueOnTerm)
            balances[{title.dateTime("EMISSAO"), title.integer("RDOCDEORIGEM")}] += value;
    }
    for (const auto& [sale, balance] : balances)
        if (balance > volume.largestBalance.value)
            volume.largestBalance = {sale.first.date(), balance};
    return volume;
}

/// Checkout sales for cash leave no receivable, so their invoices are counted; but not one that repeats a coupon.
Tally cashInvoices(Workstation& ws, Oid customer)
{
    // The conditions and the invoices are read over different connections, so the matching
    // conditions are collected first and passed on as a list.
    const Cursor rules =
        query(ws, ws.nhHv,
              "select p.RFORMADEPAGAR from PARCELA p join CATEGORIA c on c.OID = p.RTIPO"
              " where c.NOMEINTERNO = 'TIPODEPARCELA_A_VISTA' and p.ORDEM = 1 and p.DIAS = 0 and p.PERCENTUAL = 100");
    std::vector<Oid> conditions;
    for (const Row& rule : rules)
        conditions.push_back(rule.integer("RFORMADEPAGAR"));
    // Without a cash condition no invoice can match, and the list below would have no values.
    if (conditions.empty())
        return {};

    const Cursor invoices = query(
        ws, ws.nhEmpresa,
        {"select sum(n.VALCONTAB) as VALOR, count(*) as NOTAS from NFSAIDACAD n join VENDASSCAD v on v.NUMORD = n.NORDVEN"
         " where n.CODCLIE = ? and n.CONDPAG in (?) and (n.NUMNFECF is null or n.NUMNFECF = ' ')",
         customer, ValueList{conditions}});
    return {invoices.number("VALOR"), invoices.number("NOTAS")};
}

int longestOpenDelay(const Cursor& list)
{
    int longest = 0;
    for (const Row& row : list)
        if (isOpenDocument(row))
            longest = std::max(longest, row.number("atraso").toInt());
    return longest;
}

} // namespace

DatedValue lastPurchase(Workstation& ws, Oid customer, const Statement& condition)
{
    const std::vector<DatedValue> purchases = readPurchases(ws, condition);
    const DatedValue own = purchases.empty() ? DatedValue{} : purchases.back();
    const std::vector<DatedValue> figures = CarriedFigures{ws, customer}.all(Figure::LastPurchase);
    return firstOr(figures | std::views::reverse, own,
                   [&](const DatedValue& figure) { return figure.date > own.date; });
}

int fAlimentar_ClieRec_da_VCrediario(Workstation& ws, Oid customer, const Statement& condition)
{
    const Frame frame{ws, "fAlimentar_ClieRec_da_VCrediario"};
    const CarriedFigures carried{ws, customer};
    const std::vector<DatedValue> purchases = readPurchases(ws, condition);
    const Cursor titles = readTitles(ws, condition);
    const Delays delays = delaysOf(titles);
    const Volume volume = volumeOf(titles);
    const Tally invoices = cashInvoices(ws, customer);

    Cursor& summary = ws.areas["clierec"];
    const auto setFigure = [&](const char* valueColumn, const char* dateColumn, const DatedValue& figure) {
        summary.set({{valueColumn, figure.value}, {dateColumn, figure.date}});
    };
    setFigure("valmaiatra", "dtmaiatras", carried.greatest(Figure::LongestDelay, delays.longest));
    setFigure("valmaicomp", "dtmaicompr", largestPurchase(purchases, carried));
    setFigure("valpricomp", "dtpricompr", firstPurchase(purchases, carried));
    setFigure("valmaisald", "dtmaisaldo", carried.greatest(Figure::LargestBalance, volume.largestBalance));
    // Carried figures add to the three counts only: 2 own delays and 5 carried ones give numatraso
    // 7, while the days and values come from the selected titles and the invoices.
    summary.set({{"numatraso", delays.count + carried.count(Figure::Delays)},
                 {"diasatraso", delays.days},
                 {"valcprvis1", volume.cash.value + invoices.value},
                 {"valcprvis2", volume.cash.value + invoices.value},
                 {"numcprvist", volume.cash.count + invoices.count + carried.count(Figure::CashPurchases)},
                 {"valcprpra1", volume.term.value},
                 {"valcprpra2", volume.term.value},
                 {"numcprpraz", volume.term.count + carried.count(Figure::TermPurchases)}});
    // Nothing here fills arqinteg, so its rows must be loaded before the call.
    return longestOpenDelay(ws.areas["arqinteg"]);
}

} // namespace korvel
