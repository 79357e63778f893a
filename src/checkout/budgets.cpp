/*
 * Decides whether a budget may be invoiced, marks it for this desk, and clears the mark when the
 * sale is given up. `takeBudget` reads the header into the area `PediCli`, looks for an obstacle,
 * then checks the stock, and writes the mark only after all of that. The update repeats the
 * situations that were read, which settles a race between two desks. A sale on a handwritten note
 * takes the same path once its number is known to be free.
 */
#include "checkout/budgets.h"

#include "comum/budget_search.h"
#include "credit/persons/birthday_greeting.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "stock/kits/kit_trees.h"
#include "stock/orders/order_status.h"
#include "stock/orders/situations.h"

namespace korvel {
namespace {

// Told in two cases: the header already carried the mark when it was read, or the row changed
// between that read and the update.
constexpr auto takenByAnotherDesk = "Orçamento sendo faturado no Caixa.";

bool isCompanyFlagOn(Workstation& ws, const QString& parameter)
{
    // A stored "s" counts as well; any other value, or none, means off.
    return fObterValorParametro(ws, parameter, ws.company.m_rEmpresa).toUpper() == "S";
}

/// Why the budget's situation forbids invoicing it; empty when it does not.
QString obstacleIn(const Record& budget)
{
    const auto heldBy = [&](const char* code) { return budget.is("SITMANUT", code); };
    const auto stands = [&](const char* code) { return budget.is("SITVEN", code); };
    const auto checking = [&](int code) { return budget.integer("SITCONF") == code; };
    // The assembly situation counts only for a budget whose TEMCONJUNTO is 1; otherwise SITMON is
    // ignored.
    const auto assembly = [&](const char* code) {
        return budget.integer("TEMCONJUNTO") == 1 && budget.is("SITMON", code);
    };
    // The order decides which reason the user sees, since the first that holds wins. A budget that
    // is both marked by a cash desk and already invoiced is reported as taken by the other desk.
    const std::pair<bool, QString> obstacles[] = {
        {heldBy(SOEMUSOORC), "Orçamento em uso para manutenção."},
        {heldBy(SOEMUSOCRED), "Orçamento em avaliação no Crediário."},
        {heldBy(SOEMUSOCXA), takenByAnotherDesk},
        {stands(SOAGUARDALIB), "Orçamento Aguardando Liberação não pode ser faturado"},
        {stands(SOFATURADO), "Orçamento já foi faturado"},
        {stands(SOCANCELADO), "Orçamento Cancelado não pode ser faturado"},
        {stands(SONAOAPROV), "Orçamento Não Aprovado não pode ser faturado"},
        {stands(SOORCANDO), "Orçamento que não passou pelo supervisor não pode ser faturado"},
        {checking(STCAGUARDANDO), "Orçamento Aguardando Conferência não pode ser faturado"},
        {checking(STCPARCIAL), "Orçamento Parcialmente Conferido não pode ser faturado"},
        {assembly(SITAGUARDMON), "Orçamento que está Aguardando Montagem não pode ser faturado."},
        {assembly(SITEMLOTE), "Orçamento em Lote de Montagem não pode ser faturado."},
        {assembly(SITEMMONTAG), "Orçamento Em Montagem não pode ser faturado."},
        {stands(SOPENDENTE), "Orçamento está Pendente não pode ser Faturado"},
        {heldBy(SOEMUSOCOLETORDADOS), Descricao_Situacao_Ven_Manut_Conf(SOEMUSOCOLETORDADOS, "Manut") + '.'},
    };
    const auto first = std::ranges::find(obstacles, true, &std::pair<bool, QString>::first);
    return first == std::end(obstacles) ? QString{} : first->second;
}

/// Reads the budget into `PediCli`, and tells why it cannot be taken; empty when it can.
QString readAndCheck(Workstation& ws, std::int64_t numPed)
{
    // One row is enough to prove that there are items, so the query is limited to one.
    if (query(ws, ws.nhEmpresa, SqlSintaxeNRegistros(ws, {"select ITEM from ITEMCLICAD where NUMPED = ?", numPed}, 1))
            .isEmpty())
        return "Este orçamento não contém itens";

    const Cursor& budget = ws.areas.open(
        "PediCli", query(ws, ws.nhEmpresa,
                         {"select * from PEDICLICAD where FILIAL = ? and NUMPED = ?", ws.branch.mFilUsua, numPed}));
    if (budget.isEmpty())
        return "Orçamento não foi encontrado";
    // The budget is still good on its last day: only a date earlier than the processing date has
    // expired, and only if the company's parameter asks for the check.
    if (budget.date("DTVALIDADE") < ws.program.mDataProc && isCompanyFlagOn(ws, "CONSISTE_VALIDADE_ORCAMENTO"))
        return "Orçamento Vencido!";
    return obstacleIn(budget);
}

bool hasStockOrRelease(Workstation& ws, const Record& budget)
{
    // Stock is examined only if the company's setting is "S" and the budget has no ORDPROD; in all
    // other cases the sale goes on without looking.
    if (ws.company.mLiberaCkoSemEst != "S" || !budget["ORDPROD"].isEmpty())
        return true;

    const std::int64_t numPed = budget.integer("NUMPED");
    const Cursor items =
        query(ws, ws.nhEmpresa,
              {"select CODPRO, QUANT, ITEM from ITEMCLICAD where FILIAL = ? and NUMPED = ? order by ITEM",
               ws.branch.mFilUsua, numPed});
    // Stops at the first item without enough stock.
    return std::ranges::all_of(items, [&](const Row& item) {
        return ConfirmaEstoqueDisponivel(ws, ws.branch.mFilUsua, numPed, item.text("CODPRO"), item.number("QUANT"),
                                         AssemblyFilter::Loose, item.integer("ITEM"));
    });
}

/// Changes no row when somebody has got in since the budget was read. A free budget's situations are blanks, which
/// some servers strip where a CHAR passes through `isnull`: both sides are compared as CHARs of the column's width.
Written mark(Workstation& ws, const Record& budget)
{
    // If two desks have both read a blank SITMANUT, the first update sets the mark, and the second
    // then matches no row and reports 0.
    return update(ws, ws.nhEmpresa, "PEDICLICAD", {{"SITMANUT", SOEMUSOCXA}},
                  {"FILIAL = ? and NUMPED = ? and cast(isnull(SITMANUT, ' ') as char(1)) = cast(? as char(1))"
                   " and cast(isnull(SITVEN, ' ') as char(1)) = cast(? as char(1))",
                   budget["FILIAL"], budget["NUMPED"], budget["SITMANUT"], budget["SITVEN"]});
}

} // namespace

Taking takeBudget(Workstation& ws, Customer& customer, std::int64_t numPed)
{
    // Must exist before the first read, so that it sees a failure in any of the steps below.
    const FailureWatch watch{ws};
    // A read that failed has been reported, and proves nothing about the budget.
    const auto refuse = [&](const QString& reason, Taking taking = Taking::Refused) {
        // This also overrides `LacksStock`: a failed read must not send the customer back as if
        // goods were missing.
        if (watch.sawFailure())
            return Taking::Refused;
        aviso(ws, reason);
        return taking;
    };

    if (const QString obstacle = readAndCheck(ws, numPed); !obstacle.isEmpty())
        return refuse(obstacle);
    Cursor& budget = ws.areas["PediCli"];
    if (isSet(budget.integer("CODCLIE")))
        Aniversario_do_Cliente(ws, budget.integer("CODCLIE"));
    if (!hasStockOrRelease(ws, budget))
        return refuse("Existem produtos ou componentes sem estoque disponível.\rFavor verificar liberação especial.",
                      Taking::LacksStock);
    // The failure is tested first, so that no mark is written on the strength of checks that could
    // not be completed.
    if (watch.sawFailure() || mark(ws, budget).rows == 0)
        return refuse(takenByAnotherDesk);

    // The area still holds the row as read. The situation before the sale is kept for the
    // customer, and the new mark is copied into the area to match the table.
    customer.cOrcSitAnt = budget.text("SITVEN");
    budget.set("SITMANUT", SOEMUSOCXA);
    return Taking::Taken;
}

QString storedNoteNumber(const QString& typed)
{
    // Thirteen characters for a number of up to six digits. Searches by NUMNOTA need this same
    // form, as in the query below.
    return StrZero(typed, 6) + blanks(7);
}

Taking takeBudgetOnManualNote(Workstation& ws, Customer& customer, std::int64_t numPed, const ManualNote& note)
{
    const QString number = storedNoteNumber(note.number);
    const QString series = isBlank(note.series) ? ws.branch.mserie : note.series;
    // Comes before the budget is taken, so a number in use leaves no mark to clear. A blank series
    // stands for the branch's, and if that is empty too, a single blank is compared.
    const Cursor namesakes = query(ws, ws.nhEmpresa,
                                   {"select NUMORD from NFSAIDACAD where NUMNOTA = ? and SERIE = ? and FILIAL = ?",
                                    number, series.isEmpty() ? " " : series, ws.branch.mFilUsua});
    // No message here, because a failed read has already been reported.
    if (namesakes.failed())
        return Taking::Refused;
    if (!namesakes.isEmpty()) {
        aviso(ws,
              "Já existe  nota fiscal cadastrada com\reste número. Inclua um número de série\rou tente outro número.");
        return Taking::NoteNumberInUse;
    }

    const Taking taking = takeBudget(ws, customer, numPed);
    // A refusal leaves the sale and the processing date untouched. It also means that `takeBudget`
    // has checked the expiry against the processing date in force before the note's.
    if (taking == Taking::Taken) {
        customer.sale.mNumNFManual = number;
        customer.sale.mSerieNFManual = note.series;
        ws.program.mDataProc = note.issued;
    }
    return taking;
}

void releaseBudget(Workstation& ws, const Customer& customer)
{
    // The test of SITMANUT in the condition leaves the row alone if its mark is no longer that of
    // a cash desk.
    if (customer.hasBudget() && customer.outcome == SaleOutcome::NotRecorded)
        update(ws, ws.nhEmpresa, "PEDICLICAD", {{"SITMANUT", ""}},
               {"FILIAL = ? and NUMPED = ? and SITMANUT = ?", ws.branch.mFilUsua, customer.nNumPed, SOEMUSOCXA});
}

std::optional<std::int64_t> searchBudget(Workstation& ws)
{
    // Where the company has budgets checked before invoicing, the search asks for `checkedBudgets`
    // instead of those in SOAGUARDAFAT.
    const std::int64_t found =
        Loc_orc(ws, {.pSitVen = isCompanyFlagOn(ws, "CONFERIR_PEDIDO") ? checkedBudgets : SOAGUARDAFAT});
    return isSet(found) ? std::optional{found} : std::nullopt;
}

} // namespace korvel
