/*
 * Puts together the exit and entry notes for the kits of one order and hands each to writeKitNote.
 * Both public functions go the same way: gather the lines, give 0 when there are none, choose
 * series and operation type, write. The lines come from the order's reserved parts or, when
 * numOrdNFVenda is above 0 and nothing is reversed, from the kits of that sale note. A reversal
 * swaps the two sides: its exit carries kits and its entry components. An entry that moved stock
 * ends by marking the order's items whose kits move the reservation.
 */
#include "stock/notes/assembly_notes.h"

#include "datalayer/format/formatting.h"
#include "datalayer/sql/sql.h"
#include "stock/kits/kit_orders.h"
#include "stock/notes/kit_note.h"

namespace korvel {
namespace {

using Parts = std::vector<ReservedPart>;
using Lines = std::vector<KitNoteLine>;

// The values of ReservedPart::naoMonta. The field is a negation, so 0 is the part that goes into
// assembly.
constexpr int assembled = 0, loose = 1;

// Works on its own copy, so a caller can narrow the same list several times.
Parts partsWhere(Parts parts, const std::function<bool(const ReservedPart&)>& matches)
{
    std::erase_if(parts, std::not_fn(matches));
    return parts;
}

// The branch is compared exactly, and only the request's side is trimmed here.
Parts partsAtBranch(const AssemblyRequest& request, const Parts& parts)
{
    return partsWhere(parts, [&](const ReservedPart& part) { return part.branch == request.filial.trimmed(); });
}

bool staysOffNotes(const AssemblyRequest& request, const ReservedPart& part)
{
    // Both sides of a sale quote's notes ask this, so that a kit kept off the one is kept off the
    // other.
    return request.glOrcamentoDeVenda && part.kitIsPreAssembled;
}

/// Whether one of the parts has this part's component as its kit.
bool isSubKit(const AssemblyRequest& request, const ReservedPart& part, const Parts& parts)
{
    // In an internal quote a product that takes part as itself is not mistaken for its own kit.
    const std::int64_t item = request.glOrcamentoInterno && part.isOwnProduct() ? 0 : part.item;
    // Example: in item 3, kit A has component B, and kit B has component C. For the part B a row
    // with kit B is found, so B is a sub-kit; for C none is, so C is a leaf. The same product
    // under another item does not count.
    return std::ranges::any_of(
        parts, [&](const ReservedPart& other) { return other.item == item && other.kit == part.component; });
}

/// The leaves of the assembled or of the loose part of the order's kits.
Lines leavingComponents(const AssemblyRequest& request, const Parts& all)
{
    // The test shuts out the opposite kind: a request for the assembled part drops the rows with
    // naoMonta 1, one for the loose part those with 0. An internal quote skips the whole second
    // condition, so there its parts go out whatever staysOffNotes would say.
    const Parts leaving = partsWhere(partsAtBranch(request, all), [&](const ReservedPart& part) {
        return part.naoMonta != (request.produtosDaMontagem ? loose : assembled) &&
               (request.glOrcamentoInterno || !(part.isOwnProduct() || staysOffNotes(request, part)));
    });
    Lines lines;
    // Sub-kits are looked for among the leaving parts alone. If B is assembled into A but B's own
    // parts are loose, B has no parts in this list and goes out as itself.
    for (const ReservedPart& part : leaving)
        if (!isSubKit(request, part, leaving))
            lines.push_back({.product = part.component, .quantity = part.quantity, .movesReservation = true});
    return lines;
}

Lines returningComponents(const AssemblyRequest& request, const Parts& all)
{
    Lines lines;
    // Here isSubKit gets the parts of all branches, loose ones included, so a sub-kit does not
    // come back as itself even when its parts are not on this note.
    for (const ReservedPart& part : partsAtBranch(request, all))
        if (part.naoMonta == assembled && !staysOffNotes(request, part) && !isSubKit(request, part, all))
            lines.push_back({part.component, part.quantity});
    return lines;
}

Lines soldComponents(Workstation& ws, const AssemblyRequest& request)
{
    Lines lines;
    // 3 kits sold with 2 of a product in each give a line of 6. A product found in two kits gets
    // two lines, as nothing is merged.
    for (const SoldKit& sold : soldKits(ws, request.numOrdNFVenda))
        for (const auto& [product, perKit] : sold.components)
            lines.push_back({.product = product, .quantity = sold.quantity * perKit, .movesReservation = true});
    return lines;
}

/// The kits of each item that are no component of another, in the quantities ordered.
Lines topKits(Workstation& ws, const AssemblyRequest& request, const Parts& all)
{
    // A product that takes part as itself has a row naming the kit as its own component. Without
    // the last test such a kit would hold itself and drop off the note.
    const auto isHeld = [&](const ReservedPart& part) {
        return std::ranges::any_of(all, [&](const ReservedPart& other) {
            return other.item == part.item && other.component == part.kit && !other.isOwnProduct();
        });
    };
    // A kit has a row for each of its components. The set folds four rows of one kit into a single
    // line, and puts the lines in order of item, then product.
    std::set<std::pair<std::int64_t, QString>> kits;
    for (const ReservedPart& part : partsAtBranch(request, all))
        if (!part.isOwnProduct() && !staysOffNotes(request, part) && !isHeld(part))
            kits.emplace(part.item, part.kit);

    Cursor items = query(
        ws, ws.nhEmpresa,
        {"select ITEM, CODPRO, QUANT from ITEMCLICAD where FILIAL = ? and NUMPED = ?", request.filial, request.numPed});
    Lines lines;
    for (const auto& kit : kits) {
        // The item number alone does not settle it: the order's line must also bear the kit's
        // code. finishedKitsOfOrder makes up for a quantity that stays zero.
        items.locate(
            [&](const Record& item) { return item.integer("ITEM") == kit.first && item.is("CODPRO", kit.second); });
        lines.push_back({.product = kit.second, .quantity = items.number("QUANT"), .orderItem = kit.first});
    }
    return lines;
}

Lines finishedKitsOfOrder(Workstation& ws, const AssemblyRequest& request, const Parts& all)
{
    const Parts parts = partsAtBranch(request, all);
    Lines lines = topKits(ws, request, all);
    for (KitNoteLine& line : lines) {
        // topKits has dropped kits that are components within their item, so what matches here is
        // the kit's row as itself, or a row of another item.
        const Parts own = partsWhere(parts, [&](const ReservedPart& part) { return part.component == line.product; });
        // writeKitNote moves the branch's stock by the quantity less this figure: 5 kits with 2
        // already reserved bring in 3.
        if (!own.empty())
            line.alreadyReserved = own.front().reserved;
        // The order's quantity has precedence; the part of the same item steps in only when that
        // is zero.
        if (const auto part = std::ranges::find(own, line.orderItem, &ReservedPart::item);
            line.quantity.isZero() && part != own.end())
            line.quantity = part->quantity;
    }
    return lines;
}

Lines finishedKitsOfSale(Workstation& ws, const AssemblyRequest& request)
{
    Lines lines;
    // A kit inside another kit comes in as part of the outer one and gets no line of its own.
    for (const SoldKit& sold : soldKits(ws, request.numOrdNFVenda))
        if (!sold.isComponentOfAnother)
            lines.push_back({sold.kit, sold.quantity});
    return lines;
}

Lines exitLines(Workstation& ws, const AssemblyRequest& request)
{
    // The reversal is tested first, so its lines come from the order even when a sale note is
    // given; noteFor still passes that note on as madeFor.
    if (request.estorno)
        return topKits(ws, request, reservedParts(ws, request.numPed));
    if (request.numOrdNFVenda > 0)
        return soldComponents(ws, request);
    return leavingComponents(request, reservedParts(ws, request.numPed));
}

Lines entryLines(Workstation& ws, const AssemblyRequest& request)
{
    if (request.estorno)
        return returningComponents(request, reservedParts(ws, request.numPed));

    Lines lines = request.numOrdNFVenda > 0 ? finishedKitsOfSale(ws, request)
                                            : finishedKitsOfOrder(ws, request, reservedParts(ws, request.numPed));
    // The flag serves twice: writeKitNote moves the reservation by it, and markItemsReserved picks
    // its lines by it. A reversal has returned before this point.
    for (KitNoteLine& line : lines)
        line.movesReservation = orderReservesKit(ws, request.filial, request.numPed, line.product);
    return lines;
}

KitNote noteFor(const AssemblyRequest& request, Flow flow, Lines lines)
{
    // Order 1234 gives the number "001234". movesStock is only the request's side of the matter;
    // the operation type must agree before anything moves.
    return {.flow = flow,
            .branch = request.filial,
            .number = StrZero(request.numPed, 6),
            .lines = std::move(lines),
            .madeFor = request.numOrdNFVenda,
            .movesStock = !request.estorno && !request.naoAtualizaEstoque};
}

QString exitSeries(Workstation& ws, const AssemblyRequest& request, const QString& number)
{
    // A reversal and an assembly exit each take the next series, so they can be repeated under one
    // order number. The loose components keep one fixed series, which is how
    // looseComponentsMayHaveLeft finds them.
    if (request.estorno)
        return nextSeries(ws, Flow::Exit, number, "Y", 2, request.filial);
    return request.produtosDaMontagem ? nextSeries(ws, Flow::Exit, number, "OM", 1, request.filial)
                                      : looseComponentsSeries;
}

QString entrySeries(Workstation& ws, const AssemblyRequest& request, const QString& number)
{
    // Outside an assembly the series is fixed and nothing is counted.
    if (!request.produtosDaMontagem)
        return request.estorno ? "X" : "OE";
    return request.estorno ? nextSeries(ws, Flow::Entry, number, "X", 2, request.filial)
                           : nextSeries(ws, Flow::Entry, number, "OC", 1, request.filial);
}

/// An order may be invoiced in several goes, but its loose components all leave with the first.
bool looseComponentsMayHaveLeft(Workstation& ws, const KitNote& note)
{
    // A failed query counts as a note found: in doubt none is written, rather than the components
    // leaving twice. Cancelled notes do not stand in the way.
    const Cursor earlier =
        query(ws, ws.nhEmpresa,
              {"select NUMORD from NFSAIDACAD where NUMNOTA = ? and SERIE = ? and FILIAL = ? and DTCANCEL is null",
               note.number, looseComponentsSeries, note.branch});
    return earlier.failed() || !earlier.isEmpty();
}

/// Outside the assembly form's own steps, an entry numbers its lines on from those of the order's last assembly exit.
std::int64_t firstEntryLine(Workstation& ws, const AssemblyRequest& request, const QString& number)
{
    if (request.estorno ? request.opcao == NMONTAGEM_ESTORNAR_MONTAGEM : request.produtosDaMontagem)
        return 1;
    // If that exit has 4 lines, the entry starts at 5; with no lines found the count is 0 and it
    // starts at 1.
    const std::int64_t lastExit = latestInSeries(ws, Flow::Exit, number, "OM", request.filial).numOrd;
    return query(ws, ws.nhEmpresa, {"select count(*) as LINES from ITNFSAICAD where NUMORD = ?", lastExit})
               .integer("LINES") +
           1;
}

void markItemsReserved(Workstation& ws, const AssemblyRequest& request, const Lines& lines)
{
    // The update goes by product and not by item, so every line of the order with this product is
    // marked.
    for (const KitNoteLine& line : lines)
        if (line.movesReservation)
            update(ws, ws.nhEmpresa, "ITEMCLICAD", {{"RESERVA", "S"}},
                   {"FILIAL = ? and NUMPED = ? and CODPRO = ?", request.filial, request.numPed, line.product});
}

} // namespace

std::int64_t GeraNFOutrasSaidasMontagem(Workstation& ws, const AssemblyRequest& request)
{
    const Frame frame{ws, "GeraNFOutrasSaidasMontagem"};
    KitNote note = noteFor(request, Flow::Exit, exitLines(ws, request));
    // Checked before the series is chosen, so an order without kits goes no further.
    if (note.lines.empty())
        return 0;
    note.series = exitSeries(ws, request, note.number);
    // Needs the series, number and branch already set in the note, since the query looks for just
    // these three.
    if (note.series == looseComponentsSeries && looseComponentsMayHaveLeft(ws, note))
        return 0;

    const Cursor order = query(ws, ws.nhEmpresa,
                               {"select CODCLIE, RFORMADEPAGAR from PEDICLICAD where FILIAL = ? and NUMPED = ?",
                                request.filial, request.numPed});
    note.typeParameter = request.estorno ? reversalExitType : assemblyExitType;
    note.customer = order.integer("CODCLIE");
    note.paymentPlan = order.integer("RFORMADEPAGAR");
    // This marks the products as sold when their stock moves; a reversal moves none, so for it the
    // flag has no effect.
    note.countsAsSale = true;
    return writeKitNote(ws, note).numOrd;
}

std::int64_t GeraNFOutrasEntradasMontagem(Workstation& ws, const AssemblyRequest& request)
{
    const Frame frame{ws, "GeraNFOutrasEntradasMontagem"};
    KitNote note = noteFor(request, Flow::Entry, entryLines(ws, request));
    if (note.lines.empty())
        return 0;
    note.series = entrySeries(ws, request, note.number);
    note.typeParameter = request.estorno ? reversalEntryType : assemblyEntryType;
    note.firstLineNumber = firstEntryLine(ws, request, note.number);

    const WrittenKitNote written = writeKitNote(ws, note);
    // Depends on what was really moved, not on what was asked for: an operation type that moves no
    // stock leaves the items unmarked. It runs after the note has been committed.
    if (written.movedStock)
        markItemsReserved(ws, request, note.lines);
    return written.numOrd;
}

} // namespace korvel
