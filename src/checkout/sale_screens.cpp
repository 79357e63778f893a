/*
 * A sale screen is run inside its own call frame while the logo is moved aside, and a scope guard
 * moves the logo back even if the screen throws.
 */
#include "checkout/sale_screens.h"

#include "framework/protocol/form_stack.h"
#include "shell/program/main_window.h"

#include <QScopeGuard>

namespace korvel {

void DoVersao(Workstation& ws, const QString& name, const std::function<void()>& screen)
{
    // Checked anew at each move: while a form is active the logo stays where it is.
    const auto placeLogo = [&ws](MainWindow::LogoPlace place) {
        if (!ws.component<FormStack>().activeForm())
            ws.component<MainWindow>().placeLogo(place);
    };
    placeLogo(MainWindow::LogoPlace::Top);
    const auto back = qScopeGuard([&] { placeLogo(MainWindow::LogoPlace::AboveTheMiddle); });

    const Frame frame{ws, name + '_' + edition, CallLevel::Kind::Program};
    if (screen)
        screen();
}

} // namespace korvel
