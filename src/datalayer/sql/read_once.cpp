/*
 * Keeps the rows of reads on the workstation while at least one `ReadOnce` lives, so that a
 * repeated statement is answered without going to the server. A lookup compares text, connection
 * and bound values; on a miss `sharedQueryOnce` runs `query` and stores what it found. Nothing
 * here notices a change in the database, so whoever makes one must forget or revise the rows it
 * touches.
 */
#include "datalayer/sql/road.h"
#include "datalayer/sql/sql.h"

namespace korvel {

namespace {

struct KeptRead {
    Handle handle;
    std::vector<Value> values;
    std::shared_ptr<const Cursor> rows;
};

// The key is the text as the caller wrote it, before it is rewritten for the server. Entries with
// the same text can differ in connection or values.
struct KeptReads {
    int scopes = 0;
    std::unordered_multimap<QString, KeptRead> byText;
};

/// Null when nothing is kept of the statement.
std::shared_ptr<const Cursor> keptRows(Workstation& ws, const Handle& handle, const Statement& statement)
{
    auto& kept = ws.component<KeptReads>();
    for (auto [entry, end] = kept.byText.equal_range(statement.text()); entry != end; ++entry)
        if (entry->second.handle == handle && entry->second.values == statement.values())
            return entry->second.rows;
    return nullptr;
}

void keep(Workstation& ws, const Statement& statement, KeptRead read)
{
    auto& kept = ws.component<KeptReads>();
    // A failed read is not stored, so the next call asks the server again.
    if (kept.scopes > 0 && !read.rows->failed())
        kept.byText.emplace(statement.text(), std::move(read));
}

} // namespace

ReadOnce::ReadOnce(Workstation& ws) : ws_{ws}
{
    ++ws_.component<KeptReads>().scopes;
}

ReadOnce::~ReadOnce()
{
    // Scopes nest: when the inner of two ends, the count falls to 1 and the rows stay for the
    // outer one.
    if (--ws_.component<KeptReads>().scopes == 0)
        forgetAllReads(ws_);
}

bool isKeepingReads(Workstation& ws)
{
    return ws.component<KeptReads>().scopes > 0;
}

std::optional<Cursor> keptRead(Workstation& ws, const Handle& handle, const Statement& statement)
{
    if (const std::shared_ptr<const Cursor> rows = keptRows(ws, handle, statement))
        return *rows;
    return std::nullopt;
}

void keepRead(Workstation& ws, const Handle& handle, const Statement& statement, const Cursor& rows)
{
    keep(ws, statement, {handle, statement.values(), std::make_shared<const Cursor>(rows)});
}

Cursor queryOnce(Workstation& ws, const Handle& handle, const Statement& statement)
{
    return *sharedQueryOnce(ws, handle, statement);
}

std::shared_ptr<const Cursor> sharedQueryOnce(Workstation& ws, const Handle& handle, const Statement& statement)
{
    if (std::shared_ptr<const Cursor> rows = keptRows(ws, handle, statement))
        return rows;
    auto rows = std::make_shared<const Cursor>(query(ws, handle, statement));
    keep(ws, statement, {handle, statement.values(), rows});
    return rows;
}

void forgetReads(Workstation& ws, const Value& bound)
{
    // The value counts in whatever position it was bound, under any text and on any connection.
    std::erase_if(ws.component<KeptReads>().byText,
                  [&](const auto& entry) { return std::ranges::count(entry.second.values, bound) > 0; });
}

void forgetRead(Workstation& ws, const Statement& statement)
{
    // The connection is not compared, so the statement is forgotten on all of them.
    std::erase_if(ws.component<KeptReads>().byText, [&](const auto& entry) {
        return entry.first == statement.text() && entry.second.values == statement.values();
    });
}

void forgetReadsOf(Workstation& ws, const QString& text)
{
    ws.component<KeptReads>().byText.erase(text);
}

void reviseReadsOf(Workstation& ws, const QString& text, const std::function<void(Cursor&)>& revise)
{
    for (auto [entry, end] = ws.component<KeptReads>().byText.equal_range(text); entry != end; ++entry) {
        // A copy is revised and then replaces the old rows, so a pointer that `sharedQueryOnce`
        // gave out earlier still sees the old ones. `revise` must not cause new reads to be kept:
        // an insertion can rehash the map and invalidate `entry`.
        Cursor rows = *entry->second.rows;
        revise(rows);
        rows.goTop();
        entry->second.rows = std::make_shared<const Cursor>(std::move(rows));
    }
}

void forgetAllReads(Workstation& ws)
{
    ws.component<KeptReads>().byText.clear();
}

} // namespace korvel
