/*
 * Rebuilds a note's recorded allocations as three-level trees and shows them page by page, one
 * page for each value source and chart. ConsultarRateioGerencial collects the sources that have
 * both a present value and recorded rows, then loops: it filters the rows to one chart, lets
 * SepararRateioGerencialParaConsulta place them in the tree, has putValuesTogether total them, and
 * opens the form it was given. The form's exit decides which page comes next. The levels are
 * linked cursors, so a parent row must be current before its children are read or added.
 */
#include "management/viewer.h"

#include "datalayer/messages.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/note_support.h"

#include <set>

namespace korvel {
namespace {

const QString nothingToShow = "Não há Rateio a ser mostrado para esta Nota.";

/// The row of the level with that account (and parent account below level 1); appends one when there is none.
/// Tells whether it appended.
bool rowFor(Cursor& level, const Record& recorded, std::optional<Oid> parentAccount)
{
    const Oid account = recorded.integer("RCONTACONTABIL");
    // Both outcomes leave the level on the matching row, and the callers count on that when they
    // set values or add children. Below level 1 the same account may appear once under each parent
    // account.
    if (level.locate([&](const Record& row) {
            return row.integer("oidconta") == account &&
                   (!parentAccount || row.integer("oidcontaant") == *parentAccount);
        }))
        return false;
    // No amount is set here; it comes later, either from takeValue or from the sums of the rows
    // below.
    level.append({{"oid", recorded.integer("OID")},
                  {"oidfiltropai", recorded.integer("RFILTROPAI")},
                  {"oidcontaant", parentAccount.value_or(0)},
                  {"oidconta", account},
                  {"conta", recorded.trimmed("HIERARQUIAMASCARA")},
                  {"nome", recorded.trimmed("NOME")}});
    return true;
}

void takeValue(Cursor& level, const Record& recorded)
{
    level.set({{"valor", recorded.number("ValorRateio")}, {"percentual", recorded.number("PERCENTUAL")}});
}

/// Sums each branch's leaves into it, then gives the first level its shares of the source's present value.
void putValuesTogether(AllocationTree& tree, Decimal present)
{
    bool sharesAnew = false;
    // Going to a first-level row comes before asking for the visible rows of level 2, which are
    // then the children of that row. The same holds between levels 2 and 3.
    for (const int first : tree.Plano1.visibleRows()) {
        tree.Plano1.goTo(first);
        Decimal total;
        std::vector<int> seconds = tree.Plano2.visibleRows();
        for (const int second : seconds) {
            tree.Plano2.goTo(second);
            // A second-level row without leaves keeps its recorded value. One with leaves of 30
            // and 20 becomes 50, and its recorded share no longer fits, so shares are worked out
            // again.
            if (!tree.Plano3.isEmpty()) {
                Decimal sum;
                for (const Row& third : tree.Plano3)
                    sum += third.number("valor");
                tree.Plano2.set("valor", sum);
                sharesAnew = true;
            }
            total += tree.Plano2.number("valor");
        }
        // With second-level values of 50 and 150 the total is 200, giving shares of 50 * 100 / 200
        // = 25 and 75. A lone row gets exactly 100 without a division, and when no leaves were
        // summed the recorded percentages stay.
        if (sharesAnew)
            for (const int second : seconds)
                tree.Plano2.setAt(second, "percentual",
                                  seconds.size() == 1
                                      ? Decimal{100}
                                      : ratioOrZero(tree.Plano2.row(second).number("valor") * 100, total));
        // A first-level row without children keeps the value taken from its own record.
        if (!seconds.empty())
            tree.Plano1.set("valor", total);
    }

    const std::vector<int> firsts = tree.Plano1.visibleRows();
    // A single first-level account carries the whole source, so it takes the present value even
    // where the recorded parts add up to something else.
    if (firsts.size() == 1) {
        tree.Plano1.goTo(firsts.front());
        tree.Plano1.set({{"valor", present}, {"percentual", 100}});
        return;
    }
    // Shares are measured against the present value and not against the sum of the rows: 50 out of
    // a present 200 shows 25, whatever the other rows hold.
    for (const int first : firsts)
        tree.Plano1.setAt(first, "percentual", ratioOrZero(tree.Plano1.row(first).number("valor") * 100, present));
}

/// A value source that the note has recorded and still has a value of, with its recorded rows and their charts.
struct Shown {
    SourceValue value;
    Cursor rows;
    std::vector<Oid> charts;
    bool wasShown = false;
};

} // namespace

void SepararRateioGerencialParaConsulta(AllocationTree& tree, const Cursor& recorded)
{
    for (const Row& first : recorded) {
        // Rows without a parent filter are the roots. The inner loops find children by comparing
        // RFILTROPAI with the parent's OID, so linking them does not depend on the order of the
        // rows.
        if (first.integer("RFILTROPAI") != oid::none)
            continue;
        const bool firstIsNew = rowFor(tree.Plano1, first, std::nullopt);
        const Oid firstAccount = first.integer("RCONTACONTABIL");
        bool firstHasChildren = false;
        for (const Row& second : recorded) {
            if (second.integer("RFILTROPAI") != first.integer("OID"))
                continue;
            firstHasChildren = true;
            const bool secondIsNew = rowFor(tree.Plano2, second, firstAccount);
            bool secondHasChildren = false;
            for (const Row& third : recorded) {
                if (third.integer("RFILTROPAI") != second.integer("OID"))
                    continue;
                secondHasChildren = true;
                // The leaf hangs on the current level 2 row, which may stem from an earlier record
                // of the same account. If records 11 and 15 share account and parent account, a
                // leaf of 15 keeps oidfiltropai 15 but gets oidctapaiant 11, and so joins the
                // merged row.
                tree.Plano3.append({{"oid", third.integer("OID")},
                                    {"oidfiltropai", third.integer("RFILTROPAI")},
                                    {"oidcontaant", tree.Plano2.integer("oidconta")},
                                    {"oidconta", third.integer("RCONTACONTABIL")},
                                    {"conta", third.trimmed("HIERARQUIAMASCARA")},
                                    {"nome", third.trimmed("NOME")},
                                    {"valor", third.number("ValorRateio")},
                                    {"percentual", third.number("PERCENTUAL")},
                                    {"oidctapaiant", tree.Plano2.integer("oid")}});
            }
            // Only a row that was just added and has no children takes its own recorded amount.
            // Where there are children, putValuesTogether derives the value from them.
            if (!secondHasChildren && secondIsNew)
                takeValue(tree.Plano2, second);
        }
        if (!firstHasChildren && firstIsNew)
            takeValue(tree.Plano1, first);
    }
    tree.Plano1.goTop();
    tree.Plano2.goTop();
    tree.Plano3.goTop();
}

int ConsultarRateioGerencial(Workstation& ws, const QString& tcEntradaSaida, ViewerFlags flags,
                             const AllocationForm& form, bool& plRetornaPagina)
{
    // Outside consultation the caller's other flags are dropped too, and the defaults apply.
    if (!flags.tlConsultarRateio)
        flags = {};
    const NoteKind kind = noteKindOf(tcEntradaSaida);
    const Cursor& header = ws.areas[kind == NoteKind::Exit ? "NFSaida" : "NFEntra"];
    operationType(ws, header.trimmed("tpo"));

    const AllocationOrigin origin = allocationOrigin(ws, header.integer("numord"), kind == NoteKind::Exit ? "S" : "E");
    std::set<Oid> recordedSources;
    if (origin.exists()) {
        Statement sourcesRecorded{"select distinct m.RFONTEDOVALOR from MOVIMENTOGERENCIAL_R m where "};
        sourcesRecorded += origin.condition("m");
        for (const Row& row : query(ws, ws.nhHv, sourcesRecorded))
            recordedSources.insert(row.integer("RFONTEDOVALOR"));
    }
    // With nothing recorded it returns before any page, leaving plRetornaPagina as the caller set
    // it.
    if (recordedSources.empty()) {
        if (flags.tlAvisar)
            aviso(ws, nothingToShow);
        return 0;
    }

    std::vector<Shown> sources;
    for (const SourceValue& value : noteValues(ws, kind, header)) {
        // A source whose value on the note is now zero is left out, even if an allocation of it
        // was recorded.
        if (value.value.isZero() || !recordedSources.contains(value.source))
            continue;
        Statement recorded{"select r.*, c.NOME, c.HIERARQUIAMASCARA, f.VALOR as ValorRateio"
                           " from FILTRODERATEIO_R r join FATOGERENCIAL f on f.OID = r.RFATOGERENCIAL"
                           " join MOVIMENTOGERENCIAL_R m on m.OID = f.RMOVIMENTOGERENCIAL"
                           " join CONTACONTABIL_R c on c.OID = r.RCONTACONTABIL"
                           " where f.VALOR > 0 and m.RFONTEDOVALOR = ? and ",
                           value.source};
        recorded += origin.condition("m");
        recorded += " order by r.RFILTROPAI, r.OID";
        Cursor rows = query(ws, ws.nhHv, recorded);
        // The set removes repeated charts and fixes their ascending order, which is the paging
        // order within the source.
        std::set<Oid> charts;
        for (const Row& row : rows)
            charts.insert(row.integer("RPLANODECONTAS"));
        // Only sources with at least one chart are kept, so the loop below can index the charts
        // without checking for an empty list.
        if (!charts.empty())
            sources.push_back({value, std::move(rows), {charts.begin(), charts.end()}});
    }

    AllocationTree tree{TreeLayout::Viewer};
    int shownCount = 0;
    std::size_t source = 0;
    std::size_t chart = 0;
    std::optional<std::size_t> firstShown = 0; // of the source in hand, as entered
    while (source < sources.size()) {
        Shown& shown = sources[source];
        const Oid chartOid = shown.charts[chart];
        Cursor rows = shown.rows;
        rows.setFilter([chartOid](const Record& row) { return row.integer("RPLANODECONTAS") == chartOid; });
        tree.reset(TreeLayout::Viewer);
        SepararRateioGerencialParaConsulta(tree, rows);
        putValuesTogether(tree, shown.value.value);
        tree.Plano1.goTop();
        tree.Plano2.goTop();
        tree.Plano3.goTop();
        shown.wasShown = true;
        // Counts pages opened, so one that is reached again through Back counts again.
        ++shownCount;

        const FormExit exit = form(tree, {.chart = chartOid,
                                          .value = shown.value.value,
                                          .source = shown.value.source,
                                          .document = header.trimmed("numnota"),
                                          .consult = flags.tlConsultarRateio,
                                          .noNavigation = flags.tlTelaSemNavegacao});
        // Only Back and Next write the caller's flag; any other exit leaves the last direction in
        // place.
        if (exit == FormExit::Back)
            plRetornaPagina = true;
        else if (exit == FormExit::Next)
            plRetornaPagina = false;

        // Every exit but Back moves forward, Cancelled and Confirmed included. With two charts,
        // index 0 goes to 1; the next step makes it 2, equal to the size, so the following source
        // starts at chart 0.
        if (exit != FormExit::Back) {
            if (++chart == shown.charts.size()) {
                ++source;
                chart = 0;
                firstShown = 0;
            }
            continue;
        }
        // firstShown is either 0 or empty, and it is 0 whenever chart is 0, so the decrement
        // cannot go below zero. Entered backwards at chart 2 it is empty: Back goes to 1, then to
        // 0 where it is set, and the next Back leaves the source.
        if (firstShown != chart) {
            if (--chart == 0)
                firstShown = 0;
            continue;
        }
        std::size_t earlier = source;
        while (earlier > 0 && !sources[earlier - 1].wasShown)
            --earlier;
        // Back from the very first page ends the viewer, and the true flag tells the caller that
        // the user wants to go back beyond it.
        if (earlier == 0) {
            plRetornaPagina = true;
            return shownCount;
        }
        source = earlier - 1;
        // An earlier source is entered at its last chart, so that Back retraces the pages in
        // reverse.
        chart = sources[source].charts.size() - 1;
        firstShown = chart == 0 ? std::optional<std::size_t>{0} : std::nullopt;
    }
    // Recorded sources may all have dropped out above, through a zero value or no matching rows,
    // so the notice is needed here as well.
    if (flags.tlAvisar && shownCount == 0)
        aviso(ws, nothingToShow);
    return shownCount;
}

} // namespace korvel
