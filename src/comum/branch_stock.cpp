/*
 * Reads one product's stock per branch and, for a chosen branch, the documents behind the figures.
 * branchStock builds one statement piece by piece from the settings and the opening. The three
 * list functions run a main query over the company connection, gather the distinct references from
 * its rows, fetch the names in further queries and bring the two together in memory through maps.
 * The functions return a fresh cursor and leave the choice of its alias to the caller; the lists
 * stand on their first row.
 */
#include "comum/branch_stock.h"

#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

#include <map>

namespace korvel {
namespace {

// Tells whether the origin deposit's stock has to be taken off the reservations. The first
// character of mDepOrigem is the key into TIPODEPCAD, so a deposit "A12" is looked up as type "A";
// the blank test comes first because a blank deposit has no type to look up.
bool netsDepositAgainstReservations(Workstation& ws, const StockOpening& opening)
{
    if (!opening.mGeraNFOut || isBlank(opening.mDepOrigem))
        return false;
    const Cursor kind =
        query(ws, ws.nh, {"select ATUALRES from TIPODEPCAD where CODTIPO = ?", opening.mDepOrigem.left(1)});
    return kind.is("ATUALRES", "S");
}

/// The distinct values of a column, for one read of what they name.
std::vector<Value> valuesOf(const Cursor& rows, const char* column)
{
    // A vector keeps the order of first appearance: 7, 3, 7 gives 7, 3. Repeats are dropped so
    // that the list bound to the follow-up query stays short.
    std::vector<Value> values;
    for (const Row& row : rows)
        if (std::ranges::find(values, row[column]) == values.end())
            values.push_back(row[column]);
    return values;
}

/// The NOME of each object of the back office that the rows refer to in the column; a failed read names nobody.
std::map<std::int64_t, QString> namesOf(Workstation& ws, const QString& table, const Cursor& rows, const char* column)
{
    std::map<std::int64_t, QString> names;
    for (const Row& named :
         queryByList(ws, ws.nhHv, "select OID, NOME from " + table + " where OID in (?)", valuesOf(rows, column)))
        names[named.integer("OID")] = named.trimmed("NOME");
    return names;
}

QString nameIn(const std::map<std::int64_t, QString>& names, std::int64_t reference)
{
    const auto found = names.find(reference);
    return found == names.end() ? QString{} : found->second;
}

} // namespace

QString movementKeyColumn(const Workstation& ws)
{
    const QString& main = ws.program.mainProgram;
    const bool isBackOffice = sameText(main, "RAVURERA") || sameText(main, "DIVADIZA");
    // The two back office programs follow mChaveMovim and all others mChaveMovimFl, so one company
    // can name products differently from program to program.
    const QString& key = isBackOffice ? ws.company.mChaveMovim : ws.company.mChaveMovimFl;
    return key == "C" ? "CodPro" : "CodInterno";
}

Cursor branchStock(Workstation& ws, const QString& product, const StockOpening& opening)
{
    const bool isDeposit = netsDepositAgainstReservations(ws, opening);
    const bool onlyAuthorised =
        fObterValorParametro(ws, "VISUALIZA_FILIAL_CONSULTA_ESTOQUE", ws.user.m_rUsuario).trimmed() == "S";

    // %1 picks the quantity column and %2 the deduction, or nothing. With QTDERESERV 12 and 5 in
    // the deposit, QtdeReserv comes out as 7; isnull makes a branch without a deposit row deduct
    // 0.
    Statement select{
        QString{"select s.FILIAL as Filial, s.CODPRO as CodPro, s.%1 as Quant, s.QTDERESERV%2"
                " as QtdeReserv, s.QTDEPED as QtdePed, s.ENTREXP as EntrExp, s.ENTRFUT as EntrFut"
                " from ITEMFILEST s"}
            .arg(ws.program.mcaixaalta ? "ESTESTRATE" : "QUANT", isDeposit ? " - isnull(d.QUANT, 0)" : "")};
    // Values go in the order in which their question marks appear in the text, so the joins, with
    // the deposit, must be added before the where clause and its product. The left join keeps
    // branches that have no row for this deposit.
    if (isDeposit)
        select += {" left join ITEMDEPEST d on d.CODPRO = s.CODPRO and d.FILIAL = s.FILIAL and d.DEPOSITO = ?",
                   opening.mDepOrigem};
    if (onlyAuthorised)
        select += " join " + ws.server.rorozurirovu + "FILIALCAD f on f.FILIAL = s.FILIAL";
    select += {" where s.CODPRO = ?", product};
    // Without authorised branches the list is empty: the empty list matches no branch.
    if (onlyAuthorised)
        select += {" and f.OID in (?)", authorisedBranches(ws)};
    select += " order by s.FILIAL";
    return query(ws, ws.nhEmpresa, select);
}

Cursor supplierOrders(Workstation& ws, const QString& branch, const QString& product)
{
    // Only items with an open rest pass: 10 ordered and 4 received give a NAOENTR of 6, while 10
    // and 10 drop out.
    const Cursor found = query(ws, ws.nhEmpresa,
                               {"select p.NUMPED, p.CODFOR, p.DTPEDIDO, p.DTPREVREC, i.QUANT - i.QUANTREC as NAOENTR"
                                " from PEDIFORCAD p join ITEMFORCAD i on i.NUMPED = p.NUMPED"
                                " where i.CODPRO = ? and i.FILIAL = ? and i.QUANT - i.QUANTREC > 0 order by p.NUMPED",
                                product, branch});
    const std::map<std::int64_t, QString> suppliers = namesOf(ws, "FORNECECAD", found, "CODFOR");

    Cursor orders{Columns{Column::number("NumPed", 10), Column::date("DtPedido"), Column::date("DtPrevRec"),
                          Column::number("NaoEntr", 13, 3), Column::text("Nome", 30)}};
    for (const Row& order : found)
        orders.append({{"NumPed", order["NUMPED"]},
                       {"DtPedido", order.date("DTPEDIDO")},
                       {"DtPrevRec", order.date("DTPREVREC")},
                       {"NaoEntr", order["NAOENTR"]},
                       {"Nome", nameIn(suppliers, order.integer("CODFOR"))}});
    orders.goTop();
    return orders;
}

Cursor reservingBudgets(Workstation& ws, const QString& branch, const QString& product)
{
    // The seller is left joined and a null name turned into a blank, so a budget without a known
    // seller still appears. 8 sold and 3 delivered give a NAOENTR of 5.
    const Cursor found =
        query(ws, ws.nhEmpresa,
              {"select p.RAZAOCLI, p.NUMPED, p.CODCLIE, p.DTPEDIDO, p.DTPREVENT, i.QUANT - i.QUANTENT as NAOENTR,"
               " isnull(v.NOME, ' ') as VENDEDOR from PEDICLICAD p"
               " join ITEMCLICAD i on i.FILIAL = p.FILIAL and i.NUMPED = p.NUMPED"
               " left join VENDEDOCAD v on v.CODVEND = p.CODVEND"
               " where i.CODPRO = ? and i.FILIAL = ? and i.RESERVA = 'S' and i.QUANT - i.QUANTENT > 0"
               " order by p.FILIAL, p.NUMPED",
               product, branch});
    const std::map<std::int64_t, QString> customers = namesOf(ws, "CLIENTECAD", found, "CODCLIE");

    Cursor budgets{Columns{Column::number("Numped", 10), Column::date("DtPedido"), Column::date("DtPrevent"),
                           Column::number("NaoEntr", 13, 3), Column::text("NOME", 30), Column::text("Vendedor", 30)}};
    for (const Row& budget : found) {
        // A registered customer is named through CLIENTECAD, even where no name was found and the
        // column stays empty; RAZAOCLI serves only budgets without a customer.
        const Oid customer = budget.integer("CODCLIE");
        budgets.append({{"Numped", budget["NUMPED"]},
                        {"DtPedido", budget.date("DTPEDIDO")},
                        {"DtPrevent", budget.date("DTPREVENT")},
                        {"NaoEntr", budget["NAOENTR"]},
                        {"NOME", isSet(customer) ? nameIn(customers, customer) : budget.trimmed("RAZAOCLI")},
                        {"Vendedor", budget.trimmed("VENDEDOR")}});
    }
    budgets.goTop();
    return budgets;
}

Cursor undeliveredInvoices(Workstation& ws, const QString& branch, const QString& product, DeliveryKind kind)
{
    // The branch's deliveries lead, through their index: a product sold for years has far more invoice items than the
    // branch has deliveries, so the item's code is written where no index serves it.
    const Cursor found =
        query(ws, ws.nhEmpresa,
              {"select n.NUMORD, n.NUMNOTA, n.SERIE, n.CODCLIE, i.CODPRO, i.QUANT - i.QUANTDEV as QUANT"
               " from EXPEDICCAD e join NFSAIDACAD n on n.NUMORD = e.NORDNOTA"
               " join ITNFSAICAD i on i.NUMORD = n.NUMORD"
               " where e.TIPOENTR = ? and e.FILIAL = ? and i.CODPRO + '' = ?",
               QString{QChar{static_cast<char>(kind)}}, branch, product});

    // The last step of each invoice's delivery history.
    std::map<std::int64_t, std::pair<QString, Date>> lastSteps;
    // Rows arrive with TIPOHIST ascending within each invoice, and each assignment overwrites the
    // one before, so the highest step is the one that stays. Without the order by, any step could
    // win.
    for (const Row& step : queryByList(ws, ws.nhEmpresa,
                                       "select NUMORD, TIPOHIST, DTPREVENT from HISTENTCAD where NUMORD in (?)"
                                       " order by NUMORD, TIPOHIST",
                                       valuesOf(found, "NUMORD")))
        lastSteps[step.integer("NUMORD")] = {step.text("TIPOHIST"), step.date("DTPREVENT")};
    const std::map<std::int64_t, QString> customers = namesOf(ws, "CLIENTECAD", found, "CODCLIE");
    // Invoices without a registered customer take their name from COMPLNFFAT, keyed by the
    // invoice's NUMORD and not by a customer.
    std::map<std::int64_t, QString> recipients;
    for (const Row& recipient : queryByList(
             ws, ws.nhEmpresa, "select NUMORD, RAZSOC from COMPLNFFAT where NUMORD in (?)", valuesOf(found, "NUMORD")))
        recipients[recipient.integer("NUMORD")] = recipient.trimmed("RAZSOC");

    Cursor invoices{Columns{Column::text("numnota", 13), Column::text("serie", 3), Column::text("codpro", 5),
                            Column::number("quant", 13, 3), Column::date("dtprevent"), Column::text("NOME", 30)}};
    for (const Row& item : found) {
        const std::int64_t order = item.integer("NUMORD");
        const auto last = lastSteps.find(order);
        // This compares text: an invoice with the steps "1", "3" and "4" is left out, and one that
        // stops at "3" stays with that step's date. An invoice with no history also stays, with an
        // empty dtprevent.
        if (last != lastSteps.end() && last->second.first >= "4")
            continue;
        const Oid customer = item.integer("CODCLIE");
        invoices.append({{"numnota", item["NUMNOTA"]},
                         {"serie", item.trimmed("SERIE")},
                         {"codpro", item["CODPRO"]},
                         {"quant", item["QUANT"]},
                         {"dtprevent", last == lastSteps.end() ? Date{} : last->second.second},
                         {"NOME", isSet(customer) ? nameIn(customers, customer) : nameIn(recipients, order)}});
    }
    invoices.goTop();
    return invoices;
}

} // namespace korvel
