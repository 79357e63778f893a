/*
 * Fills a combo box with the named currencies of DefinicoesAtF and leaves the number of the chosen
 * one in IndiceMoeAtF. Unnamed currencies are skipped, so the number and not the position
 * identifies the choice: with 1 and 3 named, the second choice gives 3.
 */
#include "lookups/assets/asset_currency_lookup.h"

#include "framework/controls/layout.h"
#include "lookups/assets/asset_definitions.h"

namespace korvel {

tmoedasatf::tmoedasatf(Workstation& ws, int MoedaInic) : Container{ws}
{
    Choices choices;
    if (const auto& definitions = DefinicoesAtF(ws))
        for (int number = std::max(1, MoedaInic); number <= assetCurrencyCount; ++number)
            if (const QString& name = definitions->currencies[number - 1].cNomeMoedaAtF; !name.isEmpty())
                choices.push_back({name, number});

    cboMoedaATF.setEnabled(!choices.empty());
    cboMoedaATF.setChoices(std::move(choices));
    cboMoedaATF.setColumns(20);
    cboMoedaATF.onValid = [this] {
        IndiceMoeAtF = cboMoedaATF.chosen() < 0 ? 0 : cboMoedaATF.value().number().toInt();
        return Verdict::Accept;
    };
    arrange(*this, horizontal({Tlabel1, cboMoedaATF}));
}

} // namespace korvel
