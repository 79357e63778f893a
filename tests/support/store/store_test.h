#pragma once

#include "datalayer/sql/sql.h"
#include "mkstore/make_store.h"
#include "platform/value/text.h"
#include "support/printing.h"

#include <QTemporaryDir>

namespace korvel::test {

/// Stands at 2025-03-10 14:05:09 until it is set or made to wait. The embedded server reads it too.
class FixedClock : public Clock {
public:
    QDateTime now() const override { return moment; }
    void wait(std::chrono::milliseconds duration) override { moment = moment.addMSecs(duration.count()); }

    QDateTime moment{{2025, 3, 10}, {14, 5, 9}};
};

/// Answers message boxes from a script. A box that is not expected fails the test, and so does an expected one that
/// never shows.
class ScriptedPrompts : public Prompts {
public:
    ~ScriptedPrompts() override;

    /// The next box must hold this text.
    void expect(const QString& text, Answer answer = Answer::Ok);
    /// Any number of boxes with this text may show, at any time.
    void allow(const QString& text, Answer answer = Answer::Ok);

    Answer ask(const MessageBox& box) override;
    void bell() override { ++bells; }
    void notice(const QString& text) override { notices << text; }
    bool waitForEscape(std::chrono::milliseconds) override { return escapePressed; }
    void setMainCaption(const QString& caption) override { mainCaption = caption; }
    QString shownMainCaption() const override { return mainCaption; }
    void setFormCaption(const QString& caption) override { formCaption = caption; }

    std::vector<MessageBox> shown;
    QStringList notices;
    QString mainCaption;
    QString formCaption;
    int bells = 0;
    bool escapePressed = false;

private:
    struct Line {
        QString text;
        Answer answer;
    };
    std::vector<Line> expected_;
    std::vector<Line> allowed_;
    int unexpected_ = 0;
};

enum class Databases { Three, Single };
/// Where the databases of a store are: in files of the embedded server, on the T-SQL server of the tests, or on their
/// Oracle-compatible server.
enum class Place { Embedded, Server, Oracle };

/// The ODBC connection string of a T-SQL server on which tests may make stores, from KORVEL_TSQL_SERVER; empty when
/// there is none. Its login may create databases.
QString testServer();

/// Skips the rest of a test, saying why, when no T-SQL server was given.
#define KORVEL_REQUIRE_TEST_SERVER()                                                                                   \
    if (::korvel::test::testServer().isEmpty())                                                                        \
    GTEST_SKIP() << "KORVEL_TSQL_SERVER names no T-SQL server to run on"

/// The same for the Oracle-compatible server, from KORVEL_ORACLE_SERVER.
QString oracleTestServer();

/// Makes a store as `makeStore` does, once more when the T-SQL server of the tests lost one of its own catalogue rows
/// under a script while other tests made and dropped their stores beside it. A store that fails leaves nothing behind,
/// so the second try starts clean; any other failure is thrown at once.
void makeTestStore(const QString& folder, const StoreOptions& options);

#define KORVEL_REQUIRE_ORACLE_SERVER()                                                                                 \
    if (::korvel::test::oracleTestServer().isEmpty())                                                                  \
    GTEST_SKIP() << "KORVEL_ORACLE_SERVER names no Oracle-compatible server to run on"

/// A private copy of the demo store in a temporary folder. One on the server has databases of its own there, which
/// are dropped with it.
class Store {
public:
    /// Its open budgets are those of 10 March 2025, as in the templates, unless another day is given.
    explicit Store(Databases databases = Databases::Three, Place place = Place::Embedded, QDate budgetDay = {});
    /// A store that exists already, and stays.
    explicit Store(const QString& folder);
    ~Store();
    Q_DISABLE_COPY_MOVE(Store)

    QString folder() const { return folder_; }

    // These go round the workstations, and fail the test when the statement fails. A statement goes to the database
    // that has its tables, so only one that joins two databases needs a prefix.
    void run(const Statement& statement);
    Cursor rows(const Statement& statement);
    /// The first column of the first row, a text without its padding; NULL when there is no row.
    Value value(const Statement& statement);
    /// Gives the owner its own value. A parameter that the store lacks is defined first.
    void setParameter(const QString& name, const Value& value, Oid owner = oid::global);
    /// Changes a key of vantrel.ini.
    void setSetting(const QString& section, const QString& key, const QString& value);

    /// The jobs of a spool printer ("CHK1", "CHK2", "BOL1", or "PRN", the default one), oldest first, with "\n" between
    /// lines.
    QStringList printJobs(const QString& printer) const;
    /// All of them as one text.
    QString printed(const QString& printer) const { return printJobs(printer).join(""); }
    void setPrinterReady(const QString& printer, bool ready);

    const std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();

private:
    SqlResult execute(const Statement& statement);

    std::optional<QTemporaryDir> copy_;
    QString folder_;
    Place place_ = Place::Embedded;
    std::array<Handle, 3> connections_;
};

/// Sees every statement of a workstation, and makes chosen ones fail.
class Wiretap {
public:
    /// The next `times` statements that hold this text, in any case, fail without being run.
    /// The text "commit transaction" makes a commit fail.
    void fail(const QString& text, int times = 1);
    /// The n-th statement from now fails, counted from 1.
    void failNumber(int number);
    /// Runs the action once, just before the next statement that holds this text: another desk gets in between.
    void before(const QString& text, std::function<void()> action);
    /// Runs the action once, just before the n-th commit from now on any of the desk's connections, counted from 1.
    void beforeCommit(int number, std::function<void()> action);

    /// Statements that hold this text are not run, and give these rows. The latest answer that fits holds.
    void answer(const QString& text, Cursor rows);
    /// From now on no statement is run: one without an answer succeeds with no rows. This is how the Oracle forms
    /// are tested.
    void recordOnly() { recordOnly_ = true; }

    /// The texts of the statements sent that hold this text.
    QStringList textsWith(const QString& text) const;
    /// A connection that goes through this wiretap. A null one stays null.
    Handle tap(Handle connection);

    std::vector<Statement> sent;
    /// The rows that the statements run brought back, all told.
    qsizetype rowsReceived = 0;
    /// The databases of the connections that were told to bind texts as fixed-length character data.
    QStringList textsFixedOn;

private:
    friend class TappedConnection;
    /// The result of a statement that is not to be run.
    std::optional<SqlResult> intercept(const Statement& statement);
    void aboutToCommit();
    /// Whether the statement, with between so many and so many before it still to be sent, would go to the server as
    /// it is.
    bool letsThrough(const Statement& statement, std::size_t fewestAhead, std::size_t mostAhead) const;
    /// Counts a statement as sent.
    void record(const Statement& statement);
    bool takeFailure(const QString& statement);

    std::vector<std::pair<QString, int>> failures_;
    std::vector<int> failingNumbers_;
    std::vector<std::pair<QString, std::function<void()>>> actions_;
    std::vector<std::pair<int, std::function<void()>>> commitActions_;
    std::vector<std::pair<QString, Cursor>> answers_;
    bool recordOnly_ = false;
};

/// A workstation of a store: connected, with ADMIN in company 01 at branch 01, every module installed and amounts in
/// reais. No start-up has run, so the parameters of the context have their start values.
struct Desk {
    explicit Desk(Store& store);

    ScriptedPrompts prompts;
    Wiretap wiretap;
    Workstation ws;
};

/// The usual fixture: one store with one desk. A second desk is `Desk other{store};`.
class StoreTest : public testing::Test {
protected:
    explicit StoreTest(Databases databases = Databases::Three) : store{databases} {}

    Store store;
    Desk desk{store};
    Workstation& ws = desk.ws;
    ScriptedPrompts& prompts = desk.prompts;
    Wiretap& wiretap = desk.wiretap;
};

} // namespace korvel::test
