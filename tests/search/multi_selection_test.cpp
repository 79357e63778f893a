#include "search/ui/multi_selection.h"
#include "search/ui/note_selection.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

#include <QLabel>

namespace korvel::test {
namespace {

/// The captions of the search boxes that a form may show.
const QStringList boxCaptions{"Código",           "Nome",       "Cliente:",    "CNPJ/CPF", "Referência",
                              "SubCategoria",     "Estado",     "Cidade",      "Classe",   "Fornecedor",
                              "Regional Compras", "Hierarquia", "Nota Fiscal", "Serie",    "Grau",
                              "Nome iniciado com"};

class MultiSelectionTest : public StoreTest {
protected:
    MultiSelectionTest() { ws.component<FilterValidators>().add(selectionChecks()); }

    /// A filter of one yes/no row that offers the kind.
    bool answer(const QString& answer, const QString& kind)
    {
        if (filter.rows.empty())
            filter.rows = {{.pCampo = "", .pNomCampo = "Seleciona", .pValor = answer}};
        filter.row(1).pValor = answer;
        return runFilterCheck(ws, filter, 1, "ListaMultipla(value, \"" + kind + "\")");
    }

    /// The search boxes that the form shows.
    QStringList shownBoxes() const
    {
        QStringList shown;
        for (const QLabel* label : user.form().findChildren<QLabel*>())
            if (label->isVisible() && boxCaptions.contains(label->text()))
                shown << label->text();
        return shown;
    }

    Filter filter;
    FormDriver user;
};

struct KindCase {
    const char* kind;
    const char* caption;
    QStringList boxes;
    const char* box; ///< where the search is typed
    const char* typed;
    const char* result;
};

TEST_F(MultiSelectionTest, EveryKindOpensItsFormFindsARecordAndReturnsItQuoted)
{
    const KindCase cases[] = {
        {"FORNECEDOR", "Seleção de Fornecedores", {"Nome", "Código", "CNPJ/CPF"}, "Nome", "Tintas", "50202"},
        {"CIDADES", "Seleção de Cidades", {"Nome"}, "Nome", "Salvador", "'Salvador'"},
        {"CLIENTE", "Seleção de Clientes", {"Nome", "Código", "CNPJ/CPF"}, "Nome", "Engenharia", "50103"},
        {"PRODUTOS",
         "Seleção de Produtos",
         {"Nome", "Código", "Referência", "Classe", "Fornecedor"},
         "Nome",
         "Rejunte",
         "'00012'"},
        {"VENDEDOR", "Seleção de Vendedores", {"Nome", "Código"}, "Nome", "Rafael", "'00002'"},
        {"REPRESENTANTE", "Seleção de Representantes", {"Nome", "Código"}, "Nome", "Horizonte", "'00001'"},
        {"COMPRADOR", "Seleção de Compradores", {"Nome", "Código"}, "Nome", "Denise", "'02'"},
        {"CLASSEPRODUTO", "Seleção de Classe de Produto", {"Nome", "Classe"}, "Nome", "Cimento", "'010101'"},
        {"MOTIVOS", "Seleção de Motivos da Perda de Venda", {"Nome", "Código"}, "Nome", "Prazo", "'003'"},
        {"AREAVENDA", "Seleção de Área de Venda", {"Nome"}, "Nome", "Atacado", "2"},
        {"REVENDA", "Seleção de Revendas", {"Nome", "Código", "CNPJ/CPF"}, "Nome", "Revenda", "50106"},
        {"ATIVIDADES", "Seleção de Atividades", {"Nome", "Código"}, "Nome", "Condom", "'03'"},
        {"MONTADORA", "Seleção de Montadoras", {"Nome", "Código"}, "Nome", "Expresso", "002"},
        {"TRANSPORTADORA", "Seleção de Transportadoras / Motoristas", {"Nome"}, "Nome", "Geraldo", "'003'"},
        {"SERVICO", "Seleção de Serviços", {"Nome", "Código"}, "Nome", "Palete", "'T0003'"},
        {"FUNCIONARIO", "Seleção de Funcionários", {"Nome", "Código"}, "Nome", "Lúcia", "50133"},
        {"LINHAPROD", "Seleção de Linha de Produtos", {"Nome"}, "Nome", "Linha", "40141"},
        {"FAMILIAPROD", "Seleção de Família de Produtos", {"Nome"}, "Nome", "Revest", "40139"},
        {"MEDIDAPROD", "Seleção de Medidas de Produtos", {"Nome"}, "Nome", "60", "40142"},
        {"CIDADEAREASUFRA", "Seleção de Cidades da Área de Vendas Suframa", {"Nome"}, "Nome", "*", "50806"},
        {"LOTE", "Seleção de Lote", {"Nome"}, "Nome", "PB2411", "'PB2411A'"},
        {"TPO", "Seleção de TPOs", {"Nome", "Código", "Hierarquia"}, "Nome", "Compras", "'1'"},
        {"PLANODEPAGAMENTO", "Seleção de Planos de Pagamento", {"Nome"}, "Nome", "Carnê", "50511"},
        {"FINANCEIRA", "Seleção de Financeiras", {"Nome"}, "Nome", "Financeira", "50302"},
        {"PROMOCAO", "Seleção de Promoções", {"Nome"}, "Nome", "Semana", "51017"},
        {"ADMINISTRADORAS", "Seleção de Administradoras", {"Nome"}, "Nome", "Cartão", "50301"},
        {"CAIXAS", "Seleção de Caixas", {"Nome"}, "Nome", "Caixa 2", "50032"},
        {"TIPODEDOCUMENTO", "Seleção de Tipos de Documentos", {"Nome", "Código"}, "Nome", "Dinheiro", "11056"},
        {"FILIAL",
         "Seleção de Filiais",
         {"Código", "Nome", "Estado", "Cidade", "Regional Compras"},
         "Nome",
         "Filial Camp",
         "'02'"},
    };
    for (const KindCase& test : cases) {
        SCOPED_TRACE(test.kind);
        filter = {};
        user.expectForm(test.caption)
            .check([&] { EXPECT_EQ(shownBoxes(), test.boxes); })
            .click(test.box)
            .type(QString{test.typed} + "\t")
            .click("OK");
        prompts.expect("1 item selecionado");
        EXPECT_TRUE(answer("S", test.kind));
        const SelectionKind& kind = *findSelectionKind(test.kind);
        EXPECT_EQ(filter.variable(kind.result).text(), test.result);
        EXPECT_TRUE(filter.variable(kind.guard).flag());
    }
}

TEST_F(MultiSelectionTest, AGuardOpensTheFormOnceUntilTheRowIsAnsweredNo)
{
    user.expectForm("Seleção de Clientes").click("Nome").type("João\t").click("IncTodos").click("OK");
    prompts.expect("2 itens selecionados");
    EXPECT_TRUE(answer("S", "CLIENTE"));
    EXPECT_EQ(filter.variable("mListaCli"), "50107,50108");

    EXPECT_TRUE(answer("s", "CLIENTE"));
    EXPECT_TRUE(answer("N", "CLIENTE"));
    EXPECT_EQ(filter.variable("mListaCli"), "50107,50108");
    EXPECT_FALSE(filter.variable("JaPesqCli").flag());

    user.expectForm("Seleção de Clientes").click("Cancelar");
    EXPECT_TRUE(answer("Sim", "CLIENTE"));
    EXPECT_EQ(filter.variable("mListaCli"), "");
    EXPECT_TRUE(filter.variable("JaPesqCli").flag());

    EXPECT_FALSE(answer("", "CLIENTE"));
    EXPECT_FALSE(answer("X", "CLIENTE"));
    EXPECT_TRUE(answer("S", "VEND"));
    EXPECT_FALSE(filter.hasVariable("mListaVen"));
}

TEST_F(MultiSelectionTest, KindsThatShareAFlagOrAListAndTheDestinationBranchKeepTheirOwn)
{
    filter.variables["JaPesqCatF"] = true;
    EXPECT_TRUE(answer("S", "CATEGORIAFORNECEDOR"));
    EXPECT_FALSE(filter.hasVariable("mListaCatF"));

    user.expectForm("Seleção de Filiais").click("Código").type("2\t").click("OK");
    prompts.expect("1 item selecionado");
    EXPECT_TRUE(answer("S", "FILIALDESTINO"));
    EXPECT_EQ(filter.variable("mListaFilDest"), "'02'");
    EXPECT_FALSE(filter.hasVariable("JaPesqFil"));

    user.expectForm("Seleção de Filiais").click("Nome").type("Matriz\t").click("OK");
    prompts.expect("1 item selecionado");
    EXPECT_TRUE(answer("S", "FILIALORIGEM"));
    EXPECT_EQ(filter.variable("mListaFil"), "'01'");
    EXPECT_EQ(filter.variable("mListaFilDest"), "'02'");
}

class SelectionRulesTest : public StoreTest {
protected:
    MultiSelection selectionOf(const QString& kind) { return MultiSelection{ws, callOf(*findSelectionKind(kind))}; }
};

TEST_F(SelectionRulesTest, ChosenCodesCompareWholeAndComeBackQuotedByKind)
{
    MultiSelection cities = selectionOf("CIDADES");
    cities.addOne("Pau d'Alho", "Pau d'Alho");
    cities.addOne("Itu", " Itu ");
    cities.addOne("Itu de novo", "Itu");
    cities.addOne("", "Sem nome");
    cities.addOne("Sem código", " ");
    prompts.expect("2 itens selecionados");
    EXPECT_EQ(cities.confirm({}), "'Itu','Pau d''Alho'");

    MultiSelection customers = selectionOf("CLIENTE");
    customers.addOne("Cento e vinte e três", "123");
    customers.addOne("Doze", "12");
    customers.addOne("Outro doze", "12");
    customers.remove("123");
    customers.addOne("Cento e vinte e três", "123");
    prompts.expect("2 itens selecionados");
    EXPECT_EQ(customers.confirm({}), "123,12");

    MultiSelection nothing = selectionOf("VENDEDOR");
    EXPECT_EQ(nothing.confirm({}), "");
}

TEST_F(SelectionRulesTest, AddingAllKeepsEveryCodeOnceAndAnOracleListStopsAtAThousand)
{
    MultiSelection products = selectionOf("PRODUTO");
    QString typed = "A";
    EXPECT_TRUE(products.search(SelectionBox::Name, typed));
    const std::size_t found = products.found().size();
    ASSERT_GT(found, 1u);
    products.addOne(products.found().back().name, products.found().back().code);
    products.addAll();
    products.addAll();
    EXPECT_EQ(products.chosen().size(), found);

    ws.server.sServidor = "ORACLE";
    MultiSelection many = selectionOf("CLIENTE");
    for (int code = 1; code <= 1000; ++code)
        many.addOne("Cliente", QString::number(code));
    prompts.expect("1000 itens selecionados");
    EXPECT_TRUE(many.confirm({}));
    many.addOne("Cliente", "1001");
    prompts.expect("A lista de itens selecionados tem 1001 registros.\r\nLista não poderá ter mais de 1000. Refaça a "
                   "pesquisa!");
    EXPECT_EQ(many.confirm({}), std::nullopt);
}

TEST_F(SelectionRulesTest, DocumentsAndNoteNumbersTakeTheirPunctuation)
{
    const std::pair<QString, QString> documents[] = {
        {"31847295673", "318.472.956-73"},
        {"52837419000104", "52.837.419/0001-04"},
        {"3184", "318.4"},
        {"528374190001", "52.837.419/0001"},
        {"", ""},
    };
    for (const auto& [typed, punctuated] : documents)
        EXPECT_EQ(punctuatedDocument(typed), punctuated) << typed.toStdString();
    EXPECT_EQ(noteNumberOf("123"), "000123       ");
    EXPECT_EQ(noteNumberOf("000123/000456"), "000123/000456");
    EXPECT_EQ(noteNumberOf("123/456"), "000123       ");
}

} // namespace
} // namespace korvel::test
