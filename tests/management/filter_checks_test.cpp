/*
 * Tests the checks that an expression such as VerPlanoContabil(2, "nOIDPlano") runs on a filter
 * row. Rows are counted from 1, and the first argument says whose value is checked. A check
 * accepts or refuses the value, may rewrite it as stored, and may leave results in the filter's
 * variables for later use. Expected warnings are announced to the prompts before the call that
 * raises them. A mistake in the expression itself warns but accepts, so the user is not stuck in
 * the row.
 */
#include "lookups/assets/asset_definitions.h"
#include "management/filter_checks.h"
#include "shell/program/outside_programs.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

// Registers the management checks and gives each test an empty filter. The variables lSim and lNao
// are defined because the expressions use them as true and false.
class ManagementChecksTest : public StoreTest {
protected:
    ManagementChecksTest()
    {
        ws.component<FilterValidators>().add(managementChecks());
        filter.variables = {{"lSim", true}, {"lNao", false}};
    }

    /// Runs the check on the rows, and tells whether it accepted; `after` is the value of its row afterwards.
    bool run(const QString& expression, int row = 2)
    {
        const bool accepted = runFilterCheck(ws, filter, row, expression);
        // Read only after the check has run, since the check may have replaced the text of the
        // row.
        after = filter.row(row).pValor.text();
        return accepted;
    }

    Filter filter;
    QString after;
};

// Case is ignored, but "Gerenc" is refused: the start of a name is not enough. The two functions
// also keep to their own charts, so the name accepted by VerPlanoContabil is refused by
// VerPlanoGerencial.
TEST_F(ManagementChecksTest, AChartIsFoundByItsWholeNameInAnyCaseAndShownAsStored)
{
    filter.rows = {{.pValor = "gerencial"}, {.pValor = "centros de resultado"}};
    EXPECT_TRUE(run("VerPlanoGerencial(1)", 1));
    EXPECT_EQ(after, "Gerencial");
    EXPECT_TRUE(run(R"(VerPlanoContabil(2, "nOIDPlano"))"));
    EXPECT_EQ(after, "Centros de resultado");
    // The variable named in the second argument receives the OID of the chart that was found.
    EXPECT_EQ(filter.variable("nOIDPlano"), 57100);

    prompts.expect("Plano de Contas Gerencial não cadastrado.");
    EXPECT_FALSE(run("VerPlanoGerencial(2)"));
    filter.row(1).pValor = "Gerenc";
    prompts.expect("Plano de Contas Contábil não cadastrado.");
    EXPECT_FALSE(run("VerPlanoContabil(1)", 1));

    // A faulty definition is told to the developer, and holds nobody in the row.
    prompts.expect("Índice do Valor inválido.");
    EXPECT_TRUE(run("VerPlanoContabil(0)"));
    prompts.expect("O Índice do Valor tem que ser do tipo Numérico.");
    // The name value is no number and so cannot serve as a row index.
    EXPECT_TRUE(run("VerMoedaAtF(value)"));
    EXPECT_EQ(prompts.shown.back().title, "Atenção Programador");
}

// The chart is taken from the row above. With lSim as second argument only an analytic account
// will do: 1.1 passes, and 1 is refused.
TEST_F(ManagementChecksTest, AnAccountMustBeOfTheChartAboveAndAnalyticWhenTheRowSaysSo)
{
    filter.rows = {{.pCampo = "PLANO", .pNomCampo = "Plano", .pValor = "Centros de resultado"},
                   {.pCampo = "CONTA", .pNomCampo = "Conta", .pValor = "1.1"}};
    EXPECT_TRUE(run("VerContaContabilGerencial(2)"));
    EXPECT_TRUE(run("VerContaContabilGerencial(2, lSim)"));

    // The gender of the warning follows the caption, in whatever case it is written.
    filter.row(2).pValor = "1";
    prompts.expect("Conta deve ser Analítica.");
    EXPECT_FALSE(run("VerContaContabilGerencial(2, lSim)"));
    filter.row(2).pNomCampo = "Centro de Custo";
    prompts.expect("Centro de Custo deve ser Analítico.");
    EXPECT_FALSE(run("VerContaContabilGerencial(2, lSim)"));
    filter.row(2).pNomCampo = "CONTA GERENCIAL";
    prompts.expect("CONTA GERENCIAL deve ser Analítica.");
    EXPECT_FALSE(run("VerContaContabilGerencial(2, lSim)"));

    filter.row(2).pValor = "9";
    prompts.expect("CONTA GERENCIAL  não cadastrada.");
    EXPECT_FALSE(run("VerContaContabilGerencial(2)"));
    // An empty account is refused as long as a chart is chosen.
    filter.row(2).pValor = "";
    prompts.expect("É obrigatório a escolha de um(a) CONTA GERENCIAL já que foi escolhido um Plano.");
    EXPECT_FALSE(run("VerContaContabilGerencial(2)"));

    // Without a chart there is no account: the row is emptied, whatever it held.
    filter.rows = {{.pValor = ""}, {.pValor = "anything"}};
    EXPECT_TRUE(run("VerContaContabilGerencial(2)"));
    EXPECT_EQ(after, "");
}

// The kind of asset account is the digit after FATF in the row's field. Account 1 is accepted for
// kind 2, as a synthetic account above one of that kind, but not for kind 1.
TEST_F(ManagementChecksTest, AFixedAssetRowTakesOnlyAccountsOfItsKindsOrSyntheticOnesAboveThem)
{
    store.run("insert into CONTAATIVOFIXO (RCONTACONTABIL, TIPO) values (57102, 2), (57104, 1)");
    const QString sixteen = "                ";
    // The chart is two rows up: an "F" stands at the 23rd place of the field.
    filter.rows = {{.pValor = "Centros de resultado"},
                   {.pValor = "x"},
                   {.pCampo = "ATIVO" + sixteen + " FATF2", .pNomCampo = "Conta", .pValor = "1"}};
    EXPECT_TRUE(run(R"(VerContaContabilGerencial(3, lNao, lSim, "lSintetica"))", 3));
    // The variable named in the fourth argument tells that a synthetic account was chosen.
    EXPECT_EQ(filter.variable("lSintetica"), true);
    filter.row(3).pCampo = "ATIVO" + sixteen + " FATF1";
    prompts.expect("Conta do Ativo Fixo não cadastrada.");
    EXPECT_FALSE(run("VerContaContabilGerencial(3, lNao, lSim)", 3));

    filter.row(3).pValor = "2";
    EXPECT_TRUE(run("VerContaContabilGerencial(3)", 3));
    filter.row(3).pValor = "1.1";
    prompts.expect("Conta do Ativo Fixo não cadastrada.");
    EXPECT_FALSE(run("VerContaContabilGerencial(3)", 3));
    // Without a digit the row takes either kind, so the 1.1 just refused for kind 1 is accepted.
    filter.row(3).pCampo = "ATIVO" + sixteen + " FATF";
    EXPECT_TRUE(run("VerContaContabilGerencial(3)", 3));

    prompts.expect("A Conta não pode ser Analítica e Sintética ao mesmo tempo.");
    // Asking for analytic and synthetic at once is a fault of the definition, so it warns and
    // accepts.
    EXPECT_TRUE(run("VerContaContabilGerencial(3, lSim, lSim)", 3));
}

// The digit at the end of MOEDA2 is the first currency allowed, counted from 1. Since the places
// count from 0, Real at place 0 is the first currency and is refused, while Dólar and UFIR pass.
TEST_F(ManagementChecksTest, AnAssetCurrencyMustBeOneFromTheRowsFirstOn)
{
    filter.rows = {{.pCampo = "MOEDA2", .pValor = "Real"}};
    // As long as no definitions exist, the check accepts and empties the row.
    EXPECT_TRUE(run("VerMoedaAtF(1)", 1)) << "no fixed-asset settings";
    EXPECT_EQ(after, "");

    tdefinicoesatf& definitions = DefinicoesAtF(ws).emplace(ws);
    for (const auto& [place, name] : std::vector<std::pair<int, QString>>{{0, "Real"}, {1, "Dólar"}, {2, "UFIR"}})
        definitions.currencies[place].cNomeMoedaAtF = name;
    definitions.currencies[3].cNomeMoedaAtF.clear();
    struct Case {
        const char* typed;
        bool accepted;
        const char* after;
        const char* warning;
    };
    // Accepted names take their stored spelling, a refused one stays as typed, and blanks are
    // accepted as no choice.
    const std::vector<Case> cases{
        {"ufir", true, "UFIR", ""},
        {"dólar", true, "Dólar", ""},
        {"real", false, "real", "Só pode ser escolhida uma Moeda que se encontra a partir da 2ª moeda do Ativo Fixo."},
        {"Peso", false, "Peso", "Moeda não cadastrada para o Ativo Fixo."},
        {"  ", true, "", ""},
    };
    for (const Case& test : cases) {
        filter.row(1).pValor = test.typed;
        if (*test.warning)
            prompts.expect(test.warning);
        EXPECT_EQ(run("VerMoedaAtF(1)", 1), test.accepted) << test.typed;
        EXPECT_EQ(after, test.after) << test.typed;
    }
}

// Here the start of the name is enough, in any case, and the row is completed from the open work
// area. An empty row is accepted.
TEST_F(ManagementChecksTest, AnApprovalTypeIsFoundByTheStartOfItsName)
{
    Cursor types{{Column::text("nome", 30)}};
    types.append({{"nome", "Gerência"}});
    types.append({{"nome", "Diretoria"}});
    ws.areas.open("curListTpAprov", types);
    filter.rows = {{.pValor = "dir"}};
    EXPECT_TRUE(run("VerTpAprov(1)", 1));
    EXPECT_EQ(after, "Diretoria");
    filter.row(1).pValor = "x";
    prompts.expect("Tipo de Aprovação inválida.");
    EXPECT_FALSE(run("VerTpAprov(1)", 1));
    filter.row(1).pValor = "";
    EXPECT_TRUE(run("VerTpAprov(1)", 1));
}

TEST_F(ManagementChecksTest, ChoosingAssetsGivesTheirQuotedListAndCancellingTurnsTheRowToNo)
{
    std::vector<Cursor> choices; // what the selection leaves, one per opening; none when the user cancels
    QStringList openings;
    // Stands in for the selection program. It notes its first two arguments and leaves the next
    // prepared choice in ResPatrimFilt; with none left the area stays closed, which the check
    // takes as cancelled.
    ws.component<OutsidePrograms>().add("AtivoFixo\\AtFWSelPatrim", [&](const OutsidePrograms::Arguments& arguments) {
        openings << arguments.at(0).text() + "/" + arguments.at(1).text();
        ws.areas.close("ResPatrimFilt");
        if (!choices.empty()) {
            ws.areas.open("ResPatrimFilt", choices.front());
            choices.erase(choices.begin());
        }
    });
    Cursor two{{Column::text("Filial", 2), Column::text("CodPatri", 10)}};
    two.append({{"Filial", "01"}, {"CodPatri", "A1"}});
    two.append({{"Filial", "02"}, {"CodPatri", "O'B"}});
    filter.rows = {{.pValor = "S"}};
    filter.variables["pnOIDFilial"] = 0;

    // Two choices serve three runs, because the second run finds a list and does not open the
    // selection. The fourth argument decides whether the branch code goes before each asset:
    // '01A1' with it, 'A1' without. The quote in O'B is doubled in both lists.
    choices = {two, two};
    EXPECT_TRUE(run(R"(VerPatrimonio(1, "cPatri", "i", lSim, lSim, "01"))", 1));
    EXPECT_EQ(filter.variable("cPatri"), "'01A1','02O''B'");
    EXPECT_EQ(filter.variable("pnOIDFilial"), 50011);
    EXPECT_FALSE(ws.areas.isOpen("ResPatrimFilt"));
    EXPECT_TRUE(run(R"(VerPatrimonio(1, "cPatri", "i", lSim, lSim, "01"))", 1)) << "a list is there already";
    filter.variables["cPatri"] = "";
    EXPECT_TRUE(run(R"(VerPatrimonio(1, "cPatri", "x", lNao, lSim, ""))", 1));
    EXPECT_EQ(filter.variable("cPatri"), "'A1', 'O''B'");
    // The kind is passed on in capitals, and the unknown x becomes T.
    EXPECT_EQ(openings, (QStringList{"I/01", "T/"}));

    filter.variables["cPatri"] = "";
    // No choice is left, so this run is a cancelled one: the row turns to N and the branch
    // variable goes back to 7.
    EXPECT_TRUE(run(R"(VerPatrimonio(1, "cPatri", "T", lSim, lSim, ""))", 1));
    EXPECT_EQ(after, "N");
    EXPECT_EQ(filter.variable("pnOIDFilial"), 7);

    // The row still says N from the cancelled run, so the check clears the list and the branch
    // without opening the selection.
    filter.variables["cPatri"] = "'A1'";
    filter.variables["pnOIDFilial"] = 50011;
    EXPECT_TRUE(run(R"(VerPatrimonio(1, "cPatri", "T", lSim, lSim, ""))", 1));
    EXPECT_EQ(filter.variable("cPatri"), "");
    EXPECT_EQ(filter.variable("pnOIDFilial"), 7);

    filter.row(1).pValor = "S";
    // An open area without rows is not a cancellation: the list stays empty, but the row keeps its
    // S.
    choices = {Cursor{two.columns()}};
    EXPECT_TRUE(run(R"(VerPatrimonio(1, "cPatri"))", 1));
    EXPECT_EQ(filter.variable("cPatri"), "");
    EXPECT_EQ(after, "S");
}

} // namespace
} // namespace korvel::test
