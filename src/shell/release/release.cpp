/*
 * Lets a supervisor release an operation by typing a password. `Zozezova` and `releasePendencies`
 * both go through `askSupervisor`, which runs the dialog and returns its outcome. Validating the
 * password field calls `testPassword`, which fetches the matching rows, has `decideRelease` judge
 * their flags and keeps a release in `outcome_`. Callers fill `CurSenha` beforehand, because the
 * dialog's constructor reads it to decide whether there is a list to show.
 */
#include "shell/release/release.h"

#include "datalayer/messages.h"
#include "framework/forms/dialogs.h"
#include "framework/forms/front_store.h"
#include "shell/release/release_rules.h"

#include <QScopeGuard>

namespace korvel {
namespace {

class ReleaseDialog : public frmdlg {
public:
    ReleaseDialog(Workstation& ws, ReleaseKind kind, QString pendencyDigits)
        : frmdlg{ws, "Diálogo de Permissão", "Zozezova"}, kind_{kind}, pendencyDigits_{std::move(pendencyDigits)}
    {
        setClosable(false);
        password_.setLength(5);
        password_.setPassword();
        password_.onValid = [this] { return testPassword(); };
        name_.setReadOnly(true);
        name_.setColumns(30);
        name_.tabStop = false;

        std::vector<Layout> content{table({{"Senha", horizontal({password_, stretch()})}, {"Autorizado", name_}})};
        // An empty list leaves the grid out of the layout.
        if (Cursor& list = CurSenha(ws); list.goTop()) {
            showPendencies(list);
            content.push_back(growing(pendencies_));
        }
        content.push_back(horizontal({stretch(), ok_, cancel_}));
        arrange(*this, vertical(content));
        askPasswordFirst(*this, password_);
    }

    // A password that was accepted before the cancel counts for nothing.
    Release outcome() const { return wasCancelled() ? Release{} : outcome_; }

private:
    void showPendencies(Cursor& list)
    {
        pendencies_.setSelectionMode(Grid::NoSelection); // its bar would hide the module's colour
        pendencies_.setCursor(list, {{.field = "TModulo", .title = "Módulo", .width = 14},
                                     {.field = "TMensagem", .title = "Pendências Encontradas", .width = 48}});
        pendencies_.setLines(5);
        pendencies_.tabStop = false;
        pendencies_.colors = [](const Row& row, int column) {
            return column == 0 ? CellColors{.text = row.integer("tCor") == 2 ? Qt::blue : Qt::red} : CellColors{};
        };
    }

    Verdict testPassword()
    {
        if (password_.isEmpty())
            return Verdict::Accept;

        // Nothing of an earlier try may outlive this one, however it ends.
        outcome_ = {};
        name_.setValue("");
        ws.areas.close("curSenh");

        Cursor found = supervisorsWithPassword(ws, password_.trimmed());
        if (found.isEmpty()) {
            aviso(ws, "Senha Inválida.");
            return Verdict::Refuse;
        }
        // This comes before the rows are opened as `curSenh`: that cursor outlives the dialog, and
        // whoever reads it later must not find a password there.
        for (const Row& row : found)
            found.setAt(row.rowNumber(), "SENHA", "");
        const Cursor& supervisor = ws.areas.open("curSenh", std::move(found));
        name_.setValue(supervisor.trimmed("NOMEAUT"));

        const ReleaseDecision decision = decideRelease(supervisor, kind_, pendencyDigits_);
        // With the digits "23" and only `LIBQUANT` at "S", the letters are "E". That outcome is
        // kept, the message still names the discount as refused, and the password is accepted.
        if (decision.isReleased)
            outcome_ = {supervisor.trimmed("CODSEN"), decision.letters};
        if (!decision.refusal.isEmpty())
            aviso(ws, decision.refusal);
        return acceptIf(decision.isReleased);
    }

    ReleaseKind kind_;
    QString pendencyDigits_;
    Release outcome_;

    txt password_{ws};
    txt name_{ws};
    grd pendencies_{ws};
    cmd ok_{ws, "\\<Ok", [this] { release(); }};
    cmdcancelar cancel_{ws};
};

Release askSupervisor(Workstation& ws, ReleaseKind kind, const QString& pendencyDigits)
{
    // The order of these three matters, since they are destroyed in reverse: first the dialog,
    // whose grid shows `CurSenha`, then the list is emptied, and the selection is given back last.
    const KeepSelection selection{ws.areas};
    const auto emptyList = qScopeGuard([&ws] { CurSenha(ws).clear(); });
    ReleaseDialog dialog{ws, kind, pendencyDigits};
    dialog.run();
    return dialog.outcome();
}

} // namespace

QString Zozezova(Workstation& ws, ReleaseKind TpLib)
{
    // Without digits, `TPLIBFORM` asked for in this way means the form of payment alone.
    return askSupervisor(ws, TpLib, {}).supervisor;
}

Release releasePendencies(Workstation& ws, const QString& cTipoPermissao)
{
    return askSupervisor(ws, ReleaseKind::TPLIBFORM, cTipoPermissao);
}

Cursor& CurSenha(Workstation& ws)
{
    if (Cursor* list = ws.areas.find("CurSenha"))
        return *list;
    return ws.areas.open(
        "CurSenha", Cursor{{Column::text("TModulo", 20), Column::text("TMensagem", 200), Column::number("tCor", 1)}});
}

} // namespace korvel
