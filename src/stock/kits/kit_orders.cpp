/*
 * Reads the kit rows of an order or of a sale note in single queries and turns them into plain
 * structs. The functions share no state and write nothing. Two of them return lists in the sort
 * order of their query, and soldKits also needs that order to group its rows.
 */
#include "stock/kits/kit_orders.h"

#include "datalayer/sql/sql.h"

namespace korvel {

std::vector<ReservedPart> reservedParts(Workstation& ws, std::int64_t numPed)
{
    // READY is counted per kit over its whole structure, so one PRODCONEST row with PREMONTADO 'S'
    // marks each reserved row of that kit as pre-assembled.
    const Cursor rows =
        query(ws, ws.nhEmpresa,
              {"select r.FILIAL, r.ITEM, r.CODPRO, r.CODPROCONJ, r.QUANTCONJ, r.QUANTRESERV, r.NAOMONTA,"
               " (select count(*) from PRODCONEST e where e.CODPRO = r.CODPRO and e.PREMONTADO = 'S') as READY"
               " from RESERVAITEMCONJUNTO r where r.NUMPED = ? order by r.ITEM, r.CODPRO, r.CODPROCONJ",
               numPed});
    std::vector<ReservedPart> parts;
    for (const Row& row : rows)
        parts.push_back({row.trimmed("FILIAL"), row.integer("ITEM"), row.text("CODPRO"), row.text("CODPROCONJ"),
                         row.number("QUANTCONJ"), row.number("QUANTRESERV"), row.integer("NAOMONTA"),
                         row.integer("READY") > 0});
    return parts;
}

std::vector<SoldKit> soldKits(Workstation& ws, std::int64_t saleNote)
{
    // The join to PRODCONEST leaves out a link of a product to itself, so an item with no other
    // component yields no row and is missing from the result.
    const Cursor rows =
        query(ws, ws.nhEmpresa,
              {"select i.ITEM, i.CODPRO, i.QUANT, n.NUMPED, e.CODCOMP, e.QUANT as PERKIT,"
               " (select count(*) from PRODCONEST h where h.CODCOMP = i.CODPRO and h.CODPRO <> h.CODCOMP) as HOLDERS"
               " from NFSAIDACAD n"
               " join PEDICLICAD p on p.FILIAL = n.FILIAL and p.NUMPED = n.NUMPED"
               " join ITNFSAICAD i on i.NUMORD = n.NUMORD"
               " join PRODCONEST e on e.CODPRO = i.CODPRO and e.CODCOMP <> e.CODPRO"
               " where n.NUMORD = ? and n.NUMPED > 0 and p.TEMCONJUNTO = 1"
               " order by i.ITEM, i.CODPRO, e.CODCOMP",
               saleNote});

    std::vector<SoldKit> kits;
    for (const Row& row : rows) {
        // The query gives one row per component, so a new kit starts only where item or product
        // changes. Two rows for item 1, kit A, with components B and C become one kit with two
        // components.
        if (kits.empty() || !row.is("ITEM", kits.back().item) || !row.is("CODPRO", kits.back().kit))
            kits.push_back({row.text("ITEM"), row.text("CODPRO"), row.number("QUANT"), row.integer("NUMPED"),
                            row.integer("HOLDERS") > 0});
        kits.back().components.push_back({row.text("CODCOMP"), row.number("PERKIT")});
    }
    return kits;
}

bool orderReservesKit(Workstation& ws, const QString& branch, std::int64_t numPed, const QString& product)
{
    return !query(ws, ws.nhEmpresa,
                  {"select i.ITEM from PEDICLICAD p join ITEMCLICAD i on i.FILIAL = p.FILIAL and i.NUMPED = p.NUMPED"
                   " where p.FILIAL = ? and p.NUMPED = ? and p.RESERVACONJUNTO = 'S' and i.CODPRO = ?",
                   branch, numPed, product})
                .isEmpty();
}

} // namespace korvel
