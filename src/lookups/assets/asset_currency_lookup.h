#pragma once

#include "framework/controls/choices.h"
#include "framework/controls/display.h"

namespace korvel {

/// One of the currencies of `DefinicoesAtF`, from number `MoedaInic` on. It is disabled when there is none.
class tmoedasatf : public Container {
public:
    explicit tmoedasatf(Workstation& ws, int MoedaInic = 1);

    tlabel Tlabel1{"Moeda"};
    tcombobox cboMoedaATF{ws};
    /// The number of the chosen currency, 1 to 5; 0 for none.
    int IndiceMoeAtF = 0;
};

} // namespace korvel
