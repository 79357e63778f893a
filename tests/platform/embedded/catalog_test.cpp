/*
 * Checks that the catalog describes tables alike whether it reads a whole database at once or one
 * table at a time. Tables are made through the server and, for shapes it would not write, through
 * SQLite itself; described() turns each into text for comparison. The other tests check that a
 * view's text is not parsed before the view is asked for, and that the reader of definitions
 * declines shapes it does not know.
 */
#include "platform/embedded/server_test.h"
#include "platform/embedded/storage/catalog.h"
#include "platform/embedded/storage/table_definition.h"

namespace korvel {
namespace {

using embedded::Catalog;
using ServerCatalog = ServerTest;

// Defaults are shown as their SQL text in brackets, so an empty text appears as [''] and a column
// without a default as [null].
std::string described(const embedded::TablePtr& table)
{
    if (!table)
        return "none";
    std::string text = table->name.toStdString() + (table->hasIdentity ? " with identity:" : ":");
    for (const embedded::TableColumn& column : table->columns)
        text += " " + column.name.toStdString() + " " + column.type.name().toStdString() +
                (column.nullable ? "" : " not null") + (column.isIdentity ? " identity" : "") + " [" +
                column.defaultValue.toStdString() + "]";
    return text + " / " + std::to_string(table->triggers.size()) + " trigger(s)";
}

TEST_F(ServerCatalog, ReadWholeSeesEveryTableAsReadOneByOne)
{
    run("create table [ODD \"NAME\"] ([A, (B)] int not null default -1, QUOTE varchar(20) default 'it''s (a), b',"
        " WHEN_ datetime default getdate(), N numeric(9,3) default 1.5, FLAG bit default 0, B varchar(max),"
        " primary key ([A, (B)]))");
    run("create table COUNTED (ID int identity(5, 1), T char(2) default ' ', W text)");
    run("alter table COUNTED add LATER smallint not null default 3, EMPTY varchar(4) default ''");
    run("alter table COUNTED drop column T");
    run("create trigger COUNTED_T on COUNTED for insert as update COUNTED set LATER = 4");

    Catalog whole{options("SHOP")};
    whole.readHome();
    // A definition that this server would not write is asked of SQLite.
    whole.sqlite().run("create table OUTSIDE (A int primary key, B text check (B <> ''), C int unique) without rowid");
    // To SQLite, a character beyond ASCII is part of a word, never a space.
    whole.sqlite().run("create table SPACES (\"A\" int default x\u00a0, \"B\" int default (\u00a0abs(1)))");
    // The two tables above were made after the first reading and behind the catalog's back, so it
    // has to read again to see them.
    whole.readHome();
    Catalog oneByOne{options("SHOP")};

    const auto tables = whole.sqlite().rows("select name, sql from sqlite_schema where type = 'table' and name not"
                                            " glob 'sqlite_*' and name <> 'sys_modules'");
    // Guards against a query that finds too little, with which the loop would pass without
    // comparing anything.
    ASSERT_GE(tables.size(), 5u);
    for (const auto& row : tables) {
        const QString name = std::get<QString>(row[0]);
        // Only OUTSIDE may be declined here. Without this check, a reader that declined everything
        // would go unnoticed, as SQLite would still supply the columns.
        EXPECT_EQ(embedded::columnsOfDefinition(std::get<QString>(row[1])).has_value(), name != "OUTSIDE")
            << name.toStdString();
        EXPECT_EQ(described(whole.table(Catalog::home, name)), described(oneByOne.table(Catalog::home, name)));
    }
    EXPECT_EQ(described(whole.table(Catalog::home, "counted")),
              "counted with identity: ID int not null identity [null] W text [null] LATER smallint not null [3] "
              "EMPTY varchar(4) [''] / 1 trigger(s)");
}

TEST_F(ServerCatalog, AViewIsOnlyParsedWhenAStatementNamesIt)
{
    run("create view BROKEN as select 1 as N");
    Catalog whole{options("SHOP")};
    // The stored text is changed directly, since "select from" does not parse. Reading the catalog
    // must still work, and only asking for the view raises the error.
    whole.sqlite().run("update sys_modules set definition = 'create view BROKEN as select from' where name = 'BROKEN'");
    whole.readHome();
    EXPECT_NE(whole.table(Catalog::home, "PRODUTO"), nullptr);
    EXPECT_THROW(whole.module(Catalog::home, "broken"), embedded::ServerError);
}

TEST(TableDefinition, AShapeThatThisServerDoesNotWriteIsNotRead)
{
    // In the comment case, counting every bracket would close A's default only at the end of B's,
    // so B would vanish into it while the count still came out even. The same holds for brackets
    // inside quoted names. A no-break space is part of a word, which makes the last case one word
    // without a type.
    for (const char* definition : {
             "CREATE TABLE t (\"A\" int unique)",
             "CREATE TABLE t (\"A\" int) WITHOUT ROWID",
             "CREATE TABLE t (\"A\" int, primary key (\"A\"))",
             "CREATE TABLE t (\"A\" double precision)",
             "CREATE TABLE t (\"A\" int default 1 not null)",
             "CREATE TABLE t (\"A\" varchar(10) default 'open)",
             "CREATE TABLE t (\"A\" int",
             "CREATE TABLE t (\"A\" unknowntype)",
             "CREATE TABLE t (\"A\" int, constraint int)",
             "CREATE TABLE t (\"A\" int default (1 /* ( */ ), \"B\" int default (2 /* ) */ ))",
             "CREATE TABLE t (\"A\" int default ([(]()), \"B\" int default ([)]()))",
             "CREATE TABLE t (x\u00a0int)",
         })
        EXPECT_EQ(embedded::columnsOfDefinition(QString{definition}), std::nullopt) << definition;
    // A plain definition in lower case is read, so the refusals above are not due to a reader that
    // refuses everything.
    EXPECT_EQ(embedded::columnsOfDefinition(u"create table \"T\" (\"A\" int)")->front().name, "A");
}

} // namespace
} // namespace korvel
