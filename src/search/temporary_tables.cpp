/*
 * Creates and drops work tables over the company's connection. Creation on Oracle first sweeps out
 * forgotten tables of the same root, then draws random names until the server lists none that
 * begins alike, and only then sends the CREATE. A failed creation comes back as a one-blank name,
 * so a caller has to test for a blank, not for an empty string.
 */
#include "search/temporary_tables.h"

#include "datalayer/sql/sql.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace korvel {
namespace {

constexpr int tokenLetters = 9;

/// An underscore and nine letters or digits.
QString newToken()
{
    static const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString token = "_";
    for (int letter = 0; letter < tokenLetters; ++letter)
        token += alphabet[QRandomGenerator::global()->bounded(static_cast<int>(alphabet.size()))];
    return token;
}

/// On Oracle, the tables of this root that nobody dropped before yesterday began.
void dropForgottenTables(Workstation& ws, const QString& root)
{
    // The LIKE below narrows by prefix alone, so the pattern decides what may be dropped: with
    // root TMP it finds TMPPRO_K3V9Q0ZL2 too, which this pattern rejects because PRO stands where
    // the underscore belongs.
    const QRegularExpression ours{'^' + QRegularExpression::escape(root.toUpper()) + "_[A-Z0-9]{" +
                                  QString::number(tokenLetters) + "}$"};
    const Cursor old = query(ws, ws.nhEmpresa,
                             {"select OBJECT_NAME from USER_OBJECTS where OBJECT_TYPE = 'TABLE' and "
                              "OBJECT_NAME like ? escape '\\' and CREATED < TRUNC(SYSDATE - 1)",
                              escapeLike(root.toUpper()) + '%'});
    for (const Row& table : old)
        if (const QString name = table.trimmed("OBJECT_NAME"); ours.match(name).hasMatch())
            fDroparTabelaTemporaria(ws, name);
}

bool isTaken(Workstation& ws, const QString& name)
{
    // Oracle keeps unquoted names in upper case, hence the folding there. escapeLike makes the
    // underscore match only itself.
    const Statement probe = ws.server.isOracle()
                                ? Statement{"select OBJECT_NAME from USER_OBJECTS where OBJECT_TYPE = 'TABLE' and "
                                            "OBJECT_NAME like ? escape '\\'",
                                            escapeLike(name.toUpper()) + '%'}
                                : Statement{"select NAME from SYSOBJECTS where XTYPE = 'U' and NAME like ? escape '\\'",
                                            escapeLike(name) + '%'};
    return !query(ws, ws.nhEmpresa, probe).isEmpty();
}

} // namespace

QString fTratarTabelaTemporaria(Workstation& ws, const QString& root, const QString& columns)
{
    const QString prefix = ws.server.isOracle() ? "" : "#";
    if (ws.server.isOracle())
        dropForgottenTables(ws, root);

    QString name;
    do
        name = prefix + (root + newToken()).trimmed();
    while (isTaken(ws, name));

    // The watch has to exist before the CREATE runs, or it would miss that failure.
    const FailureWatch watch{ws};
    fCriarTabelaTemporaria(ws, name, columns);
    return watch.sawFailure() ? " " : name;
}

void fCriarTabelaTemporaria(Workstation& ws, const QString& name, const QString& columns)
{
    // NoLogging is an Oracle clause, so other servers get nothing in its place.
    const QString logging = ws.server.isOracle() ? "NoLogging" : "";
    execute(ws, ws.nhEmpresa, {"Create Table " + name + " ( " + columns + " ) " + logging});
}

void fDroparTabelaTemporaria(Workstation& ws, const QString& name)
{
    execute(ws, ws.nhEmpresa, {"Drop Table " + name});
}

} // namespace korvel
