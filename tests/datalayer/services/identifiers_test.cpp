#include "datalayer/services/identifiers.h"
#include "datalayer/services/parameters.h"
#include "datalayer/services/server_clock.h"
#include "support/store/processes.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using IdentifiersTest = StoreTest;

TEST_F(IdentifiersTest, ABlockIsHandedOutWithoutAskingTheServerAgain)
{
    store.run("update CONTROLAOID set ULTIMO = 500, DELTA = 10");
    for (Oid expected = 501; expected <= 510; ++expected)
        EXPECT_EQ(fObterNovoOID(ws), expected);
    EXPECT_THAT(wiretap.textsWith("ATUALOID"), SizeIs(1));

    Desk other{store};
    EXPECT_EQ(fObterNovoOID(other.ws), 511);
    EXPECT_EQ(fObterNovoOID(ws), 521);
}

TEST_F(IdentifiersTest, ProcessesThatShareAStoreNeverDrawTheSameNumber)
{
    constexpr int desks = 4, draws = 50;
    store.run("update CONTROLAOID set DELTA = 3");
    const QStringList drawn = inProcesses(store, desks, [](Desk& at, int) {
        QStringList numbers;
        for (int draw = 0; draw < draws; ++draw) {
            const QString order = QString::number(fObterNovoNumOrd(at.ws));
            numbers << "order " + order << "object " + QString::number(fObterNovoOID(at.ws));
            EXPECT_TRUE(advanceCounter(at.ws, order, "NUMATUALDP"));
        }
        return numbers;
    });

    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 2 * desks * draws);
    // The demo's last order is 10000; no number was skipped, and no counter went back.
    EXPECT_EQ(store.value("select NUMORD from PARAMETCAD"), 10200);
    EXPECT_EQ(readCounter(ws, "NUMATUALDP"), "10200");
}

TEST_F(IdentifiersTest, WithoutASoundBlockTheProgramEnds)
{
    for (const char* failing : {"ATUALOID", "DELTA"}) {
        wiretap.fail(failing);
        prompts.expect("Falha simulada.");
        prompts.expect("O sistema será encerrado");
        EXPECT_THROW(fObterNovoOID(ws), EndProgram);
    }
    store.run("delete from CONTROLAOID");
    prompts.expect("O sistema será encerrado");
    EXPECT_THROW(fObterNovoOID(ws), EndProgram);
}

TEST_F(IdentifiersTest, OracleGetsASecondAttemptAtABlock)
{
    ws.server.sServidor = "ORACLE";
    wiretap.recordOnly();
    prompts.expect("O sistema irá tentar novamente");
    prompts.expect("O sistema será encerrado");
    EXPECT_THROW(finicializaroid(ws), EndProgram);
    EXPECT_THAT(wiretap.textsWith("ATUALOID"), ElementsAre("call ATUALOID(?)", "call ATUALOID2(?)"));
}

TEST_F(IdentifiersTest, ANumberIsClaimedOncePerKindUntilItIsReleased)
{
    EXPECT_TRUE(fAlterarChaveUnica(ws, 901, keyKindNamed("NumNfSai"), "01000123"));
    EXPECT_EQ(store.value("select DESCRICAO from CHAVEUNICA where OID = 901"), "##NS##01000123");
    EXPECT_FALSE(fAlterarChaveUnica(ws, 902, KeyKind::NumNfSai, "01000123"));
    EXPECT_TRUE(fAlterarChaveUnica(ws, 903, keyKindNamed("NUMNF"), "01000123"));
    EXPECT_FALSE(fAlterarChaveUnica(ws, 903, KeyKind::NumNfSai, "01000123", KeyChange::Rename));

    EXPECT_TRUE(fAlterarChaveUnica(ws, 0, KeyKind::NumNfSai, "01000123", KeyChange::Release));
    EXPECT_TRUE(fAlterarChaveUnica(ws, 903, KeyKind::NumNfSai, "01000123", KeyChange::Rename));

    // The fiscal printer has numbered its coupon already.
    ws.ecf.glECF = true;
    EXPECT_TRUE(fAlterarChaveUnica(ws, 904, KeyKind::NumNfSai, "01000123"));
    EXPECT_EQ(store.value("select OID from CHAVEUNICA where DESCRICAO = '##NS##01000123'"), 903);
    EXPECT_EQ(ws.failures, 0);
}

TEST_F(IdentifiersTest, ADeskThatLosesTheRaceForAnOrderNumberDrawsAgain)
{
    Desk other{store};
    wiretap.before("update PARAMETCAD", [&] {
        EXPECT_EQ(fObterNovoNumOrd(other.ws), 10001);
        EXPECT_EQ(fObterNovoNumOrd(other.ws), 10002);
    });
    EXPECT_EQ(fObterNovoNumOrd(ws), 10003);
    EXPECT_THAT(prompts.notices, ElementsAre("Numero de Ordem já Existe. Foi Gerado um Novo Número."));
    EXPECT_EQ(store.value("select count(*) from CHAVEUNICA where DESCRICAO = '##NO##     10003'"), 1);
}

TEST_F(IdentifiersTest, NoOrderNumberIsGivenOutUnregistered)
{
    for (const char* failing : {"CHAVEUNICA", "from PARAMETCAD"}) {
        wiretap.fail(failing);
        prompts.expect("Falha simulada.");
        EXPECT_THROW(fObterNovoNumOrd(ws), RuntimeError);
    }

    // On Oracle a refusal may be a duplicate, so it takes many in a row.
    ws.server.sServidor = "ORACLE";
    wiretap.fail("CHAVEUNICA", 2);
    EXPECT_EQ(fObterNovoNumOrd(ws), 10004);
    wiretap.fail("CHAVEUNICA", 1000);
    prompts.expect("Falha simulada.");
    EXPECT_THROW(fObterNovoNumOrd(ws), RuntimeError);
}

TEST_F(IdentifiersTest, RecordsAreStampedWithTheServersClock)
{
    const auto slowClock = std::make_shared<FixedClock>();
    slowClock->moment = slowClock->moment.addSecs(-3600);
    Workstation slow{store.folder(), prompts, slowClock};
    slow.nh = ws.nh;
    slow.program.mDataProc = {2025, 3, 7};

    EXPECT_EQ(fObterHora(slow), "14:05:09");
    EXPECT_EQ(processingMoment(slow), DateTime(Date(2025, 3, 7), 14, 5, 9));
}

} // namespace
} // namespace korvel::test
