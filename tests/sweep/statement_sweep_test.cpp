#include "datalayer/connection_container.h"
#include "datalayer/sql/dialect.h"
#include "platform/system/profile.h"
#include "support/store/store_test.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace korvel::test {
namespace {

/// What a statement of the log stands for.
struct Kind {
    const char* pattern;
    const char* reason;
};

/// Statements that the log holds in their SQL Server form, and that the programs send in another on Oracle. A row cap
/// that the programs write through their helpers, with "Top", is not among them: it is sent again in its Oracle form,
/// in a subquery too. One written by hand, in small letters, has none.
const Kind secondForms[] = {
    {R"((?i)^\s*set\s+rowcount\b)", "a cap on the rows of the next statement, which Oracle has as RowNum"},
    {R"((?i)\bset\s+fmtonly\b|\bwith\s*\(nolock\))", "the columns of a table, which Oracle reads from no row of it"},
    {R"((?i)\bSYSOBJECTS\b)", "a look in SQL Server's catalog, which on Oracle is USER_OBJECTS"},
    {R"((?i)\bexec\s+ATUALOID|^\{call\s)", "the block of identifiers, which Oracle reserves with CALL"},
    {R"(#\w)", "a temporary table, which Oracle has as a table of the session's own name"},
    {R"((?i)@@spid\b)", "the session's number, which Oracle gives through SYS_CONTEXT"},
};

/// Statements that only the tests send, to look at a T-SQL server or at tables of their own.
const Kind testsOnly[] = {
    {R"((?i)\bset\s+lock_timeout\b)", "a lock time-out of the T-SQL server"},
    {R"((?i)\bsys\.databases\b)", "the databases of the T-SQL server"},
    {R"((?i)^\s*(?:create|drop)\s+table\b)", "a table that a test makes for itself"},
};

/// What the Oracle-compatible server of the tests refuses where Oracle would not.
const Kind limitsOfTheServer[] = {
    {R"(\(\+\))", "no (+) outer joins"},
    {R"((?i)\bALL_OBJECTS\b)", "no ALL_OBJECTS"},
};

const Kind* kindOf(const QString& text, std::span<const Kind> kinds)
{
    const auto matches = [&](const Kind& kind) { return QRegularExpression{kind.pattern}.match(text).hasMatch(); };
    const auto found = std::ranges::find_if(kinds, matches);
    return found == kinds.end() ? nullptr : &*found;
}

struct Logged {
    QString database;
    QString text;
};

std::vector<Logged> loggedStatements(const QString& path)
{
    QFile log{path};
    EXPECT_TRUE(log.open(QFile::ReadOnly)) << "Cannot read " << path.toStdString();
    std::vector<Logged> statements;
    while (!log.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(log.readLine()).object();
        statements.push_back({line["database"].toString(), line["sql"].toString()});
    }
    return statements;
}

/// The connection of the database that the statement was sent to, and then the others: in a store of one database
/// every statement went to the back office's.
std::vector<Handle> connectionsFor(const QString& database, const std::map<QString, Handle>& store)
{
    const QString first = database.endsWith("VAVED01") ? "kv01" : database.endsWith("VAVED") ? "kv" : "hv";
    std::vector<Handle> connections{store.at(first)};
    for (const auto& [name, connection] : store)
        if (name != first)
            connections.push_back(connection);
    return connections;
}

/// Where the query that begins at `start` ends: before the parenthesis that closes the one around it, or at the end.
qsizetype endOfQuery(const QString& text, qsizetype start)
{
    int depth = 0;
    bool isQuoted = false;
    for (qsizetype at = start; at < text.size(); ++at) {
        if (text[at] == '\'')
            isQuoted = !isQuoted;
        else if (!isQuoted && text[at] == '(')
            ++depth;
        else if (!isQuoted && text[at] == ')' && depth-- == 0)
            return at;
    }
    return text.size();
}

/// A statement whose row caps were written for SQL Server, as the same caps write them for Oracle: the last first, so
/// that a subquery is in its Oracle form before the query around it is capped, as the programs build them.
std::optional<QString> cappedForOracle(const Workstation& ws, QString text)
{
    static const QRegularExpression capped{R"((?:^|(?<=\())((?i:select) )Top (\d+) )"};
    static const QRegularExpression sorted{R"(\border\s+by\b)", QRegularExpression::CaseInsensitiveOption};
    std::optional<QString> rewritten;
    for (;;) {
        QRegularExpressionMatch last;
        for (QRegularExpressionMatchIterator each = capped.globalMatch(text); each.hasNext();)
            last = each.next();
        if (!last.hasMatch())
            return rewritten;
        const qsizetype end = endOfQuery(text, last.capturedEnd());
        const QString query = last.captured(1) + text.mid(last.capturedEnd(), end - last.capturedEnd());
        const int count = last.captured(2).toInt();
        const Statement oracle =
            query.contains(sorted) ? firstRowsInOrder(ws, query, count) : SqlSintaxeNRegistros(ws, query, count);
        rewritten = text.replace(last.capturedStart(), end - last.capturedStart(), oracle.text());
    }
}

/// The names of the tables that tests made for themselves.
QStringList tablesOfTests(const std::vector<Logged>& statements)
{
    static const QRegularExpression creation{R"(^\s*create\s+table\s+(\w+))",
                                             QRegularExpression::CaseInsensitiveOption};
    QStringList tables;
    for (const Logged& statement : statements)
        if (const QRegularExpressionMatch match = creation.match(statement.text); match.hasMatch())
            tables << match.captured(1);
    return tables;
}

bool namesOneOf(const QString& text, const QStringList& tables)
{
    return std::ranges::any_of(tables, [&](const QString& table) {
        return QRegularExpression{"\\b" + table + "\\b", QRegularExpression::CaseInsensitiveOption}
            .match(text)
            .hasMatch();
    });
}

/// The prefix of another database, which on Oracle is the name of its schema; in a store of one database, where
/// all prefixes name the back office, there is none.
QString withOracleHomes(QString text, const QString& folder, bool isSingle = false)
{
    static const QRegularExpression prefix{R"(\b(\w+)\.dbo\.)", QRegularExpression::CaseInsensitiveOption};
    const Profile container = Profile::read(folder + "/" + containerFileName);
    const auto homeOf = [&](const QString& database) {
        const QString upper = database.toUpper();
        const char* name = upper.endsWith("VAVED01") ? "kv01" : upper.endsWith("VAVED") ? "kv" : "hv";
        return isSingle ? QString{} : container.value(name, "Database") + '.';
    };
    for (QRegularExpressionMatch match = prefix.match(text); match.hasMatch(); match = prefix.match(text))
        text.replace(match.capturedStart(), match.capturedLength(), homeOf(match.captured(1)));
    return text;
}

std::optional<SqlError> refusal(const QString& text, const std::vector<Handle>& connections)
{
    std::optional<SqlError> first;
    for (const Handle& connection : connections) {
        std::optional<SqlError> error = connection->prepare(text);
        if (!error)
            return std::nullopt;
        if (!first)
            first = error;
        // Only a table that this database lacks sends it to the next.
        if (error->sqlState != "42P01")
            break;
    }
    return first;
}

/// Each statement that the tests sent, rewritten as the Oracle road sends it, and checked by the server without being
/// run: its values are not in the log.
TEST(OracleStatementSweep, TheServerTakesEveryStatementThatTheTestsSend)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    const QString path = qEnvironmentVariable("KORVEL_SQL_LOG");
    if (path.isEmpty() || !QFile::exists(path))
        GTEST_SKIP() << "KORVEL_SQL_LOG names no log of the statements that the tests sent";

    Store store{Databases::Three, Place::Oracle};
    std::map<QString, Handle> connections;
    for (const char* name : {"hv", "kv", "kv01"}) {
        Connected connected = connectNamed(store.folder(), name);
        ASSERT_TRUE(connected.handle) << connected.error.message.toStdString();
        connections[name] = connected.handle;
    }
    // Where the log names a table through the back office's prefix that only a store of one database has there.
    Store single{Databases::Single, Place::Oracle};
    const Desk desk{store};
    const std::vector<Handle> singleConnection{connectNamed(single.folder(), "hv").handle};

    const std::vector<Logged> statements = loggedStatements(path);
    const QStringList testTables = tablesOfTests(statements);
    std::map<QString, int> explained;
    QStringList refused;
    int taken = 0;
    for (const auto& [database, text] : statements) {
        const QString capped = cappedForOracle(desk.ws, text).value_or(text);
        const QString sent = traduzsql(withOracleHomes(capped, store.folder()), "ORACLE");
        const std::vector<Handle> tried = connectionsFor(database, connections);
        std::optional<SqlError> error;
        if (const Kind* kind = kindOf(text, secondForms))
            ++explained[QString{"sent in another form: "} + kind->reason];
        else if (const Kind* kind = kindOf(text, testsOnly))
            ++explained[QString{"sent only by tests: "} + kind->reason];
        else if (!(error = refusal(sent, tried)))
            ++taken;
        else if (error->sqlState == "42P01" && text.contains(".dbo.", Qt::CaseInsensitive) &&
                 !refusal(traduzsql(withOracleHomes(capped, single.folder(), true), "ORACLE"), singleConnection))
            ++explained["taken as a store of one database sends it"];
        else if (const Kind* kind = kindOf(text, limitsOfTheServer))
            ++explained[QString{"refused by this server alone: "} + kind->reason];
        else if (error->sqlState == "42P01" && namesOneOf(text, testTables))
            ++explained["sent only by tests: a table that a test makes for itself"];
        else
            refused << database + ": " + sent + "\n    " + error->sqlState + ' ' + error->message.trimmed();
    }
    QString summary = QString{"%1 taken\n"}.arg(taken);
    for (const auto& [reason, count] : explained)
        summary += QString{"%1 %2\n"}.arg(count).arg(reason);
    RecordProperty("summary", summary.toStdString());
    std::cout << summary.toStdString();
    EXPECT_GT(taken, 0);
    EXPECT_THAT(refused, testing::IsEmpty()) << refused.join("\n").toStdString();
}

} // namespace
} // namespace korvel::test

/// The PostgreSQL driver keeps, until the process ends, what it learnt of each statement that it checked without
/// running it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:psqlodbcw.so\n";
}
