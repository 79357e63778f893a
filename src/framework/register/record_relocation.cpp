#include "framework/register/record_relocation.h"

#include "datalayer/messages.h"
#include "framework/protocol/form.h"
#include "framework/protocol/form_stack.h"
#include "platform/sql/updatable_view.h"

namespace korvel {
namespace {

void refreshActiveForm(Workstation& ws)
{
    if (tform* form = ws.component<FormStack>().activeForm())
        form->refresh();
}

} // namespace

bool AtualizaRegistro(Workstation& ws, const Record& shown)
{
    Cursor* view = ws.areas.selected();
    const ViewDefinition* definition = view ? viewDefinition(*view) : nullptr;
    if (!definition || definition->keyColumns.isEmpty()) {
        programmerBox(ws, "AtualizaRegistro: a área selecionada não é uma visão com lista de campos-chave.");
        return false;
    }

    // A record deleted here a moment ago stands for none; the one before it is what the user saw last.
    while (view->isDeleted() && !view->atStart())
        view->skip(-1);
    Cursor wanted{view->columns()};
    wanted.appendFrom(view->current());

    for (int reading = 0; reading < 2; ++reading) {
        if (const std::optional<SqlError> error = requery(*view)) {
            aviso(ws, error->message);
            return false;
        }
        view->goTop();
    }
    if (locateByKey(*view, wanted)) {
        refreshActiveForm(ws);
        return true;
    }
    if (!SimNao(ws, "Registro foi excluído por outro usuário. Deseja incluir novamente?"))
        return false;
    view->appendFrom(shown);
    refreshActiveForm(ws);
    return true;
}

} // namespace korvel
