/*
 * Feeds the server damaged and extremely nested statements, which must end in a result or a proper
 * error and never in a crash. Valid seeds are cut at every length or have tokens swapped, and each
 * attempt is rolled back so that the next one meets the same data. The generator has a fixed seed,
 * so a failure can be repeated.
 */
#include "platform/embedded/server_test.h"

#include <random>

namespace korvel {
namespace {

using ServerFuzz = ServerTest;

/// Valid statements with blanks between their tokens, which reach most of the grammar.
const QStringList seeds{
    "select distinct top ( 2 ) p . CODPRO , X = sum ( v . QUANT * PRECO / 3 ) from PRODUTO p with ( nolock ) left join"
    " VENDA v on v . CODPRO = p . CODPRO where DESCR like 'a[b-c]%' escape '\\' or PRECO between 1 and 9.5"
    " group by p . CODPRO having count ( * ) > 0 order by 2 desc",
    "select case when QUANT is null then - 1 else round ( QUANT , 2 ) end , convert ( char ( 10 ) , CADASTRO + 1 , 103 ) ,"
    " substring ( DESCR , 2 , 2147483647 ) , str ( PRECO , 8 , 2 ) , dateadd ( day , 1 , CADASTRO ) from PRODUTO"
    " where CODPRO not in ( select CODPRO from VENDA union all select '1' )",
    "with A ( N ) as ( select 1 union all select N + 1 from A where N < 5 ) select * from A left join"
    " OFFICE . dbo . CLIENTE c on c . CODCLIE = N * 10 where exists ( select 1 from ( select null Z ) t )",
    "update p set PRECO = isnull ( 999999999999999999999999999999999999 % PRECO , 0 ) from PRODUTO p , VENDA v"
    " where v . NUMERO in ( 100 , 101 )",
    "declare @v int = 1 ; exec OFFICE . dbo . ATUALOID @v output ; if @v > 0 begin insert into VENDA ( QUANT ) values"
    " ( @v ) , ( default ) delete top ( 1 ) from VENDA end else select @v = 2",
    "create table #T ( A int identity ( 1 , 1 ) , B numeric ( 30 , 2 ) not null default 0 , unique ( B ) ) ;"
    " alter table #T add C text select * into #U from #T drop table #T , #U",
};

TEST_F(ServerFuzz, TruncatedAndScrambledStatementsGiveAnErrorOrAResult)
{
    // Any outcome will do except an error without a message. The rollback undoes whatever a
    // damaged statement still managed to change.
    const auto survives = [&](const QString& text) {
        shop->begin();
        const SqlResult result = shop->execute(text);
        shop->rollback();
        EXPECT_TRUE(!result.error || !result.error->message.isEmpty()) << text.toStdString();
    };
    // Splitting at blanks works because the seeds put one between tokens. Repeated tokens are
    // kept, so common ones are drawn more often.
    const QStringList vocabulary = seeds.join(' ').split(' ');
    std::mt19937 random{1};
    for (const QString& seed : seeds) {
        run(seed);
        for (qsizetype length = 0; length < seed.size(); ++length)
            survives(seed.left(length));
        for (int round = 0; round < 600; ++round) {
            QStringList tokens = seed.split(' ');
            for (int edits = 1 + round % 2; edits > 0; --edits) {
                QString& token = tokens[random() % tokens.size()];
                const QString other = vocabulary[random() % vocabulary.size()];
                // One of four edits: replace the token, put another after it, drop it, or turn it
                // into a random UTF-16 unit, which may be half of a surrogate pair.
                token =
                    QStringList{other, token + " " + other, "", QString{QChar{int(random() % 0x10000)}}}[random() % 4];
            }
            survives(tokens.join(' '));
        }
    }
    EXPECT_EQ(rows("select count(*) from PRODUTO"), "3");
}

TEST_F(ServerFuzz, EndlessNestingIsRefused)
{
    // All but the last two repeat a piece 50,000 times, enough to exhaust the stack of a parser
    // that recurses without a limit. Forty levels of nullif look harmless, but as a case
    // expression each names its first argument twice, which written out gives 2^40 copies of
    // PRECO. The last one is a procedure that calls itself.
    const QString monsters[] = {
        "select " + QString{"("}.repeated(50'000),
        "select 1" + QString{" + 1"}.repeated(50'000),
        "select 1 where " + QString{"not "}.repeated(50'000),
        QString{"begin "}.repeated(50'000),
        "select * from " + QString{"(select * from "}.repeated(50'000),
        "select " + QString{"nullif("}.repeated(40) + "PRECO" + QString{", 1)"}.repeated(40) + " from PRODUTO",
        "create procedure LOOP as exec LOOP\nGO\nexec LOOP",
    };
    for (const QString& monster : monsters)
        EXPECT_EQ(refusal(monster), 191) << monster.left(40).toStdString();
}

} // namespace
} // namespace korvel
