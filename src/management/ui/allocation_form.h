#pragma once

// "Lançamentos Gerenciais": how one value of a note is spread over the accounts of the levels of a management chart,
// one grid per level. For entry it checks the allocation before it lets it be recorded; read-only it pages through
// a recorded allocation.

#include "framework/controls/grid.h"
#include "framework/forms/dialogs.h"
#include "framework/query/editors.h"
#include "management/allocation_editing.h"

namespace korvel {

class KorwRGer : public tform {
public:
    KorwRGer(Workstation& ws, AllocationTree& tree, const AllocationRequest& request);

    /// Runs the form; it returns at once, cancelled, when the chart has nothing to allocate to.
    FormExit show();

    tedittext cboPlanoGerencial{ws};
    teditval txtValorTotal{ws, "999,999,999.99"};
    tedittext txtTipo{ws};
    tedittext txtDocumento{ws};
    std::array<tlabel, 3> lblPlano;
    std::array<Grid, 3> grdPlano{Grid{ws}, Grid{ws}, Grid{ws}};
    tbuttonok Tbuttonok1{ws};
    tbuttoncancel Tbuttoncancel1{ws};
    tcmdbackpage TcmdBackPage1{ws};
    tcmdnextpage TcmdNextPage1{ws};

    /// The grid that last had the focus, from 1.
    int GridSelecionado = 1;
    /// Numbers the rows added here.
    int UltimoOID = 0;

private:
    void setUpGrid(int number);
    void arrangeControls();
    bool runCommand(int command);
    void findAccount();
    void refreshGrids();
    void leave(FormExit exit);

    AllocationTree& tree_;
    AllocationRequest request_;
    ChartPlans plans_;
    FormExit exit_ = FormExit::Cancelled;
    bool isCommandRunning_ = false;
};

/// The allocation form, as the allocation and the viewer open it.
AllocationForm allocationForm(Workstation& ws);

} // namespace korvel
