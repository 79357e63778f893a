#pragma once

#include <QDate>
#include <QString>

namespace korvel {

struct StoreOptions {
    /// What five-character product codes and six-digit invoice numbers leave room for.
    static constexpr int mostProducts = 330'000;
    static constexpr int mostInvoices = 900'000;
    /// What the OIDs of one store leave room for beside those.
    static constexpr int mostMovements = 900'000;

    /// Products, past sales and past management movements beyond those of the demo.
    int products = 0;
    int invoices = 0;
    int movements = 0;
    /// What waits for the note screens in the demo that a person works in (db/demo/pending): a purchase order to
    /// receive and a service order whose goods go back. Stores of tests leave it out unless they ask for it.
    bool pendingWork = false;
    /// All tables in the back-office database, with `BancoUnico=S`.
    bool single = false;
    /// Whether the programs' commits will wait for the disk. Only tests and benchmarks do without.
    bool sync = true;
    /// The day of the open budgets, which their due dates follow. Without one they stay on 10 March 2025.
    QDate budgetDay;
    /// The ODBC connection string of a T-SQL server on which to make the databases, with names of their own; empty
    /// for files of the embedded server. It names no database, and its login may create them.
    QString server;
    /// The server speaks Oracle: each database is a user with a schema of its own, and the store's settings say so.
    bool oracle = false;
};

/// Makes the working folder of the demo store, in a folder that is empty or not there yet.
/// On failure it throws a `RuntimeError` and leaves the folder as it was, and the server without the store's databases.
void makeStore(const QString& folder, const StoreOptions& options = {});

class DatabaseServer;
/// The same on a server of any kind, whatever the options say of one.
void makeStore(const QString& folder, const StoreOptions& options, DatabaseServer& server);

} // namespace korvel
