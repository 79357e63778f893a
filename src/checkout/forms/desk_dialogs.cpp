/*
 * Two modal questions are put to the user before work begins, one for the branch and one for the
 * cash box. Each entry function builds a dialog on the stack, runs it, and returns the field that
 * the dialog's accept filled. Cancelling never reaches accept, so the caller gets the field's
 * initial value: an empty code or oid::none.
 */
#include "checkout/forms/desk_dialogs.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "framework/framework.h"
#include "lookups/money/money_lookups.h"

namespace korvel {
namespace {

/// A heading, one row of controls, Ok and Cancel.
class DeskDialog : public tformmov {
public:
    DeskDialog(Workstation& ws, const QString& caption, const QString& name, const QString& heading)
        : tformmov{ws, caption, name}, heading_{heading}
    {
        heading_.setBold(true);
        Tbuttonok1.setCaption("\\<Ok");
    }

protected:
    void place(const Layout& row) { arrange(*this, vertical({heading_, row, buttons()})); }

private:
    tlabel heading_;
};

class BranchDialog : public DeskDialog {
public:
    BranchDialog(Workstation& ws, Cursor& filiais)
        : DeskDialog{ws, "Filial", "KorvFili", "Escolha a Filial de Trabalho"}, filiais_{filiais}
    {
        // With a width of 3 the picture is "99!". width_ is a member initializer, so it is already
        // set when this body runs.
        branch_.setPicture(QString(width_ - 1, '9') + '!');
        branch_.setChoices(choicesOf(filiais, "FILIAL", {}, "NOME"));
        branch_.onValid = [this] {
            // An empty entry skips StrZero and stays empty, so that accept can still refuse it.
            if (!branch_.trimmed().isEmpty())
                branch_.setValue(StrZero(branch_.trimmed(), width_));
            filiais_.locate("FILIAL", branch_.trimmed());
            name_.setText(filiais_.trimmed("NOME"));
            return Verdict::Accept;
        };
        name_.setColumns(30);
        Tbuttonok1.onClick = [this] { accept(); };
        place(horizontal({branch_, name_}));
    }

    QString chosen;

private:
    void accept()
    {
        // Searches again instead of relying on onValid, so a code outside the table never closes
        // the dialog. The result is the table's own FILIAL text, not what was typed.
        if (!filiais_.locate("FILIAL", branch_.trimmed())) {
            aviso(ws, "Filial não foi informada!");
            return branch_.focus();
        }
        chosen = filiais_.text("FILIAL");
        release();
    }

    Cursor& filiais_;
    const int width_ = std::max(1, ws.company.gnquantcaracfilial);
    tcombobox branch_{ws};
    tlabel name_;
};

class CashBoxDialog : public DeskDialog {
public:
    explicit CashBoxDialog(Workstation& ws) : DeskDialog{ws, "Caixa", "KorvCaix", "Escolha o Caixa de Trabalho"}
    {
        // The lookup shows its reference, and never goes by the name, which another cash box may share.
        cashBox_.oid = ws.user.mLocUsua;
        cashBox_.Label1.setCaption("Caixa:");
        cashBox_.cboCxaBan.setEnabled(false);
        Tbuttonok1.onClick = [this] { accept(); };
        place(cashBox_);
    }

    Oid confirmed = oid::none;

private:
    void accept()
    {
        // Both the shown text and the reference must be present before the cash box counts as
        // confirmed.
        if (cashBox_.cboCxaBan.trimmed().isEmpty() || !isSet(cashBox_.oid))
            return aviso(ws, "Caixa não foi informado!");
        confirmed = cashBox_.oid;
        release();
    }

    tlocalporta cashBox_{ws};
};

} // namespace

QString KorvFili(Workstation& ws)
{
    if (!abrearq(ws, "filiais.cad")) {
        aviso(ws, "Tabela de Filiais não está disponível");
        return {};
    }
    // Declared before the dialog, so it runs after the dialog is destroyed: BranchDialog holds a
    // reference to this cursor.
    const auto closing = qScopeGuard([&ws] { ws.areas.close("filiais"); });
    BranchDialog dialog{ws, ws.areas["filiais"]};
    dialog.run();
    return dialog.chosen;
}

Oid KorvCaix(Workstation& ws)
{
    CashBoxDialog dialog{ws};
    dialog.run();
    return dialog.confirmed;
}

} // namespace korvel
