/*
 * A form with nothing but a waiting text covers the time of the recording, which runs inside the
 * form's own activation. The text follows the first digit of TPO in PediCliVen, so that cursor
 * must be filled beforehand.
 */
#include "checkout/forms/recording_form.h"

#include "checkout/start/preparation.h"
#include "framework/framework.h"
#include "sales/invoicing/invoicing.h"

namespace korvel {
namespace {

QString waitingText(const QString& operationCode)
{
    if (operationCode.startsWith('2'))
        return "Aguarde. Gerando Notas Fiscais de Venda.";
    if (operationCode.startsWith('8'))
        return "Aguarde. Gerando Notas Fiscais de Outras Saídas.";
    if (operationCode.startsWith('9'))
        return "Aguarde. Gerando Notas Fiscais de Transferência.";
    return {};
}

} // namespace

bool ckonfis(Workstation& ws, Customer& customer)
{
    tform form{ws, checkoutName, "ckonfis"};
    tlabel message{waitingText(ws.areas["PediCliVen"].text("TPO"))};
    message.setBold(true);
    message.setMargin(2 * message.fontMetrics().height());
    arrange(form, message);

    bool isRecorded = false;
    // The repaint comes first because GravNota keeps this thread busy, and the text would
    // otherwise not be drawn. Releasing the form then lets run return.
    form.onActivate = [&] {
        ws.component<FormStack>().repaint();
        isRecorded = GravNota(ws, customer.sale, customer.nNumPed, ws.branch.mFilUsua);
        form.release();
    };
    form.run();
    return isRecorded;
}

} // namespace korvel
