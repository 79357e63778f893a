/*
 * Builds the rows of notes the same way for both directions. The flow picks a set of table and
 * column names, the header and line writers collect the columns that such rows share, and
 * insertRow adds the note's identity and lets the caller's values win. The series functions read
 * the stored headers, so a series that was worked out counts as taken once a header bearing it has
 * been inserted.
 */
#include "stock/notes/note_writer.h"

#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

void insertRow(Workstation& ws, const char* table, const NoteIdentity& note, ColumnValues values,
               const ColumnValues& own)
{
    values.insert(
        values.begin(),
        {{"NUMORD", note.numOrd}, {"FILIAL", note.branch}, {"NUMNOTA", note.number.trimmed()}, {"SERIE", note.series}});
    for (const ColumnValue& value : own) {
        // The shared value is removed before the own one is added, so the statement names no
        // column twice. A caller that passes TIPONF "24" for an exit thus replaces the usual "23".
        // The identity columns are already in the list here and can be replaced too.
        std::erase_if(values, [&](const ColumnValue& shared) { return shared.column == value.column; });
        values.push_back(value);
    }
    insert(ws, ws.nhEmpresa, table, values);
}

} // namespace

const NoteTables& noteTables(Flow flow)
{
    static constexpr NoteTables exits{"NFSAIDACAD", "ITNFSAICAD", "COMPLEMENTONFSAIDA", "DTEMIS", "CODCLIE",
                                      "23",         "01"};
    static constexpr NoteTables entries{"NFENTRACAD", "ITNFENTCAD", "COMPLEMENTONFENTRA", "DTCHEG", "CODFOR",
                                        "13",         "03"};
    return flow == Flow::Exit ? exits : entries;
}

void writeNoteHeader(Workstation& ws, const NoteIdentity& note, Oid party, const ColumnValues& own)
{
    const NoteTables& tables = noteTables(note.flow);
    ColumnValues shared{{"DTEMIS", note.date},
                        {tables.party, party},
                        {"TPO", note.type.tpo},
                        {"CFO", note.type.cfo},
                        {"EST", note.type.rule.stockFlag()},
                        {"ESPDOC", "NF"},
                        {"TIPONF", tables.kind},
                        {"MODELONF", tables.model},
                        {"ATUALIZ", 1},
                        {"INTEGRADO", 1}};
    // An entry bears the date twice, and DTCHEG is also the date column of its lines. An exit has
    // DTEMIS in both places.
    if (note.flow == Flow::Entry)
        shared.push_back({"DTCHEG", note.date});
    insertRow(ws, tables.header, note, std::move(shared), own);
}

void writeNoteLine(Workstation& ws, const NoteIdentity& note, const ColumnValues& own)
{
    const NoteTables& tables = noteTables(note.flow);
    insertRow(ws, tables.lines, note, {{tables.lineDate, note.date}, {"ATUAITEM", note.type.rule.itemFlag()}}, own);
}

void linkNote(Workstation& ws, const NoteIdentity& note, std::int64_t madeFor)
{
    insert(ws, ws.nhEmpresa, noteTables(note.flow).links, {{"NUMORD", note.numOrd}, {"NUMORDNFVENDA", madeFor}});
}

LatestInSeries latestInSeries(Workstation& ws, Flow flow, const QString& number, const QString& prefix,
                              const QString& branch)
{
    Statement search{
        QString{"select NUMORD, SERIE from %1 where NUMNOTA = ? and SERIE like ?"}.arg(noteTables(flow).header),
        number.trimmed(), prefix + '%'};
    if (!branch.isEmpty())
        search += {" and FILIAL = ?", branch};

    LatestInSeries latest;
    // Counts are compared as numbers, so "OM10" comes after "OM9", which sorting the text would
    // reverse. Among equal counts the first one read stays, and with no count above 0 both fields
    // remain 0.
    for (const Row& note : query(ws, ws.nhEmpresa, search))
        if (const std::int64_t count = leadingInteger(note.text("SERIE").mid(prefix.size())); count > latest.count)
            latest = {count, note.integer("NUMORD")};
    return latest;
}

QString nextSeries(Workstation& ws, Flow flow, const QString& number, const QString& prefix, int digits,
                   const QString& branch)
{
    // Without an earlier note the count is 0 and the series starts at 1: prefix "Y" with two
    // digits gives "Y01". The padding cuts nothing off, so "Y99" is followed by "Y100".
    return prefix +
           QString::number(latestInSeries(ws, flow, number, prefix, branch).count + 1).rightJustified(digits, '0');
}

} // namespace korvel
