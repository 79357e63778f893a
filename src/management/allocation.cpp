/*
 * Allocates the values of an entry or exit note to management accounts. LancarRateioGerencial
 * takes six values from noteValues and finds the rules for each one that is not zero: template
 * rows or, failing those, obligatory allocations. Each chart among the rules fills the
 * AllocationTree in turn, and the caller's form is opened where something is left to decide. Every
 * tree is then written as one movement in a transaction of its own, so a failed one does not undo
 * those before it. FailureWatch guards the reads, because a rule that could not be read looks the
 * same as one that does not exist.
 */
#include "management/allocation.h"

#include "credit/objects.h"
#include "credit/terms/instalments.h"
#include "datalayer/format/formatting.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/note_support.h"
#include "fiscal/rules/standard_history.h"
#include "platform/value/text.h"

#include <set>

namespace korvel {
namespace {

// Attributes of the operation type, whose text names the institution for each tax. The next pair
// are the taxes themselves, matched against RTAXA in taxRate.
constexpr Oid pisInstitution = 19942, cofinsInstitution = 19943;
constexpr Oid pisRate = 19944, cofinsRate = 19945;

const Decimal hundred{100};

// The area of ws.areas from which the note's header is taken; it must stand on the note before the
// allocation starts.
QString headerAlias(NoteKind kind)
{
    return kind == NoteKind::Exit ? "NFSaida" : "NFEntra";
}

// The table whose rows for the note's NUMORD are totalled into its ICMS and IPI.
QString cfopTable(NoteKind kind)
{
    return kind == NoteKind::Exit ? "CFOSAIDCAD" : "CFOENTRCAD";
}

Oid institutionOf(Workstation& ws, Oid type, Oid attribute)
{
    const QString text = fObterValorTpo(ws, type, attribute);
    bool isNumber = false;
    // Text that is empty or not a number clears isNumber, and like a plain 0 it ends as oid::none.
    const Oid institution = text.toLongLong(&isNumber);
    return isNumber && institution != 0 ? institution : oid::none;
}

/// The rate of the first band of that tax for the institution: the number its text begins with; 0 without one.
Decimal taxRate(Workstation& ws, Oid tax, Oid institution)
{
    const Cursor band =
        query(ws, ws.nhHv,
              SqlSintaxeNRegistros(
                  ws, {"select FORMULA from TAXAFAIXA_R where RTAXA = ? and RINSTITUICAO = ?", tax, institution}, 1));
    // The decimal comma becomes a point before the number is read: "1,65" is read as 1.65.
    return leadingNumber(band.trimmed("FORMULA").replace(',', '.'));
}

/// The payment form of the note: an exit note has it in its header, an entry note in its origin document.
Oid paymentForm(Workstation& ws, NoteKind kind, const Record& header)
{
    if (kind == NoteKind::Exit)
        return header.integer("condpag");
    return query(ws, ws.nhHv, {"select RFORMADEPAGAR from DOCDEORIGEM where OID = ?", header.integer("oiddocdeorigem")})
        .integer("RFORMADEPAGAR");
}

QString sourceName(Oid source)
{
    // Both payment sources share one name, and whatever is not listed is called ISS, so a source
    // added to noteValues needs a case of its own here.
    switch (source) {
    case source::cashPayment:
    case source::termPayment: return "pagamento";
    case source::icms: return "ICMS";
    case source::ipi: return "IPI";
    case source::pis: return "PIS";
    case source::cofins: return "COFINS";
    default: return "ISS";
    }
}

Date noteDate(NoteKind kind, const Record& header)
{
    return header.date(kind == NoteKind::Exit ? "dtemis" : "dtcheg");
}

/// Where one value of the note is allocated.
struct Place {
    Oid type = oid::none;
    Oid branch = oid::none;
    Oid source = oid::none;
};

/// The template rows of the branch for the type and source, with their accounts and the accounts' charts; those
/// of the company when the branch has none.
Cursor readTemplates(Workstation& ws, const Place& place)
{
    // The first owner with any row wins outright and the two sets are never mixed: a single
    // template row of the branch hides all those of the company.
    for (const Oid owner : {place.branch, ws.company.m_rEmpresa}) {
        // The left joins keep a template whose account is gone. Its CONTA_OID then has no value,
        // which leavesSomethingOpen tests for; an inner join would drop the row and its share
        // without a trace.
        Cursor rows =
            query(ws, ws.nhHv,
                  {"select f.OID, f.RFILTROPAI, f.RCONTACONTABIL, f.RPLANODECONTAS, f.RTPOCONTABILIZA, f.PERCENTUAL,"
                   " c.OID as CONTA_OID, c.NOME, c.HIERARQUIAMASCARA, c.CODIGOREDUZIDO, c.DIGITOVERIFICADOR,"
                   " p.DIGITODECONTROLE as PLANO_DIGITO, p.CODIGOREDUZIDO as PLANO_REDUZIDO"
                   " from FILTRODERATEIO f"
                   " left join CONTACONTABIL_R c on c.OID = f.RCONTACONTABIL"
                   " left join PLANODECONTAS_R p on p.OID = c.RPLANODECONTAS"
                   " where f.RTPOCONTABILIZA in"
                   " (select OID from TPOCONTABILIZA where RTPO = ? and RFILIAL = ? and RFONTEDOVALOR = ?)"
                   " and f.RFATOGERENCIAL = ?",
                   place.type, owner, place.source, oid::none});
        if (!rows.isEmpty()) {
            // In the order the templates were made; sorted here, where the server would walk every path to do it.
            rows.addIndex({.name = "OID", .keyText = "OID", .key = [](const Record& row) { return row["OID"]; }});
            return rows;
        }
    }
    // An empty cursor sends the caller on to readObligatory.
    return {};
}

/// The obligatory allocations of the branch for the type and source, or of the company when the branch has none.
Cursor readObligatory(Workstation& ws, const Place& place)
{
    for (const Oid owner : {place.branch, ws.company.m_rEmpresa}) {
        // These rows give only a chart and a mapping, with no accounts or shares, so the tree
        // starts empty and the form has to fill it.
        Cursor rows = query(ws, ws.nhHv,
                            {"select r.RPLANODECONTAS, r.RTPOCONTABILIZA from RATEIOPRESCRICAO r"
                             " join TPOCONTABILIZA t on t.OID = r.RTPOCONTABILIZA"
                             " where r.RCATEGORIA = ? and t.RTPO = ? and t.RFILIAL = ? and t.RFONTEDOVALOR = ?"
                             " order by r.OID",
                             allocation::obligatory, place.type, owner, place.source});
        if (!rows.isEmpty())
            return rows;
    }
    return {};
}

// Counts from 1 at the top. If A has no parent, B is under A and C is under B, they get 1, 2 and
// 3. A row whose parent is not among the templates also counts as 3.
int templateLevel(const Cursor& templates, const Record& row)
{
    const Oid parent = row.integer("RFILTROPAI");
    if (parent == oid::none)
        return 1;
    for (const Row& other : templates)
        if (other.integer("OID") == parent)
            return other.integer("RFILTROPAI") == oid::none ? 2 : 3;
    return 3;
}

/// Gives each placeholder of the branch the account that the branch associates with it in the member chart of the
/// row's level: one for this source before one for all, and within that one of the placeholder's own category first.
/// A placeholder without an association, or on a level that the chart does not have, stays.
void replaceBranchPlaceholders(Workstation& ws, Cursor& templates, const Place& place)
{
    if (!templates.locate("RCONTACONTABIL", allocation::placeholderBranch))
        return;
    // locate has moved the cursor, so it goes back to the first row, whose chart is the group that
    // is read for all the rows.
    templates.goTop();
    // The order decides which chart serves which level: the member with the lowest OID is for
    // level 1, the next for level 2.
    const Cursor members =
        query(ws, ws.nhHv,
              {"select RITEM from AGRUPAMENTO where RGRUPO = ? order by OID", templates.integer("RPLANODECONTAS")});
    std::vector<Oid> memberCharts;
    for (const Row& member : members)
        memberCharts.push_back(member.integer("RITEM"));

    // The row numbers are fetched once, before the loop moves the cursor and changes the rows.
    for (const int rowNumber : templates.visibleRows()) {
        const Row row = templates.row(rowNumber);
        if (row.integer("RCONTACONTABIL") != allocation::placeholderBranch)
            continue;
        const std::size_t level = templateLevel(templates, row);
        // With two member charts a row on level 3 is skipped, which also keeps the index level - 1
        // inside the vector.
        if (level > memberCharts.size())
            continue;
        // The sort compares the category first, and the source only between rows of the same
        // category. Just the first row is fetched, so the order alone picks the account.
        const Cursor associated = query(
            ws, ws.nhHv,
            firstRowsInOrder(
                ws,
                {"select c.OID as CONTA_OID, c.NOME, c.HIERARQUIAMASCARA, c.CODIGOREDUZIDO, c.DIGITOVERIFICADOR,"
                 " p.DIGITODECONTROLE as PLANO_DIGITO, p.CODIGOREDUZIDO as PLANO_REDUZIDO"
                 " from CONTAASSOCIADA a join CONTACONTABIL_R c on c.OID = a.RCONTACONTABIL"
                 " left join PLANODECONTAS_R p on p.OID = c.RPLANODECONTAS"
                 " where a.RITEM = ? and a.RFONTEDOVALOR in (?, ?) and a.RCATEGORIA in (?, ?) and c.RPLANODECONTAS = ?"
                 " order by a.RCATEGORIA desc, a.RFONTEDOVALOR desc",
                 place.branch, oid::none, place.source, oid::none, allocation::placeholderBranch,
                 memberCharts[level - 1]},
                1));
        if (associated.isEmpty())
            continue;
        templates.goTo(rowNumber);
        // The columns fetched bear the same names as those of readTemplates, so they can be
        // written straight over the row. RCONTACONTABIL is not among them and is added, or the row
        // would still count as a placeholder. RPLANODECONTAS is left alone, which keeps the row
        // with its own chart when the caller splits them.
        ColumnValues values = associated.values();
        values.push_back({"RCONTACONTABIL", associated.integer("CONTA_OID")});
        templates.set(values);
    }
}

/// Whether the templates of a chart leave something to the user: a group of siblings whose shares do not total
/// exactly 100, a placeholder, or an account that no longer exists.
bool leavesSomethingOpen(const Cursor& chartRows)
{
    // Shares are totalled by parent, with the top rows together under oid::none. Top rows of 60
    // and 40 are complete, but children of 50 and 30 under one of them total 80 and leave the
    // chart open. Three shares of 33.33 total 99.99 and do so too.
    std::map<Oid, Decimal> shares;
    for (const Row& row : chartRows) {
        const Oid account = row.integer("RCONTACONTABIL");
        if (account == allocation::placeholderUser || account == allocation::placeholderBranch ||
            row.integer("CONTA_OID") == 0)
            return true;
        shares[row.integer("RFILTROPAI")] += row.number("PERCENTUAL");
    }
    return std::any_of(shares.begin(), shares.end(), [](const auto& group) { return group.second != hundred; });
}

/// The next running number of the movements: a label, read as the largest plus one.
std::int64_t nextMovementNumber(Workstation& ws)
{
    return query(ws, ws.nhHv,
                 firstRowsInOrder(
                     ws, {"select NUMERO from MOVIMENTOGERENCIAL where OID > ? order by NUMERO desc", oid::none}, 1))
               .integer("NUMERO") +
           1;
}

// What a TPOCONTABILIZA row contributes to a movement: its history, its group and the sign stored
// in SINAL.
struct Mapping {
    Oid history = oid::none;
    Oid group = oid::none;
    int sign = 1;
};

Mapping readMapping(Workstation& ws, Oid mapping, NoteKind kind)
{
    const Cursor row = query(ws, ws.nhHv,
                             {"select RHISTORICODEBITO, RHISTORICOCREDITO, RGRUPOGERENCIAL, CONTAGERENCIAL"
                              " from TPOCONTABILIZA where OID = ?",
                              mapping});
    const std::int64_t group = row.integer("RGRUPOGERENCIAL");
    // Despite its name, the column CONTAGERENCIAL is used as the sign of the movement.
    const std::int64_t sign = row.integer("CONTAGERENCIAL");
    // An exit note takes the credit history and an entry note the debit one. A missing row or an
    // unset sign falls back on the kind of note: -1 for an exit, 1 for an entry. A group of 0 is
    // stored as oid::none.
    return {.history = row.integer(kind == NoteKind::Exit ? "RHISTORICOCREDITO" : "RHISTORICODEBITO"),
            .group = group == 0 ? oid::none : group,
            .sign = row.isEmpty() || sign == oid::none ? (kind == NoteKind::Exit ? -1 : 1) : static_cast<int>(sign)};
}

/// The movement's history text, filled in for the note; empty for a history without a code.
QString historyText(Workstation& ws, Oid history, const Record& header, Oid origin, AllocationOutcome& outcome)
{
    const QString code =
        query(ws, ws.nhHv, {"select CODHIST from HISTPADCAD where OID = ?", history}).trimmed("CODHIST");
    // Set before the early return, so the outcome carries the note's number even when the history
    // has no code; mhist is filled only when a text is made.
    outcome.MNumDoc = header.trimmed("numnota");
    const QString originName =
        query(ws, ws.nhHv, {"select NOME from DOCDEORIGEM_R where OID = ?", origin}).trimmed("NOME");
    if (code.isEmpty())
        return {};
    HistoryTexts texts;
    vHistInte(ws, readStandardHistories(ws), code, {.mNumDoc = outcome.MNumDoc, .gcDescrDocumento = originName}, texts);
    outcome.mhist = texts.mHist;
    return texts.mHist;
}

/// Walks the tree and records each leaf, numbering the rows in the order visited. Rows without a real account are
/// neither recorded nor make their parent a branch.
void recordLeaves(Workstation& ws, AllocationTree& tree, Oid chart, Oid movement)
{
    // One counter runs through all three levels. A first row with two leaves under it gets 1 and
    // they get 2 and 3; the next first row gets 4.
    int key = 0;
    // Collects the row numbers before the walk starts, because goTo and set then work on the same
    // cursor.
    const auto counted = [](const Cursor& level) {
        std::vector<int> rows;
        for (const Row& row : level)
            if (countsInTotals(row))
                rows.push_back(row.rowNumber());
        return rows;
    };
    for (const int first : counted(tree.Plano1)) {
        // Plano1 is put on its row and given its key before Plano2 is read, and Plano2 likewise
        // before Plano3. GravarRateioGerencial gets the whole tree, so the positions reached here
        // tell it which path to record.
        tree.Plano1.goTo(first);
        tree.Plano1.set("chave", ++key);
        const std::vector<int> seconds = counted(tree.Plano2);
        if (seconds.empty()) {
            // The last argument is the depth of the leaf: 1 here, where nothing below the row
            // counts, 2 and 3 further in.
            GravarRateioGerencial(ws, tree, chart, movement, 1);
            continue;
        }
        for (const int second : seconds) {
            tree.Plano2.goTo(second);
            tree.Plano2.set("chave", ++key);
            const std::vector<int> thirds = counted(tree.Plano3);
            if (thirds.empty()) {
                GravarRateioGerencial(ws, tree, chart, movement, 2);
                continue;
            }
            for (const int third : thirds) {
                tree.Plano3.goTo(third);
                tree.Plano3.set("chave", ++key);
                GravarRateioGerencial(ws, tree, chart, movement, 3);
            }
        }
    }
}

struct Note {
    NoteKind kind;
    // Only a reference to the header in ws.areas, so a Note must not outlive that area.
    const Record& header;
    Oid branch;
    AllocationOrigin origin;
};

/// Writes one movement with its facts and paths, all or nothing.
bool recordMovement(Workstation& ws, const Note& note, AllocationTree& tree, Oid chart, const SourceValue& value,
                    Oid owner, AllocationOutcome& outcome)
{
    const Mapping mapping = readMapping(ws, owner, note.kind);
    // Both 0 and oid::none mean no history. historyText is then not called, so this movement
    // leaves the number and text in the outcome as they were.
    const bool hasHistory = mapping.history != 0 && mapping.history != oid::none;
    const QString history =
        hasHistory ? historyText(ws, mapping.history, note.header, note.origin.document, outcome) : QString{};

    // The mapping and history are read before the transaction opens; the movement's number is read
    // inside it, just before the insert that uses it.
    Transaction transaction{ws, ws.nhHv};
    const std::int64_t number = nextMovementNumber(ws);
    // The number serves both as the object's name and as NUMERO. The movement carries the full
    // value at 100 percent, its division being left to the leaves. The history is cut to 254
    // characters here, while the outcome keeps it whole.
    const Oid movement = insertObject(ws, {.cid = ObjectClass::ManagementMovement, .nome = QString::number(number)},
                                      "MOVIMENTOGERENCIAL",
                                      {{"RFONTEDOVALOR", value.source},
                                       {"RORIGEM", note.origin.document},
                                       {"RFILIAL", note.branch},
                                       {"RMOEDA", ws.masks.mMoedaAtiv},
                                       {"RHISTORICO", hasHistory ? mapping.history : oid::none},
                                       {"RGRUPO", mapping.group},
                                       {"DATA", noteDate(note.kind, note.header)},
                                       {"DOCUMENTO", note.header.trimmed("numnota")},
                                       {"VALOR", value.value},
                                       {"PERCENTUAL", 100},
                                       {"CONFIRMACAO", 1},
                                       {"SINAL", mapping.sign},
                                       {"HISTORICO", history.left(254)},
                                       {"ORCAMENTO", 0},
                                       {"NUMERO", number}});
    // The leaves refer to the movement by its OID, so they can be written only after it.
    recordLeaves(ws, tree, chart, movement);
    // Nothing before this reports a failed write to the caller; the result of commit decides
    // whether the movement is counted.
    return transaction.commit();
}

} // namespace

NoteKind noteKindOf(const QString& tcEntradaSaida)
{
    // Only a capital S means exit; any other text, even an empty one, is taken as an entry.
    return tcEntradaSaida == "S" ? NoteKind::Exit : NoteKind::Entry;
}

std::array<SourceValue, 6> noteValues(Workstation& ws, NoteKind kind, const Record& header)
{
    // Without coalesce a single null among the five ICMS columns would make the sum of its row
    // null, and the row would drop out of the total. VALIPI needs none, as sum passes over nulls.
    const Cursor cfop =
        query(ws, ws.nhEmpresa,
              {"select sum(coalesce(VALICM, 0) + coalesce(VALICM2, 0) + coalesce(VALICM3, 0) + coalesce(VALICM4, 0)"
               " + coalesce(VALICM5, 0)) as ICMS, sum(VALIPI) as IPI"
               " from " +
                   cfopTable(kind) + " where NUMORD = ?",
               header.integer("numord")});
    // The type is read from the row on which the tipoper area stands, not from the header, so that
    // area must be on the note's operation type by now.
    const Oid type = ws.areas["tipoper"].integer("oid");
    // PIS and COFINS are worked out on the note's total without its IPI. With a total of 1100, IPI
    // of 100 and a rate of 1.65 the base is 1000 and the contribution 16.50.
    const Decimal base = header.number("valcontab") - header.number("valipi");
    const int decimals = ws.masks.currency().mNDecMas;
    const auto contribution = [&](Oid rate, Oid institution) {
        return TRUNCA(base * taxRate(ws, rate, institutionOf(ws, type, institution)) / hundred, decimals);
    };
    // The order here is the order in which the values are allocated. The payment takes the note's
    // whole total; the taxes are allocated beside it and not deducted from it.
    return {{{fFormaDePagarAVista(ws, paymentForm(ws, kind, header)) ? source::cashPayment : source::termPayment,
              header.number("valcontab")},
             {source::icms, cfop.number("ICMS")},
             {source::ipi, cfop.number("IPI")},
             {source::pis, contribution(pisRate, pisInstitution)},
             {source::cofins, contribution(cofinsRate, cofinsInstitution)},
             {source::iss, header.number("ValISS")}}};
}

AllocationOutcome LancarRateioGerencial(Workstation& ws, const QString& tcEntradaSaida, const AllocationForm& form)
{
    const NoteKind kind = noteKindOf(tcEntradaSaida);
    const Cursor& header = ws.areas[headerAlias(kind)];
    const Cursor& tipoper = operationType(ws, header.trimmed("tpo"));
    // Without its branch, origin or values the note would be allocated at no branch, or in part, without a word.
    const FailureWatch noteRead{ws};
    const Oid branch =
        query(ws, ws.nhHv, {"select OID from FILIALCAD where FILIAL = ?", header.trimmed("filial")}).integer("OID");
    const Note note{.kind = kind, .header = header, .branch = branch, .origin = allocationOrigin(ws, header)};
    const std::array<SourceValue, 6> values = noteValues(ws, kind, header);
    AllocationOutcome outcome;
    // Checked before anything is written, so a note that could not be read leaves no movement
    // behind, and unread tells this from a failure further on.
    if (noteRead.sawFailure()) {
        outcome.unread = true;
        ++outcome.failures;
        return outcome;
    }

    AllocationTree tree;
    for (const SourceValue& value : values) {
        // A value of zero is not looked up and does not count among the valued sources.
        if (value.value.isZero())
            continue;
        ++outcome.valuedSources;
        // Rules read in part would allocate the value by the company's, or not at all.
        const FailureWatch rulesRead{ws};
        const Place place{.type = tipoper.integer("oid"), .branch = branch, .source = value.source};
        Cursor rows = readTemplates(ws, place);
        // Settled before rows is replaced, since it also decides below whether the tree is filled
        // from templates and whether the form must open.
        const bool isObligatory = rows.isEmpty();
        if (isObligatory)
            rows = readObligatory(ws, place);
        else
            replaceBranchPlaceholders(ws, rows, place);
        // Covers the templates, the obligatory rows and the placeholders alike. Only this source
        // is given up; the loop goes on with the next value.
        if (rulesRead.sawFailure()) {
            ++outcome.failures;
            outcome.unallocated << sourceName(value.source);
            continue;
        }

        // A set, so that a chart named by several rows is allocated once, in ascending order of
        // OID.
        std::set<Oid> charts;
        for (const Row& row : rows)
            charts.insert(row.integer("RPLANODECONTAS"));
        if (!charts.empty())
            ++outcome.ruledSources;
        for (const Oid chart : charts) {
            Cursor chartRows = rows;
            chartRows.setFilter([chart](const Record& row) { return row.integer("RPLANODECONTAS") == chart; });
            // Complete templates are recorded without asking. Obligatory rows always open the
            // form, as they say where to allocate but not how.
            const bool opensForm = isObligatory || leavesSomethingOpen(chartRows);
            // One tree serves every chart and value, so what the last one left in it must go
            // first.
            tree.reset(TreeLayout::Entry);
            if (!isObligatory) {
                SepararRateioGerencial(tree, chartRows);
                // The amounts are worked out from level 1 for the value at hand, since the
                // templates hold only percentages.
                RecalcularValoresRateio(tree, 1, value.value);
            }
            tree.Plano1.goTop();
            tree.Plano2.goTop();
            tree.Plano3.goTop();
            const AllocationRequest request{
                .chart = chart, .value = value.value, .source = value.source, .document = header.trimmed("numnota")};
            // Leaving the form in any way but Confirmed skips this chart alone: no movement is
            // written, and it counts neither as a failure nor as unallocated.
            if (opensForm && form(tree, request) != FormExit::Confirmed)
                continue;
            // Back to the first row of the chart, whose mapping supplies the history, group and
            // sign of the whole movement.
            chartRows.goTop();
            if (recordMovement(ws, note, tree, chart, value, chartRows.integer("RTPOCONTABILIZA"), outcome)) {
                ++outcome.movements;
            } else {
                ++outcome.failures;
                // The charts of one source can fail separately. Two failures on IPI add 2 to the
                // count but name IPI once.
                if (!outcome.unallocated.contains(sourceName(value.source)))
                    outcome.unallocated << sourceName(value.source);
            }
        }
    }
    return outcome;
}

} // namespace korvel
