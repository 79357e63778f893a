#pragma once

// Small boxes of the note, order and sales screens: the IPI message of an item and an order number.

#include "framework/controls/display.h"
#include "framework/controls/layout.h"
#include "framework/query/editors.h"
#include "platform/value/decimal.h"

namespace korvel {

/// The code of an item's IPI message, from the local table `TabMens`. A message of exemption, non-taxation or
/// suspension goes only with an IPI percentage of 0; on an exit note the item must still fit on the printed form.
class tcodmensagemipi : public Container {
public:
    explicit tcodmensagemipi(Workstation& ws);

    /// F3 on the empty box lists the messages; then checks the code. False refuses it.
    bool fbuscarcodigomensagemipi();

    tlabel lblCodMensagemIPI{"Cód. Mensagem IPI:"};
    tedittext txtCodMensagemIPI{ws, "99"};
    /// "S" on exit-note screens, "E" on entry-note screens.
    QString cOperacao = "S";
    /// The item's IPI percentage: `MPercIPI` on exit notes, `MAliqIPI` on entry notes.
    Decimal MPercIPI;
    Decimal MAliqIPI;
    /// Whether one more item line fits on the printed note; the exit-note screen knows.
    std::function<bool()> MaisItensNF = [] { return true; };

private:
    Verdict check();
};

/// An order number, kept in the box's `oid` as the number its text begins with; 7 for none.
class tnumped : public Container {
public:
    explicit tnumped(Workstation& ws);

    tlabel Tlabel12{"Número do Pedido:"};
    tedittext txtNumPed{ws};
};

} // namespace korvel
