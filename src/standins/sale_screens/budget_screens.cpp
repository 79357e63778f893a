#include "standins/sale_screens/budget_screens.h"

#include "checkout/budgets.h"
#include "checkout/confirmation/transfer_sale.h"
#include "credit/objects.h"
#include "datalayer/messages.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/legacy_tables.h"
#include "standins/sale_screens/goods_screen.h"
#include "standins/sale_screens/sale_data.h"

namespace korvel {
namespace {

QString joined(QStringList parts, const QString& separator)
{
    parts.removeAll({});
    return parts.join(separator);
}

QString addressOf(const Record& budget)
{
    return joined({budget.trimmed("CGCCLI"), joined({budget.trimmed("ENDERCLI"), budget.trimmed("NUMCLIE")}, ", "),
                   joined({budget.trimmed("CIDADCLI"), budget.trimmed("ESTCLI")}, "/")},
                  "  ·  ");
}

/// What the operator is about to confirm, as a caption and a text for each line.
std::vector<std::pair<QString, QString>> summaryOf(Workstation& ws, const Customer& customer)
{
    const Cursor& budget = ws.areas["PediCli"];
    const Oid condition = budget.integer("RFORMADEPAGAR");
    Cursor& sellers = legacyTable(ws, "vendedo.cad");
    sellers.locate("CODVEND", budget["CODVEND"]);
    const Sale& sale = customer.sale;
    const QString series = sale.mSerieNFManual.isEmpty() ? ws.branch.mserie : sale.mSerieNFManual;

    return {{"Operação", itemName(ws, operationType(ws, budget.trimmed("TPO")).integer("oid"))},
            {"Pagamento", isSet(condition) ? itemName(ws, condition) : QString{}},
            {"Vendedor", sellers.trimmed("NOME")},
            {"Destino", budget.trimmed("DESTINO")},
            {"Nota manual", sale.mNumNFManual.isEmpty() ? QString{} : sale.mNumNFManual.trimmed() + " / " + series},
            {"Emissão", ws.program.mDataProc.toLongText()}};
}

} // namespace

BudgetNumberScreen::BudgetNumberScreen(Workstation& ws, Customer& customer)
    : SaleScreen{ws, "Venda de orçamento", "ckoNPed"}, customer_{customer}
{
    auto* question = new tlabel{"Número do orçamento"};
    enlarge(*question, 160);
    enlarge(number_, 260, true);
    tbutton& onwards = action(Qt::Key_F2, "Continuar", [this] { take(); });
    onwards.setDefault(true);
    enlarge(onwards, 110, true);

    const auto search = [this] {
        number_.focus();
        if (number_.search())
            take();
    };
    place(vertical({stretch(), horizontal({stretch(), vertical({*question, number_}), stretch()}), stretch()}),
          {action(Qt::Key_Escape, "Voltar", [this] { release(); }), action(Qt::Key_F3, "Pesquisar", search), stretch(),
           onwards});
}

void BudgetNumberScreen::take()
{
    number_.focus();
    if (!isSet(number_.number()))
        return aviso(ws, "Informe o número do orçamento, ou tecle F3 para pesquisar.");

    const Taking taking = takeBudget(ws, customer_, number_.number());
    if (taking == Taking::Taken)
        taken = number_.number();
    if (taking != Taking::Refused)
        release();
}

BudgetScreen::BudgetScreen(Workstation& ws, const Customer& customer, const QString& subject, const QString& name)
    : SaleScreen{ws, QString{"Orçamento %1: %2"}.arg(customer.nNumPed).arg(subject), name}, figures_{ws, customer}
{
    const Cursor& budget = ws.areas["PediCli"];
    recipient_.setText(budget["RAZAOCLI"].isEmpty() ? "Consumidor" : budget.trimmed("RAZAOCLI"));
    enlarge(recipient_, 150, true);
    address_.setText(addressOf(budget));
    for (tlabel* line : {&recipient_, &address_})
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    onOtherKey = [this](QKeyCombination key) { return list.cursor() && list.takeArrow(key); };
}

void BudgetScreen::place(const Layout& content, const std::vector<Layout>& actions)
{
    SaleScreen::place(
        vertical({recipient_, address_,
                  growing(horizontal({growing(content, 7), growing(vertical({stretch(), figures_}), 3)}))}),
        actions);
}

tbutton& BudgetScreen::onwards(const QString& caption)
{
    tbutton& button = action(Qt::Key_F2, caption, [this] { release(); });
    button.tabStop = true;
    button.setDefault(true);
    enlarge(button, 110, true);
    return button;
}

BudgetGoodsScreen::BudgetGoodsScreen(Workstation& ws, const Customer& customer)
    : BudgetScreen{ws, customer, "mercadorias", "CkoMerc"}
{
    rows = budgetGoods(ws, customer);
    showGoods(list, rows);
    place(list, {action(Qt::Key_Escape, "Desistir da venda", [this] { release(); }), stretch(), onwards("Documentos")});
}

BudgetDocumentsScreen::BudgetDocumentsScreen(Workstation& ws, const Customer& customer)
    : BudgetScreen{ws, customer, "documentos", "ckoCDoc"}
{
    rows = budgetPayments(ws, customer);
    list.show(rows,
              {{.title = "Vencimento",
                .width = 10,
                .compute = [](const Row& row) { return Value{row.date("DTPREV").toLongText()}; }},
               {"DOCUMEN", "Documento", {}, 20},
               {"NUMDOC", "Número"},
               {"VALPREV", "Valor", "999,999,999.99", 12}},
              1);
    tbutton& summary = onwards("Resumo");
    // The loop knows no way back from here, and the summary has both.
    summary.isCancel = true;
    place(list, {stretch(), summary});
}

BudgetSaleScreen::BudgetSaleScreen(Workstation& ws, Customer& customer)
    : BudgetScreen{ws, customer, "resumo", "CkoVend"}
{
    if (involvesTransfer(ws.areas["PediCli"]))
        confirmation_ = std::make_unique<tbuttonconfvnd_tanevor>(ws, customer);
    else
        confirmation_ = std::make_unique<tbuttonconfvnd>(ws, customer);
    bindKey(Qt::Key_F2, *confirmation_);
    enlarge(*confirmation_, 110, true);

    std::vector<std::vector<Layout>> lines;
    for (const auto& [caption, text] : summaryOf(ws, customer)) {
        if (text.isEmpty())
            continue;
        auto* shown = new tlabel;
        shown->setText(text);
        enlarge(*shown, 130, true);
        lines.push_back({caption + ':', *shown});
    }
    const auto back = [this] {
        status = ScreenStatus::BackToGoods;
        release();
    };
    place(group({}, vertical({table(lines), stretch()})),
          {action(Qt::Key_Escape, "Desistir da venda", [this] { release(); }),
           action(Qt::Key_F5, "Voltar às mercadorias", back), stretch(), *confirmation_});
}

} // namespace korvel
