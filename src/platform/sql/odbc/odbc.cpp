#include "platform/sql/odbc/odbc.h"

#include "platform/sql/odbc/odbc_values.h"

#include <QRegularExpression>

namespace korvel {
namespace {

using odbc::OwnedHandle;
using odbc::wide;

constexpr std::uintptr_t loginSeconds = 15;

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
        transactsByStatements_ = QString::fromUtf16(name.data()) == "Microsoft SQL Server";
    }

    ~OdbcConnection() override
    {
        SQLEndTran(SQL_HANDLE_DBC, link_, SQL_ROLLBACK);
        SQLDisconnect(link_);
    }

    QString database() const override { return database_; }

    SqlResult execute(const Statement& statement) override
    {
        SqlResult result;
        if (std::optional<SqlError> error = attempt([&] { result = run(statement); }))
            return {.error = std::move(error)};
        return result;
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

    void bindTextsAsFixed() override { texts_ = odbc::BoundTexts::Fixed; }
    void watchExchanges(std::shared_ptr<ExchangeWatch> watch) override { watch_ = std::move(watch); }

    std::optional<SqlError> begin() override
    {
        if (transactsByStatements_)
            return attempt([&] { run("begin transaction", Exchange::Begin); });
        return attempt([&] { setAutoCommit(SQL_AUTOCOMMIT_OFF, Exchange::Begin); });
    }
    std::optional<SqlError> commit() override
    {
        return transactsByStatements_ ? endByStatement(true) : endTransaction(SQL_COMMIT);
    }
    std::optional<SqlError> rollback() override
    {
        return transactsByStatements_ ? endByStatement(false) : endTransaction(SQL_ROLLBACK);
    }

private:
    static int columnCount(const OwnedHandle& handle)
    {
        SQLSMALLINT count = 0;
        handle.check(SQLNumResultCols(handle, &count));
        return count;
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
    /// on: a transaction costs the server one round trip at each end, where switching the commits off and on again
    /// would cost one more. A transaction that the server has ended by itself, such as a deadlock's victim, is not
    /// ended again.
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
