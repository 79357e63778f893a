/*
 * Puts a wrapper round a database connection so that a test can watch and disturb what passes
 * through it. A single statement first meets the wiretap's actions, failures and answers, and
 * reaches the wrapped connection only if none of these settles it. A batch is cut into runs that
 * need no such handling and single statements that do. Connections tapped by one wiretap share its
 * script, counters and list of sent statements.
 */
#include "support/store/store_test.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace korvel::test {
namespace {

bool holds(const QString& statement, const QString& text)
{
    return statement.contains(text, Qt::CaseInsensitive);
}

SqlError simulatedFailure()
{
    return {
        .message = "Falha simulada.", .driverMessage = "Falha simulada.", .sqlState = "HY000", .nativeNumber = 50000};
}

/// The file of KORVEL_SQL_LOG, to which many test processes append at once: one JSON line per distinct statement.
void logStatement(const QString& database, const QString& text)
{
    const QString path = qEnvironmentVariable("KORVEL_SQL_LOG");
    if (path.isEmpty())
        return;
    const QByteArray line =
        QJsonDocument{QJsonObject{{"database", database}, {"sql", text}}}.toJson(QJsonDocument::Compact) + '\n';
    // Spares this process a second read of the file for a repeated line. The path is part of the
    // key, so another log starts afresh.
    static QSet<QByteArray> seen;
    if (seen.contains(path.toUtf8() + line))
        return;
    seen << path.toUtf8() + line;

    // Held across the search and the write, or two processes could both miss a line and both add
    // it. The file is declared after the lock, so it is closed, and its buffer flushed, before the
    // lock is released.
    QLockFile lock{path + ".lock"};
    QFile log{path};
    ASSERT_TRUE(lock.lock() && log.open(QFile::ReadWrite)) << "Cannot write " << path.toStdString();
    // Reading to the end leaves the position there, so the write appends.
    if (!log.readAll().contains(line))
        log.write(line);
}

} // namespace

// Keeps a plain reference to its wiretap, which must therefore outlive it; `Desk` declares the
// wiretap before the workstation for that order.
class TappedConnection : public Connection {
public:
    TappedConnection(Wiretap& wiretap, Handle inner) : wiretap_{wiretap}, inner_{std::move(inner)} {}

    QString database() const override { return inner_->database(); }

    SqlResult execute(const Statement& statement) override
    {
        if (std::optional<SqlResult> canned = wiretap_.intercept(statement))
            return *std::move(canned);
        SqlResult result = inner_->execute(statement);
        received(statement, result);
        return result;
    }

    /// Each statement is failed, answered, logged and counted as if it were sent by itself, and one that is passed
    /// over is not sent. Those that the wiretap lets through as they are go on together to the connection, as one
    /// batch.
    std::vector<SqlResult> executeBatch(std::span<const Statement> statements) override
    {
        std::vector<SqlResult> results;
        std::size_t done = 0;
        // Here `results` has one entry per statement done, passed-over ones included. An error
        // ends the loop, so if the second of three statements fails, two results come back.
        while (done < statements.size() && (results.empty() || !results.back().error)) {
            if (isPassedOver(statements[done], results)) {
                results.emplace_back();
                ++done;
                continue;
            }
            // Those that may be passed over leave the count of those before a statement uncertain.
            std::size_t passing = 0, uncertain = 0;
            for (; done + passing < statements.size(); ++passing) {
                const Statement& statement = statements[done + passing];
                if (!wiretap_.letsThrough(statement, passing - uncertain, passing))
                    break;
                // The first of a run was just found to be due, so only later ones can be
                // uncertain.
                uncertain += passing > 0 && statement.runsOnlyAfterAChange();
            }
            // None means that the wiretap must handle this statement itself, and one alone gains
            // nothing from a batch; both take the single road through `intercept`.
            if (passing < 2) {
                results.push_back(execute(statements[done++]));
                continue;
            }
            const std::span batch = statements.subspan(done, passing);
            for (SqlResult& result : inner_->executeBatch(batch)) {
                // `done` stays at the start of the batch until the loop ends, so the difference is
                // the position within the batch.
                const Statement& statement = batch[results.size() - done];
                if (!isPassedOver(statement, std::span{results}.subspan(done))) {
                    wiretap_.record(statement);
                    received(statement, result);
                }
                results.push_back(std::move(result));
            }
            done += passing;
        }
        return results;
    }

    bool takesBatches() const override { return inner_->takesBatches(); }

    std::optional<SqlError> prepare(const Statement& statement) override
    {
        return wiretap_.recordOnly_ ? std::nullopt : inner_->prepare(statement);
    }

    void bindTextsAsFixed() override
    {
        wiretap_.textsFixedOn << database();
        inner_->bindTextsAsFixed();
    }

    void watchExchanges(std::shared_ptr<ExchangeWatch> watch) override { inner_->watchExchanges(std::move(watch)); }

    std::optional<SqlError> begin() override { return inner_->begin(); }
    std::optional<SqlError> rollback() override { return inner_->rollback(); }
    std::optional<SqlError> commit() override
    {
        wiretap_.aboutToCommit();
        if (!wiretap_.takeFailure("commit transaction"))
            return inner_->commit();
        // Ends the transaction for real, so that the simulated failure leaves none of its changes
        // behind.
        inner_->rollback();
        return simulatedFailure();
    }

private:
    void received(const Statement& statement, const SqlResult& result)
    {
        wiretap_.rowsReceived += result.rows ? result.rows->rowCount() : 0;
        // What a test sends in order to see it refused is nothing to check on a real server.
        if (!result.error || result.error->nativeNumber == SqlError::duplicateKey)
            logStatement(database(), statement.text());
    }

    Wiretap& wiretap_;
    Handle inner_;
};

void Wiretap::fail(const QString& text, int times)
{
    failures_.emplace_back(text, times);
}

void Wiretap::failNumber(int number)
{
    failingNumbers_.push_back(number);
}

void Wiretap::before(const QString& text, std::function<void()> action)
{
    actions_.emplace_back(text, std::move(action));
}

void Wiretap::beforeCommit(int number, std::function<void()> action)
{
    commitActions_.emplace_back(number, std::move(action));
}

// The count runs over all connections of this wiretap: an action set for 2 goes to 1 at the first
// commit and runs at the second. Due actions are moved out and their entries erased before any
// runs, since an action may itself commit or add entries here.
void Wiretap::aboutToCommit()
{
    std::vector<std::function<void()>> due;
    for (auto& [commitsToGo, action] : commitActions_)
        if (--commitsToGo == 0)
            due.push_back(std::move(action));
    std::erase_if(commitActions_, [](const auto& entry) { return entry.first <= 0; });
    for (const auto& action : due)
        action();
}

void Wiretap::answer(const QString& text, Cursor rows)
{
    // Put in front, because the search takes the first answer that fits.
    rows.goTop();
    answers_.emplace(answers_.begin(), text, std::move(rows));
}

QStringList Wiretap::textsWith(const QString& text) const
{
    QStringList texts;
    for (const Statement& statement : sent)
        if (holds(statement.text(), text))
            texts << statement.text();
    return texts;
}

Handle Wiretap::tap(Handle connection)
{
    return connection ? std::make_shared<TappedConnection>(*this, std::move(connection)) : nullptr;
}

// Uses up one count of the first entry that fits; spent entries stay but no longer match.
bool Wiretap::takeFailure(const QString& statement)
{
    for (auto& [text, times] : failures_) {
        if (times > 0 && holds(statement, text)) {
            --times;
            return true;
        }
    }
    return false;
}

// A numbered failure stops a statement if it could fall on it. With two statements ahead, one of
// them uncertain, the bounds are 1 and 2, so the numbers 2 and 3 both hold it back, while 4 does
// not.
bool Wiretap::letsThrough(const Statement& statement, std::size_t fewestAhead, std::size_t mostAhead) const
{
    const auto fits = [&](const auto& entry) { return holds(statement.text(), entry.first); };
    const auto isDue = [&](const auto& failure) { return failure.second > 0 && fits(failure); };
    return !recordOnly_ && std::ranges::none_of(actions_, fits) && std::ranges::none_of(answers_, fits) &&
           std::ranges::none_of(failures_, isDue) && std::ranges::none_of(failingNumbers_, [&](int number) {
               return std::cmp_greater(number, fewestAhead) && std::cmp_less_equal(number, mostAhead + 1);
           });
}

void Wiretap::record(const Statement& statement)
{
    sent.push_back(statement);
    for (int& statementsToGo : failingNumbers_)
        --statementsToGo;
}

std::optional<SqlResult> Wiretap::intercept(const Statement& statement)
{
    const auto fits = [&](const auto& entry) { return holds(statement.text(), entry.first); };
    if (const auto due = std::ranges::find_if(actions_, fits); due != actions_.end()) {
        const std::function<void()> action = std::move(due->second);
        // Erased before it runs, so that statements the action sends through this wiretap cannot
        // set it off again.
        actions_.erase(due);
        action();
    }
    record(statement);
    // `record` has just counted this statement, so `failNumber(1)` stands at 0 now. A numbered
    // failure leaves the counts of the failures by text untouched.
    if (std::erase(failingNumbers_, 0) > 0 || takeFailure(statement.text()))
        return SqlResult{.error = simulatedFailure()};

    const auto answer = std::ranges::find_if(answers_, fits);
    if (answer == answers_.end() && !recordOnly_)
        return std::nullopt;
    SqlResult result;
    if (answer != answers_.end())
        result.rows = answer->second;
    // With no server to fill them, output parameters return the values they were sent with.
    for (const int position : statement.outputs())
        result.outputs.push_back(statement.values()[position]);
    return result;
}

} // namespace korvel::test
