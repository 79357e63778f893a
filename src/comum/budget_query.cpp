/*
 * Searches budgets by the given filters and returns them as a list with readable situation texts,
 * plus a sentence on their number and value. findBudgets takes its SQL from budgetStatement,
 * copies each row into the cursor shaped by emptyBudgetList and fills in the texts from the code
 * tables. The conditions of commonCondition go into both halves of the union, registered and
 * unregistered customers, so a filter meant for both belongs there. summaryOf needs only the
 * finished list.
 */
#include "comum/budget_query.h"

#include "datalayer/format/formatting.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "stock/orders/situations.h"

namespace korvel {
namespace {

using CodeTexts = std::initializer_list<std::pair<const char*, const char*>>;

constexpr CodeTexts saleTexts{{SOORCANDO, "Apenas em Orçamento"},
                              {SOAGUARDALIB, "Aguardando Liberação"},
                              {SOAGUARDAFAT, "Aguardando Faturamento"},
                              {SOFATURADO, "Faturado"},
                              {SOCANCELADO, "Cancelado"},
                              {SONAOAPROV, "Não Aprovado"},
                              {SOPENDENTE, "Pendente"}};

constexpr CodeTexts assemblyTexts{{SITAGUARDMON, "Aguardando Montagem"},
                                  {SITEMLOTE, "Em Lote"},
                                  {SITEMMONTAG, "Em Montagem"},
                                  {SITMONENCER, "Montagem Confirmada"}};

QString textOf(CodeTexts texts, const QString& code)
{
    const auto found = std::ranges::find_if(texts, [&code](const auto& entry) { return sameText(code, entry.first); });
    return found == texts.end() ? "" : found->second;
}

QString assemblyTextOf(const Record& budget)
{
    // SITAGUARDMON alone does not mean that assembly is pending; it does so only together with a
    // TemConjunto of 1. commonCondition draws the same line when it filters by this code.
    if (budget.is("SitMon", SITAGUARDMON) && budget.integer("TemConjunto") != 1)
        return "Não depende de Montagem";
    return textOf(assemblyTexts, budget.text("SitMon"));
}

/// Some item is to be invoiced at that branch: it is sold and taken there; it is billed directly by the branch that it
/// is collected at, or transferred through; or it has come from one of those.
Statement hasOpenItemsAt(const QString& branch)
{
    // Each of the five alternatives has a question mark of its own for the branch, so an
    // alternative added to the text needs one more value in the list.
    return {
        " and exists (select 1 from ITEMCLICAD i where i.NUMPED = p.NUMPED and i.SITFAT = 0 and ("
        " (i.FILIAL = ? and i.FILIALRETIRADA = '  ')"
        " or (i.FATURAMENTODIRETO = 1 and i.FILIALRETIRADA = ? and i.NUMORDRET = 0"
        " and i.FILIALTRANSFERENCIA = '  ')"
        " or (i.FATURAMENTODIRETO = 1 and i.FILIALTRANSFERENCIA = ? and i.NUMORDTRANSF = 0 and i.NUMORDRET <> 0)"
        " or (i.FATURAMENTODIRETO = 0 and i.FILIAL = ? and i.NUMORDRET <> 0 and i.FILIALTRANSFERENCIA = '  ')"
        " or (i.FATURAMENTODIRETO = 0 and i.FILIAL = ? and i.NUMORDTRANSF <> 0 and i.FILIALTRANSFERENCIA <> '  ')))",
        branch,
        branch,
        branch,
        branch,
        branch};
}

Statement commonCondition(const Workstation& ws, const BudgetSearch& search, const BudgetFilter& filter)
{
    const QString& branch = ws.branch.mFilUsua;
    Statement where{" where p.SITMANUT = ' ' and p.SITVEN in (?)", ValueList{filter.situations}};
    // pcFilialPed replaces the user's branch only when the user has one; with a blank user branch
    // no condition on p.FILIAL is added here.
    if (!isBlank(branch))
        where += {" and p.FILIAL = ?", isBlank(search.pcFilialPed) ? branch : search.pcFilialPed};
    if (filter.sellers)
        where += {" and p.CODVEND in (?)", ValueList{*filter.sellers}};
    if (!filter.from.isEmpty())
        where += {" and p.DTPEDIDO >= ?", DateTime{filter.from}};
    // The bound runs to 23:59:59, because the bare date would mean midnight and drop what was
    // ordered later on the last day.
    if (!filter.to.isEmpty())
        where += {" and p.DTPEDIDO <= ?", DateTime{filter.to, 23, 59, 59}};
    // There are three cases: no value leaves the check out of the search, true asks for the
    // checked situations, and false for the others.
    if (filter.isChecked)
        where +=
            {*filter.isChecked ? " and p.SITCONF in (?)" : " and p.SITCONF not in (?)", ValueList{checkedSituations}};
    if (search.pTipoSaida == "OUT" || search.pTipoSaida == "TRA")
        where += {" and p.TPO like ?", search.pTipoSaida == "OUT" ? "8%" : "9%"};
    if (filter.assembly == SITAGUARDMON)
        where += " and p.SITMON = ' ' and p.TEMCONJUNTO = 1";
    else if (filter.assembly)
        where += {" and p.SITMON = ?", *filter.assembly};
    if (search.tlItensEmAberto && filter.situations.contains(SOFATURADO))
        where += hasOpenItemsAt(branch);
    return where;
}

Statement budgetStatement(const Workstation& ws, const BudgetSearch& search, const BudgetFilter& filter)
{
    // %1 stands for the name column, so both halves have the same nine columns, as a union
    // requires. The text ends within the from clause, so that a further join can still be added.
    const QString select = "select p.FILIAL, p.DTPEDIDO, p.NUMPED, %1 as RAZAOCLI, p.VALPED, p.SITVEN, p.SITMON,"
                           " p.TEMCONJUNTO, v.NOME as VENDEDO"
                           " from PEDICLICAD p join VENDEDOCAD v on v.CODVEND = p.CODVEND";
    const Statement where = commonCondition(ws, search, filter);

    Statement registered =
        select.arg("c.NOME") + " join " + ws.server.rorozurirovu + "CLIENTECAD c on c.OID = p.CODCLIE";
    registered += where;
    if (isSet(filter.customer))
        return registered += {" and p.CODCLIE = ?", filter.customer};

    Statement unregistered = select.arg("p.RAZAOCLI");
    unregistered += where;
    unregistered += {" and p.CODCLIE = ?", oid::none};
    // Sorts by position, DTPEDIDO and then NUMPED, so the same text serves the single select and
    // the union. Moving columns in the select would change the order.
    const Statement byDate = " order by 2, 3";
    // A typed name searches unregistered customers only: "Mar" becomes "Mar%" and matches the
    // start of RAZAOCLI.
    if (!filter.typedName.isEmpty()) {
        unregistered += {" and p.RAZAOCLI like ?", filter.typedName + '%'};
        return unregistered += byDate;
    }
    // Keeps oid::none out of the first half, since the second half selects exactly those budgets.
    registered += {" and p.CODCLIE not in (0, ?) union ", oid::none};
    registered += unregistered;
    return registered += byDate;
}

} // namespace

Cursor emptyBudgetList()
{
    return Cursor{{Column::text("Filial", 2), Column::number("NumPed", 10), Column::number("TemConjunto", 1),
                   Column::dateTime("DtPedido"), Column::text("RazaoCli", 40), Column::number("ValPed", 15, 2),
                   Column::text("SitVen", 1), Column::text("Situacao", 25), Column::text("SitMon", 1),
                   Column::text("SitMonta", 23), Column::text("Vendedo", 30)}};
}

Cursor findBudgets(Workstation& ws, const BudgetSearch& search, const BudgetFilter& filter, bool withAssembly)
{
    const Cursor found = query(ws, ws.nhEmpresa, budgetStatement(ws, search, filter));
    Cursor budgets = emptyBudgetList();
    for (const Row& budget : found) {
        budgets.appendFrom(budget);
        // Situacao and SitMonta are not in the select but derived here from the codes. This has to
        // follow appendFrom, as it completes the row just added.
        budgets.set("Situacao", textOf(saleTexts, budget.text("SitVen")));
        if (withAssembly)
            budgets.set("SitMonta", assemblyTextOf(budget));
    }
    budgets.goTop();
    return budgets;
}

QString summaryOf(const Cursor& budgets)
{
    if (budgets.isEmpty())
        return "Nenhum registro foi encontrado!";

    Decimal total;
    for (const Row& budget : budgets)
        total += budget.number("ValPed");
    // Two budgets of 100.50 and 200.25 give the plural form with 2 and a total of 300.75; a single
    // one gets its own wording.
    const QString count = budgets.rowCount() == 1 ? "Foi encontrado 1 registro"
                                                  : QString{"Foram encontrados %1 registros"}.arg(budgets.rowCount());
    return count + " no valor total de " + PontVirg(total, "999,999,999,999.99").trimmed();
}

} // namespace korvel
