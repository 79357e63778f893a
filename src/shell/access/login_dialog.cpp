/*
 * Shows the modal login box and hands back what was typed. The form edits the user name in the
 * workstation directly, while the password travels through `msenha`, which SenhaEnt reads after
 * the form has closed.
 */
#include "framework/forms/dialogs.h"
#include "shell/access/login.h"
#include "shell/context/legacy_parameters.h"

#include <QScopeGuard>

namespace korvel {
namespace {

QString dateInWords(Date date)
{
    return QString{"%1 de %2 de %3"}.arg(date.day(), 2, 10, QChar{'0'}).arg(nomemes(date)).arg(date.year());
}

class LoginForm : public tform {
public:
    explicit LoginForm(Workstation& ws) : tform{ws, "Senhas", "SenhaEnt"}
    {
        setWindowFlag(Qt::WindowStaysOnTopHint);
        setClosable(true);
        user_.bind(ws.user.sUsuario);
        user_.setColumns(24);
        password_.setPassword();
        password_.setColumns(24);
        ok_.onClick = [this] { finish(password_.value().text()); };
        cancel_.onClick = [this] { finish(std::nullopt); };

        arrange(*this, vertical({table({{"Usuário:", user_}, {"Senha:", password_}}), separator(),
                                 horizontal({date_, stretch(), ok_, cancel_})}));
    }

    // Starts as an empty text, not as nothing: closing the window without a button leaves it so,
    // and logIn then tries an empty password. Cancelling stores nothing, which ends logIn's loop.
    std::optional<QString> msenha = "";

private:
    void finish(std::optional<QString> password)
    {
        msenha = std::move(password);
        release();
    }

    Editor user_{ws};
    Editor password_{ws};
    tlabel date_{dateInWords(ws.program.mDataProc)};
    tbutton ok_{ws, "\\<Ok"};
    tbuttoncancel cancel_{ws};
};

} // namespace

std::optional<QString> SenhaEnt(Workstation& ws)
{
    bool& confirm = ws.component<Keyboard>().confirm;
    confirm = true;
    // Set up before the form exists, so confirm mode is put back even when the form throws.
    const auto closed = qScopeGuard([&] { confirm = ws.component<LegacyParameters>().mEnter.startsWith('S'); });

    LoginForm form{ws};
    form.run();
    return form.msenha;
}

} // namespace korvel
