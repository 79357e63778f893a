#pragma once

#include "framework/controls/shortcut_menu.h"
#include "shell/toolbars/module_toolbar.h"

namespace korvel {

/// "Operações": the front-store programs, the purchase and sale notes, and the product register.
class ttbprinc : public ModuleToolbar {
public:
    explicit ttbprinc(Workstation& ws);
};

class ttblivfiscais : public ModuleToolbar {
public:
    explicit ttblivfiscais(Workstation& ws);
};

class ttbfatur : public ModuleToolbar {
public:
    explicit ttbfatur(Workstation& ws);
};

class ttbestoq : public ModuleToolbar {
public:
    explicit ttbestoq(Workstation& ws);

    /// Runs a report of the popup, counted from 1; any other number runs nothing.
    void emitirrelatorios(int number);

private:
    void offerReports();

    menulib oMenuShortcut_;
};

/// The toolbars of a back-office run: `ws.component<Toolbars>()`.
class Toolbars {
public:
    explicit Toolbars(Workstation& ws);

    /// Makes the system's own four. The others stay null until their modules call `AtivaBar`.
    void create();

    std::unique_ptr<QToolBar> oToolPrinc, oToolEstoq, oToolFatur, oToolLivFiscais;
    std::unique_ptr<QToolBar> oToolReceber, oToolPagar, oToolContab, oToolCaixaBancos, oToolFluxoCaixa, oToolAtivo;

private:
    Workstation& ws_;
};

/// Puts a new toolbar of the module, such as "est", into the variable. A module that has none leaves it as it is.
void AtivaBar(Workstation& ws, std::unique_ptr<QToolBar>& toolbar, const QString& module);

} // namespace korvel
