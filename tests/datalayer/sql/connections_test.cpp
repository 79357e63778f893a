/*
 * Takes a workstation through its start-up: first the general and Halvora databases, then the
 * company's own. Settings written to the store's files choose the dialect, the prefixes and
 * whether databases are shared, and the tests compare the resulting handles, prefixes and recorded
 * statements. A replaceable connector can refuse chosen names, so failures can be placed at each
 * step. A failed connection is expected to show its message and end the program through an
 * exception.
 */
#include "datalayer/connection_container.h"
#include "datalayer/sql/connections.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// A workstation that has not connected yet.
class ConnectionsTest : public testing::Test {
protected:
    Store store;
    ScriptedPrompts prompts;
    Wiretap wiretap;
    Workstation ws{store.folder(), prompts, store.clock};
    QStringList unreachable;

    // Connects for real but passes the handle through the wiretap. A refused name gives an empty
    // result, just as a failed connection would.
    const Connector connector = [this](const QString& name) {
        return unreachable.contains(name) ? Connected{}
                                          : Connected{wiretap.tap(connectNamed(ws.folder, name).handle), {}};
    };
};

TEST_F(ConnectionsTest, TheSettingsDecideThePrefixesTheSessionFormatAndHowTextsAreBound)
{
    // One pair of settings and what must follow from it. The server name counts only in capitals,
    // so "oracle" gets SQL Server prefixes, while "ORACLE9" still counts as Oracle. A single
    // database is recognised by a capital S at the start: "Sim" is one, "s" is not.
    struct Case {
        const char* server;
        const char* single;
        QStringList prefixes;
        int dateFormatsSet;
        QStringList textsFixedOn;
    };
    const Case cases[] = {
        {"SQLSERVER", "N", {"HV.dbo.", "KV.dbo.", "KV01.dbo."}, 0, {}},
        {"oracle", "s", {"HV.dbo.", "KV.dbo.", "KV01.dbo."}, 0, {}},
        {"SQLSERVER", "Sim", {"HV.dbo.", "HV.dbo.", "HV.dbo."}, 0, {}},
        {"ORACLE", "N", {"HV.", "KV.", "KV01."}, 2, {"VAVED", "REDIZUVA", "VAVED01"}},
        {"ORACLE9", "S", {" ", " ", " "}, 1, {"REDIZUVA"}},
    };
    store.setSetting("Opcoes", "BancoHalvora", "HV");
    store.setSetting("Opcoes", "BancoKorvelSql", "KV");
    // Statements are noted but not carried out, since the SQLite files behind the store do not
    // know Oracle's session commands.
    wiretap.recordOnly();
    for (const Case& with : cases) {
        SCOPED_TRACE(with.server);
        store.setSetting("Korvel", "Servidor", with.server);
        store.setSetting("Opcoes", "BancoUnico", with.single);
        // The workstation and the wiretap are shared by the cases, so the record must be emptied
        // or the counts would add up.
        wiretap.sent.clear();
        wiretap.textsFixedOn.clear();
        connectDatabases(ws, connector);
        connectCompany(ws, StartUp::BackOffice, connector);
        // The extra brackets keep the macro from taking the commas of the list as separate
        // arguments.
        EXPECT_EQ((QStringList{ws.server.rorozurirovu, ws.server.ckvsqldbo, ws.server.ckvsql01dbo}), with.prefixes);
        EXPECT_THAT(wiretap.textsWith("NLS_DATE_FORMAT"), SizeIs(with.dateFormatsSet));
        EXPECT_EQ(wiretap.textsFixedOn, with.textsFixedOn);
    }
}

TEST_F(ConnectionsTest, WithoutASettingsFileTheDefaultsReachTheStore)
{
    ASSERT_TRUE(QFile::remove(ws.path("vantrel.ini")));
    connectDatabases(ws);
    connectCompany(ws);
    EXPECT_THAT((QStringList{ws.nhHv->database(), ws.nh->database(), ws.nhEmpresa->database()}),
                ElementsAre("REDIZUVA", "VAVED", "VAVED01"));
    // Once connected, a table's name is enough to find its handle, here the general one, and its
    // full name on the server.
    EXPECT_EQ(handleOf(ws, "Paramet"), ws.nh);
    EXPECT_EQ(serverNameOf(ws, "Produto"), "ProdutoCad");
}

TEST_F(ConnectionsTest, ConnectionsOpenedEarlyServeTheStartUpOrFailInTheirTurn)
{
    openConnectionsEarly(ws);
    connectDatabases(ws);
    connectCompany(ws);
    EXPECT_THAT((QStringList{ws.nhHv->database(), ws.nh->database(), ws.nhEmpresa->database()}),
                ElementsAre("REDIZUVA", "VAVED", "VAVED01"));
    // A real query shows that the handle opened ahead is usable here, not merely that it has the
    // right name.
    EXPECT_GT(query(ws, ws.nhEmpresa, "select count(*) as N from PRODUTOCAD").integer("N"), 0);

    Workstation later{store.folder(), prompts, store.clock};
    // Moving the file away makes the early opening fail. That must stay silent until
    // connectDatabases needs the connection, which then reports it.
    ASSERT_TRUE(QFile::rename(later.path("VAVED.sqlite"), later.path("VAVED.moved")));
    openConnectionsEarly(later);
    prompts.expect("Banco de Dados Geral. (KV)");
    EXPECT_THROW(connectDatabases(later), EndProgram);
    // SQLite creates a missing database when it opens one for writing; a failed start must not
    // leave such an empty file behind.
    EXPECT_FALSE(QFile::exists(later.path("VAVED.sqlite")));
}

TEST_F(ConnectionsTest, WhatIsWrongWithTheConnectionFileIsSaidBeneathTheFailure)
{
    const QString path = ws.path(containerFileName);
    // Each content with the reason expected beneath the general message. Empty and unreadable
    // contents count alike as having neither key, and the last case is well formed but holds a
    // password in a file that others may read.
    const struct {
        const char* content; ///< null for no file
        const char* reason;
    } cases[]{
        {nullptr, " não existe ou não pode ser lido."},
        {"", " deve ter uma, e só uma, das chaves File e Odbc."},
        {"\x7f\x01[[kv]=?\n%%%\n", " deve ter uma, e só uma, das chaves File e Odbc."},
        {"[kv]\nOdbc=DSN=Loja;UID=sa;PWD=segredo\n",
         " contém uma senha e só pode ter permissão de leitura para o seu dono."},
    };
    for (const auto& [content, reason] : cases) {
        SCOPED_TRACE(content ? content : "no file");
        // Each round starts without the file, which is also how the first case stays.
        QFile::remove(path);
        QFile file{path};
        if (content) {
            ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(content) == std::ssize(std::string_view{content}));
            file.close();
            // Readable by others in each case, but only the content with a password is refused for
            // it.
            file.setPermissions(file.permissions() | QFile::ReadOther);
        }
        prompts.expect("Banco de Dados Geral. (KV)");
        EXPECT_THROW(connectDatabases(ws), EndProgram);
        EXPECT_THAT(prompts.shown.back().text, HasText(path)) << "names the file";
        EXPECT_THAT(prompts.shown.back().text, HasText(reason));
    }
}

TEST_F(ConnectionsTest, TheFirstConnectionThatFailsEndsTheProgram)
{
    // All three are out of reach, yet just the first one tried is reported: the program ends
    // before the others are attempted.
    unreachable = {"kv", "hv", "kv01"};
    prompts.expect("Banco de Dados Geral. (KV)");
    EXPECT_THROW(connectDatabases(ws, connector), EndProgram);

    unreachable = {"hv", "kv01"};
    prompts.expect("Banco de Dados Halvora. (HV)");
    EXPECT_THROW(connectDatabases(ws, connector), EndProgram);

    // connectCompany takes care of the third connection alone, so it can be tried although "hv"
    // has failed before. The wording depends on which kind of start-up asks.
    prompts.expect("específico da empresa. (KV01)");
    EXPECT_THROW(connectCompany(ws, StartUp::BackOffice, connector), EndProgram);
    prompts.expect("c/BD específico da empresa!");
    EXPECT_THROW(connectCompany(ws, StartUp::FrontStore, connector), EndProgram);
}

TEST_F(ConnectionsTest, ContingencyWorksOnOneDataSourceInTheSqlServerDialect)
{
    // This setting must be overruled: in contingency the prefix expected below has the SQL Server
    // form.
    store.setSetting("Korvel", "Servidor", "ORACLE");
    store.setSetting("Contingencia", "SqlDatabase", "kv");
    ws.program.lgem_contingencia = true;
    // The connector would refuse the three usual names, so the start-up succeeds only if
    // contingency gets its connection without them.
    unreachable = {"kv", "hv", "kv01"};
    connectDatabases(ws, connector);
    connectCompany(ws, StartUp::FrontStore, connector);

    EXPECT_EQ(ws.server.rorozurirovu, "REDIZUVA.dbo.");
    EXPECT_EQ(ws.nhEmpresa->database(), "VAVED");
    // There is just one connection, shared by both handles instead of being opened twice.
    EXPECT_EQ(ws.nhHv, ws.nhEmpresa);
}

} // namespace
} // namespace korvel::test
