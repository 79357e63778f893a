/*
 * Turns the command line into StoreOptions, hands them to makeStore and reports the outcome as the
 * exit status. A bad date or a wrong number of folders ends in the help text, while the range of
 * the counts is left for makeStore to check. A RuntimeError from there is printed on the standard
 * error output and gives a failing status.
 */
#include "mkstore/make_store.h"
#include "platform/system/runtime_error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace korvel;

    const QCoreApplication application{argc, argv};
    QCommandLineParser parser;
    parser.setApplicationDescription("Makes the working folder of a demo store.");
    parser.addHelpOption();
    parser.addPositionalArgument("DIR", "A folder that is empty or not there yet.");
    parser.addOptions(
        {{"products", "Adds N products, in stock at both branches.", "N", "0"},
         {"invoices", "Adds N past sales, with their invoices and payments.", "N", "0"},
         {"movements", "Adds N past management movements, each with its fact.", "N", "0"},
         {"day", "Dates the open budgets; by default today.", "YYYY-MM-DD", QDate::currentDate().toString(Qt::ISODate)},
         {"single", "Keeps all tables in one database."},
         {"no-pending", "Leaves out the purchase order and the service order that wait for the note screens."},
         {"no-sync", "Commits will not wait for the disk: only for tests and benchmarks."},
         {"server",
          "Makes the databases on a T-SQL server, under names of their own, from an ODBC connection string that names "
          "no database. With \"-\" the string is read from the standard input, out of sight of other users.",
          "CONNECTION"},
         {"oracle", "The server of --server speaks Oracle: each database is a user with a schema of its own."}});
    // Ends the program itself for --help, an unknown option or a missing value, so the code below
    // sees only a command line that could be parsed.
    parser.process(application);
    // An impossible date such as 2025-02-30 gives an invalid QDate. As the option defaults to
    // today, a store made by this program always has its budgets moved.
    const QDate day = QDate::fromString(parser.value("day"), Qt::ISODate);
    // showHelp does not return, so front() is called below only with exactly one folder. An empty
    // name is refused because QDir would take it for the current folder.
    if (!day.isValid() || parser.positionalArguments().size() != 1 || parser.positionalArguments().front().isEmpty())
        parser.showHelp(EXIT_FAILURE);

    // Text that is no number, or one too large for an int, becomes -1, which makeStore refuses
    // with the same message as any count out of range.
    const auto count = [&](const QString& option) {
        bool isNumber = false;
        const int number = parser.value(option).toInt(&isNumber);
        return isNumber ? number : -1;
    };
    QString server = parser.value("server");
    // Only the first line is read, and blanks around it are dropped.
    if (server == "-")
        server = QTextStream{stdin}.readLine().trimmed();
    try {
        // Designated initializers have to follow the order in which StoreOptions declares its
        // fields.
        makeStore(parser.positionalArguments().front(), {.products = count("products"),
                                                         .invoices = count("invoices"),
                                                         .movements = count("movements"),
                                                         .pendingWork = !parser.isSet("no-pending"),
                                                         .single = parser.isSet("single"),
                                                         .sync = !parser.isSet("no-sync"),
                                                         .budgetDay = day,
                                                         .server = server,
                                                         .oracle = parser.isSet("oracle")});
    } catch (const RuntimeError& error) {
        std::cerr << "mkstore: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
