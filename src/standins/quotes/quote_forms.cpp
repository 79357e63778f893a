/*
 * Fills the AssemblyLotHost through which the assembly-lot form calls back into this module. One
 * callback lets the user pick a lot and gives its number, the other shows a quote's kit items, and
 * a pointer lends the caller's setting. The items are read into a work area of the workstation
 * rather than into the form, so they are still there after it closes.
 */
#include "standins/quotes/quote_forms.h"

#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

/// The kit items of a quote, as the quote module lists them for its assembly: read into `curItemConjunto`.
class KitItemsForm : public tformmov {
public:
    KitItemsForm(Workstation& ws, const QString& branch, std::int64_t quote)
        : tformmov{ws, "Itens do Orçamento " + QString::number(quote), "OrcItMonta"}, items_{
                                                                                          ws.areas["curItemConjunto"]}
    {
        // The area is shared and outlives the form, so rows left from an earlier quote must go
        // before this one's are added.
        items_.clear();
        for (const Row& part :
             query(ws, ws.nhEmpresa,
                   {"select FILIAL, NUMPED, CODPRO, CODPROCONJ, QUANTCONJ, ITEM, NAOMONTA, QUANTDISP, QUANTPED"
                    " from RESERVAITEMCONJUNTO where FILIAL = ? and NUMPED = ? order by ITEM, CODPRO, CODPROCONJ",
                    branch, quote}))
            items_.append(part.values());
        // Back to the first row after the appends, so that the grid opens at the top of the list.
        items_.goTop();
        grid_.setCursor(items_, {{.field = "ITEM", .title = "Item"},
                                 {.field = "CodPro", .title = "Conjunto"},
                                 {.field = "CodProConj", .title = "Componente"},
                                 {.field = "QuantConj", .title = "Quantidade", .picture = "999,999.999"},
                                 {.field = "NaoMonta", .title = "Avulso"}});
        Tbuttonok1.onClick = [this] { release(); };
        arrange(*this, vertical({grid_, buttons()}));
    }

private:
    Cursor& items_;
    Grid grid_{ws};
};

/// The lots that have quotes, the latest first.
std::int64_t chooseLot(Workstation& ws)
{
    // A lot has one row for each of its quotes, so the count is its number of quotes: three rows
    // of lot 12 are listed as 12 with 3.
    Cursor lots =
        query(ws, ws.nhEmpresa, {"select LOTE, count(*) as QUOTES from LOTEMONTAGEM group by LOTE order by LOTE desc"});
    // The list is not const because the search moves it: after a choice it stands on the chosen
    // row, which is read below. A search given up returns 0, which stands for no lot.
    if (!Procura(ws, lots, "Lotes de Montagem",
                 {{"LOTE", "\\<Lote", false, "999999999"}, {"QUOTES", "Orçamentos", false, "9999"}}))
        return 0;
    return lots.integer("LOTE");
}

} // namespace

AssemblyLotHost quoteModuleForms(Workstation& ws, int& nReservaAcabado)
{
    // The callbacks refer to ws and the pointer to the caller's integer, so both must outlive the
    // host returned. The last argument of OrcItMonta is not used.
    return {.OrcBrwLote = [&ws] { return chooseLot(ws); },
            .OrcItMonta =
                [&ws](const QString& branch, std::int64_t quote, const QString&) {
                    KitItemsForm{ws, branch, quote}.run();
                },
            .nReservaAcabado = &nReservaAcabado};
}

} // namespace korvel
