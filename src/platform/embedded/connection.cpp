/*
 * Offers an embedded Session as a Connection. Statements, preparation, reading ahead and
 * transactions run inside `attempt`, which turns exceptions into SqlError records, so that callers
 * get failures as results. The inspection functions reach the session through sessionOf instead,
 * and what they throw is not converted.
 */
#include "platform/embedded/embedded.h"
#include "platform/embedded/session.h"

namespace korvel::embedded {
namespace {

const char* sqlStateOf(ServerError::Number number)
{
    switch (number) {
    case ServerError::DuplicateKey:
    case ServerError::NullRefused: return "23000";
    case ServerError::TextTooLong: return "22001";
    case ServerError::Overflow: return "22003";
    case ServerError::BadDate: return "22007";
    case ServerError::DivisionByZero: return "22012";
    case ServerError::BadNumber: return "22018";
    case ServerError::UnknownObject: return "42S02";
    case ServerError::UnknownColumn: return "42S22";
    case ServerError::CannotOpen: return "08001";
    case ServerError::LockTimeout: return "HYT00";
    case ServerError::Corrupt:
    case ServerError::Other: return "HY000";
    // Server errors not listed above share this state; failures that are not server errors arrive
    // as Other and get HY000.
    default: return "42000";
    }
}

SqlError recordOf(const ServerError& error)
{
    return {ErrorCode::ServerFailure, error.message, error.message, sqlStateOf(error.number), error.number};
}

// Nothing returned means success. A ServerError keeps its number, and another standard exception
// becomes Other. Exceptions of other types pass through.
std::optional<SqlError> attempt(auto work)
{
    try {
        work();
        return {};
    } catch (const ServerError& error) {
        return recordOf(error);
    } catch (const std::exception& error) {
        // Such as a stored value that is not of its column's type, because another program wrote it.
        return recordOf({ServerError::Other, QString{"The statement could not be run: "} + error.what()});
    }
}

class EmbeddedConnection final : public Connection {
public:
    explicit EmbeddedConnection(const EmbeddedOptions& options) : database_{options.home}, session_{options} {}

    QString database() const override { return database_; }

    SqlResult execute(const Statement& statement) override
    {
        SqlResult result;
        // The work fills `result` before the outcome is stored in its `error`, so the inner
        // assignment cannot wipe the failure. When `execute` throws, `result` stays empty but for
        // the error.
        result.error = attempt([&] { result = session_.execute(statement); });
        return result;
    }

    std::optional<SqlError> prepare(const Statement& statement) override
    {
        return attempt([&] { session_.prepare(statement); });
    }

    void readAhead() override
    {
        // A statement that needs what could not be read reports the failure itself.
        attempt([&] { session_.readAhead(); });
    }

    std::optional<SqlError> begin() override { return transact(ast::Transaction::Begin); }
    std::optional<SqlError> commit() override { return transact(ast::Transaction::Commit); }
    std::optional<SqlError> rollback() override { return transact(ast::Transaction::Rollback); }

    Session& session() { return session_; }

private:
    std::optional<SqlError> transact(ast::Transaction action)
    {
        return attempt([&] { session_.transact(action); });
    }

    QString database_;
    Session session_;
};

// Throws std::bad_cast for a connection of another kind.
Session& sessionOf(Connection& connection)
{
    return dynamic_cast<EmbeddedConnection&>(connection).session();
}

} // namespace

void observe(Connection& connection, Observer observer)
{
    sessionOf(connection).observe(std::move(observer));
}

Sqlite& sqliteOf(Connection& connection)
{
    return sessionOf(connection).sqlite();
}

QString queryPlan(Connection& connection, const Statement& statement)
{
    QStringList steps;
    // The statement really runs, so a write takes effect. Each SQL text it leads to is explained
    // as it is shown, and the last column of a plan row holds the step's description. The observer
    // refers to local variables and must be removed before returning; one set earlier is not put
    // back.
    observe(connection, [&](const Executed& executed) {
        for (const std::vector<Datum>& row : sqliteOf(connection).rows("explain query plan " + executed.sql))
            steps += std::get<QString>(row.back());
    });
    const SqlResult result = connection.execute(statement);
    observe(connection, {});
    return result.error ? result.error->message : steps.join('\n');
}

} // namespace korvel::embedded

namespace korvel {

Connected connectEmbedded(const EmbeddedOptions& options)
{
    Connected connected;
    const auto connect = [&] { connected.handle = std::make_shared<embedded::EmbeddedConnection>(options); };
    // Success is told by a default SqlError, as `error` is not optional here. The handle is
    // assigned only once the constructor has returned, so a failed opening leaves it untouched.
    connected.error = embedded::attempt(connect).value_or(SqlError{});
    return connected;
}

} // namespace korvel
