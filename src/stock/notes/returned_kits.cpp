/*
 * Reads the lines of a return note, keeps those that brought back a kit, and writes from them an
 * exit of the kits or an entry of their components. The two public functions do not depend on each
 * other's result: each reads the list again and hands one note to writeKitNote.
 */
#include "stock/notes/returned_kits.h"

#include "datalayer/sql/sql.h"
#include "stock/kits/kit_orders.h"
#include "stock/notes/kit_note.h"

namespace korvel {
namespace {

struct ReturnedKit {
    SoldKit sold;
    std::int64_t saleNote = 0;
    Decimal quantity;
};

/// Both notes are made from this one list, so that no kit leaves without its components coming in.
std::vector<ReturnedKit> returnedKits(Workstation& ws, std::int64_t returnNote)
{
    // A line without a sale behind it has 0 or oid::none in NUMORDDEV and is passed over. So is
    // one where the column is null, because "not in" is not true for null.
    const Cursor lines = query(ws, ws.nhEmpresa,
                               {"select CODPRO, QUANT, NUMORDDEV from ITNFENTCAD"
                                " where NUMORD = ? and NUMORDDEV not in (0, ?) order by ITEM",
                                returnNote, oid::none});
    std::vector<ReturnedKit> returned;
    for (const Row& line : lines) {
        // Every sale line of a product has the same structure, so the first will do.
        const std::vector<SoldKit> kits = soldKits(ws, line.integer("NUMORDDEV"));
        const auto sold = std::ranges::find(kits, line.text("CODPRO"), &SoldKit::kit);
        // A product that is no kit of that sale is skipped. A kit returned on two lines is listed
        // twice, each time with that line's own quantity and sale.
        if (sold != kits.end() && !sold->isComponentOfAnother)
            returned.push_back({*sold, line.integer("NUMORDDEV"), line.number("QUANT")});
    }
    return returned;
}

KitNote noteFor(Workstation& ws, const KitReturn& kitReturn, Flow flow)
{
    const bool isExit = flow == Flow::Exit;
    // The series is counted over all branches, because none is passed, and apart for each flow,
    // because exits and entries have their own header tables. The return's NUMORD goes into
    // madeFor, which is the link that the undo functions search by.
    return {.flow = flow,
            .branch = kitReturn.filial,
            .number = kitReturn.numNota,
            .series = nextSeries(ws, flow, kitReturn.numNota, isExit ? "OM" : "OC"),
            .typeParameter = isExit ? assemblyExitType : assemblyEntryType,
            .madeFor = kitReturn.numOrd,
            .pricing = isExit ? Pricing::Registered : Pricing::Current,
            .TipoEntra = kitReturn.TipoEntra,
            .substitution = kitReturn.substitution};
}

} // namespace

std::int64_t GeraNFOutrasSaidasMontagemDevolvida(Workstation& ws, const KitReturn& kitReturn)
{
    const Frame frame{ws, "GeraNFOutrasSaidasMontagemDevolvida"};
    KitNote note = noteFor(ws, kitReturn, Flow::Exit);
    // The kit leaves the reservation only if its order holds it there. ApagaNFOutrasSaidasMontagem
    // asks orderReservesKit the same question, so the two must stay in step. With no kits the note
    // has no lines, and the result is 0.
    for (const auto& [sold, saleNote, quantity] : returnedKits(ws, kitReturn.numOrd))
        note.lines.push_back({.product = sold.kit,
                              .quantity = quantity,
                              .movesReservation = orderReservesKit(ws, kitReturn.filial, sold.numPed, sold.kit)});
    return writeKitNote(ws, note).numOrd;
}

std::int64_t GeraNFOutrasEntradasMontagemDevolvida(Workstation& ws, const KitReturn& kitReturn)
{
    const Frame frame{ws, "GeraNFOutrasEntradasMontagemDevolvida"};
    KitNote note = noteFor(ws, kitReturn, Flow::Entry);
    // Quantities multiply: 2 returned kits with 3 of a component each bring in 6. Every component
    // line goes into the reservation as well, and names the sale of its kit.
    for (const auto& [sold, saleNote, quantity] : returnedKits(ws, kitReturn.numOrd))
        for (const auto& [product, perKit] : sold.components)
            note.lines.push_back(
                {.product = product, .quantity = quantity * perKit, .movesReservation = true, .soldOn = saleNote});
    return writeKitNote(ws, note).numOrd;
}

} // namespace korvel
