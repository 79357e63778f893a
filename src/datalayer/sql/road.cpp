#include "datalayer/sql/road.h"

#include "datalayer/messages.h"
#include "datalayer/services/occurrence_log.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

#include <QScopedValueRollback>

namespace korvel {

namespace {

struct Road {
    /// A write that waits for the next exchange of its connection, with what its failure is reported by.
    struct Held {
        Statement sent;
        int duplicatesExpected;
        QStringList headings;
    };

    int duplicatesExpected = 0; ///< by that many scopes
    int failedStatements = 0;
    QStringList headings; ///< of the work in hand, innermost last

    int holdingScopes = 0;
    /// Of one connection only, since an exchange of any other sends them first.
    Handle heldOn;
    std::vector<Held> held;
};

/// What is held, taken to be sent, with the count of its failures for the watches begun while it waited.
struct Sending {
    Handle handle;
    std::vector<Road::Held> held;
    std::shared_ptr<int> failures;

    explicit Sending(Workstation& ws)
        : handle{std::exchange(ws.component<Road>().heldOn, nullptr)},
          held{std::exchange(ws.component<Road>().held, {})}, failures{std::exchange(ws.failuresOfHeldWrites, nullptr)}
    {
    }
};

SqlError notConnected()
{
    SqlError error;
    error.message = "Não há conexão com o banco de dados.";
    return error;
}

QString lineOf(const QString& text)
{
    return text.isEmpty() ? QString{} : text + '\r';
}

/// Whether the statement went through. A failure is reported, unless it is a duplicate key that the caller expects.
bool settle(Workstation& ws, const Statement& sent, const std::optional<SqlError>& error)
{
    const bool isExpected =
        error && error->nativeNumber == SqlError::duplicateKey && ws.component<Road>().duplicatesExpected > 0;
    if (error && !isExpected)
        reportFailure(ws, sent.text(), *error);
    ws.server.violouchave = isExpected;
    return !error;
}

/// As `settle`, in the circumstances in which the write was held.
void settleHeld(Workstation& ws, const Sending& sending, std::size_t position, const std::optional<SqlError>& error)
{
    Road& road = ws.component<Road>();
    const Road::Held& held = sending.held[position];
    const QScopedValueRollback duplicates{road.duplicatesExpected, held.duplicatesExpected};
    const QScopedValueRollback headings{road.headings, held.headings};
    const int before = ws.failures;
    settle(ws, held.sent, error);
    *sending.failures += ws.failures - before;
}

/// Sends the statements as they stand, in one exchange where the server takes a batch; after a failure the rest go on
/// as they would one by one, in a batch of their own. Each result is settled as it comes, before the next part goes.
std::vector<SqlResult> sendInBatches(Workstation& ws, const Handle& handle, std::span<const Statement> sent,
                                     const std::function<void(std::size_t, const SqlResult&)>& settled)
{
    std::vector<SqlResult> results;
    while (results.size() < sent.size()) {
        const std::span rest = sent.subspan(results.size());
        if (isPassedOver(rest.front(), results)) {
            results.emplace_back();
            continue;
        }
        std::vector<SqlResult> part;
        if (std::optional<SqlError> refused = handle ? resumeTransaction(ws, *handle) : notConnected())
            part.push_back({.error = std::move(refused)});
        else
            part = handle->executeBatch(rest);
        if (part.empty())
            part.push_back({.error = notConnected()});
        for (SqlResult& result : part) {
            settled(results.size(), result);
            results.push_back(std::move(result));
        }
    }
    return results;
}

/// What is held goes first on its connection; so a write held on another is sent before this connection's exchange.
/// Statements reported only when `reports`.
std::vector<SqlResult> exchange(Workstation& ws, const Handle& handle, std::span<const Statement> sent, bool reports)
{
    Road& road = ws.component<Road>();
    if (sent.empty())
        return {};
    // The first statement of a batch always runs, whatever was held before it.
    if (road.heldOn != handle || sent.front().runsOnlyAfterAChange())
        sendHeldWrites(ws);
    const Sending sending{ws};

    std::vector<Statement> statements;
    for (const Road::Held& write : sending.held)
        statements.push_back(write.sent);
    statements.insert(statements.end(), sent.begin(), sent.end());
    std::vector<SqlResult> results =
        sendInBatches(ws, handle, statements, [&](std::size_t position, const SqlResult& result) {
            if (position < sending.held.size())
                settleHeld(ws, sending, position, result.error);
            else if (reports)
                settle(ws, statements[position], result.error);
        });
    results.erase(results.begin(), results.begin() + std::ssize(sending.held));
    return results;
}

} // namespace

Statement inServerDialect(const Workstation& ws, const Statement& statement)
{
    if (!ws.server.isOracle())
        return statement;
    // Oracle keeps no empty text: bound, it is NULL, which nothing equals. The system writes an empty text as one
    // blank, so that is what it looks for too.
    const auto withoutEmptyText = [](const Value& value) {
        return value.type() == Value::Type::Text && value.text().isEmpty() ? Value{" "} : value;
    };
    return statement.withText(traduzsql(statement.text(), ws.server.sServidor)).withValues(withoutEmptyText);
}

SqlResult send(Workstation& ws, const Handle& handle, const Statement& statement)
{
    if (!ws.component<Road>().held.empty())
        return std::move(exchange(ws, handle, {&statement, 1}, false).front());
    SqlResult refused;
    refused.error = handle ? resumeTransaction(ws, *handle) : notConnected();
    return refused.error ? refused : handle->execute(statement);
}

SqlResult run(Workstation& ws, const Handle& handle, const Statement& statement)
{
    const Statement sent = inServerDialect(ws, statement);
    if (!ws.component<Road>().held.empty())
        return std::move(exchange(ws, handle, {&sent, 1}, true).front());
    SqlResult result = send(ws, handle, sent);
    settle(ws, sent, result.error);
    return result;
}

std::vector<SqlResult> runAll(Workstation& ws, const Handle& handle, std::span<const Statement> statements)
{
    std::vector<Statement> sent;
    for (const Statement& statement : statements)
        sent.push_back(inServerDialect(ws, statement));
    return exchange(ws, handle, sent, true);
}

void executeWithNextExchange(Workstation& ws, const Handle& handle, std::span<const Statement> statements)
{
    Road& road = ws.component<Road>();
    if (road.holdingScopes == 0 || !handle || !handle->takesBatches() || statements.empty()) {
        runAll(ws, handle, statements);
        return;
    }
    if (road.heldOn != handle || statements.front().runsOnlyAfterAChange())
        sendHeldWrites(ws);
    if (road.held.empty())
        ws.failuresOfHeldWrites = std::make_shared<int>(0);
    road.heldOn = handle;
    for (const Statement& statement : statements)
        road.held.push_back({inServerDialect(ws, statement), road.duplicatesExpected, road.headings});
}

void sendHeldWrites(Workstation& ws)
{
    const Sending sending{ws};
    std::vector<Statement> statements;
    for (const Road::Held& write : sending.held)
        statements.push_back(write.sent);
    sendInBatches(ws, sending.handle, statements, [&](std::size_t position, const SqlResult& result) {
        settleHeld(ws, sending, position, result.error);
    });
}

bool prepare(Workstation& ws, const Handle& handle, const Statement& statement)
{
    sendHeldWrites(ws);
    const Statement sent = inServerDialect(ws, statement);
    return settle(ws, sent, handle ? handle->prepare(sent) : notConnected());
}

Cursor rowsOf(const Workstation& ws, const Statement& statement, SqlResult result)
{
    if (result.error)
        return {};
    if (!result.rows)
        return Cursor{Columns{}};

    Cursor rows = std::move(*result.rows);
    rows.clearNulls();
    if (ws.server.isOracle() && statement.text().contains("SUM(", Qt::CaseInsensitive))
        AtualizaCurSum(rows);
    return rows;
}

QString describe(const SqlError& error)
{
    const QString number = error.nativeNumber == 0 ? QString{} : numberText(error.nativeNumber);
    return lineOf(number) + lineOf(error.message) + lineOf(error.driverMessage) + error.sqlState;
}

void reportFailure(Workstation& ws, const QString& sentText, const SqlError& error)
{
    ++ws.failures;
    ++ws.component<Road>().failedStatements;
    const LocksReleased released{ws};

    QString message = describe(error);
    if (message.isEmpty())
        return;
    if (error.number == ErrorCode::ServerFailure)
        message = sentText + '\r' + lineOf(error.message) + lineOf(error.sqlState);
    if (const QStringList& headings = ws.component<Road>().headings; !headings.isEmpty())
        message = headings.back() + "\r\r" + message;
    aviso(ws, message);
    LOGERRO(ws, message);
}

int failedStatements(Workstation& ws)
{
    return ws.component<Road>().failedStatements;
}

ExpectDuplicateKey::ExpectDuplicateKey(Workstation& ws) : ws_{ws}
{
    ++ws_.component<Road>().duplicatesExpected;
}

FailureHeading::FailureHeading(Workstation& ws, QString heading) : ws_{ws}
{
    ws_.component<Road>().headings.push_back(std::move(heading));
}

FailureHeading::~FailureHeading()
{
    ws_.component<Road>().headings.pop_back();
}

ExpectDuplicateKey::~ExpectDuplicateKey()
{
    --ws_.component<Road>().duplicatesExpected;
}

WritesWithNextExchange::WritesWithNextExchange(Workstation& ws) : ws_{ws}
{
    ++ws_.component<Road>().holdingScopes;
}

WritesWithNextExchange::~WritesWithNextExchange()
{
    --ws_.component<Road>().holdingScopes;
    sendHeldWrites(ws_);
}

} // namespace korvel
