#include "noteentry/release/release_dialog.h"

#include "datalayer/messages.h"
#include "datalayer/services/operation_log.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "framework/forms/dialogs.h"
#include "shell/release/release_rules.h"

namespace korvel {
namespace {

constexpr int mostTries = 3;

/// The name, as stored, of the supervisor who has exactly that password, when the flag allows it. A refusal is shown.
std::optional<QString> supervisorFor(Workstation& ws, const QString& password, const QString& flagColumn)
{
    Cursor rows = password.isEmpty() ? Cursor{} : supervisorsWithPassword(ws, password);
    if (!rows.locate([&](const Record& row) { return row.is("SENHA", password); })) {
        aviso(ws, "Senha Inválida !!!");
        return {};
    }
    if (!rows.is(flagColumn, "S")) {
        aviso(ws, "Permissão de Autorização Inválida!");
        return {};
    }
    return rows.text("NOMEAUT");
}

class frmSenhas : public tformmov {
public:
    /// Without a flag column no password is looked at, and either button closes the dialog.
    frmSenhas(Workstation& ws, const QString& caption, QString flagColumn)
        : tformmov{ws, caption, "KorwSeDe"}, flagColumn_{std::move(flagColumn)}
    {
        password_.setLength(5);
        password_.setPassword();
        Tbuttonok1.setCaption("\\<Ok");
        Tbuttonok1.onClick = [this] { tryPassword(); };
        arrange(*this, vertical({horizontal({stretch(), "Senha:", password_, stretch()}), buttons()}));
        askPasswordFirst(*this, password_);
        // The caption is all that says what is being released, so it must not be cut.
        setMinimumWidth(fontMetrics().horizontalAdvance(caption) * 3 / 2);
    }

    std::optional<QString> askSupervisor()
    {
        run();
        return supervisor_;
    }

private:
    void tryPassword()
    {
        if (flagColumn_.isEmpty())
            return release();
        supervisor_ = supervisorFor(ws, password_.value().text(), flagColumn_);
        if (supervisor_ || ++failedTries_ == mostTries)
            return release();
        password_.focus();
        password_.selectAll();
    }

    QString flagColumn_;
    int failedTries_ = 0;
    std::optional<QString> supervisor_;
    Editor password_{ws};
};

} // namespace

Authorisation KorwSeDe(Workstation& ws, const DiscountRequest& request)
{
    const FailureWatch watch{ws};
    Cursor& filiais = legacyTable(ws, "filiais.cad");
    filiais.locate("FILIAL", request.MFilial);
    // A setting that could not be read is no reason to do without the password.
    const bool needsPassword = fObterValorParametro(ws, "LIMCRED", filiais.integer("OID")) == "2" || watch.sawFailure();

    const auto supervisor = frmSenhas{ws, "Liberação de Desconto", needsPassword ? "LIBDESC" : ""}.askSupervisor();
    return {!needsPassword || supervisor, supervisor.value_or("")};
}

Authorisation KorwSeDe(Workstation& ws, const RetroactiveRequest& request)
{
    const auto supervisor = frmSenhas{ws, "Liberação de Notas Fiscais Retroativa", "LIBNFRETRO"}.askSupervisor();
    if (!supervisor)
        return {};
    GravaLog(ws, {.arquivo = "rentabiest",
                  .opcao = ws.menu.opcao,
                  .referencia = "Usuário " + *supervisor + " fez liberação de nota fiscal para o dia " +
                                request.date.toShortText()});
    return {true, supervisor->trimmed()};
}

} // namespace korvel
