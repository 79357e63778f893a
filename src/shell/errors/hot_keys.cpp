#include "shell/errors/hot_keys.h"

#include "datalayer/services/occurrence_log.h"
#include "framework/forms/dialogs.h"
#include "framework/protocol/form_stack.h"
#include "shell/errors/error_handler.h"

namespace korvel {
namespace {

QString describe(const CallStack& stack)
{
    QString lines;
    for (const CallLevel& call : stack)
        lines += call.name.toUpper() + "  " + call.where.file_name() + '\n';
    return lines;
}

class IdentificationForm : public tform {
public:
    IdentificationForm(Workstation& ws, const tform* inUse) : tform{ws, "Identificação do Processo:", "KorwIden"}
    {
        setClosable(true);
        developer_.setValue(inUse ? inUse->nomeprogramador : "Não Identificado: Classe Antiga.");
        file_.setValue(inUse ? inUse->definedIn.file_name() : "");
        developer_.setEnabled(false);
        file_.setEnabled(false);
        calls_.setReadOnly(true);
        calls_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        ok_.setDefault(true);
        onActivate = [this, &ws] { calls_.setValue(describe(ws.callStack)); };

        arrange(
            *this,
            vertical({table({{"Nome do Programador:", growing(developer_)}, {"Nome do Prog.Form:", growing(file_)}}),
                      "Chamadas anteriores:", growing(calls_), horizontal({stretch(), ok_})}));
        ok_.focus();
    }

private:
    Editor developer_{ws};
    Editor file_{ws};
    Memo calls_{ws, 80, 10};
    tbuttoncancel ok_{ws, "\\<OK"};
};

} // namespace

void bindHotKeys(Workstation& ws)
{
    auto& keyboard = ws.component<Keyboard>();
    keyboard.setHotKey(Qt::CTRL | Qt::Key_F10, [&ws] { LOGERRO(ws, "LOG disparado pelo usuário"); });
    keyboard.setHotKey(Qt::CTRL | Qt::Key_F11, ActiveDebug);
    keyboard.setHotKey(Qt::CTRL | Qt::Key_F12, [&ws] { KorwIden(ws); });
}

void KorwIden(Workstation& ws)
{
    IdentificationForm{ws, ws.component<FormStack>().activeForm()}.run();
}

} // namespace korvel
