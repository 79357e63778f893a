#include "comum/budget_search.h"

#include "comum/budget_query.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "framework/framework.h"
#include "lookups/persons/person_lookups.h"
#include "stock/orders/situations.h"

#include <QScopeGuard>

namespace korvel {
namespace {

constexpr auto anyAssembly = "X";

Choices saleSituations()
{
    return {{"Apenas em orçamento", SOORCANDO},
            {"Aguardando liberação", SOAGUARDALIB},
            {"Aguardando faturamento", SOAGUARDAFAT},
            {"Faturado", SOFATURADO},
            {"Cancelado", SOCANCELADO},
            {"Não Aprovado", SONAOAPROV},
            {"Pendente", SOPENDENTE},
            {"Aguardando faturamento/Conferido", checkedBudgets}};
}

Choices assemblySituations()
{
    return {{"", anyAssembly},
            {"Aguardando Montagem", SITAGUARDMON},
            {"Em Lote", SITEMLOTE},
            {"Em Montagem", SITEMMONTAG},
            {"Montagem Confimada", SITMONENCER}};
}

/// The code that is chosen or, without a choice, all those of the list.
QStringList codesOf(const cbo& list)
{
    if (list.chosen() >= 0)
        return {list.choices()[list.chosen()].value.text()};
    QStringList codes;
    for (const Choice& choice : list.choices())
        codes << choice.value.text();
    return codes;
}

/// Without it a choice could be changed, but never taken back.
void emptyOnDelete(cbo& list)
{
    list.onKey = [&list](QKeyCombination key) {
        if (key == Qt::Key_Delete)
            list.choose(-1);
        return key == Qt::Key_Delete;
    };
}

class BudgetSearchForm : public frmdlgpesquisa {
public:
    BudgetSearchForm(Workstation& ws, const BudgetSearch& search, Cursor& sellers);

    /// 0 when there is none.
    std::int64_t currentBudget() const { return pedAux_.integer("NumPed"); }

private:
    QString parameter(const char* name) const { return fObterValorParametro(ws, name, ws.company.m_rEmpresa); }
    void setUpSellers();
    void setUpSituations();
    void setUpDates();
    void setUpGrid();
    void arrangeControls();
    BudgetFilter filter() const;
    void search();

    const BudgetSearch& search_;
    Cursor& sellers_;
    const bool confereOrc_ = search_.pSitVen == checkedBudgets && parameter("CONFERIR_PEDIDO") == "S";
    const bool trataConjunto_ = parameter("ORCAMENTO_COM_CONJUNTO").toUpper() == "S";
    Cursor pedAux_ = emptyBudgetList();

    tcliente Tcliente1_{ws};
    teditdate txtDataInicial_{ws};
    teditdate txtDataFinal_{ws};
    cbo cboSituacao_{ws, cbo::Style::List};
    cbo cboVendedor_{ws, cbo::Style::List};
    cbo CboSitMon_{ws, cbo::Style::List};
    cmdcancelar Cmdcancelar1_{ws};
};

BudgetSearchForm::BudgetSearchForm(Workstation& ws, const BudgetSearch& search, Cursor& sellers)
    : frmdlgpesquisa{ws, 0, "Loc_orc"}, search_{search}, sellers_{sellers}
{
    setWindowTitle("Pesquisar tabela de orçamentos...");
    // A name that no customer has is sought among the budgets of unregistered ones.
    Tcliente1_.txtCodClie.onValid = [this] {
        Tcliente1_.Valid();
        return Verdict::Accept;
    };
    CboSitMon_.setChoices(assemblySituations());
    CboSitMon_.setValue(anyAssembly);
    cmdLocalizarAgora.setCaption("\\<Localizar");
    cmdLocalizarAgora.onClick = [this] { this->search(); };
    cmdFechar.setCaption("\\<Ok");
    cmdFechar.isCancel = false;

    setUpSellers();
    setUpSituations();
    setUpDates();
    setUpGrid();
    arrangeControls();
}

void BudgetSearchForm::setUpSellers()
{
    const KeepRow keep{sellers_};
    const QString currentSeller = sellers_.text("CodVend");
    const std::optional<QString>& manager = search_.gGerenteVendedores;
    const bool isPlainSeller = manager && manager->trimmed().isEmpty();

    if (isPlainSeller)
        sellers_.setFilter([currentSeller](const Record& seller) { return seller.is("CodVend", currentSeller); });
    else if (manager && sellers_.locate("CodVend", *manager) && sellers_.is("Relaciona", "S"))
        sellers_.setFilter([code = *manager](const Record& seller) {
            return seller.is("CodVend", code) || seller.is("CodGer", code);
        });
    if (!sellers_.failed())
        sellers_.addIndex("Vendedo1", {"Nome"});

    cboVendedor_.setChoices(choicesOf(sellers_, "Nome", "CodVend", "CodVend"));
    cboVendedor_.choose(isPlainSeller ? 0 : -1);
    cboVendedor_.setEnabled(!isPlainSeller);
    emptyOnDelete(cboVendedor_);
}

void BudgetSearchForm::setUpSituations()
{
    const QString allowed = confereOrc_ ? QString{SOAGUARDAFAT} + checkedBudgets : search_.pSitVen.trimmed();
    Choices situations = saleSituations();
    if (!allowed.isEmpty())
        std::erase_if(situations, [&allowed](const Choice& each) { return !allowed.contains(each.value.text()); });
    cboSituacao_.setChoices(situations);
    emptyOnDelete(cboSituacao_);

    if (situations.size() == 1) {
        cboSituacao_.choose(0);
        cboSituacao_.setEnabled(false);
    }
    if (confereOrc_)
        cboSituacao_.setValue(checkedBudgets);
    else if (!allowed.isEmpty() && ws.prompts.shownMainCaption().contains("crediário", Qt::CaseInsensitive))
        cboSituacao_.setValue(SOAGUARDALIB);
}

void BudgetSearchForm::setUpDates()
{
    const bool startsToday = parameter("ORCAMENTO_COM_SUPERVISAO").toUpper() != "S";
    const auto setUp = [&](teditdate& box, const char* warning) {
        box.setValue(startsToday ? ws.program.mDataProc : Date{});
        box.onValid = [this, warning] {
            if (!txtDataFinal_.isEmpty() && txtDataInicial_.date() > txtDataFinal_.date())
                aviso(ws, warning);
            return Verdict::Accept;
        };
    };
    setUp(txtDataInicial_, "Data Inicial Maior que a Data Final!");
    setUp(txtDataFinal_, "Data Final Menor que a Data Inicial!");
}

void BudgetSearchForm::setUpGrid()
{
    std::vector<GridColumn> columns{
        {"Filial", "Filial"},
        {.field = "NumPed", .title = "Orçamento", .width = 7},
        {.title = "Data", .width = 8, .compute = [](const Row& budget) { return budget.date("DtPedido"); }},
        {.field = "RazaoCli", .title = "Cliente", .width = 18, .yields = true},
        {"ValPed", "Valor", "999,999,999,999.99", 9},
        {.field = "Situacao", .title = "Situação", .width = 18, .yields = true},
        {.field = "Vendedo", .title = "Vendedor", .width = 12, .yields = true},
    };
    // On a narrow display the texts narrow, so that every column stays in sight without scrolling sideways.
    if (trataConjunto_)
        columns.push_back({.field = "SitMonta", .title = "Situação Montagem", .width = 23, .yields = true});
    else
        grdPlanilha.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    showRows(pedAux_, std::move(columns));
    grdPlanilha.onDoubleClick = [this] { release(); };
}

void BudgetSearchForm::arrangeControls()
{
    std::vector<std::vector<Layout>> filters{{Tcliente1_.Label1, Tcliente1_},
                                             {"Data:", horizontal({txtDataInicial_, "até", txtDataFinal_})},
                                             {"Situação:", cboSituacao_},
                                             {"Vendedor:", cboVendedor_}};
    if (trataConjunto_)
        filters.push_back({"Situação Montagem:", CboSitMon_});
    for (cbo* list : {&cboSituacao_, &cboVendedor_, &CboSitMon_})
        list->setColumns(30);

    arrange(*this, vertical({horizontal({growing(table(filters)), vertical({stretch(), cmdLocalizarAgora})}),
                             growing(grdPlanilha), horizontal({lblMsg, stretch(), cmdFechar, Cmdcancelar1_})}));
}

BudgetFilter BudgetSearchForm::filter() const
{
    BudgetFilter filter{.customer = Tcliente1_.txtCodClie.oid,
                        .typedName = Tcliente1_.txtCodClie.trimmed(),
                        .from = txtDataInicial_.date(),
                        .to = txtDataFinal_.date(),
                        .situations = codesOf(cboSituacao_)};
    if (cboVendedor_.chosen() >= 0 || sellers_.filter())
        filter.sellers = codesOf(cboVendedor_);
    if (confereOrc_ && cboSituacao_.chosen() >= 0) {
        filter.isChecked = filter.situations.contains(checkedBudgets);
        filter.situations = QStringList{SOAGUARDAFAT};
    }
    if (const QString assembly = codesOf(CboSitMon_).front(); assembly != anyAssembly)
        filter.assembly = assembly;
    return filter;
}

void BudgetSearchForm::search()
{
    Mens(ws, "Aguarde localizando orçamentos...");
    const FailureWatch watch{ws};
    pedAux_ = findBudgets(ws, search_, filter(), trataConjunto_);
    ws.prompts.notice({});

    lNumeroRegistroEncontrado = pedAux_.isEmpty() ? 0 : 1;
    grdPlanilha.refresh();
    lblMsg.setText(summaryOf(pedAux_));
    lblMsg.setShown(!watch.sawFailure());
    if (!pedAux_.isEmpty())
        cmdFechar.focus();
}

} // namespace

std::int64_t Loc_orc(Workstation& ws, const BudgetSearch& search)
{
    Cursor& sellers = legacyTable(ws, "Vendedo.Cad");
    const auto freeSellers = qScopeGuard([&sellers] {
        sellers.setFilter({});
        sellers.setOrder(0);
    });

    BudgetSearchForm form{ws, search, sellers};
    form.run();
    return form.wasCancelled() ? 0 : form.currentBudget();
}

} // namespace korvel
