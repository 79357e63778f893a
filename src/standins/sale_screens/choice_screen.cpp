#include "standins/sale_screens/choice_screen.h"

namespace korvel {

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
        lastSale_.setText(QString{"Última venda: nota fiscal %1, de R$ %2"}.arg(last.numNota, moneyText(last.total)));
    } else if (last.outcome == SaleOutcome::Incomplete) {
        lastSale_.setText(
            QString{"A venda nº %1 não foi concluída. Avise o gerente antes de refazê-la."}.arg(last.numOrd));
        lastSale_.setColor(Qt::darkRed);
    }
}

} // namespace korvel
