#pragma once

#include "platform/cursor/cursor.h"
#include "platform/sql/statement.h"
#include "platform/system/runtime_error.h"

#include <optional>
#include <span>

namespace korvel {

/// What is known of a failed statement, commit or login. Any field may be empty.
struct SqlError {
    static constexpr int duplicateKey = 2627;

    ErrorCode number = ErrorCode::ServerFailure;
    QString message;
    QString driverMessage;
    QString sqlState;
    /// The server's own number.
    int nativeNumber = 0;
};

struct SqlResult {
    std::optional<SqlError> error;
    /// The last result set, on its first row and with its NULLs. Columns have their declared types and widths:
    /// char and varchar up to 254 are padded Text and longer ones Memo, bit is Logical, datetime is DateTime.
    /// Unnamed columns are "EXP", "EXP1"..., and a repeated name gets a number likewise.
    std::optional<Cursor> rows;
    std::int64_t rowsChanged = 0;
    /// The values of the statement's output parameters, in order.
    std::vector<Value> outputs;
};

/// Whether a statement of a batch is passed over, after the results of those before it in the batch.
inline bool isPassedOver(const Statement& statement, std::span<const SqlResult> before)
{
    return statement.runsOnlyAfterAChange() && !before.empty() && before.back().rowsChanged == 0;
}

/// What a connection asks of its server and waits for: each is a round trip on the network between them. The rows of
/// a result come with its execution, however many there are, and cost no exchange of their own.
enum class Exchange {
    Execute, ///< a statement or a batch of them, with its results
    Prepare, ///< a statement checked without being run
    Begin,   ///< the start of a transaction, by a statement or by switching the connection's own commits off
    Commit,
    Rollback,
    AutoCommit, ///< the switch back to a commit of each statement by itself
};

/// Told of each exchange of a connection as it happens: what counts round trips, or makes them slower to show what
/// they cost.
class ExchangeWatch {
public:
    virtual ~ExchangeWatch() = default;
    virtual void exchanged(Exchange exchange) = 0;
};

/// A connection to one database. Each statement commits by itself, except between `begin` and `commit`.
/// Nothing throws or shows a message: failures come back as error records.
class Connection {
public:
    virtual ~Connection() = default;

    /// The name of the database where the connection is at home, for logs; never a secret.
    virtual QString database() const = 0;
    virtual SqlResult execute(const Statement& statement) = 0;
    /// Runs the statements in order and stops at the first that fails: a result for each up to it, the last with the
    /// error when one failed, so that the error names its statement. A server that takes a batch of statements
    /// gets them in one exchange; what a failure leaves is the same as when each is sent by itself.
    virtual std::vector<SqlResult> executeBatch(std::span<const Statement> statements)
    {
        std::vector<SqlResult> results;
        for (const Statement& statement : statements) {
            if (isPassedOver(statement, results)) {
                results.emplace_back();
                continue;
            }
            results.push_back(execute(statement));
            if (results.back().error)
                break;
        }
        return results;
    }
    /// Whether `executeBatch` sends reads and writes together in one exchange, so that a write may wait to go with the
    /// next read.
    virtual bool takesBatches() const { return false; }
    /// Checks a statement and keeps it ready, without running it.
    virtual std::optional<SqlError> prepare(const Statement& statement) = 0;
    /// Learns at once what statements will need to know of the database, for a connection opened before it is used.
    virtual void readAhead() {}
    /// From now on texts are bound as fixed-length character data. Oracle compares a CHAR column blank-padded only
    /// with such a value or a literal, and with varying character data as it stands: `TPO = ?` would not find '201'
    /// in a CHAR(30). A server that compares both alike need not care.
    virtual void bindTextsAsFixed() {}
    /// From now on tells the watch of each exchange with the server. A connection that has no server tells it nothing.
    virtual void watchExchanges(std::shared_ptr<ExchangeWatch> watch) { (void)watch; }

    /// A server that can be told to begin with the transaction's first statement is told so then, and a
    /// transaction that sends no statement costs it nothing.
    virtual std::optional<SqlError> begin() = 0;
    virtual std::optional<SqlError> commit() = 0;
    virtual std::optional<SqlError> rollback() = 0;
};

/// Several handles may share one connection. A null handle is not connected.
using Handle = std::shared_ptr<Connection>;

/// A handle, or why there is none.
struct Connected {
    Handle handle;
    SqlError error;
};

} // namespace korvel
