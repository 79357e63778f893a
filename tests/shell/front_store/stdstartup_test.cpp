/*
 * Starts the front store and checks the context that stdstartup() builds: dates, company, branch,
 * masks, parameters, modules and open areas. Most tests change the store, start, and look at the
 * workstation, often several times over, as parameters and settings are read at start-up. Two
 * tests use a store with a single database: one for contingency work, the other to examine the
 * query plans of the statements sent. Failures are planted in the wiretap, which sees the
 * statements that go through the tapped connector.
 */
#include "datalayer/connection_container.h"
#include "platform/embedded/inspection.h"
#include "shell/front_store/settings.h"
#include "support/front_store/start_front_store.h"

namespace korvel::test {
namespace {

constexpr Oid company{50001}, headOffice{50011}, cashier{50021};

using FrontStoreTest = StoreTest;

TEST_F(FrontStoreTest, LeavesTheContextOfTheUsersCompanyAndBranch)
{
    store.run("delete from OPCSISTCAD where CODSIS = 'FAT'");
    // The front store accepts a tolerance of 0 as it is: the year window stays 0 and no prompt is
    // expected.
    store.run("update PARAMETCAD set ANOTOL = 0");
    // Exchanges two units in one statement: 10449 becomes 7 and 7 becomes 10449. Two separate
    // updates would leave both rows with the same unit. The branch checked below is then 02.
    store.run({"update UTILIZACAO set RUNIDADE = 10456 - RUNIDADE where RITEM = ?", oid::administrator});
    store.setParameter("FUSO_HORARIO", "-1", 50012);
    // The server answers one minute past midnight on 11 March. With the branch an hour behind, a
    // shifted time would fall on the 10th, but the processing date must be the server's own.
    wiretap.answer("getdate()", store.rows({"select ? as dDataHora", DateTime{{2025, 3, 11}, 0, 1}}));
    startFrontStore(desk, "ADMIN");

    EXPECT_EQ(ws.program.mDataProc, Date(2025, 3, 11));
    EXPECT_EQ(ws.program.sistema, "kor");
    EXPECT_EQ(ws.program.yearWindow, 0);
    EXPECT_EQ(ws.company.m_rEmpresa, company);
    EXPECT_EQ(ws.company.mnovalegis, "S");
    EXPECT_EQ(ws.branch.mFilUsua, "02");
    EXPECT_EQ(ws.branch.gndiffusohorario, -1);
    EXPECT_EQ(ws.user.m_sConjuntoFilialAutorizada, "50011,50012");
    EXPECT_EQ(ws.masks.currency().msimbmoe, "R$");
    EXPECT_EQ(ws.printing.mcarhoriz[1].trimmed(), "Chr(15)");
    EXPECT_TRUE(ws.modules.temest && ws.modules.temrec);
    EXPECT_FALSE(ws.modules.temfat || ws.modules.temcrd);

    for (const char* alias : {"paramet", "opcsist", "usuario", "Moeda", "Empresa", "FILIALAUTORIZADA"})
        EXPECT_TRUE(ws.areas.isOpen(alias)) << alias;
    // Start-up must leave this area selected, not merely open.
    ASSERT_EQ(ws.areas.selected(), ws.areas.find("tipoper"));
    EXPECT_TRUE(ws.areas["tipoper"].seek("202"));
    EXPECT_EQ(prompts.mainCaption, "");
}

TEST_F(FrontStoreTest, ParametersFollowTheFrontStoresOwnRules)
{
    // This first start shows the values before the changes, so that the second proves each of them
    // was taken from the store.
    startFrontStore(desk);
    EXPECT_EQ(ws.branch.ctpo_orcamento_interno, "801");
    EXPECT_EQ(ws.branch.mTpoSufra, "50402");
    EXPECT_EQ(ws.branch.mCodMensag, "08");
    EXPECT_EQ(ws.branch.mNCTexLiv, "60");
    EXPECT_EQ(ws.company.mChaveMovimFl, "C");
    EXPECT_EQ(ws.masks.computedDecimals, 3);

    // The owners are the branch, the company and the user, and each name is set for the owner
    // whose value start-up is to read.
    const std::tuple<const char*, const char*, Oid> changes[] = {
        {"TPO_ORCAMENTO_INTERNO", "12", headOffice},
        {"DESCMERC", "0", headOffice},
        {"NCTEXLIV", "80", headOffice},
        {"NCTEXLIVE", "0", headOffice},
        {"TAMDESCPRO", "90", headOffice},
        {"EMITE_NF_SERVICO", "s", headOffice},
        {"ECF_AVANCADO", "s", headOffice},
        {"EMITE_CUPOM_NÃO_FISCAL_ENTREGA_FUTURA_LOCAL", "s", headOffice},
        {"NDECPRUNIE", "1", company},
        {"PRECO_VENDA_DINAMICO", "SIM", company},
        {"LIBERA_CHECKOUT_SEM_ESTOQUE", "s", company},
        {"INICIO_PERIODO_VALIDO_LIVROS_FISCAIS", "01/02/25", company},
        {"SEPARADOR_DECIMAL", ".", cashier},
    };
    for (const auto& [name, value, owner] : changes)
        store.setParameter(name, value, owner);
    // Written directly, because this value is numeric and sits in NVALOR.
    store.run({"insert into ADITIVO (OID, RITEM, RDEFINICAO, NVALOR) values (90001, ?, 20001, 2)", cashier});
    startFrontStore(desk);

    EXPECT_EQ(ws.branch.ctpo_orcamento_interno, "");
    EXPECT_EQ(ws.branch.mDescMerc, 0);
    // Out of range, so brought to the nearest limit: 80 becomes 76, and the 0 in the next check
    // becomes 1.
    EXPECT_EQ(ws.branch.mNCTexLiv, "76");
    EXPECT_EQ(ws.branch.mNCTexLivE, "1");
    // The two lengths come from the same parameter: this one keeps the 90, the next is held to 70.
    EXPECT_EQ(ws.branch.mtamdescpro, 90);
    EXPECT_EQ(ws.branch.mTamDesPro, 70);
    // A small "s" does not switch this one on, though it does for the two that follow.
    EXPECT_FALSE(ws.branch.lImpNFServico);
    EXPECT_TRUE(ws.branch.glecf_avancado);
    EXPECT_EQ(ws.branch.gcemitecupomnaofiscalentregafuturalocal, "S");
    EXPECT_EQ(ws.masks.mMascPrUnie, "999,999,999,999.9");
    EXPECT_EQ(ws.masks.computedDecimals, 4);
    EXPECT_TRUE(ws.company.glPrecoVendaDinamico);
    EXPECT_EQ(ws.company.mLiberaCkoSemEst, "S");
    // Read as day, month and two-digit year: 01/02/25 is 1 February 2025.
    EXPECT_EQ(ws.company.gdInicioPeriodoValidoLiF, Date(2025, 2, 1));
    EXPECT_EQ(ws.program.decimalMark, '.');
    EXPECT_EQ(ws.user.mareavenus, 2);

    store.setParameter("TAMDESCPRO", "0", headOffice);
    store.setParameter("NDECPRUNIE", "6", company);
    startFrontStore(desk);
    // The lower limit of the length is 1. The 6 decimals of the next check are refused and
    // replaced by 2, not cut to a nearby value.
    EXPECT_EQ(ws.branch.mTamDesPro, 1);
    EXPECT_EQ(ws.masks.mNDecPrUnie, 2);
}

TEST_F(FrontStoreTest, ReadsTheSettingsOfTheCreditBureauAndTheFinanceCompany)
{
    // The references are taken before the first start and read after both, so start-up has to fill
    // these objects in place.
    const CreditBureauSettings& bureau = ws.component<CreditBureauSettings>();
    const TrsSettings& trs = ws.component<TrsSettings>();
    store.setParameter("TRS_IDENTIFICACAO_FINANCEIRA", "50302");
    store.setSetting("TRS", "Endereco_Carne_TRS", R"(C:\carnes)");
    startFrontStore(desk);
    EXPECT_EQ(bureau.nPortaCDL, 0);
    EXPECT_EQ(bureau.gcCaminhoArqCDL, R"(SQLSERVER\)");
    EXPECT_EQ(ws.company.sLogotipo, "");
    EXPECT_EQ(trs.gnOid_Doc_TRS, 0) << "off without its folder";
    EXPECT_EQ(trs.gcPasta_Carne_TRS, R"(C:\carnes\)");

    store.setSetting("Korvel", "timeoutCDL", "30");
    // The port is read from the number at the front, the rest is dropped, and 8079.6 is rounded to
    // 8080.
    store.setSetting("Korvel", "portaCDL", "8079.6 tcp");
    store.setSetting("Opcoes", "Logotipo", "relaven.cad");
    store.setSetting("TRS", "enderecotrs", R"(C:\trs\)");
    startFrontStore(desk);
    EXPECT_EQ(bureau.nTimeOutCDL, 30);
    EXPECT_EQ(bureau.nPortaCDL, 8080);
    EXPECT_EQ(ws.company.sLogotipo, "relaven.cad");
    EXPECT_EQ(trs.gnOid_Doc_TRS, 50302);
    EXPECT_EQ(trs.gcPasta_Arq_TRS, R"(C:\trs\)");
}

TEST_F(FrontStoreTest, SaysWhichListIsMissing)
{
    // Made before the failures are planted, so that they strike start-up and not the hand-over.
    const FrontStoreArguments arguments = handOver(ws);
    wiretap.fail("opcsistcad");
    wiretap.fail("TPO_R", 2);
    prompts.allow("select");
    prompts.expect("Arquivo de Opções não está disponível!");
    prompts.expect("Arquivo de Tipo de Operações não está disponível!");
    prompts.expect("Arquivo de Tipo de Operações não está disponível!");

    // A missing list makes start-up return false without throwing, and the branch parameters are
    // loaded all the same, as the discount of 20 shows.
    EXPECT_FALSE(stdstartup(ws, arguments, tappedConnector(desk)));
    EXPECT_FALSE(ws.modules.temest);
    EXPECT_EQ(ws.branch.mDescMerc, 20);
    EXPECT_EQ(ws.branch.nContaBol, 0);
}

class SingleDatabaseFrontStoreTest : public StoreTest {
protected:
    SingleDatabaseFrontStoreTest() : StoreTest{Databases::Single} {}
};

TEST_F(SingleDatabaseFrontStoreTest, ContingencyWorksOnItsOwnDatabaseInTheSqlServerDialect)
{
    FrontStoreArguments arguments = handOver(ws);
    // A small "c" does not ask for contingency, so this start is an ordinary one. The capital
    // below does.
    arguments.pcContingencia = "c";
    EXPECT_TRUE(stdstartup(ws, arguments));
    EXPECT_FALSE(ws.program.lgem_contingencia);

    store.setSetting("Korvel", "Servidor", "ORACLE");
    store.setSetting("Contingencia", "SqlDatabase", "hv");
    arguments.pcContingencia = "C";
    // This connector never gives a connection, so the start can succeed only by leaving it aside
    // for the database named in the contingency settings.
    const Connector unreachable = [](const QString&) { return Connected{}; };
    EXPECT_TRUE(stdstartup(ws, arguments, unreachable));
    EXPECT_FALSE(ws.server.isOracle());
    // With a single database the company's data are reached through the same connection as the
    // rest.
    EXPECT_EQ(ws.nhEmpresa, ws.nh);
    EXPECT_EQ(ws.branch.mFilUsua, "01");
}

TEST_F(SingleDatabaseFrontStoreTest, ReadsNoTableWholeThatGrowsWithTrade)
{
    const FrontStoreArguments arguments = handOver(ws);
    // Forgets what the hand-over sent, so that the loop examines the statements of start-up alone.
    wiretap.sent.clear();
    ASSERT_TRUE(stdstartup(ws, arguments, tappedConnector(desk)));

    // A connection outside the wiretap, so that asking for plans adds nothing to the list that the
    // loop walks through.
    const Handle server = connectNamed(ws.folder, "hv").handle;
    const QStringList settingsTables{"TABELAS_SPT", "TABELAS_COMUNS", "CONTROLAOID", "OPCSISTCAD", "PARAMETCAD",
                                     "USUARIOCAD",  "GRUPUSUCAD",     "MOEDA_R",     "TPO_R"};
    // In a SQLite plan SCAN marks a table read from end to end, while a look-up by index or key is
    // a SEARCH.
    const auto scansOf = [&](const Statement& statement) {
        return embedded::queryPlan(*server, statement).count("SCAN t");
    };
    // Proves that the counter sees a full read; if the plan's wording did not match, the loop
    // below would pass without testing anything.
    ASSERT_EQ(scansOf("select * from UTILIZACAO"), 1) << "a table that is read whole must show";

    int explained = 0;
    for (const Statement& statement : wiretap.sent) {
        if (!statement.text().startsWith("select"))
            continue;
        // A settings table may be read whole, but nothing that is joined to it.
        const QString table = statement.text().toUpper().section(" FROM ", 1).section(' ', 0, 0);
        const int allowed = settingsTables.contains(table) ? 1 : 0;
        EXPECT_LE(scansOf(statement), allowed) << statement.text().toStdString();
        ++explained;
    }
    // Guards against a loop that skipped everything, for instance because the statements no longer
    // begin with a small "select".
    EXPECT_GT(explained, 0);
}

} // namespace
} // namespace korvel::test
