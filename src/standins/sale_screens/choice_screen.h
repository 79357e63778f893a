#pragma once

#include "standins/sale_screens/screen.h"
#include "standins/sale_screens/standard_screens.h"

namespace korvel {

/// Where the desk waits for its next customer.
class ChoiceScreen : public SaleScreen {
public:
    /// A simplified checkout does not sell at the counter.
    ChoiceScreen(Workstation& ws, bool sellsAtCounter, const StandardScreens::LastSale& last);

    Operation chosen = Operation::Finish;

private:
    tbutton& choice(Qt::Key key, const QString& caption, Operation operation);
    void tell(const StandardScreens::LastSale& last);
    void warn(const QString& text);

    tlabel state_{"Caixa livre"};
    tlabel lastSale_;
    AmountPanel change_{AmountPanel::Tone::Settled};
};

} // namespace korvel
