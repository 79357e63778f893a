#include "datalayer/sql/road.h"

#include "datalayer/messages.h"
#include "datalayer/services/occurrence_log.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {

namespace {

struct Road {
    int duplicatesExpected = 0; ///< by that many scopes
    int failedStatements = 0;
    QStringList headings; ///< of the work in hand, innermost last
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
    SqlResult refused;
    refused.error = handle ? resumeTransaction(ws, *handle) : notConnected();
    return refused.error ? refused : handle->execute(statement);
}

SqlResult run(Workstation& ws, const Handle& handle, const Statement& statement)
{
    const Statement sent = inServerDialect(ws, statement);
    SqlResult result = send(ws, handle, sent);
    settle(ws, sent, result.error);
    return result;
}

std::vector<SqlResult> runAll(Workstation& ws, const Handle& handle, std::span<const Statement> statements)
{
    std::vector<Statement> sent;
    for (const Statement& statement : statements)
        sent.push_back(inServerDialect(ws, statement));

    // After a failure the rest go on as they would one by one, in a batch of their own.
    std::vector<SqlResult> results;
    while (results.size() < sent.size()) {
        const std::span rest = std::span{sent}.subspan(results.size());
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
            settle(ws, sent[results.size()], result.error);
            results.push_back(std::move(result));
        }
    }
    return results;
}

bool prepare(Workstation& ws, const Handle& handle, const Statement& statement)
{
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

} // namespace korvel
