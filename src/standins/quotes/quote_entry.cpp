/*
 * Shows a window of buttons built from a table, each of which opens one screen over it. Four of
 * the entries open the same assembly form and differ only in the option they pass, which selects
 * the step of the assembly. The setting lent to that form lives in the workstation, not in the
 * window, so it is shared by all four.
 */
#include "standins/quotes/quote_entry.h"

#include "framework/framework.h"
#include "standins/quotes/print_screens.h"
#include "standins/quotes/quote_events.h"
#include "standins/quotes/quote_forms.h"
#include "standins/quotes/quote_grid_form.h"
#include "stock/notes/assembly_notes.h"
#include "stock/ui/assembly_list_print.h"

namespace korvel {
namespace {

/// The quote module's own: whether a confirmed kit goes into the quote's reservation.
struct QuoteSettings {
    int nReservaAcabado = 1;
};

void openAssemblyLot(Workstation& ws, int opcao)
{
    // The form is lent the setting itself and not a copy, so a value changed through it is still
    // there when the next assembly form opens.
    frmlistaorcamentos form{ws, opcao, quoteModuleForms(ws, ws.component<QuoteSettings>().nReservaAcabado)};
    form.run();
}

struct EntryButton {
    QString caption;
    std::function<void(Workstation&)> open;
};

/// One line for each screen.
std::vector<EntryButton> entryButtons()
{
    return {
        {"\\<Entrada para Montagem", [](Workstation& ws) { openAssemblyLot(ws, NMONTAGEM_ESTOQUE); }},
        {"\\<Confirmar Montagem", [](Workstation& ws) { openAssemblyLot(ws, NMONTAGEM_EFETIVAR_APROVAR_TECLAB); }},
        {"Estornar \\<Montagem", [](Workstation& ws) { openAssemblyLot(ws, NMONTAGEM_ESTORNAR_MONTAGEM); }},
        {"Estornar C\\<onfirmação", [](Workstation& ws) { openAssemblyLot(ws, NMONTAGEM_ESTOONAR_CONFIMACAO); }},
        {"\\<Relatório de Montagem", openAssemblyListPrint},
        {"Etiquetas de \\<Lotes", openLotLabelPrint},
        {"\\<Itens do Orçamento", openQuoteGrid},
        {"Registro de E\\<ventos", openQuoteEventLog},
    };
}

class QuoteEntry : public tform {
public:
    explicit QuoteEntry(Workstation& ws) : tform{ws, "Orçamentos - Montagem de Conjuntos", "KorvOrca"}
    {
        std::vector<Layout> rows;
        for (const EntryButton& entry : entryButtons()) {
            // Each button is held by pointer because the layout refers to it: the vector may move
            // its elements as it grows, but the buttons stay where they are.
            auto& button = buttons_.emplace_back(std::make_unique<tbutton>(ws, entry.caption));
            // The function is copied into the handler, since the table is a temporary that is gone
            // once the loop ends.
            button->onClick = [&ws, open = entry.open] { open(ws); };
            button->setMinimumWidth(260);
            rows.emplace_back(*button);
        }
        rows.emplace_back(separator());
        rows.emplace_back(close_);
        setClosable(true);
        arrange(*this, vertical(rows));
    }

private:
    std::vector<std::unique_ptr<tbutton>> buttons_;
    tbuttoncancel close_{ws, "\\<Sair"};
};

} // namespace

void openQuoteEntry(Workstation& ws)
{
    // Done before the window runs, so that it is in place by the time a label can be printed from
    // one of the buttons.
    offerLabelOutputDialog(ws);
    QuoteEntry entry{ws};
    entry.run();
}

} // namespace korvel
