#include "checkout/forms/confirmation_button.h"

#include <QScopeGuard>

namespace korvel {

tbuttonconfvnd::tbuttonconfvnd(Workstation& ws, Customer& customer, Confirmation kind)
    : tbutton{ws, "Confirmar \\<Venda"}
{
    onClick = [this, &ws, &customer, kind] {
        // Also after an error in mid-recording: the sale cannot be changed any more.
        const auto closing = qScopeGuard([&] {
            if (customer.outcome != SaleOutcome::NotRecorded && form())
                form()->release();
        });
        confirmSale(ws, customer, kind);
    };
}

} // namespace korvel
