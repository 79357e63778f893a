/*
 * Opens what stands for a historical name and leaves it as a cursor in ws.areas under an alias.
 * abrearq tries the special names first, then a view already open, then the kinds of server table,
 * and this order decides when a name fits several. The cursors it reads go through place; a view
 * already open is queried again where it stands. legacyTable calls abrearq only when the alias has
 * no usable cursor. The workstation's Opener component holds the name being opened, which PArq
 * gives out.
 */
#include "datalayer/sql/legacy_tables.h"

#include "datalayer/connection_container.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/road.h"
#include "datalayer/sql/sql.h"
#include "platform/cursor/local_table.h"
#include "platform/sql/updatable_view.h"
#include "platform/system/profile.h"
#include "platform/value/text.h"

#include <QScopedValueRollback>

namespace korvel {

namespace {

// Kept with the workstation because legacyTable hands out a reference to unavailable, which must
// outlive the call.
struct Opener {
    QString PArq;
    Cursor unavailable;
};

// The table lists were put in lower case when they were loaded, and abrearq passes lower-case
// letters, so the case agrees. A name shorter than seven letters matches any longer entry that
// begins with it.
bool startsAnyEntry(const QStringList& tables, const QString& letters)
{
    return std::ranges::any_of(tables, [&](const QString& entry) { return entry.startsWith(letters); });
}

bool isReportOptionFile(const QString& name)
{
    return std::ranges::any_of(std::array{"relacad", "relarec", "relaest", "relafat", "relalif", "relaven"},
                               [&](const char* letters) { return name.contains(letters); });
}

/// A cursor that was open stays so after a failure, without its rows: somebody may still refer to it.
bool place(Workstation& ws, const QString& alias, Cursor rows, const QString& source)
{
    // Asked first, because the rows are moved away below.
    const bool wasRead = !rows.failed();
    if (wasRead || ws.areas.isOpen(alias))
        ws.areas.open(alias, std::move(rows), source);
    return wasRead;
}

Cursor readBranches(Workstation& ws)
{
    return query(ws, ws.nhHv,
                 {"select * from FILIALCAD where CODEMPRESA = ? and OID in (?) order by FILIAL", ws.company.mEmprAtiv,
                  authorisedBranches(ws)});
}

bool openReportOptions(Workstation& ws, const QString& name, OpenMode mode)
{
    using enum OpenMode;
    // relaven files lie in the working folder itself. The others lie in a folder named after their
    // extension, so relacad.abc is abc/relacad.abc, with the company's folder in front in the two
    // company modes.
    QString file = name;
    if (!name.startsWith("relaven")) {
        const bool isOfCompany = mode == SharedInCompanyFolder || mode == ExclusiveInCompanyFolder;
        file = (isOfCompany ? ws.company.mSubDire.trimmed() : "") + name.section('.', -1) + '/' + name;
    }

    // The run's own earlier opening would count as another user.
    const QString alias = name.section('.', 0, 0);
    // Its edits are saved before it is let go; if that fails it stays as it is and the new opening
    // is given up.
    if (Cursor* earlier = ws.areas.find(alias); earlier && isLocalTable(*earlier)) {
        if (!saveLocalTable(*earlier))
            return false;
        *earlier = {};
    }

    // The former value comes back on every way out, also by an exception, so the name is there
    // only during the opening.
    const QScopedValueRollback opening{ws.component<Opener>().PArq, file};
    const bool isExclusive = mode == Exclusive || mode == ExclusiveInCompanyFolder;
    return place(ws, alias, openLocalTable(ws.path(file), isExclusive ? Sharing::Exclusive : Sharing::Shared), file);
}

Cursor readColumnsOnly(Workstation& ws, const Handle& handle, const QString& table)
{
    if (ws.server.isOracle())
        return query(ws, handle, "select * from " + table + " where 1=2");
    // The mode belongs to the connection, not to one statement: until it is off, later selects
    // there would give columns without rows. Hence the exception below when it cannot be turned
    // off.
    if (!execute(ws, handle, "SET FMTONLY ON"))
        return {};

    // A failure is reported only once the mode is off: timers go on querying while its box is open.
    const Statement select = "select * from " + table + " with (nolock)";
    SqlResult result = send(ws, handle, select);
    if (!execute(ws, handle, "SET FMTONLY OFF"))
        throw RuntimeError{ErrorCode::ServerFailure, "A conexão com o banco de dados deixou de executar comandos."};
    if (result.error)
        reportFailure(ws, select.text(), *result.error);
    return rowsOf(ws, select, std::move(result));
}

Cursor readTemplate(Workstation& ws, const QString& table)
{
    Cursor blank = readColumnsOnly(ws, handleOf(ws, table), table);
    if (!blank.failed())
        blank.append();
    return blank;
}

Cursor readView(Workstation& ws, const QString& table)
{
    // Writes still held back have to reach the server first, or the view would show its rows
    // without them.
    sendHeldWrites(ws);
    const QScopedValueRollback opening{ws.component<Opener>().PArq, table};
    // An entry of CODIGO, FILIAL gives two keys. Skipping empty parts makes an empty entry give no
    // keys instead of one blank name.
    const QString keys = Profile::read(ws.path(containerFileName)).value("view " + table, "Keys").remove(' ');
    SqlResult view = openView(handleOf(ws, table), {table, keys.split(',', Qt::SkipEmptyParts)});
    if (!view.error)
        return std::move(*view.rows);
    reportFailure(ws, "select * from " + table, *view.error);
    return {};
}

bool refreshView(Workstation& ws, const QString& alias)
{
    sendHeldWrites(ws);
    Cursor& view = ws.areas[alias];
    ws.areas.select(alias);
    // The same cursor is filled again, not replaced, so references to it and its view definition
    // last.
    const std::optional<SqlError> error = requery(view);
    if (error)
        reportFailure(ws, "select * from " + viewDefinition(view)->table, *error);
    return !error;
}

} // namespace

bool abrearq(Workstation& ws, const QString& name, OpenMode mode, const QString& alias, OpenAs openAs)
{
    const QString historical = name.trimmed().toLower();
    // TabRote.Cad gives the table tabrotecad and the letters tabrote.
    const QString table = QString{historical}.remove('.');
    const QString letters = table.left(7);
    const QString area = isBlank(alias) ? letters : alias;

    if (historical == "filiais.cad")
        return place(ws, area, readBranches(ws), table);
    if (historical == "tipoper.cad")
        return place(ws, "tipoper", readOperationTypes(ws), table);
    if (isReportOptionFile(historical))
        return openReportOptions(ws, historical, mode);
    // An alias that holds a view stays a view, even when OpenAs::Table is asked for.
    if (const Cursor* open = ws.areas.find(area); open && viewDefinition(*open))
        return refreshView(ws, area);

    // Only when the names differ: a cursor under the alias itself must stay open for place, which
    // replaces it or leaves it without rows.
    if (table.compare(area, Qt::CaseInsensitive) != 0)
        ws.areas.close(table);
    // clafisc is read with its rows even if it is listed. A listed table gets its blank row also
    // when a view is asked for.
    if (startsAnyEntry(ws.server.aTabelasSPT, letters) && letters != "clafisc")
        return place(ws, area, readTemplate(ws, table), table);
    if (openAs == OpenAs::View)
        return place(ws, area, readView(ws, table), table);
    return place(ws, area, query(ws, handleOf(ws, table), "select * from " + table), table);
}

Cursor& legacyTable(Workstation& ws, const QString& name)
{
    const QString alias = name.trimmed().remove('.').left(7);
    // An open cursor is given as it stands, without another read; one whose reading failed is
    // tried again.
    if (Cursor* open = ws.areas.find(alias); open && !open->failed())
        return *open;
    const KeepSelection keep{ws.areas};
    return abrearq(ws, name) ? ws.areas[alias] : ws.component<Opener>().unavailable;
}

QString PArq(Workstation& ws)
{
    return ws.component<Opener>().PArq;
}

ValueList authorisedBranches(const Workstation& ws)
{
    std::vector<Oid> branches;
    // "3, ,12" gives 3 and 12; a blank part adds no branch.
    for (const QString& branch : ws.user.m_sConjuntoFilialAutorizada.split(','))
        if (!isBlank(branch))
            branches.push_back(leadingInteger(branch));
    return ValueList(branches);
}

} // namespace korvel
