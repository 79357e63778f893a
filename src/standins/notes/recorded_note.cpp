#include "standins/notes/recorded_note.h"

#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "noteentry/payment/origin_document.h"
#include "noteentry/purchasing/requisitions.h"
#include "platform/system/call_stack.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

struct Tables {
    const char* header;
    const char* items;
    const char* partner;
};

Tables tablesOf(NoteSide side)
{
    return side == NoteSide::Entry ? Tables{"NFENTRACAD", "ITNFENTCAD", "CODFOR"}
                                   : Tables{"NFSAIDACAD", "ITNFSAICAD", "CODCLIE"};
}

// The mark of a posting in the unique-key registry: "NOTA EM CURSO station|E|123", whose OID is the note's origin
// document.

QString markPrefix(const Workstation& ws)
{
    return "NOTA EM CURSO " + ws.session.sEstacao.trimmed() + "|";
}

QString markOf(const Workstation& ws, NoteSide side, std::int64_t numOrd)
{
    return markPrefix(ws) + (side == NoteSide::Entry ? "E" : "S") + "|" + QString::number(numOrd);
}

/// The note's number rides beside the mark: "NOTA EM CURSO station|E|123|##NE##...|", whose OID is that of the
/// number's row.
QString numberMarkOf(const Workstation& ws, NoteSide side, std::int64_t numOrd, const HeldNumber& number)
{
    return markOf(ws, side, numOrd) + "|" + number.key + "|";
}

bool setMark(Workstation& ws, NoteSide side, std::int64_t numOrd, Oid document, const std::optional<HeldNumber>& number)
{
    if (!insert(ws, ws.nhHv, "CHAVEUNICA", {{"OID", document}, {"DESCRICAO", markOf(ws, side, numOrd)}}).ok)
        return false;
    return !number || insert(ws, ws.nhHv, "CHAVEUNICA",
                             {{"OID", number->entry}, {"DESCRICAO", numberMarkOf(ws, side, numOrd, *number)}})
                          .ok;
}

/// A posting learns its origin document as it writes it, and its mark takes it with the back office's commit.
bool markDocument(Workstation& ws, NoteSide side, std::int64_t numOrd, Oid document)
{
    return update(ws, ws.nhHv, "CHAVEUNICA", {{"OID", document}}, {"DESCRICAO = ?", markOf(ws, side, numOrd)}).ok;
}

void clearMark(Workstation& ws, NoteSide side, std::int64_t numOrd, const std::optional<HeldNumber>& number = {})
{
    const QString mark = markOf(ws, side, numOrd);
    execute(ws, ws.nhHv,
            {"delete from CHAVEUNICA where DESCRICAO in (?, ?)", mark,
             number ? numberMarkOf(ws, side, numOrd, *number) : mark});
}

/// Once all is committed. A mark left behind is only cleared at the next opening of the screen, which finds the note as
/// it was left.
void clearMarkOfWholeWork(Workstation& ws, NoteSide side, std::int64_t numOrd, PostingWork work,
                          const std::optional<HeldNumber>& number)
{
    const FailureHeading heading{ws,
                                 QString{work == PostingWork::Post ? "A nota foi gravada." : "A nota foi estornada."} +
                                     "\rNão foi possível apagar a marca da gravação em curso, que a próxima "
                                     "abertura desta tela apaga."};
    clearMark(ws, side, numOrd, number);
}

QString failureHeading(PostingWork work, const QString& what)
{
    const QString undone = work == PostingWork::Post ? "A nota não foi gravada, e nada dela ficou nos arquivos."
                                                     : "A nota não foi estornada, e continua como estava.";
    return undone + "\rNão foi possível gravar " + what + ".";
}

/// Whether the note is on file, posted: nothing of a note is kept before it is.
bool isPosted(Workstation& ws, NoteSide side, std::int64_t numOrd)
{
    const Cursor found =
        query(ws, ws.nhEmpresa,
              {QString{"select NUMORD from %1 where NUMORD = ? and ATUALIZ = 1"}.arg(tablesOf(side).header), numOrd});
    return !found.failed() && !found.isEmpty();
}

/// Takes back what the back office's database holds of a note that the company's database does not: its origin
/// document and titles, and on an entry its cost components and requisitions. False when something failed.
bool dropObjectsOf(Workstation& ws, NoteSide side, std::int64_t numOrd, Oid document)
{
    const FailureWatch watch{ws};
    const bool isEntry = side == NoteSide::Entry;
    if (isSet(document) && !deleteNoteDocument(ws, document, isEntry))
        return false;
    if (isEntry) {
        execute(ws, ws.nhHv, {"delete from COMPOSICAO where KVNUMORD = ?", numOrd});
        fExcluirRequisicao(ws, numOrd);
    }
    return !watch.sawFailure();
}

} // namespace

bool ranWhole(Workstation& ws, const std::function<void()>& procedure)
{
    const FailureWatch watch{ws};
    procedure();
    return !watch.sawFailure();
}

bool checksPass(Workstation& ws, const std::function<bool()>& checks)
{
    const FailureWatch watch{ws};
    const FailureHeading heading{ws, "A nota não foi gravada, e nada dela ficou nos arquivos.\rNão foi possível "
                                     "conferir a nota antes de gravá-la."};
    return checks() && !watch.sawFailure();
}

bool runPosting(Workstation& ws, NoteSide side, std::int64_t numOrd, PostingWork work,
                const std::vector<PostingStep>& steps, const std::function<Oid()>& document,
                const std::optional<HeldNumber>& number)
{
    const Frame frame{ws, work == PostingWork::Post ? "runPosting" : "runTakeBack"};
    const FailureWatch watch{ws};
    const bool posts = work == PostingWork::Post;
    // The note is marked before anything is written, so that a program that dies on the way leaves the mark, and the
    // next opening of the screen tells the user how the note was left.
    {
        const FailureHeading heading{ws, failureHeading(work, posts ? "o início da gravação" : "o início do estorno")};
        // A mark that a whole posting could not remove stands in the way.
        clearMark(ws, side, numOrd, number);
        if (watch.sawFailure() || !setMark(ws, side, numOrd, document ? document() : oid::none, number))
            return false;
    }
    bool refused = false;
    {
        // Each begins by taking its database, in the order of every other writer: the back office's procedures hold
        // the company's while they draw numbers and identifiers from the others. A posting that held the back
        // office's while it waited for the company's would wait for one of those, which waits for it.
        Transaction company{ws, ws.nhEmpresa};
        Transaction general{ws, ws.nh};
        Transaction objects{ws, ws.nhHv};
        for (const PostingStep& step : steps) {
            const FailureHeading heading{ws, failureHeading(work, step.what)};
            if (!step.run() || watch.sawFailure()) {
                refused = !watch.sawFailure();
                break;
            }
        }
        if (!refused && !watch.sawFailure()) {
            const FailureHeading heading{ws, failureHeading(work, "o fim da gravação")};
            // A posting commits the back office's side first, whose identifiers other desks must not be given
            // again; taking back commits the company's side first. Either way a program that dies in between leaves
            // the objects of a note that is not on file, and the mark that names them.
            if (posts && markDocument(ws, side, numOrd, document ? document() : oid::none) && objects.commit()) {
                const bool whole = company.commit() && general.commit();
                if (!whole)
                    finishInterruptedPostings(ws, side);
                else
                    clearMarkOfWholeWork(ws, side, numOrd, work, number);
                return whole;
            }
            if (!posts && company.commit()) {
                // The note is gone from the company's books, so what the back office keeps of it goes too.
                general.commit();
                if (objects.commit())
                    clearMarkOfWholeWork(ws, side, numOrd, work, number);
                else
                    finishInterruptedPostings(ws, side);
                return true;
            }
        }
    }
    clearMark(ws, side, numOrd, number);
    if (refused)
        aviso(ws, posts ? "A nota não foi gravada." : "A nota não foi estornada.");
    return false;
}

void finishInterruptedPostings(Workstation& ws, NoteSide side)
{
    const Frame frame{ws, "finishInterruptedPostings"};
    const QString kind = side == NoteSide::Entry ? "E" : "S";
    const Cursor marks =
        query(ws, ws.nhHv, {"select OID, DESCRICAO from CHAVEUNICA where DESCRICAO like ?", markPrefix(ws) + "%"});
    for (const Row& mark : marks) {
        // The station's name may hold what LIKE takes for a wildcard.
        if (!mark.trimmed("DESCRICAO").startsWith(markPrefix(ws)))
            continue;
        const QStringList parts = mark.trimmed("DESCRICAO").mid(markPrefix(ws).size()).split('|');
        const bool isNumber = parts.size() == 4 && parts.back().isEmpty();
        if ((parts.size() != 2 && !isNumber) || parts.front() != kind)
            continue;
        const std::int64_t numOrd = leadingInteger(parts.at(1));
        const FailureWatch watch{ws};
        const bool posted = isPosted(ws, side, numOrd);
        if (watch.sawFailure())
            return;
        if (isNumber) {
            // The number goes with a note that is not on file, unless another note has registered it since.
            if (!posted)
                execute(ws, ws.nhHv,
                        {"delete from CHAVEUNICA where DESCRICAO = ? and OID = ?", parts.at(2), mark["OID"]});
            execute(ws, ws.nhHv, {"delete from CHAVEUNICA where DESCRICAO = ?", mark["DESCRICAO"]});
            if (watch.sawFailure())
                return;
            continue;
        }
        if (posted) {
            aviso(ws, "A gravação ou o estorno da nota de ordem " + QString::number(numOrd) +
                          " foi interrompido antes do fim.\rA nota está gravada, com tudo o que ela movimenta.");
        } else {
            const FailureHeading heading{ws, "A nota de ordem " + QString::number(numOrd) +
                                                 " ficou incompleta, e não foi possível desfazê-la."};
            if (!dropObjectsOf(ws, side, numOrd, mark.integer("OID")))
                return;
            aviso(ws, "A gravação ou o estorno da nota de ordem " + QString::number(numOrd) +
                          " foi interrompido antes do fim.\rO que restava dela foi desfeito: a nota não está gravada.");
        }
        clearMark(ws, side, numOrd);
    }
}

bool writeNoteToPost(Workstation& ws, const NoteScreen& note, const Cursor& items, NoteSide side,
                     const PostedHeader& header)
{
    const FailureWatch watch{ws};
    recordNote(ws, note, items, side);
    if (watch.sawFailure())
        return false;
    ColumnValues posted = header.figures;
    if (isSet(header.document))
        posted.push_back({"OIDDOCDEORIGEM", header.document});
    if (!posted.empty())
        update(ws, ws.nhEmpresa, tablesOf(side).header, posted, {"NUMORD = ?", note.mnumord});
    if (!header.itemFigures.empty())
        update(ws, ws.nhEmpresa, tablesOf(side).items, header.itemFigures, {"NUMORD = ?", note.mnumord});
    return !watch.sawFailure();
}

void recordNote(Workstation& ws, const NoteScreen& note, const Cursor& items, NoteSide side)
{
    const Tables tables = tablesOf(side);
    ColumnValues header{
        {"NUMORD", note.mnumord},    {"FILIAL", note.mfilial},
        {"NUMNOTA", note.mnumnota},  {"SERIE", note.mserie},
        {"TPO", note.mtpo},          {tables.partner, side == NoteSide::Entry ? note.mcodfor : note.mcodclie},
        {"DTEMIS", note.mdtemis},    {"EST", note.mest},
        {"NUMPED", note.mnumped},    {"VALCONTAB", note.mvalcontab},
        {"DESCONTO", note.mdesconto}};
    if (side == NoteSide::Entry)
        header.push_back({"DTCHEG", note.mdtcheg});
    insert(ws, ws.nhEmpresa, tables.header, header);

    const Cursor recorded = emptyCursorOf(ws, ws.nhEmpresa, tables.items);
    for (const Row& item : items) {
        ColumnValues values = item.values();
        // Only the table's own columns: the screen's grid may show more. An item keeps the number that the note had
        // when it was added, and the note's number may have been typed since.
        std::erase_if(values, [&](const ColumnValue& value) {
            return !recorded.has(value.column) || value.column.compare("NUMORD", Qt::CaseInsensitive) == 0;
        });
        values.push_back({"NUMORD", note.mnumord});
        insert(ws, ws.nhEmpresa, tables.items, values);
    }
}

bool postNote(Workstation& ws, std::int64_t numOrd, NoteSide side)
{
    return update(ws, ws.nhEmpresa, tablesOf(side).header, {{"ATUALIZ", 1}}, {"NUMORD = ?", numOrd}).ok;
}

void eraseNote(Workstation& ws, std::int64_t numOrd, NoteSide side)
{
    const Tables tables = tablesOf(side);
    if (side == NoteSide::Entry)
        execute(ws, ws.nhHv, {"delete from COMPOSICAO where KVNUMORD = ?", numOrd});
    execute(ws, ws.nhEmpresa, {QString{"delete from %1 where NUMORD = ?"}.arg(tables.items), numOrd});
    execute(ws, ws.nhEmpresa, {QString{"delete from %1 where NUMORD = ?"}.arg(tables.header), numOrd});
}

} // namespace korvel
