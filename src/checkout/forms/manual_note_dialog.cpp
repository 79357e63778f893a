/*
 * A budget is sold on a note that was already written by hand. The dialog checks the note's number
 * and date as the fields are left, and accept hands everything to takeBudgetOnManualNote, whose
 * answer decides whether the form closes or which field gets the focus. The budget's number
 * reaches the caller through NumPed, which ckoPedNF reads after the dialog has run.
 */
#include "checkout/forms/manual_note_dialog.h"

#include "checkout/budgets.h"
#include "checkout/forms/budget_box.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "framework/framework.h"
#include "lookups/branches/branch_lookups.h"
#include "noteentry/release/retroactive_date.h"

namespace korvel {
namespace {

class ManualNoteDialog : public tformmov {
public:
    ManualNoteDialog(Workstation& ws, const Checkout& checkout, Customer& customer);

    // Set only when the budget was taken, so cancelling and a lack of stock both give noBudget.
    std::int64_t NumPed = noBudget;

private:
    void showBranch();
    Verdict checkDate();
    void accept();

    const Checkout& checkout_;
    Customer& customer_;
    BudgetBox txtNumPed{ws};
    Editor txtNumNota{ws, "", "999999"};
    Editor txtSerie{ws};
    tfilial Tfilial1{ws};
    // A copy from the moment of opening, and the limit for checkDate. It must stay declared before
    // txtDataEmissao, which is initialized from it.
    const Date processingDate_ = ws.program.mDataProc;
    Editor txtDataEmissao{ws, processingDate_};
};

ManualNoteDialog::ManualNoteDialog(Workstation& ws, const Checkout& checkout, Customer& customer)
    : tformmov{ws, "Check-Out de Nota Manual", "ckoPedNF"}, checkout_{checkout}, customer_{customer}
{
    txtNumNota.onValid = [this] {
        if (!txtNumNota.isEmpty())
            txtNumNota.setValue(storedNoteNumber(txtNumNota.trimmed()));
        return Verdict::Accept;
    };
    txtSerie.setLength(3);
    // The suggested series comes from the working branch, found by its OID, and can be
    // overwritten.
    txtSerie.setValue(fObterValorParametro(ws, "SERIE", workingBranch(ws).integer("OID")));
    txtDataEmissao.onValid = [this] { return checkDate(); };
    showBranch();
    Tbuttonok1.setCaption("\\<Ok");
    Tbuttonok1.onClick = [this] { accept(); };

    arrange(*this, vertical({
                       table({{"Orçamento:", horizontal({txtNumPed, "F3 pesquisa"})},
                              {"Número / Série da Nota:", horizontal({txtNumNota, "/", txtSerie})},
                              {Tfilial1.Label1, Tfilial1},
                              {"Data de Emisão:", txtDataEmissao}}),
                       buttons(),
                   }));
}

void ManualNoteDialog::showBranch()
{
    Tfilial1.Label1.setCaption("Filial:");
    Tfilial1.trocarparametrofilial = false;
    Tfilial1.store(ws.branch.mFilUsua);
    Tfilial1.cboFilial.setEnabled(false);
}

Verdict ManualNoteDialog::checkDate()
{
    // Leaving with Escape must not be held up by a wrong date.
    if (keyboard.lastKeyWas(Qt::Key_Escape))
        return Verdict::Accept;

    // Called only for its effect: it puts filiais back on the working branch before the date is
    // judged.
    workingBranch(ws);
    const Date date = txtDataEmissao.value().date();
    // The sale, its invoice and its cash entry take this date: a note written by hand is never dated ahead.
    if (date > processingDate_) {
        aviso(ws, "A data de emissão não pode ser posterior à data do movimento.");
        return Verdict::Refuse;
    }
    // An empty date never reaches vLiberaNFRetroativa. Like a date that is not released, it is
    // replaced by the date from the start of the run, while a date that is too late stays in the
    // field for correction.
    if (!date.isEmpty() && vLiberaNFRetroativa(ws, date, {.pexclui_inclui_altera = true, .pconfirmada = true}))
        return Verdict::Accept;
    txtDataEmissao.setValue(checkout_.mDataProcAnterior);
    return Verdict::Refuse;
}

void ManualNoteDialog::accept()
{
    const std::int64_t budget = txtNumPed.number();
    if (!isSet(budget) || txtNumNota.isEmpty()) {
        aviso(ws, "Número do pedido e da nota são obrigatórios.");
        // The budget comes first: the focus goes to the note number only when a budget is present.
        return isSet(budget) ? txtNumNota.focus() : txtNumPed.focus();
    }

    const ManualNote note{txtNumNota.trimmed(), txtSerie.trimmed(), txtDataEmissao.value().date()};
    // Taken and LacksStock both close the form, but only Taken sets NumPed. The other two answers
    // keep it open at the field to be changed.
    switch (takeBudgetOnManualNote(ws, customer_, budget, note)) {
    case Taking::Taken: NumPed = budget; return release();
    case Taking::LacksStock: return release();
    case Taking::NoteNumberInUse: return txtNumNota.focus();
    case Taking::Refused: return txtNumPed.focus();
    }
}

} // namespace

std::int64_t ckoPedNF(Workstation& ws, const Checkout& checkout, Customer& customer)
{
    ManualNoteDialog dialog{ws, checkout, customer};
    dialog.run();
    return dialog.NumPed;
}

} // namespace korvel
