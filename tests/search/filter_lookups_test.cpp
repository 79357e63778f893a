/*
 * Checks the lists that runFilterLookup opens for a key and what it writes into the filter row.
 * Each test queues the list's form, or the message expected instead, and then calls lookUp(),
 * which returns true when a record was chosen. The value arrives in the row whose number was
 * passed, and the last key is left in the keyboard component. A report may bring its own table in
 * a work area; the list then reads that one and must leave it open and the selected area
 * unchanged.
 */
#include "lookups/assets/asset_definitions.h"
#include "search/ui/filter_lookups.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

class FilterLookupsTest : public StoreTest {
protected:
    // Two rows are needed because the account in the second is looked up in the chart named in the
    // first. Most lookups use row 1, the default of lookUp().
    FilterLookupsTest() { filter.rows = {{.pNomCampo = "Plano", .pValor = ""}, {.pNomCampo = "Conta", .pValor = ""}}; }

    bool lookUp(const QString& key, int row = 1) { return runFilterLookup({ws, filter, row, key}); }

    /// A column of the list in front, joined by "|".
    std::function<void()> listIs(int column, const QString& cells)
    {
        // Column and text are captured by copy since the check runs later, inside lookUp(). Cells
        // are trimmed, so the padding of fixed-width columns does not matter.
        return [this, column, cells] {
            QStringList shown;
            for (int line = 0; line < user.grid().lineCount(); ++line)
                shown << user.grid().cellText(line, column).trimmed();
            EXPECT_EQ(shown.join('|'), cells);
        };
    }

    Filter filter;
    FormDriver user;
};

TEST_F(FilterLookupsTest, AKeyOpensTheListItBegins)
{
    // Case is ignored and anything after the known beginning is allowed: "codclie1" and "CODCLIE"
    // open the same list. The reverse does not hold, as the bare "cod" after the loop opens
    // nothing.
    const std::pair<const char*, const char*> keys[] = {
        {"codclie1", "Clientes"},
        {"CODCLIE", "Clientes"},
        {"forneceb", "Fornecedores"},
        {"codvend", "Vendedores"},
        {"tipcobr", "Tipo Cobrança"},
        {"codtran", "Tranportadoras"},
        {"codrote", "Roteiros"},
        {"filial", "Filiais"},
        {"estado", "Estados"},
        {"codlis", "Lista de Preços"},
        {"condicaopagto", "Forma de Pagamento"},
        {"destino", "Destino da Transferência"},
        {"areavend", "Área de Vendas"},
        {"planocontabil", "Plano de Contas Contábil"},
    };
    for (const auto& [key, title] : keys) {
        SCOPED_TRACE(key);
        user.expectForm(title).press(Qt::Key_Escape);
        EXPECT_FALSE(lookUp(key));
        EXPECT_EQ(filter.row(1).pValor, "");
        EXPECT_TRUE(ws.component<Keyboard>().lastKeyWas(Qt::Key_Escape));
    }
    EXPECT_FALSE(lookUp("cod"));
}

TEST_F(FilterLookupsTest, OnlyARowThatWasChosenIsWritten)
{
    user.expectForm("Vendedores").press(Qt::Key_Down).press(Qt::Key_Return);
    EXPECT_TRUE(lookUp("codvend"));
    EXPECT_EQ(filter.row(1).pValor, "00003");
    EXPECT_TRUE(ws.component<Keyboard>().lastKeyWas(Qt::Key_Return));

    // The row is emptied so that the 00003 of the first choice cannot pass for a result.
    // Cancelling after moving to a line must write nothing.
    filter.row(1).pValor = QString{};
    user.expectForm("Vendedores").press(Qt::Key_Down).click("Cancelar");
    EXPECT_FALSE(lookUp("codvend"));
    EXPECT_EQ(filter.row(1).pValor, "");
}

TEST_F(FilterLookupsTest, CustomersComeFromTheReportsOwnCursorWhenItHasOne)
{
    Cursor customers{Columns{Column::text("NOME", 20), Column::text("CODCLIE", 5), Column::text("CGC", 18)}};
    customers.append({{"NOME", "Zeca"}, {"CODCLIE", "00001"}});
    // The lower-case name tells the two orders apart: by character codes "Z" comes before "a",
    // while the list must show "ana" first. Enter on the first line therefore returns 00002, the
    // record appended last.
    customers.append({{"NOME", "ana"}, {"CODCLIE", "00002"}});
    customers.addIndex("CODCLIE", {"CODCLIE"});
    ws.areas.open("Cliente", std::move(customers));
    ws.areas.open("Outro", Cursor{Columns{Column::text("X", 1)}});

    user.expectForm("Clientes").check(listIs(0, "ana|Zeca")).press(Qt::Key_Return);
    EXPECT_TRUE(lookUp("codclie"));
    EXPECT_EQ(filter.row(1).pValor, "00002");
    ASSERT_TRUE(ws.areas.isOpen("Cliente"));
    // The table is back in order 1, its index on CODCLIE, although the list was shown by name. It
    // stands on the chosen record, and the area opened last is still the selected one.
    EXPECT_EQ(ws.areas["Cliente"].order(), 1);
    EXPECT_EQ(ws.areas["Cliente"].trimmed("CODCLIE"), "00002");
    EXPECT_EQ(ws.areas.selectedAlias(), "Outro");

    // A failed query brings two messages, the failure itself and the list's own, and the row keeps
    // the customer chosen before.
    wiretap.fail("from FORNECECAD");
    prompts.expect("from FORNECECAD");
    prompts.expect("Arquivo de fornecedores não está disponível.");
    EXPECT_FALSE(lookUp("codfor"));
    EXPECT_EQ(filter.row(1).pValor, "00002");
}

TEST_F(FilterLookupsTest, PriceListsOpenByCodeAndMaySwitchToTheirDescription)
{
    user.expectForm("Lista de Preços")
        .check(listIs(0, "01|02"))
        .click("Descrição")
        .check(listIs(0, "02|01"))
        .press(Qt::Key_Escape);
    EXPECT_FALSE(lookUp("codlis"));
}

TEST_F(FilterLookupsTest, ClassesAndStatusesComeFromTheReportsOwnTableWhichStaysOpen)
{
    // The two tables name their code columns differently. Their rows go in as Z9 and Z8 and are
    // listed in that order, so one step down gives Z8.
    const std::tuple<const char*, const char*, const char*, const char*, const char*> tables[] = {
        {"clasprod", "Classif", "Classe dos Produtos", "CLASPROD", "DESCR"},
        {"status", "statpro", "Status dos Produtos", "CODIGO", "DESCRICAO"},
    };
    for (const auto& [key, alias, title, code, description] : tables) {
        SCOPED_TRACE(key);
        Cursor own{Columns{Column::text(code, 5), Column::text(description, 30)}};
        own.append({{code, "Z9"}, {description, "Da loja"}});
        own.append({{code, "Z8"}, {description, "Do depósito"}});
        ws.areas.open(alias, std::move(own));
        ws.areas.open("Outro", Cursor{Columns{Column::text("X", 1)}});

        user.expectForm(title).check(listIs(0, "Z9|Z8")).press(Qt::Key_Down).press(Qt::Key_Return);
        EXPECT_TRUE(lookUp(key));
        EXPECT_EQ(filter.row(1).pValor.text().trimmed(), "Z8");
        ASSERT_TRUE(ws.areas.isOpen(alias));
        EXPECT_EQ(ws.areas[alias].rowCount(), 2);
        EXPECT_EQ(ws.areas.selectedAlias(), "Outro");
        filter.row(1).pValor = QString{};
    }
}

TEST_F(FilterLookupsTest, OrderSituationsAreThoseTheKeyNames)
{
    // The letters after the name pick the situations: A012 gives A, 0, 1 and 2, a small "p" gives
    // P, and no letters give the whole list.
    for (const auto& [key, codes] : std::initializer_list<std::pair<const char*, const char*>>{
             {"situacaopedidoA012", "A|0|1|2"}, {"situacaopedidop", "P"}, {"situacaopedido", "A|0|1|2|3|4|5|X"}}) {
        SCOPED_TRACE(key);
        user.expectForm("Situação de Pedidos").check(listIs(0, codes)).press(Qt::Key_Escape);
        lookUp(key);
    }
}

TEST_F(FilterLookupsTest, TheFixedAssetModuleOffersTheChartsOfTheReportsBranches)
{
    ws.program.sistema = "atf";
    DefinicoesAtF(ws).emplace(ws);
    prompts.expect("Não há Plano(s) Contábil(eis) disponível(eis).\rFilial(ais) não possui(em) Plano(s) Contábil(eis) "
                   "parametrizado(s).");
    EXPECT_FALSE(lookUp("planocontabil"));

    // The parameter is set for 50012 alone, so a report on 50011 is still refused. The definitions
    // are placed anew because the first ones were made before the parameter existed.
    store.setParameter("PLANO_CONTABIL_ATIVO", "51000", 50012);
    DefinicoesAtF(ws).emplace(ws);
    filter.variables["pnOIDFilial"] = 50011;
    prompts.expect("Não há Plano(s) Contábil(eis) disponível(eis).\rFilial(ais) não possui(em) Plano(s) Contábil(eis) "
                   "parametrizado(s).");
    EXPECT_FALSE(lookUp("planocontabil"));

    filter.variables["pnOIDFilial"] = 7;
    user.expectForm("Plano de Contas Contábil").check(listIs(0, "Plano de contas da loja")).press(Qt::Key_Return);
    EXPECT_TRUE(lookUp("planocontabil"));
    EXPECT_EQ(filter.row(1).pValor, "Plano de contas da loja");
}

TEST_F(FilterLookupsTest, AnAccountIsChosenInItsChartsTree)
{
    filter.row(2).pCampo = "contacontabilgerencialATF1";
    prompts.expect("Escolha primeiro o Plano antes de escolher a Conta.");
    EXPECT_FALSE(lookUp("contacontabilgerencialatf1", 2));

    // The chart is found in spite of small letters and a blank at the end. OK without moving takes
    // the first account of the tree, "1".
    filter.row(1).pValor = "plano de contas da loja ";
    user.expectForm("Conta")
        .check([this] {
            QStringList codes;
            for (const Row& account : ws.areas["curTmpContasPlano"])
                codes << account.trimmed("HierarquiaMascara");
            EXPECT_EQ(codes.join(' '), "1 1.2 1.2.01 1.2.01.001 1.2.01.002");
        })
        .click("OK");
    EXPECT_TRUE(lookUp("contacontabilgerencialatf1", 2));
    EXPECT_EQ(filter.row(2).pValor, "1");
}

TEST_F(FilterLookupsTest, AChartThatNoChartIsCalledListsNoAccount)
{
    // An account of no chart points to 7, as an unknown chart would.
    store.run({"insert into CONTACONTABIL (OID, RPLANODECONTAS, HIERARQUIANUMERO, HIERARQUIAMASCARA, NIVEL, ANALITICA) "
               "values (59990, 7, '9', '9', 1, 1)"});
    store.run({"insert into CONTAATIVOFIXO (RCONTACONTABIL, TIPO) values (59990, 1)"});
    // The form still opens after the message, with an empty tree, and must not list account 59990.
    // Both field names take this path.
    filter.row(1).pValor = "Plano que não existe";
    for (const char* field : {"contacontabilgerencial", "contacontabilgerencialATF"}) {
        SCOPED_TRACE(field);
        filter.row(2).pCampo = field;
        prompts.expect("Não existem dados para pesquisar!");
        user.expectForm("Conta")
            .check([this] { EXPECT_TRUE(ws.areas["curTmpContasPlano"].isEmpty()); })
            .press(Qt::Key_Escape);
        EXPECT_FALSE(lookUp(filter.row(2).pCampo.toLower(), 2));
    }
}

} // namespace
} // namespace korvel::test
