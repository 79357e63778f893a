#pragma once

#include "framework/forms/dialogs.h"

namespace korvel {

/// A text report on the screen, in a fixed-pitch font whose size and weight the user may change. What is typed into
/// it is not kept. Esc or "Fechar" closes it.
class FRMEDITREL : public tform {
public:
    FRMEDITREL(Workstation& ws, const QString& report);

    Memo Olecontrol1{ws, 100, 30};
    tlabel Label1{"Fonte:"};
    tspinner Spinner1{ws, 0, 99, "99"};
    tbutton Negrito{ws, "\\<Negrito"};
    tbuttoncancel Fechar{ws, "\\<Fechar"};

private:
    void applyFont();

    QString report_;
    Decimal size_;
    bool isBold_ = false;
};

} // namespace korvel
