#include "platform/sql/odbc/odbc.h"

#include "platform/sql/odbc/odbc_values.h"

#include <QRegularExpression>

#include <algorithm>

namespace korvel {
namespace {

using odbc::OwnedHandle;
using odbc::wide;

constexpr std::uintptr_t loginSeconds = 15;
/// The column of the one row by which a batch tells which of its statements failed.
constexpr const char* failedStatementColumn = "KORVEL_FAILED_STATEMENT";
/// The column of the one row that tells how many rows a write of a batch changed.
constexpr const char* changedColumn = "KORVEL_CHANGED";
/// SQL Server takes at most 2,100 parameters in one request.
constexpr std::size_t mostParameters = 2000;

SQLPOINTER attribute(std::uintptr_t value)
{
    return reinterpret_cast<SQLPOINTER>(value);
}

class Environment : public OwnedHandle {
public:
    Environment() : OwnedHandle{SQL_HANDLE_ENV, nullptr}
    {
        check(SQLSetEnvAttr(*this, SQL_ATTR_ODBC_VERSION, attribute(SQL_OV_ODBC3), 0));
    }
};

std::optional<SqlError> attempt(const std::function<void()>& calls)
{
    try {
        calls();
        return std::nullopt;
    } catch (const SqlError& error) {
        return error;
    }
}

class OdbcConnection : public Connection {
public:
    OdbcConnection(const QString& connectionString, QString database) : database_{std::move(database)}
    {
        SQLSetConnectAttrW(link_, SQL_ATTR_LOGIN_TIMEOUT, attribute(loginSeconds), 0);
        link_.check(SQLDriverConnectW(link_, nullptr, wide(connectionString), SQL_NTS, nullptr, 0, nullptr,
                                      SQL_DRIVER_NOPROMPT));
        std::array<char16_t, 128> name{};
        SQLSMALLINT length = 0;
        SQLGetInfoW(link_, SQL_DBMS_NAME, name.data(), (name.size() - 1) * sizeof(char16_t), &length);
        const QString server = QString::fromUtf16(name.data());
        transactsByStatements_ = server == "Microsoft SQL Server";
        if (server == "Oracle")
            blockCount_ = BlockCount::CursorAttribute;
        else if (server == "PostgreSQL")
            blockCount_ = BlockCount::Diagnostics;
    }

    ~OdbcConnection() override
    {
        SQLEndTran(SQL_HANDLE_DBC, link_, SQL_ROLLBACK);
        SQLDisconnect(link_);
    }

    QString database() const override { return database_; }

    SqlResult execute(const Statement& statement) override
    {
        QString opening = std::exchange(opening_, {});
        if (!opening.isEmpty() && (!statement.outputs().empty() || !(isRead(statement) || isWrite(statement)))) {
            if (std::optional<SqlError> error = attempt([&] { run(opening, Exchange::Begin); }))
                return {.error = std::move(error)};
            opening.clear();
        }
        SqlResult result;
        const auto send = [&] { result = run(opening.isEmpty() ? statement : Statement{opening} += statement); };
        if (std::optional<SqlError> error = attempt(send)) {
            keepOpening(opening);
            return {.error = std::move(error)};
        }
        return result;
    }

    /// On SQL Server a batch goes in one exchange; see `runBatch`. On Oracle its writes that follow one another go
    /// in blocks, see `runBlock`, and its reads one by one: a block gives back no rows. Elsewhere its statements go one
    /// by one.
    std::vector<SqlResult> executeBatch(std::span<const Statement> statements) override
    {
        if (!transactsByStatements_ && blockCount_ != BlockCount::None)
            return executeInBlocks(statements);
        if (!transactsByStatements_ || statements.size() < 2 || !takesBatch(statements))
            return Connection::executeBatch(statements);
        // The server takes so many parameters in one request: a batch with more goes in parts.
        std::vector<SqlResult> results;
        while (results.size() < statements.size() && (results.empty() || !results.back().error)) {
            const std::span rest = statements.subspan(results.size());
            if (isPassedOver(rest.front(), results)) {
                results.emplace_back();
                continue;
            }
            std::size_t count = 0, parameters = 0;
            while (count < rest.size() && (count == 0 || parameters + rest[count].values().size() <= mostParameters))
                parameters += rest[count++].values().size();
            std::vector<SqlResult> part;
            const QString opening = std::exchange(opening_, {});
            if (std::optional<SqlError> error = attempt([&] { runBatch(rest.first(count), opening, part); }))
                part = {{.error = std::move(error)}};
            if (part.back().error)
                keepOpening(opening);
            std::ranges::move(part, std::back_inserter(results));
        }
        return results;
    }

    std::optional<SqlError> prepare(const Statement& statement) override
    {
        return attempt([&] {
            const OwnedHandle handle{SQL_HANDLE_STMT, &link_};
            const odbc::Parameters parameters{handle, statement, texts_};
            handle.check(SQLPrepareW(handle, wide(statement.text()), SQL_NTS));
            // Drivers put off asking the server until something about the statement is wanted.
            exchanged(Exchange::Prepare);
            columnCount(handle);
        });
    }

    /// An Oracle block takes writes only: a write that waited for a read would still go by itself.
    bool takesBatches() const override { return transactsByStatements_; }
    void bindTextsAsFixed() override { texts_ = odbc::BoundTexts::Fixed; }
    void watchExchanges(std::shared_ptr<ExchangeWatch> watch) override { watch_ = std::move(watch); }

    std::optional<SqlError> begin() override
    {
        if (transactsByStatements_) {
            opening_ = beginning;
            return std::nullopt;
        }
        return attempt([&] { setAutoCommit(SQL_AUTOCOMMIT_OFF, Exchange::Begin); });
    }
    std::optional<SqlError> commit() override
    {
        if (std::exchange(opening_, {}) == beginning)
            return std::nullopt;
        return transactsByStatements_ ? endByStatement(true) : endTransaction(SQL_COMMIT);
    }
    std::optional<SqlError> rollback() override
    {
        if (std::exchange(opening_, {}) == beginning)
            return std::nullopt;
        return transactsByStatements_ ? endByStatement(false) : endTransaction(SQL_ROLLBACK);
    }

private:
    static int columnCount(const OwnedHandle& handle)
    {
        SQLSMALLINT count = 0;
        handle.check(SQLNumResultCols(handle, &count));
        return count;
    }

    static bool isRead(const Statement& statement)
    {
        static const QRegularExpression read{R"(^\s*select\b(?!.*\binto\b))",
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption};
        return read.match(statement.text()).hasMatch();
    }
    static bool isWrite(const Statement& statement)
    {
        static const QRegularExpression write{R"(^\s*(insert|update|delete)\b)",
                                              QRegularExpression::CaseInsensitiveOption};
        return write.match(statement.text()).hasMatch();
    }

    /// A statement of a batch is a read, whose rows come back, or a write, whose count of the rows changed the
    /// batch itself sends back, since the driver gives no count of a statement of a batch but the last. One that
    /// runs only after a change must follow a write. Procedures and other statements go by themselves.
    static bool takesBatch(std::span<const Statement> statements)
    {
        for (std::size_t position = 0; position < statements.size(); ++position) {
            const Statement& statement = statements[position];
            const bool followsWrite = position == 0 || isWrite(statements[position - 1]);
            if (!statement.outputs().empty() || !(isRead(statement) || isWrite(statement)) ||
                (statement.runsOnlyAfterAChange() && !followsWrite))
                return false;
        }
        return true;
    }

    /// The statements run in one TRY block, since the server would go on after most errors: the first that fails
    /// skips the rest, and the CATCH block names it and throws the server's own error again. What a failure leaves is
    /// then what it leaves when each is sent by itself, inside a transaction or out of it: those before it are done,
    /// it is undone, and those after it do not run. A statement that runs only after a change is skipped, with no
    /// result, when the write before it changed no row, or was skipped itself.
    static Statement batchOf(std::span<const Statement> statements, const QString& opening)
    {
        Statement batch{opening};
        batch += "declare @statement int, @changed int = 0\nbegin try\n";
        for (std::size_t position = 0; position < statements.size(); ++position) {
            const Statement& statement = statements[position];
            const bool isConditional = position > 0 && statement.runsOnlyAfterAChange();
            if (isConditional)
                batch += "if @changed > 0\nbegin\n";
            batch += Statement{"set @statement = " + QString::number(position) + "\n"};
            batch += statement;
            batch += "\n";
            if (isWrite(statement))
                batch += Statement{QString{"set @changed = @@rowcount\nselect @changed as %1\n"}.arg(changedColumn)};
            if (isConditional)
                batch += "end\n";
        }
        batch += Statement{
            QString{"end try\nbegin catch\nselect @statement as %1;\nthrow;\nend catch"}.arg(failedStatementColumn)};
        return batch;
    }

    /// The results come in the order of the statements, the last with the error when one failed.
    void runBatch(std::span<const Statement> statements, const QString& opening, std::vector<SqlResult>& results)
    {
        const Statement batch = batchOf(statements, opening);
        const OwnedHandle handle{SQL_HANDLE_STMT, &link_};
        const odbc::Parameters parameters{handle, batch, texts_};
        exchanged(Exchange::Execute);

        // Counts that the driver gives of its own accord are passed over: the batch sends its own.
        std::vector<SqlResult> received;
        std::optional<std::size_t> failed;
        std::optional<SqlError> error = attempt([&] {
            handle.check(SQLExecDirectW(handle, wide(batch.text()), SQL_NTS));
            do {
                const int columns = columnCount(handle);
                if (columns == 0)
                    continue;
                Cursor rows = odbc::readRows(handle, columns);
                const bool isMark = columns == 1 && rows.rowCount() == 1;
                if (isMark && rows.columns().find(failedStatementColumn) == 0)
                    failed = rows.integer(failedStatementColumn);
                else if (isMark && rows.columns().find(changedColumn) == 0)
                    received.push_back({.rowsChanged = rows.integer(changedColumn)});
                else
                    received.push_back({.rows = std::move(rows)});
            } while (handle.check(SQLMoreResults(handle)));
        });

        // Without a name from the server, the one that failed is the first without a result of its own.
        const std::size_t ran = error && failed ? std::min(*failed, statements.size()) : statements.size();
        auto next = received.begin();
        for (std::size_t position = 0; position < ran; ++position) {
            if (isPassedOver(statements[position], results))
                results.emplace_back();
            else if (next != received.end())
                results.push_back(std::move(*next++));
            else
                break;
        }
        if (error) {
            results.resize(std::min(results.size(), statements.size() - 1));
            results.push_back({.error = std::move(error)});
        } else if (results.size() != statements.size() || next != received.end()) {
            throw SqlError{.message = QString{"O servidor devolveu %1 resultados para os %2 comandos do lote."}
                                          .arg(received.size())
                                          .arg(statements.size())};
        }
    }

    static bool isInsertOrUpdate(const Statement& statement)
    {
        static const QRegularExpression write{R"(^\s*(insert|update)\b)", QRegularExpression::CaseInsensitiveOption};
        return write.match(statement.text()).hasMatch();
    }

    /// How many of the first statements go in one block: inserts and updates, which nearly always change one row, with
    /// no output parameters and no more values together than a request takes. A delete, which as often takes no row
    /// or several, goes by itself.
    static std::size_t writesInABlock(std::span<const Statement> statements)
    {
        std::size_t count = 0, parameters = 0;
        for (const Statement& statement : statements) {
            if (!isInsertOrUpdate(statement) || !statement.outputs().empty() ||
                (count > 0 && parameters + statement.values().size() > mostParameters))
                break;
            parameters += statement.values().size();
            ++count;
        }
        return count;
    }

    std::vector<SqlResult> executeInBlocks(std::span<const Statement> statements)
    {
        std::vector<SqlResult> results;
        while (results.size() < statements.size() && (results.empty() || !results.back().error)) {
            const std::span rest = statements.subspan(results.size());
            if (isPassedOver(rest.front(), results)) {
                results.emplace_back();
                continue;
            }
            if (const std::size_t writes = writesInABlock(rest); writes > 1)
                std::ranges::move(runBlock(rest.first(writes)), std::back_inserter(results));
            else
                results.push_back(execute(rest.front()));
        }
        return results;
    }

    /// A block whose every write must change one row, or it raises an exception of its own after it.
    Statement blockOf(std::span<const Statement> writes) const
    {
        const bool byDiagnostics = blockCount_ == BlockCount::Diagnostics;
        Statement block{byDiagnostics ? "declare\nchanged integer;\nunexpected_count exception;\nbegin\n"
                                      : "declare\nunexpected_count exception;\nbegin\n"};
        for (const Statement& write : writes) {
            block += write;
            block += byDiagnostics ? ";\nget diagnostics changed = row_count;\n"
                                     "if changed <> 1 then raise unexpected_count; end if;\n"
                                   : ";\nif SQL%ROWCOUNT <> 1 then raise unexpected_count; end if;\n";
        }
        block += "end;";
        return block;
    }

    /// An anonymous block is one statement to Oracle: one that fails leaves nothing, inside a transaction or out of
    /// it, where one by one those before the failure would stay. Nor can it send back each write's count. So the
    /// writes go in a block that counts on each changing one row, as nearly all do; when the block fails, for
    /// whatever reason, nothing of it is left and they go again one by one, which leaves what one by one leaves and
    /// gives each its own count and its own error. A write that runs only after a change then always runs in the
    /// block, after one that changed its row.
    std::vector<SqlResult> runBlock(std::span<const Statement> writes)
    {
        const Statement block = blockOf(writes);
        const OwnedHandle handle{SQL_HANDLE_STMT, &link_};
        const odbc::Parameters parameters{handle, block, texts_};
        exchanged(Exchange::Execute);
        const SQLRETURN outcome = SQLExecDirectW(handle, wide(block.text()), SQL_NTS);
        if (SQL_SUCCEEDED(outcome) || outcome == SQL_NO_DATA)
            return std::vector<SqlResult>(writes.size(), SqlResult{.rowsChanged = 1});
        return Connection::executeBatch(writes);
    }

    SqlResult run(const Statement& statement, Exchange exchange = Exchange::Execute)
    {
        const OwnedHandle handle{SQL_HANDLE_STMT, &link_};
        const odbc::Parameters parameters{handle, statement, texts_};
        // Not prepared: SQL Server would drop a #table that a prepared statement creates.
        exchanged(exchange);
        handle.check(SQLExecDirectW(handle, wide(statement.text()), SQL_NTS));

        // A later statement of a batch may still fail, and output parameters arrive after the last result.
        SqlResult result;
        do {
            SQLLEN changed = 0;
            if (const int columns = columnCount(handle))
                result.rows = odbc::readRows(handle, columns);
            else if (SQL_SUCCEEDED(SQLRowCount(handle, &changed)) && changed >= 0)
                result.rowsChanged = changed;
        } while (handle.check(SQLMoreResults(handle)));
        result.outputs = parameters.outputs();
        return result;
    }

    /// A text that the server refuses before it runs any of it, as one that names no such column, takes the start of
    /// the transaction ahead of it down too. So after a failure the next statement begins the transaction unless it is
    /// open, and the transaction is there for its owner to go on with or to end, as when its start went by itself.
    void keepOpening(const QString& opening)
    {
        if (!opening.isEmpty())
            opening_ = resumption;
    }

    void exchanged(Exchange exchange) const
    {
        if (watch_)
            watch_->exchanged(exchange);
    }

    void setAutoCommit(std::uintptr_t mode, Exchange exchange = Exchange::AutoCommit)
    {
        exchanged(exchange);
        link_.check(SQLSetConnectAttrW(link_, SQL_ATTR_AUTOCOMMIT, attribute(mode), SQL_IS_UINTEGER));
    }

    std::optional<SqlError> endTransaction(SQLSMALLINT outcome)
    {
        const auto end = [&](SQLSMALLINT how) {
            exchanged(how == SQL_COMMIT ? Exchange::Commit : Exchange::Rollback);
            return SQLEndTran(SQL_HANDLE_DBC, link_, how);
        };
        const auto error = attempt([&] { link_.check(end(outcome)); });
        // Going back to auto-commit would commit whatever is still open.
        if (error && !SQL_SUCCEEDED(end(SQL_ROLLBACK)))
            return error;
        const auto laterError = attempt([&] { setAutoCommit(SQL_AUTOCOMMIT_ON); });
        return error ? error : laterError;
    }

    /// SQL Server holds a transaction that a statement began until one ends it, with the connection's own commits left
    /// on: a transaction costs the server one round trip at its end, its start going with its first statement, where
    /// switching the commits off and on again would cost two more. One that sent no statement is not ended, as it
    /// never began on the server. A transaction that the server has ended by itself, such as a deadlock's victim, is
    /// not ended again.
    std::optional<SqlError> endByStatement(bool commits)
    {
        const auto end = [&](bool commit) {
            return attempt([&] {
                run(commit ? "if @@trancount > 0 commit transaction" : "if @@trancount > 0 rollback transaction",
                    commit ? Exchange::Commit : Exchange::Rollback);
            });
        };
        const std::optional<SqlError> error = end(commits);
        if (error && commits)
            end(false);
        return error;
    }

    QString database_;
    odbc::BoundTexts texts_ = odbc::BoundTexts::Varying;
    bool transactsByStatements_ = false;
    /// How a block of the server's tells how many rows its last statement changed; a server without one gets the
    /// statements of a batch one by one.
    enum class BlockCount {
        None,
        CursorAttribute, ///< Oracle's own SQL%ROWCOUNT
        Diagnostics,     ///< the Oracle-compatible server's GET DIAGNOSTICS, since it knows no SQL%ROWCOUNT
    } blockCount_ = BlockCount::None;
    /// What goes ahead of the next statement: the start of a transaction that has sent no statement yet, or after a
    /// failure of its first exchange the start unless it is open.
    QString opening_;
    static constexpr const char* beginning = "begin transaction\n";
    static constexpr const char* resumption = "if @@trancount = 0 begin transaction\n";
    std::shared_ptr<ExchangeWatch> watch_;
    Environment environment_;
    OwnedHandle link_{SQL_HANDLE_DBC, &environment_};
};

/// Braces only where they are needed: not every driver takes them off.
QString attributeValue(QString value)
{
    static const QRegularExpression special{R"([;={}]|^\s|\s$)"};
    return value.contains(special) ? '{' + value.replace("}", "}}") + '}' : value;
}

} // namespace

Connected connectOdbc(const QString& connectionString, const QString& database)
{
    Connected connected;
    if (auto error =
            attempt([&] { connected.handle = std::make_shared<OdbcConnection>(connectionString, database); })) {
        for (const QString& password : passwordsIn(connectionString)) {
            error->message.replace(password, "***");
            error->driverMessage.replace(password, "***");
        }
        connected.error = *error;
    }
    return connected;
}

QString dataSourceString(const QString& source, const QString& login, const QString& password)
{
    return "DSN=" + attributeValue(source) + ";UID=" + attributeValue(login) + ";PWD=" + attributeValue(password);
}

QStringList passwordsIn(const QString& connectionString)
{
    static const QRegularExpression pattern{R"((?:^|;)\s*(?:PWD|PASSWORD)\s*=\s*(?:\{((?:[^}]|\}\})*)\}|([^;]*)))",
                                            QRegularExpression::CaseInsensitiveOption};
    QStringList passwords;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(connectionString))
        passwords << match.captured(1).replace("}}", "}") + match.captured(2).trimmed();
    passwords.removeAll(QString{});
    return passwords;
}

} // namespace korvel
