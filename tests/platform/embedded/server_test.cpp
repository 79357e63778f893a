/*
 * Builds two small databases on disk from SQL scripts and gives the tests short ways to query
 * them. SetUp fills each file over a connection of its own, then opens the shop and office
 * connections that the tests use. The helpers send a statement to the handle they are given, or to
 * shop if it is empty, and turn the outcome into text or an error number that is easy to compare.
 */
#include "platform/embedded/server_test.h"

namespace korvel {
namespace {

// A PESSOA shares its OID with the ITEM that holds its name. Item 20 has no PESSOA, and 40 has a
// negative LIMITE, so CLIENTE leaves it out. GO ends a batch, which is where a procedure or
// trigger body stops. The first call of ATUALOID gives 500 + 10 = 510.
constexpr const char* officeScript = R"(
create table ITEM (OID int primary key, NOME varchar(40) not null, CODIGO char(6));
create index ITEM_NOME on ITEM (NOME);
create table PESSOA (OID int primary key, LIMITE numeric(15,2) default 0, RCIDADE int);
create table CIDADE (OID int primary key, UF char(2), RSUPER int);
create table EXCLUIDO (OID int);
create table CONTROLAOID (ULTIMO int not null, DELTA int not null);
create view PESSOA_R as
    select p.OID, i.NOME, p.LIMITE, p.LIMITE * 2 as DOBRO, 'P' as TIPO, c.UF
    from PESSOA p join ITEM i on i.OID = p.OID left join CIDADE c on c.OID = p.RCIDADE;
create view CLIENTE as select OID as CODCLIE, NOME, DOBRO, TIPO, UF from PESSOA_R where LIMITE >= 0;
GO
create procedure ATUALOID @oid int output as
    update CONTROLAOID set ULTIMO = ULTIMO + DELTA;
    select @oid = ULTIMO from CONTROLAOID
GO
create trigger EXCLUSAO on EXCLUIDO after insert as
    delete from PESSOA where OID in (select OID from inserted);
    delete from ITEM where OID in (select OID from inserted);
GO
insert into CONTROLAOID values (500, 10);
insert into ITEM values (30, 'Maria', 'M'), (10, 'JOÃO', 'J'), (20, 'Joana', 'J2'), (40, 'Devedor', null);
insert into CIDADE values (1, 'CE', null), (2, 'PE', 1), (3, 'PB', 2);
insert into PESSOA values (30, 100.50, 1), (10, 0, null), (40, -1, 2);
)";

// Tests count on these rows and on their order. PRECO 1.005 is stored as 1.01, '20' is padded to
// five characters, the sales are numbered 100 to 103, and sale 103 names a product that does not
// exist.
constexpr const char* shopScript = R"(
create table PRODUTO (
    CODPRO char(5) not null constraint PK_PRODUTO primary key, -- the code on the label
    DESCR varchar(20) not null,
    PRECO numeric(12,2) not null default 0,
    QUANT numeric(15,3),
    ATIVO bit default 1,
    CADASTRO datetime default getdate(),
    OBS text /* free /* nested */ text */
);
create index PRODUTO_DESCR on PRODUTO (DESCR);
create index PRODUTO_PRECO on PRODUTO (PRECO);
create table VENDA (NUMERO int identity(100,1) primary key, CODPRO char(5), CODCLIE int, QUANT int, VALOR money);
create index VENDA_CODPRO on VENDA (CODPRO);
insert into PRODUTO (CODPRO, DESCR, PRECO, QUANT, CADASTRO) values
    ('00030', 'Feijão', 8.5, 10, '20250131'),
    ('00010', 'Açúcar 50%', 4.99, 0.125, '2025-03-10 14:05:09'),
    ('20', 'arroz', 1.005, null, null);
insert into VENDA values ('00030', 30, 3, 25.5), ('00010', 20, 1, 4.99), ('00030', 10, 4, 34), ('99', 40, 1, 1);
)";

// A fixed time makes getdate(), and with it the default of CADASTRO, predictable.
struct FixedClock : Clock {
    QDateTime now() const override { return {{2025, 6, 1}, {9, 30}}; }
};

QString textOf(const Value& value)
{
    // Both ends are trimmed, so a test that checks padding puts marks such as '<' and '>' around
    // the text.
    return value.type() == Value::Type::Text ? value.text().trimmed() : value.describe();
}

} // namespace

void ServerTest::SetUp()
{
    for (const auto& [name, script] : {std::pair{"OFFICE", officeScript}, {"SHOP", shopScript}}) {
        EmbeddedOptions creating = options(name);
        creating.create = true;
        const Connected made = connectEmbedded(creating);
        ASSERT_TRUE(made.handle) << made.error.message.toStdString();
        run(script, made.handle);
    }
    shop = connect("SHOP");
    office = connect("OFFICE");
}

EmbeddedOptions ServerTest::options(const QString& home) const
{
    return {.files = {{"SHOP", folder.filePath("shop.db")}, {"OFFICE", folder.filePath("office.db")}},
            .home = home,
            .durable = false,
            .clock = std::make_shared<FixedClock>()};
}

Handle ServerTest::connect(const QString& home) const
{
    // The error is dropped here, so tests of a failing connection call connectEmbedded themselves.
    return connectEmbedded(options(home)).handle;
}

SqlResult ServerTest::run(const Statement& statement, const Handle& handle)
{
    SqlResult result = (handle ? handle : shop)->execute(statement);
    // The failure is recorded but does not end the test; the caller still gets the result.
    if (result.error)
        ADD_FAILURE() << result.error->message.toStdString() << "\nin " << statement.text().toStdString();
    return result;
}

std::string ServerTest::rows(const Statement& statement, const Handle& handle)
{
    const SqlResult result = (handle ? handle : shop)->execute(statement);
    // An empty result set gives "", unlike a statement that returns no set at all.
    if (!result.rows)
        return result.error ? result.error->message.toStdString() : "no result";
    QStringList lines;
    for (const Row& row : *result.rows) {
        QStringList cells;
        for (int i = 0; i < row.columns().size(); ++i)
            cells += textOf(row.at(i));
        lines += cells.join('|');
    }
    return lines.join("; ").toStdString();
}

int ServerTest::refusal(const Statement& statement, const Handle& handle)
{
    return (handle ? handle : shop)->execute(statement).error.value_or(SqlError{}).nativeNumber;
}

void ServerTest::expectRows(std::initializer_list<Case> cases)
{
    // The cases share one database, so each sees what the earlier ones wrote.
    for (const auto& [statement, expected] : cases)
        EXPECT_EQ(rows(statement), expected) << statement.text().toStdString();
}

} // namespace korvel
