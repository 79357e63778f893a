#include "standins/sale_screens/choice_screen.h"

#include <ranges>

namespace korvel {
namespace {

constexpr int mostSalesNamed = 10;

QString unfinishedText(const std::vector<std::pair<std::int64_t, QString>>& sales)
{
    QStringList named;
    for (const auto& [numOrd, progress] : sales | std::views::take(mostSalesNamed))
        named << QString{"%1 (situação %2)"}.arg(numOrd).arg(progress.isEmpty() ? "em branco" : progress);
    if (sales.size() > mostSalesNamed)
        named << QString{"e outras %1"}.arg(sales.size() - mostSalesNamed);
    if (sales.size() == 1)
        return "A venda nº " + named.front() + " não foi concluída. Avise o gerente antes de refazê-la.";
    return "As vendas nº " + named.join(", ") + " não foram concluídas. Avise o gerente antes de refazê-las.";
}

} // namespace

ChoiceScreen::ChoiceScreen(Workstation& ws, bool sellsAtCounter, const StandardScreens::LastSale& last)
    : SaleScreen{ws, "Nova venda", "ckoEsco"}
{
    tbutton& counter = choice(Qt::Key_F5, "Venda de balcão", Operation::Counter);
    tbutton& budget = choice(Qt::Key_F6, "Orçamento", Operation::Budget);
    tbutton& manualNote = choice(Qt::Key_F7, "Nota manual", Operation::ManualNote);
    counter.setEnabled(sellsAtCounter);

    enlarge(state_, 340, true);
    enlarge(lastSale_, 130);
    for (tlabel* line : {&state_, &lastSale_})
        line->setAlignment(Qt::AlignCenter);
    // A list of unfinished sales folds into lines rather than widen the screen.
    lastSale_.setWordWrap(true);
    tell(last);

    place(vertical({stretch(), state_, lastSale_, horizontal({stretch(), growing(change_), stretch()}), stretch(),
                    horizontal({growing(counter), growing(budget), growing(manualNote)})}),
          {stretch(), action(Qt::Key_F12, "Encerrar o caixa", [this] { release(); })});
}

tbutton& ChoiceScreen::choice(Qt::Key key, const QString& caption, Operation operation)
{
    tbutton& button = action(key, caption, [this, operation] {
        chosen = operation;
        release();
    });
    button.tabStop = true;
    button.setMinimumHeight(5 * fontMetrics().height());
    enlarge(button, 160, true);
    return button;
}

void ChoiceScreen::tell(const StandardScreens::LastSale& last)
{
    change_.display("TROCO", last.change);
    change_.setHidden(last.outcome == SaleOutcome::NotRecorded || last.change.isZero());
    if (last.outcome == SaleOutcome::Complete) {
        QStringList invoices;
        for (const auto& [number, total] : last.invoices)
            invoices << QString{"%1, de R$ %2"}.arg(number, moneyText(total));
        lastSale_.setText((invoices.size() == 1 ? "Última venda: nota fiscal " : "Última venda: notas fiscais ") +
                          invoices.join("; "));
    } else if (last.outcome == SaleOutcome::Incomplete) {
        warn(QString{"A venda nº %1 não foi concluída. Avise o gerente antes de refazê-la."}.arg(last.numOrd));
    } else if (!last.unfinished.empty()) {
        warn(unfinishedText(last.unfinished));
    }
}

void ChoiceScreen::warn(const QString& text)
{
    lastSale_.setText(text);
    lastSale_.setColor(Qt::darkRed);
}

} // namespace korvel
