#include "standins/quotes/print_screens.h"

#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/framework.h"
#include "stock/kits/assembly_list.h"
#include "stock/labels/labels.h"
#include "stock/orders/situations.h"
#include "stock/ui/assembly_list_print.h"

namespace korvel {
namespace {

/// A number and a button that prints by it.
class NumberPrintForm : public tformmov {
public:
    NumberPrintForm(Workstation& ws, const QString& caption, const QString& label, const QString& picture,
                    std::function<void(std::int64_t)> print)
        : tformmov{ws, caption}
    {
        number_.setPicture(picture);
        Tbuttonok1.setCaption("\\<Imprimir");
        // Back in the box, refused or printed, so that the next number is typed over this one and an Enter does
        // not print again.
        Tbuttonok1.onClick = [this, print = std::move(print)] {
            print(number_.value().integer());
            number_.focus();
        };
        arrange(*this, vertical({horizontal({label, number_}), buttons()}));
    }

private:
    Editor number_{ws, 0};
};

/// Why a lot has no quote to print the assembly list of, when the assembly of its quotes tells it: none has entered
/// it yet, or it was confirmed. Empty while one of them is being assembled, or when the lot has none.
QString whyNoneInAssembly(Workstation& ws, std::int64_t lot)
{
    const Cursor stages = query(ws, ws.nhEmpresa,
                                {"select distinct SITMON from PEDICLICAD"
                                 " where NUMPED in (select NUMPED from LOTEMONTAGEM where LOTE = ?)",
                                 lot});
    const auto has = [&stages](const char* stage) {
        return std::ranges::any_of(stages, [stage](const Row& row) { return row.trimmed("SITMON") == stage; });
    };
    if (stages.failed() || has(SITEMMONTAG))
        return {};
    const QString none = "Não foi encontrado nenhum orçamento em montagem.\r";
    if (has(SITMONENCER))
        return none + "A montagem dos orçamentos deste lote já foi confirmada.";
    if (has(SITEMLOTE))
        return none + "Os orçamentos deste lote ainda não entraram em montagem.";
    return {};
}

/// The lots that a note moved, one label each, as the label printer reads them.
Cursor lotsOfNote(Workstation& ws, std::int64_t numOrd)
{
    return query(ws, ws.nhEmpresa,
                 {"select s.CODPRO, s.LOTEINTERNO, f.CONTROLELOTE, l.LOTE, p.DESCR, p.UNID1, l.VALIDADE,"
                  " 1 as QTDEAIMPRIMIR"
                  " from SAIDALOTE s"
                  " join LOTE l on l.CODPRO = s.CODPRO and l.LOTEINTERNO = s.LOTEINTERNO and l.FILIAL = s.FILIAL"
                  " join PRODUTOCAD p on p.CODPRO = s.CODPRO"
                  " join ITEMFILEST f on f.CODPRO = s.CODPRO and f.FILIAL = s.FILIAL"
                  " where s.NUMORD = ? order by s.RITEM, s.LOTEINTERNO",
                  numOrd});
}

} // namespace

void openAssemblyListPrint(Workstation& ws)
{
    NumberPrintForm form{ws, "Relatório de Montagem", "Nº do \\<Lote:", "999999999", [&ws](std::int64_t lot) {
                             if (const QString why = whyNoneInAssembly(ws, lot); !why.isEmpty())
                                 return aviso(ws, why);
                             Cursor list = newAssemblyList();
                             if (!loadAssemblyLot(ws, list, lot, NMONTAGEM_EFETIVAR_APROVAR_TECLAB) || list.isEmpty())
                                 return;
                             for (const Row& row : list)
                                 list.setAt(row.rowNumber(), "Marcado", true);
                             ImprimeOrcMontagem(ws, list);
                         }};
    form.run();
}

void openLotLabelPrint(Workstation& ws)
{
    NumberPrintForm form{ws, "Etiquetas de Lotes", "Nº de \\<Ordem da Nota:", "9999999999", [&ws](std::int64_t numOrd) {
                             ws.areas.open("curEtiqLote", lotsOfNote(ws, numOrd));
                             const auto closing = qScopeGuard([&ws] { ws.areas.close("curEtiqLote"); });
                             Imprime_Etiqueta_Lote_NF(ws, "curEtiqLote", true);
                         }};
    form.run();
}

} // namespace korvel
