#include "mkstore/scripts.h"
#include "mkstore/store_parts.h"
#include "platform/embedded/embedded.h"
#include "platform/sql/odbc/odbc.h"

#include <QDir>
#include <QRegularExpression>

namespace korvel {
namespace {

[[noreturn]] void fail(const QString& place, const SqlError& error)
{
    throw RuntimeError{ErrorCode::ServerFailure, place + ": " + error.message};
}

/// Runs scripts on one database of a store in the making.
class Loader {
public:
    Loader(const QString& folder, const StoreDatabase& database, const StorePlan& plan) : plan_{plan}
    {
        const QString home = plan.homeOf(database);
        const Connected connected = plan.server ? connectOdbc(plan.server->connectionTo(home), home)
                                                : connectEmbedded(embeddedOptions(folder, home));
        if (!connected.handle)
            fail(database.name, connected.error);
        connection_ = connected.handle;
    }

    /// The scripts whose path begins so.
    void runScripts(const QString& start)
    {
        static const QRegularExpression separator{R"(^\s*GO\s*$)", QRegularExpression::MultilineOption |
                                                                       QRegularExpression::CaseInsensitiveOption};
        for (const Script& script : allScripts()) {
            if (!script.path.startsWith(start))
                continue;
            for (const QString& batch : withHomes(script.text).split(separator))
                if (!batch.trimmed().isEmpty())
                    run("db/" + script.path, batch);
        }
    }

    /// A script of db/bulk, which finds the numbers from 0 up to the count in #NUMERO.
    void runBulk(const QString& name, int count)
    {
        if (count == 0)
            return;
        run(name, "create table #NUMERO (N int primary key); insert into #NUMERO (N) values (0)");
        for (int filled = 1; filled < count; filled *= 2)
            run(name, {"insert into #NUMERO (N) select N + ? from #NUMERO where N < ?", filled, count - filled});
        runScripts("bulk/" + name);
        run(name, "drop table #NUMERO");
    }

    void moveBudgetsTo(Date day)
    {
        const QString place = "the day of the budgets";
        run(place, {"update PREVCLICAD set DTPREV = dateadd(day, datediff(day, (select min(DTPEDIDO) from PEDICLICAD),"
                    " ?), DTPREV)",
                    day});
        run(place, {"update PEDICLICAD set DTPEDIDO = ?, DATAATU = ?", day, day});
    }

private:
    EmbeddedOptions embeddedOptions(const QString& folder, const QString& home) const
    {
        EmbeddedOptions server{.home = home, .create = true, .durable = false};
        for (const StoreDatabase& each : storeDatabases)
            server.files[plan_.homeOf(each)] = QDir{folder}.filePath(plan_.fileOf(each));
        return server;
    }

    QString withHomes(QString text) const
    {
        for (const StoreDatabase& database : storeDatabases)
            text.replace(QString{database.name} + ".dbo.", plan_.homeOf(database) + ".dbo.");
        return text;
    }

    void run(const QString& place, const Statement& statement)
    {
        if (const std::optional<SqlError> error = connection_->execute(statement).error)
            fail(place, *error);
    }

    const StorePlan& plan_;
    Handle connection_;
};

} // namespace

void makeDatabases(const QString& folder, const StorePlan& plan)
{
    for (const StoreDatabase& database : storeDatabases) {
        Loader loader{folder, database, plan};
        loader.runScripts(QString{"schema/%1/"}.arg(database.name));
        loader.runScripts(QString{"demo/%1/"}.arg(database.name));
    }
    Loader company{folder, companyDatabase, plan};
    if (plan.options.budgetDay.isValid())
        company.moveBudgetsTo(Date{plan.options.budgetDay});
    company.runBulk("products.sql", plan.options.products);
    company.runBulk("invoices.sql", plan.options.invoices);
    company.runBulk("movements.sql", plan.options.movements);
}

} // namespace korvel
