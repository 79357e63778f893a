/*
 * ckoinici starts the program up and settles branch and cash box, and ckocheck then builds one
 * Visit after another until serve returns false. A Visit leads its customer from the choice of
 * operation through budget, goods and confirmation, with the state kept in its Customer. Its
 * screens run through runLoopStep, so an error that is unwound to the loop's level ends a step and
 * not the program. Values set before a step therefore matter: they are what the flow continues
 * with.
 */
#include "checkout/program.h"

#include "checkout/forms/desk_dialogs.h"
#include "checkout/forms/manual_note_dialog.h"
#include "datalayer/messages.h"
#include "platform/system/runtime_error.h"
#include "platform/value/text.h"
#include "shell/program/main_window.h"

#include <QScopeGuard>

namespace korvel {
namespace {

/// The way of one customer through the screens.
class Visit {
public:
    // nextCustomer runs here, so building a Visit is what clears the previous customer's data.
    Visit(Workstation& ws, const Frame& loop, const Checkout& checkout, SaleScreens& screens)
        : ws_{ws}, loop_{loop}, checkout_{checkout}, screens_{screens}, customer_{nextCustomer(ws, checkout)}
    {
    }

    /// False when the operator finishes instead.
    bool serve()
    {
        show("ckoEsco", [this] { customer_.cTemOrcamento = screens_.ckoEsco(ws_, checkout_); });
        if (customer_.cTemOrcamento == Operation::Finish)
            return false;
        // A counter sale skips takeBudget. BackToGoods starts another round of goods and
        // confirmation; in the simplified checkout showGoods shows nothing and returns true, so
        // the confirmation simply opens again.
        if (customer_.cTemOrcamento == Operation::Counter || takeBudget())
            while (showGoods() && confirm() == ScreenStatus::BackToGoods) {
            }
        return true;
    }

private:
    void show(const QString& name, const std::function<void()>& screen)
    {
        runLoopStep(loop_, [&] { DoVersao(ws_, name, screen); });
    }

    bool takeBudget()
    {
        if (customer_.cTemOrcamento == Operation::ManualNote)
            runLoopStep(loop_, [this] { customer_.nNumPed = ckoPedNF(ws_, checkout_, customer_); });
        else
            show("ckoNPed", [this] { customer_.nNumPed = screens_.ckoNPed(ws_, customer_); });
        // From here on a manual note's budget goes the same way as one picked on the screen.
        customer_.cTemOrcamento = Operation::Budget;
        customer_.nnumpedconsulta = customer_.nNumPed;
        return customer_.hasBudget();
    }

    /// False when the sale was given up.
    bool showGoods()
    {
        bool lAborta = false;
        if (!checkout_.lcheck_out_simplificado)
            show("CkoMerc", [&] { lAborta = screens_.CkoMerc(ws_, customer_); });
        return !lAborta;
    }

    // A budget goes to CkoVend, and a counter sale to ckoPaga only if its value is not zero. With
    // neither, the status stays Done and the visit ends.
    ScreenStatus confirm()
    {
        ScreenStatus cStatus = ScreenStatus::Done;
        if (customer_.hasBudget()) {
            if (!checkout_.lcheck_out_simplificado)
                show("ckoCDoc", [this] { screens_.ckoCDoc(ws_, customer_); });
            show("CkoVend", [&] { cStatus = screens_.CkoVend(ws_, customer_); });
        } else if (!customer_.nvalavista.isZero()) {
            show("ckoPaga", [&] { cStatus = screens_.ckoPaga(ws_, customer_); });
        }
        return cStatus;
    }

    Workstation& ws_;
    const Frame& loop_;
    const Checkout& checkout_;
    SaleScreens& screens_;
    Customer customer_;
};

/// False when the user cancelled.
bool chooseDesk(Workstation& ws)
{
    if (isBlank(ws.branch.mFilUsua))
        ws.branch.mFilUsua = KorvFili(ws);
    if (isBlank(ws.branch.mFilUsua))
        return false;

    // Set first because KorvCaix shows mLocUsua. Its answer then replaces the value, so cancelling
    // leaves oid::none here and ends the start-up.
    ws.user.mLocUsua = configuredCashBox(ws);
    ws.user.mLocUsua = KorvCaix(ws);
    return isSet(ws.user.mLocUsua);
}

} // namespace

void ckoinici(Workstation& ws, FrontStoreArguments arguments, SaleScreens& screens, CheckReader& reader,
              const Connector& connector)
{
    ws.prompts.setMainCaption(checkoutName);
    if (const QString icon = ws.path("Checkout.ico"); QFile::exists(icon))
        QApplication::setWindowIcon(QIcon{icon});
    ws.program.vt_executavel = "Frente de Loja - Check-out";

    // This program never works on the contingency database.
    arguments.pcContingencia.clear();
    if (!stdstartup(ws, arguments, connector))
        return;

    ws.program.cNomeSistema = checkoutName;
    ws.prompts.setMainCaption(mainCaption(ws));
    if (chooseDesk(ws))
        ckocheck(ws, screens, reader);
}

void ckocheck(Workstation& ws, SaleScreens& screens, CheckReader& reader)
{
    const Frame loop{ws, "ckocheck", CallLevel::Kind::Program};
    // Releases the reader's functions on every way out, also when an exception leaves the loop.
    const auto releasing = qScopeGuard([&reader] { reader.releaseFunctions(); });

    // Stays empty both when the preparation gives nothing and when an error ends the step; no
    // customer is served then.
    std::optional<Checkout> checkout;
    runLoopStep(loop, [&] { checkout = prepareCheckout(ws, reader); });
    if (checkout)
        while (Visit{ws, loop, *checkout, screens}.serve()) {
        }
}

void runLoopStep(const Frame& loop, const std::function<void()>& step)
{
    // Two levels are needed: an Unwind thrown by raiseError inside the inner handler can only be
    // caught by an enclosing try. One meant for another level passes on to its own frame.
    try {
        try {
            step();
        } catch (const RuntimeError& error) {
            raiseError(error);
        }
    } catch (const Unwind& unwind) {
        if (unwind.level != loop.level())
            throw;
    }
}

} // namespace korvel
