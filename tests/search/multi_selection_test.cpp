/*
 * Tests the multiple selection, by which a yes/no row of a filter fills a list of codes for a
 * report. MultiSelectionTest goes through the form: answer() runs the row's ListaMultipla check,
 * the queued script searches and chooses, and the list and its guard flag come back as filter
 * variables. SelectionRulesTest drives MultiSelection without a form, in the order search, add,
 * confirm. CategoryTreeTest adds category trees with loops to the store. As a form runs inside
 * answer(), its script must be queued before.
 */
#include "datalayer/connection_container.h"
#include "datalayer/services/code_structures.h"
#include "platform/embedded/inspection.h"
#include "search/temporary_tables.h"
#include "search/ui/multi_selection.h"
#include "search/ui/note_selection.h"
#include "support/forms/form_driver.h"
#include "support/paths.h"
#include "support/store/store_test.h"

#include <QLabel>
#include <QScrollBar>

namespace korvel::test {
namespace {

/// The captions of the search boxes that a form may show.
const QStringList boxCaptions{"Código",           "Nome",       "Cliente:",    "CNPJ/CPF", "Referência",
                              "SubCategoria",     "Estado",     "Cidade",      "Classe",   "Fornecedor",
                              "Regional Compras", "Hierarquia", "Nota Fiscal", "Serie",    "Grau",
                              "Nome iniciado com"};

class MultiSelectionTest : public StoreTest {
protected:
    MultiSelectionTest()
    {
        ws.component<FilterValidators>().add(selectionChecks());
        // Product classes of three levels, as the store's parameters give them.
        structureOf(ws, Structure::PRO).displayMask = "@R 99.99.99";
        // With this mask a product class has two, four or six digits, one pair a level: 02, 0201,
        // 020101. The class and grade searches below depend on it.
        montestr(ws, "99.99.99", Structure::PRO);
    }

    /// A filter of one yes/no row that offers the kind.
    bool answer(const QString& answer, const QString& kind, const QString& more = {})
    {
        // The row is made when there is none, so a test that assigns filter = {} gets a fresh one
        // while other calls keep their variables. The text in more goes in before the closing
        // parenthesis and so has to start with a comma.
        if (filter.rows.empty())
            filter.rows = {{.pCampo = "", .pNomCampo = "Seleciona", .pValor = answer}};
        filter.row(1).pValor = answer;
        return runFilterCheck(ws, filter, 1, "ListaMultipla(value, \"" + kind + "\"" + more + ")");
    }

    /// The search boxes that the form shows. The titles of the lists may read like one.
    QStringList shownBoxes() const
    {
        // The labels come in the order in which the form holds them, and the tests compare whole
        // lists. Both a missing box and a changed order make them fail.
        QStringList shown;
        for (const QLabel* label : user.form().findChildren<QLabel*>())
            if (label->isVisible() && boxCaptions.contains(label->text()) && !label->objectName().startsWith("Lista"))
                shown << label->text();
        return shown;
    }

    Filter filter;
    FormDriver user;
};

// The result is the exact text handed to the report. Character codes come in quotes, as '00012',
// and object numbers without, as 50202.
struct KindCase {
    const char* kind;
    const char* caption;
    QStringList boxes;
    const char* box; ///< where the search is typed; none to take the first line of the list it opens with
    const char* typed;
    const char* result;
    const char* more = ""; ///< arguments after the kind
};

TEST_F(MultiSelectionTest, EveryKindOpensItsFormFindsARecordAndReturnsItQuoted)
{
    // What the demo lacks: categories of customers and suppliers, a service provider and an exit note.
    const std::tuple<int, Oid, const char*> categories[] = {{990001, 2121, "Construtoras"},
                                                            {990002, 2125, "Atacadistas"}};
    for (const auto& [category, parent, name] : categories) {
        store.run({"insert into ITEM (OID, CID, NOME) values (?, 1, ?)", category, name});
        store.run({"insert into CATEGORIA (OID, RSUPER) values (?, ?)", category, parent});
    }
    // The provider is not a new person: 50133, also the result of the FUNCIONARIO case, is
    // classified under the new category 21450.
    store.run({"insert into ITEM (OID, CID, NOME) values (990003, 1, 'Prestadores de serviço')"});
    store.run({"insert into CATEGORIA (OID, RSUPER) values (21450, 40001)"});
    store.run({"insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values (990004, 50133, 21450)"});
    // The number is stored with blanks up to 13 characters, but the list must return it trimmed,
    // as '000777'.
    store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, CODCLIE) values (9201, '01', '000777       ', "
               "'1', 50101)"});

    // Each text typed matches a single record, and a single find goes straight to the chosen ones.
    // That is why the script can press OK right after the search and expect one item.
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
        {"CATEGORIAFORNECEDOR",
         "Seleção de Categorias de Fornecedores",
         {"Nome", "SubCategoria"},
         "Nome",
         "atacad",
         "990002"},
        {"CATEGORIACLIENTE",
         "Seleção de Categorias de Clientes",
         {"Nome", "SubCategoria"},
         "Nome",
         "Constru",
         "990001"},
        {"NOTAFISCAL", "Seleção de Nota Fiscal", {"Cliente:", "Nota Fiscal", "Serie"}, "Cliente:", "Maria", "'000777'"},
        {"DISPONIBILIDADE", "Seleção de Disponibilidade", {}, "", "", "40134"},
        {"PRESTADOR", "Seleção de Prestador de Serviços", {"Nome", "Código"}, "Nome", "Lúcia", "50133"},
        {"CONTAGERENCIAL",
         "Seleção de Contas Gerenciais",
         {"Nome", "Código", "Hierarquia"},
         "Nome",
         "Lojas",
         "'1'",
         R"(, 0, 0, "Centros de resultado")"},
    };
    for (const KindCase& test : cases) {
        SCOPED_TRACE(test.kind);
        // A new filter drops the guard flags and lists of the case before. A guard still set would
        // keep the next form from opening and leave its script waiting.
        filter = {};
        // Capturing by reference is sound here because the check runs inside answer(), while this
        // pass of the loop and its test are still alive.
        user.expectForm(test.caption).check([&] { EXPECT_EQ(shownBoxes(), test.boxes); });
        if (QString{test.box}.isEmpty())
            user.click("IncLista").click("IncLista");
        else
            user.click(test.box).type(QString{test.typed} + "\t");
        user.click("OK");
        prompts.expect("1 item selecionado");
        EXPECT_TRUE(answer("S", test.kind, test.more));
        // The names of the result and guard variables are taken from the kind's own entry, so this
        // loop also holds for kinds with unusual variable names.
        const SelectionKind& kind = *findSelectionKind(test.kind);
        EXPECT_EQ(filter.variable(kind.result).text(), test.result);
        EXPECT_TRUE(filter.variable(kind.guard).flag());
    }
}

/// Purchasing regions: a south-east one with a region of its own below it, and a branch in each.
void addPurchasingRegions(Store& store)
{
    const std::tuple<int, int, const char*> regions[] = {{21460, 40000, "Regionais de compras"},
                                                         {990011, 21460, "Regional Sudeste"},
                                                         {990012, 990011, "Regional Campinas"}};
    for (const auto& [region, parent, name] : regions) {
        store.run({"insert into ITEM (OID, CID, NOME) values (?, 1, ?)", region, name});
        store.run({"insert into CATEGORIA (OID, RSUPER) values (?, ?)", region, parent});
    }
    // DESCENDENCIA holds a row for each pair of a region and one below it, at whatever depth, and
    // one pairing each region with itself. The root thus has three rows, 990011 two and 990012
    // one.
    const std::tuple<int, int, int> ancestry[] = {{990021, 21460, 21460},   {990022, 21460, 990011},
                                                  {990023, 21460, 990012},  {990024, 990011, 990011},
                                                  {990025, 990011, 990012}, {990026, 990012, 990012}};
    for (const auto& [row, super, sub] : ancestry)
        store.run({"insert into DESCENDENCIA (OID, RSUPER, RSUB) values (?, ?, ?)", row, super, sub});
    // Branch 50011 is put in the south-east region and 50012 in the one below it. Searching the
    // upper region gives both branches, searching the lower one gives '02' alone.
    store.run({"insert into ADITIVO (OID, RITEM, RDEFINICAO, NVALOR) values (990031, 50011, 21461, 990011), "
               "(990032, 50012, 21461, 990012)"});
}

struct BoxCase {
    const char* kind;
    const char* box;
    const char* typed;
    const char* result; ///< after adding all that the box found
    const char* more = "";
};

TEST_F(MultiSelectionTest, EachSearchBoxFindsWhatItNamesByKeys)
{
    addPurchasingRegions(store);
    store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, CODCLIE) values (9201, '01', '000777       ', "
               "'1', 50101), (9202, '01', '000778/000002', '2', 50102)"});
    // Several cases type less than the stored value or type it differently: "12" and "12A" both
    // find '00012', twelve digits are enough for a document of fourteen, and region names ignore
    // case and outer blanks. A class or hierarchy brings what lies below it too, so 0201 also
    // gives 020101.
    const BoxCase cases[] = {
        {"PRODUTO", "Fornecedor", "Tintas", "'00023','00015'"},
        {"PRODUTO", "Classe", "010101", "'00024','00016','00022'"},
        {"PRODUTO", "Referência", "REJ-BR-1", "'00012'"},
        {"PRODUTO", "Código", "12", "'00012'"},
        {"PRODUTO", "Código", "12A", "'00012'"},
        {"CLASSEPRODUTO(G)", "Grau", "1", "'02','04','03','05','01'"},
        {"CLASSEPRODUTO", "Classe", "0201", "'0201','020101'"},
        {"TPO", "Hierarquia", "8", "'8','804','801','802','803'"},
        {"TPO", "Código", "801", "'801'"},
        {"CONTAGERENCIAL", "Hierarquia", "1", "'1.2','1.1','1'", R"(, 0, 0, "centros de resultado ")"},
        {"FILIAL", "Estado", "sp", "'02'"},
        {"FILIAL", "Cidade", "belo", "'01'"},
        {"FILIAL", "Regional Compras", " regional sudeste ", "'02','01'"},
        {"FILIAL", "Regional Compras", "Regional Campinas", "'02'"},
        {"NOTAFISCAL", "Nota Fiscal", "000777", "'000777'"},
        {"NOTAFISCAL", "Nota Fiscal", "000778000002", "'000778/000002'"},
        {"NOTAFISCAL", "Serie", "2", "'000778/000002'"},
        {"REVENDA", "CNPJ/CPF", "963728540001", "50106"},
        {"CLIENTE", "CNPJ/CPF", "31847295673", "50101"},
        {"FORNECEDOR", "Código", "202", "50202"},
    };
    for (const BoxCase& test : cases) {
        SCOPED_TRACE(QString{"%1 %2 %3"}.arg(test.kind, test.box, test.typed).toStdString());
        filter = {};
        const SelectionKind& kind = *findSelectionKind(test.kind);
        // A single find is chosen by the search itself, and several wait for IncTodos. Pressing it
        // in both cases is harmless, as a code is not taken twice.
        user.expectForm(kind.caption).click(test.box).type(QString{test.typed} + "\t").click("IncTodos").click("OK");
        // The number of items is one more than the commas: "'02','01'" has one comma and gives
        // two, which also picks the plural message.
        const qsizetype count = QString{test.result}.count(',') + 1;
        prompts.expect(QString::number(count) + (count == 1 ? " item selecionado" : " itens selecionados"));
        EXPECT_TRUE(answer("S", test.kind, test.more));
        // The variables are asked for with the kind as typed, since one entry may serve several
        // spellings with different variables, as the destination branch does further down.
        EXPECT_EQ(filter.variable(variablesOf(kind, test.kind).result).text(), test.result);
    }
}

TEST_F(MultiSelectionTest, EnteringABoxLeavesTheGradeBoxAsTheTypingLeftIt)
{
    const SelectionKind& kind = *findSelectionKind("CLASSEPRODUTO(G)");
    // The wanted state is captured by copy, as the returned check outlives this call and runs when
    // the form is open.
    const auto gradeIsOpen = [this](bool open) {
        return [this, open] { EXPECT_EQ(user.widget("Grau").isEnabled(), open); };
    };
    // A name typed closes the grade box, and entering the name box again empties the name but leaves it closed.
    user.expectForm(kind.caption).click("Nome").type("Ciment").check(gradeIsOpen(false)).press(Qt::Key_Tab);
    user.click("Nome").check(gradeIsOpen(false)).check([this] { EXPECT_TRUE(user.widget("Classe").isEnabled()); });
    // The name typed and taken away again opens it.
    user.type("C").press(Qt::Key_Backspace).check(gradeIsOpen(true)).click("Cancelar");
    // Cancelling the form does not refuse the row: the check still returns true, and the list is
    // left empty. The other tests that cancel rely on this as well.
    EXPECT_TRUE(answer("S", "CLASSEPRODUTO(G)"));
}

TEST_F(MultiSelectionTest, TheMeasuresFollowTheSuppliersChosenHoweverManyThereAre)
{
    // More suppliers than a statement may name, among them the one whose products measure 60 x 60.
    QStringList suppliers;
    // None of these 2,500 numbers is given a product here. The one supplier that matters is added
    // last, so a list cut at some limit would lose it and find nothing.
    for (int supplier = 0; supplier < 2500; ++supplier)
        suppliers << QString::number(900000 + supplier);
    // In the second pass an empty text is appended, so the list ends in a comma. This empty entry
    // must not count as a supplier or widen the search.
    for (const auto& [listed, found] : {std::pair{"50201", "40142"}, std::pair{"", ""}}) {
        SCOPED_TRACE(listed);
        filter = {};
        filter.variables["mListaFor"] = (QStringList{suppliers} << listed).join(',');
        const SelectionKind& kind = *findSelectionKind("MEDIDAPROD");
        user.expectForm(kind.caption).click("Nome").type("60\t");
        // A search with a find closes with OK. The other one warns that there was nothing and is
        // left by cancelling.
        if (*found)
            user.click("OK");
        else
            user.click("Cancelar");
        if (*found)
            prompts.expect("1 item selecionado");
        else
            prompts.expect("Nenhum Registro foi Encontrado!");
        EXPECT_TRUE(answer("S", "MEDIDAPROD"));
        EXPECT_EQ(filter.variable(kind.result).text(), found);
    }
    // A T-SQL server takes no more than 2,100 values in a statement.
    for (const Statement& statement : wiretap.sent)
        EXPECT_LE(statement.values().size(), 2100U) << statement.text().left(80).toStdString();
}

TEST_F(MultiSelectionTest, TheMeasuresAreReadOnceEachHoweverManyProductsTheyClassify)
{
    // A large store: three hundred products measure 60 x 60, two of them from the suppliers chosen.
    constexpr int products = 300;
    // The products 970000 to 970299 all get the one measure 40142. Reading a row for each would
    // bring at least 300 rows, while the answer is a single measure.
    for (int product = 0; product < products; ++product)
        store.run({"insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values (?, ?, 40142)", 980000 + product,
                   970000 + product});
    const SelectionKind& kind = *findSelectionKind("MEDIDAPROD");
    // The first pass has no supplier list; the second names two numbers within the range inserted
    // above. The same measure must come back from both.
    for (const char* suppliers : {"", "970007,970123"}) {
        SCOPED_TRACE(suppliers);
        filter = {};
        filter.variables["mListaFor"] = QString{suppliers};
        // The counter is cleared in each pass so that rows read earlier do not count against this
        // search.
        wiretap.rowsReceived = 0;
        user.expectForm(kind.caption).click("Nome").type("60\t").click("OK");
        prompts.expect("1 item selecionado");
        EXPECT_TRUE(answer("S", "MEDIDAPROD"));
        EXPECT_EQ(filter.variable(kind.result).text(), "40142");
        EXPECT_LT(wiretap.rowsReceived, products);
    }
}

struct PickCase {
    const char* kind;
    const char* box;
    const char* list; ///< the caption of the list that F3 opens
    int down;         ///< the rows gone down in it; none to cancel it
    const char* result;
};

TEST_F(MultiSelectionTest, F3OnAnEmptyBoxPicksFromItsListAndACancelledPickLeavesTheBoxEmpty)
{
    addPurchasingRegions(store);
    // The first case ends with the same three products as typing 010101 in the class box, and the
    // fourth with the same branches as typing the south-east region. A pick from the list must act
    // like typing the value.
    const PickCase cases[] = {
        {"PRODUTO", "Classe", "Procura Classe", 2, "'00024','00016','00022'"},
        {"PRODUTO", "Classe", "Procura Classe", -1, ""},
        {"CLASSEPRODUTO", "Classe", "Procura Classe", 7, "'0201','020101'"},
        {"FILIAL", "Regional Compras", "Procura Regional de Compras", 2, "'02','01'"},
        {"FILIAL", "Regional Compras", "Procura Regional de Compras", -1, ""},
    };
    for (const PickCase& test : cases) {
        SCOPED_TRACE(QString{"%1 %2 %3"}.arg(test.kind, test.box).arg(test.down).toStdString());
        filter = {};
        const SelectionKind& kind = *findSelectionKind(test.kind);
        user.expectForm(kind.caption).click(test.box).press(Qt::Key_F3).expectForm(test.list);
        // A negative count stands for cancelling the list with Escape; 0 would take the line it
        // opens on.
        if (test.down < 0) {
            user.press(Qt::Key_Escape);
        } else {
            for (int row = 0; row < test.down; ++row)
                user.press(Qt::Key_Down);
            user.press(Qt::Key_Return);
        }
        // The Tab leaves the box and so starts the search with the value picked. After a cancelled
        // pick the box is empty, nothing is found and IncTodos has nothing to add.
        user.expectForm(kind.caption).type("\t").click("IncTodos").click("OK");
        // Without an item there is no message about the number chosen, so none may be queued.
        if (*test.result) {
            const qsizetype count = QString{test.result}.count(',') + 1;
            prompts.expect(QString::number(count) + (count == 1 ? " item selecionado" : " itens selecionados"));
        }
        EXPECT_TRUE(answer("S", test.kind));
        EXPECT_EQ(filter.variable(kind.result).text(), test.result);
    }
}

struct RefusalCase {
    const char* kind;
    const char* box;
    const char* keys; ///< a full box moves on by itself
    const char* warning;
};

TEST_F(MultiSelectionTest, ABoxRefusesWhatItCannotFindAndKeepsTheFocus)
{
    addPurchasingRegions(store);
    // The grade case has no Tab because one digit fills its box, which then checks itself. The
    // apostrophe in the third case is refused as a character, before it is a question of finding
    // anything.
    const RefusalCase cases[] = {
        {"PRODUTO", "Classe", "99\t", "Classe inválida"},
        {"PRODUTO", "Fornecedor", "Ninguém\t", "Valor digitado não encontrado!"},
        {"PRODUTO", "Nome", "d'água\t", "A expressão procurada possui o caracter inválido ('). Favor corrigir."},
        {"CLASSEPRODUTO(G)", "Grau", "4", "Grau inválido!"},
        {"FILIAL", "Regional Compras", "Regional Norte\t", "Regional de Compras não cadastrada."},
        {"CATEGORIACLIENTE", "SubCategoria", "Ninguém\t", "Nenhum Registro foi Encontrado!"},
        {"TPO", "Hierarquia", "99\t", "Nenhum Registro foi Encontrado!"},
    };
    for (const RefusalCase& test : cases) {
        SCOPED_TRACE(QString{"%1 %2 %3"}.arg(test.kind, test.box, test.keys).toStdString());
        filter = {};
        const SelectionKind& kind = *findSelectionKind(test.kind);
        prompts.expect(test.warning);
        // expectFocus() comes after the refusal and would fail if the focus had moved on. The
        // cancelled form then leaves an empty result.
        user.expectForm(kind.caption).click(test.box).type(test.keys).expectFocus(test.box).click("Cancelar");
        EXPECT_TRUE(answer("S", test.kind));
        EXPECT_EQ(filter.variable(kind.result).text(), "");
    }
}

TEST_F(MultiSelectionTest, WhereGoodsAreKnownByTheirReferenceTheProductsAreLookedForByItFirst)
{
    for (const auto& [key, first] : {std::pair{"", "Nome"}, std::pair{"R", "Referência"}}) {
        SCOPED_TRACE(key);
        filter = {};
        // The key is read when the form opens: empty puts the focus on the name box, "R" on the
        // reference box.
        ws.company.mChaveMovim = key;
        user.expectForm("Seleção de Produtos").expectFocus(first).click("Cancelar");
        EXPECT_TRUE(answer("S", "PRODUTO"));
    }
    // Only the products' form does so.
    filter = {};
    // mChaveMovim is still "R" from the last pass of the loop, which is what makes this a test of
    // the customers' form.
    user.expectForm("Seleção de Clientes").expectFocus("Nome").click("Cancelar");
    EXPECT_TRUE(answer("S", "CLIENTE"));
}

TEST_F(MultiSelectionTest, AKindWhoseTableTheStoreLacksFindsNothing)
{
    // The search must end with the usual message for no result. A message about the failing query
    // is not queued and would be unexpected.
    user.expectForm("Seleção de Traços").click("Nome").type("A\t").click("Cancelar");
    prompts.expect("Nenhum Registro foi Encontrado!");
    EXPECT_TRUE(answer("S", "TRAÇO"));
    EXPECT_EQ(filter.variable("gcListaTraco"), "");
}

TEST_F(MultiSelectionTest, AGuardOpensTheFormOnceUntilTheRowIsAnsweredNo)
{
    // The name typed matches two customers, so neither is chosen by the search itself and IncTodos
    // is needed.
    user.expectForm("Seleção de Clientes").click("Nome").type("João\t").click("IncTodos").click("OK");
    prompts.expect("2 itens selecionados");
    EXPECT_TRUE(answer("S", "CLIENTE"));
    EXPECT_EQ(filter.variable("mListaCli"), "50107,50108");

    // No form is queued for these two answers. The small "s" finds the guard set and leaves the
    // list alone; "N" clears the guard but keeps the list as well.
    EXPECT_TRUE(answer("s", "CLIENTE"));
    EXPECT_TRUE(answer("N", "CLIENTE"));
    EXPECT_EQ(filter.variable("mListaCli"), "50107,50108");
    EXPECT_FALSE(filter.variable("JaPesqCli").flag());

    user.expectForm("Seleção de Clientes").click("Cancelar");
    // After the "N" the form opens again, and "Sim" counts as a yes. Cancelling now empties the
    // list and still sets the guard, so another yes would not ask again.
    EXPECT_TRUE(answer("Sim", "CLIENTE"));
    EXPECT_EQ(filter.variable("mListaCli"), "");
    EXPECT_TRUE(filter.variable("JaPesqCli").flag());

    EXPECT_FALSE(answer("", "CLIENTE"));
    EXPECT_FALSE(answer("X", "CLIENTE"));
    // A kind that is not known lets the row pass without opening a form or making a variable,
    // while an answer that is neither yes nor no is refused.
    EXPECT_TRUE(answer("S", "VEND"));
    EXPECT_FALSE(filter.hasVariable("mListaVen"));
}

TEST_F(MultiSelectionTest, TheOlderCustomerAndSupplierRowsOpenTheSelectionOnceWithoutTheDocumentBox)
{
    filter.rows = {{.pNomCampo = "Clientes", .pValor = "S"}};
    // This area is the selected one when the checks start and must still be selected at the end,
    // although the forms open work areas of their own.
    ws.areas.open("Resumo", Cursor{});
    const auto validate = [this](const QString& check, const QString& value) {
        filter.row(1).pValor = value;
        return runFilterCheck(ws, filter, 1, check + "(value, 1, 38, 1)");
    };
    user.expectForm("Seleção de Clientes")
        .check([this] {
            EXPECT_EQ(shownBoxes(), (QStringList{"Nome", "Código"}));
        })
        .click("Nome")
        .type("Depósito\t")
        .click("OK");
    prompts.expect("1 item selecionado");
    EXPECT_TRUE(validate("ValidaCliente", "s"));
    EXPECT_EQ(filter.variable("mlistacli"), "50104");
    // The second "S" opens nothing, as no form is queued for it. Here "Sim" is refused, although
    // ListaMultipla accepts it.
    EXPECT_TRUE(validate("ValidaCliente", "S"));
    EXPECT_FALSE(validate("ValidaCliente", "Sim"));

    EXPECT_TRUE(validate("ValidaCliente", "N"));
    user.expectForm("Seleção de Clientes").click("Cancelar");
    EXPECT_TRUE(validate("ValidaCliente", "S"));
    EXPECT_EQ(filter.variable("mlistacli"), "");

    user.expectForm("Seleção de Fornecedores").click("Nome").type("Tubos\t").click("OK");
    prompts.expect("1 item selecionado");
    // The customers' selection has just been made and its guard is set. The suppliers' form opens
    // all the same, so each of the two checks keeps its own guard.
    EXPECT_TRUE(validate("ValidaFornecedor", "S"));
    EXPECT_EQ(filter.variable("mlistafor"), "50203");
    EXPECT_EQ(ws.areas.selectedAlias(), "Resumo");
}

TEST_F(MultiSelectionTest, TheInitialLetterReachesTheReportOnlyWhenOkClosesTheList)
{
    filter.variables = {{"lTodos", true}, {"mLetraIni", "X"}};
    // The last argument is the name of a filter variable, not a constant: its value true comes
    // from the variables set just above.
    const QString all = R"(, 0, lTodos)";
    user.expectForm("Seleção de Produtos").click("Nome iniciado com").type("c").click("Cancelar");
    EXPECT_TRUE(answer("S", "PRODUTO", all));
    EXPECT_EQ(filter.variable("mLetraIni"), "X");

    EXPECT_TRUE(answer("N", "PRODUTO", all));
    // The small "c" typed comes back as "C". With a letter given, OK neither asks for confirmation
    // nor fills the list; the letter alone narrows the report.
    user.expectForm("Seleção de Produtos").click("Nome iniciado com").type("c").click("OK");
    EXPECT_TRUE(answer("S", "PRODUTO", all));
    EXPECT_EQ(filter.variable("mLetraIni"), "C");
    EXPECT_EQ(filter.variable("mListaPro"), "");

    EXPECT_TRUE(answer("N", "PRODUTO", all));
    // With neither a letter nor an item, OK asks first. After a yes mLetraIni is a single blank,
    // which replaces the "C" of the opening before.
    prompts.expect("Nenhum item selecionado. Confirma ?", Answer::Yes);
    user.expectForm("Seleção de Produtos").click("OK");
    EXPECT_TRUE(answer("S", "PRODUTO", all));
    EXPECT_EQ(filter.variable("mLetraIni"), " ");
}

TEST_F(MultiSelectionTest, ForLabelsTheChosenKeepTheOrderOfChoosing)
{
    for (const bool labels : {false, true}) {
        SCOPED_TRACE(labels ? "labels" : "report");
        filter = {};
        // The two customers are chosen one after the other, 50106 first. For labels that order is
        // kept; otherwise the list is sorted and 50102 comes first.
        filter.variables["lImpEtiq"] = labels;
        user.expectForm("Seleção de Clientes")
            .click("Nome")
            .type("Revenda\t")
            .click("Nome")
            .type("Construtora\t")
            .click("OK");
        prompts.expect("2 itens selecionados");
        EXPECT_TRUE(answer("S", "CLIENTE"));
        EXPECT_EQ(filter.variable("mListaCli"), labels ? "50106,50102" : "50102,50106");
    }
}

TEST_F(MultiSelectionTest, KindsThatShareAFlagOrAListAndTheDestinationBranchKeepTheirOwn)
{
    // The flag is set by hand and no form is queued, so the kind has to take JaPesqCatF for its
    // guard. The row passes and no list variable appears.
    filter.variables["JaPesqCatF"] = true;
    EXPECT_TRUE(answer("S", "CATEGORIAFORNECEDOR"));
    EXPECT_FALSE(filter.hasVariable("mListaCatF"));

    user.expectForm("Seleção de Filiais").click("Código").type("2\t").click("OK");
    prompts.expect("1 item selecionado");
    EXPECT_TRUE(answer("S", "FILIALDESTINO"));
    EXPECT_EQ(filter.variable("mListaFilDest"), "'02'");
    // The destination branch must not set the guard of the ordinary branch kind. If it did, the
    // origin form below would stay shut and mListaFil would not be filled.
    EXPECT_FALSE(filter.hasVariable("JaPesqFil"));

    user.expectForm("Seleção de Filiais").click("Nome").type("Matriz\t").click("OK");
    prompts.expect("1 item selecionado");
    EXPECT_TRUE(answer("S", "FILIALORIGEM"));
    EXPECT_EQ(filter.variable("mListaFil"), "'01'");
    EXPECT_EQ(filter.variable("mListaFilDest"), "'02'");
}

TEST_F(MultiSelectionTest, MarkedExitNotesComeBackByNumberAndStayMarkedForTheNextOpening)
{
    // The last two numbers are the ATUALIZ and FLAGEMIT columns. 9004 lacks the first and 9005 the
    // second, so the search shows three of the five notes.
    const std::tuple<int, const char*, Oid, int, int> notes[] = {
        {9001, "000101       ", 50101, 1, 1}, {9002, "000102       ", 50107, 1, 1},
        {9003, "000103       ", 50108, 1, 1}, {9004, "000104       ", 50101, 0, 1},
        {9005, "000105       ", 50101, 1, 0},
    };
    for (const auto& [numord, number, customer, updated, issued] : notes)
        store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODCLIE, VALCONTAB, ATUALIZ, "
                   "FLAGEMIT) values (?, '01', ?, '1', ?, ?, 100, ?, ?)",
                   numord, number, DateTime{Date{2025, 3, 1}}, customer, updated, issued});
    // The notes were stored for branch 01, and the user's branch is set to the same one for the
    // search.
    ws.branch.mFilUsua = "01";

    user.expectForm("Consulta de Notas Fiscais")
        .click("Procurar")
        .check([this] { EXPECT_EQ(user.grid().lineCount(), 3); })
        .clickCell(0)
        .clickCell(2)
        .click("Ok");
    EXPECT_TRUE(answer("S", "PESQNOTAFISCAL"));
    EXPECT_EQ(filter.variable("gcListaNF"), "9001,9003");

    EXPECT_TRUE(answer("N", "PESQNOTAFISCAL"));
    // "N" has cleared the guard, so the dialog opens again. OK without a new search returns the
    // two notes marked before, so the marks come from the earlier list.
    user.expectForm("Consulta de Notas Fiscais").click("Ok");
    EXPECT_TRUE(answer("S", "PESQNOTAFISCAL"));
    EXPECT_EQ(filter.variable("gcListaNF"), "9001,9003");

    EXPECT_TRUE(answer("N", "PESQNOTAFISCAL"));
    user.expectForm("Consulta de Notas Fiscais").press(Qt::ALT | Qt::Key_N);
    EXPECT_TRUE(answer("S", "PESQNOTAFISCAL"));
    EXPECT_EQ(filter.variable("gcListaNF"), "");
}

TEST_F(MultiSelectionTest, TheNoteDialogsGridShowsEveryColumnWholeWithoutScrollingSideways)
{
    // The row holds long contents, a number of 13 characters and a value of nine digits before the
    // decimal point, so that narrow columns would cut them.
    store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODCLIE, VALCONTAB, ATUALIZ, FLAGEMIT) "
               "values (9001, '01', '000103/000002', '1', ?, 50101, 987654321.99, 1, 1)",
               DateTime{Date{2025, 3, 1}}});
    ws.branch.mFilUsua = "01";
    // The folder must exist before the script runs, as the screenshot is written while the dialog
    // is open.
    QDir{}.mkpath(buildPath("screenshots"));

    user.expectForm("Consulta de Notas Fiscais")
        .click("Procurar")
        .check([this] {
            Grid& grid = user.grid();
            EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
            for (int column = 0; column < grid.model()->columnCount(); ++column) {
                SCOPED_TRACE(column);
                // Two limits hold for each column: its right edge lies within the visible part of
                // the grid, and it is at least as wide as its text in the grid's font.
                const QRect cell = grid.visualRect(grid.model()->index(0, column));
                EXPECT_LE(cell.right(), grid.viewport()->width());
                EXPECT_GE(cell.width(), grid.fontMetrics().horizontalAdvance(grid.cellText(0, column)));
            }
        })
        .screenshot(buildPath("screenshots/note-selection.png"))
        .click("Ok");
    EXPECT_TRUE(answer("S", "PESQNOTAFISCAL"));
}

struct NoteCase {
    const char* box;        ///< none for a search with every box empty
    const char* comparison; ///< the entry of the box's operator menu; none for the usual one
    const char* typed;
    QList<int> found;
};

TEST_F(MultiSelectionTest, TheNoteDialogSearchesByEachBoxWithTheComparisonChosenForIt)
{
    // 9004 is a cancelled note. It would fit several of the searches by its day 9 and its value
    // 900, and its absence from all the expected lists shows that cancelled notes are left out.
    const std::tuple<int, const char*, const char*, int, Oid, int, bool> notes[] = {
        {9001, "000101       ", "1", 1, 50101, 100, false},
        {9002, "000102       ", "1", 5, 50107, 250, false},
        {9003, "000103/000002", "2", 9, 50108, 400, false},
        {9004, "000104       ", "1", 9, 50101, 900, true},
    };
    // A note that was not cancelled gets an empty Value for DTCANCEL, which is stored as null
    // rather than as some early date.
    for (const auto& [numord, number, series, day, customer, value, cancelled] : notes)
        store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODCLIE, VALCONTAB, ATUALIZ, "
                   "FLAGEMIT, DTCANCEL) values (?, '01', ?, ?, ?, ?, ?, 1, 1, ?)",
                   numord, number, series, DateTime{Date{2025, 3, day}}, customer, value,
                   cancelled ? Value{DateTime{Date{2025, 3, 10}}} : Value{}});
    ws.branch.mFilUsua = "01";
    const auto found = [this] {
        QList<int> numbers;
        for (const Row& row : ws.areas["gridPesqNota"])
            numbers << static_cast<int>(row.integer("numord"));
        return numbers;
    };

    // Without a comparison chosen, the first date means from that day on, so day 5 gives 9002 and
    // 9003, and the value means exactly equal. "Menor que" for the last date leaves day 5 out and
    // keeps 9001 alone. A note number may be typed short: 102 finds 000102.
    const NoteCase cases[] = {
        {"", "", "", {9001, 9002, 9003}},
        {"txtNumNf", "", "102", {9002}},
        {"txtNumNf", "", "000103/000002", {9003}},
        {"txtNumNf", ">   Maior que", "101", {9002, 9003}},
        {"txtSerie", "", "2", {9003}},
        {"txtSerie", "#   Diferente de", "2", {9001, 9002}},
        {"txtDtEmisIni", "", "05032025", {9002, 9003}},
        {"txtDtEmisFin", "<   Menor que", "05032025", {9001}},
        {"txtEmitente", "", "joão", {9002, 9003}},
        {"txtValContab", "", "250", {9002}},
        {"txtValContab", ">=  Maior ou igual a", "250", {9002, 9003}},
    };
    for (const NoteCase& test : cases) {
        SCOPED_TRACE(QString{"%1 %2 %3"}.arg(test.box, test.comparison, test.typed).toStdString());
        filter = {};
        user.expectForm("Consulta de Notas Fiscais");
        // The operator has to be chosen before the search, and stays with its box; a right click
        // opens the menu of the box it falls on.
        if (*test.comparison)
            user.rightClick(test.box).click(test.comparison);
        if (*test.box)
            user.click(test.box).press(Qt::CTRL | Qt::Key_A).type(QString{test.typed} + "\t");
        user.click("Procurar").check([&] { EXPECT_EQ(found(), test.found); }).click("Ok");
        EXPECT_TRUE(answer("S", "PESQNOTAFISCAL"));
        // The notes were found but none was marked, so OK returns an empty list.
        EXPECT_EQ(filter.variable("gcListaNF"), "");
    }

    // A customer chosen from the search is looked for by its reference, and then by the start of the name again; a
    // new order searches again and drops the marks, and a search that finds nothing keeps the rows.
    filter = {};
    const auto marked = [this] {
        int count = 0;
        for (const Row& row : ws.areas["gridPesqNota"])
            count += row.flag("selecionado") ? 1 : 0;
        return count;
    };
    // The customer box offers no comparisons.
    user.expectForm("Consulta de Notas Fiscais").rightClick("txtEmitente").click("txtEmitente").press(Qt::Key_F3);
    user.expectForm("Consulta Cliente").click("Nome:").type("João Batista").click("OK");
    user.expectForm("Procura Cliente").press(Qt::Key_Return);
    user.expectForm("Consulta de Notas Fiscais")
        .click("Procurar")
        .check([&] { EXPECT_EQ(found(), QList<int>{9002}); })
        .clickCell(0)
        .check([&] { EXPECT_EQ(marked(), 1); })
        .click("Data")
        .check([&] {
            EXPECT_EQ(found(), QList<int>{9002});
            EXPECT_EQ(marked(), 0);
        })
        .clickCell(0)
        .click("txtNumNf")
        .type("999");
    prompts.expect("Não foi encontrado nenhuma nota com esta seleção");
    user.click("Procurar").click("Ok");
    EXPECT_TRUE(answer("S", "PESQNOTAFISCAL"));
    EXPECT_EQ(filter.variable("gcListaNF"), "9002");
}

// These tests call MultiSelection directly, with the settings that the form would get for the
// kind, so they can reach lists and limits that would take long to click together.
class SelectionRulesTest : public StoreTest {
protected:
    MultiSelection selectionOf(const QString& kind) { return MultiSelection{ws, callOf(*findSelectionKind(kind))}; }
};

TEST_F(SelectionRulesTest, ChosenCodesCompareWholeAndComeBackQuotedByKind)
{
    MultiSelection cities = selectionOf("CIDADES");
    // addOne() takes the name first and the code second. The apostrophe in the code must be
    // doubled in the result, since the list is put into SQL text.
    cities.addOne("Pau d'Alho", "Pau d'Alho");
    // The blanks around this code are dropped, so the next line brings the same code under another
    // name and is ignored. An item without a name or with a blank code is not taken either, which
    // leaves three.
    cities.addOne("Itu", " Itu ");
    cities.addOne("Itu de novo", "Itu");
    cities.addOne("", "Sem nome");
    cities.addOne("Sem código", " ");
    // This code is 43 characters long and has to come back whole.
    cities.addOne("São Sebastião da Bela Vista do Alto Paraíso", "São Sebastião da Bela Vista do Alto Paraíso");
    prompts.expect("3 itens selecionados");
    EXPECT_EQ(cities.confirm({}), "'Itu','Pau d''Alho','São Sebastião da Bela Vista do Alto Paraíso'");

    MultiSelection customers = selectionOf("CLIENTE");
    // 123 contains 12, so a search for part of a text would take the second code for one already
    // chosen. Only the repeated 12 is ignored. 123 is removed and added last, yet comes first in
    // the result, which goes by name and not by the order of adding.
    customers.addOne("Cento e vinte e três", "123");
    customers.addOne("Doze", "12");
    customers.addOne("Outro doze", "12");
    customers.remove("123");
    customers.addOne("Cento e vinte e três", "123");
    prompts.expect("2 itens selecionados");
    EXPECT_EQ(customers.confirm({}), "123,12");

    MultiSelection nothing = selectionOf("VENDEDOR");
    // Nothing chosen gives an empty text, without the question that the other settings ask.
    EXPECT_EQ(nothing.confirm({}), "");
}

TEST_F(SelectionRulesTest, AddingAllKeepsEveryCodeOnceAndAnOracleListStopsAtAThousand)
{
    MultiSelection products = selectionOf("PRODUTO");
    QString typed = "A";
    EXPECT_TRUE(products.search(SelectionBox::Name, typed));
    const std::size_t found = products.found().size();
    ASSERT_GT(found, 1u);
    // One record is added by hand before addAll() runs twice. The number chosen must still equal
    // the number found, so both ways of adding look for a code already there.
    products.addOne(products.found().back().name, products.found().back().code);
    products.addAll();
    products.addAll();
    EXPECT_EQ(products.chosen().size(), found);

    // Oracle accepts at most 1,000 entries in an IN list. Exactly 1,000 still pass; the next one
    // makes confirm() return no value at all, which is different from an empty list.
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
    // Up to 11 digits take the CPF pattern and more take the CNPJ pattern. Unfinished numbers get
    // just the marks they reach: 3184 becomes 318.4, and twelve digits end after the slash and
    // 0001.
    const std::pair<QString, QString> documents[] = {
        {"31847295673", "318.472.956-73"},
        {"52837419000104", "52.837.419/0001-04"},
        {"3184", "318.4"},
        {"528374190001", "52.837.419/0001"},
        {"", ""},
    };
    for (const auto& [typed, punctuated] : documents)
        EXPECT_EQ(punctuatedDocument(typed), punctuated) << typed.toStdString();
    // A note number is six digits filled with zeros and then blanks up to 13 characters. The part
    // after a slash is kept in the full form of six and six digits; from "123/456" just the 123
    // remains.
    EXPECT_EQ(noteNumberOf("123"), "000123       ");
    EXPECT_EQ(noteNumberOf("000123/000456"), "000123/000456");
    EXPECT_EQ(noteNumberOf("123/456"), "000123       ");
}

/// Category trees below the roots of suppliers, customers and persons, with what each may get wrong.
class CategoryTreeTest : public SelectionRulesTest {
protected:
    // The trees hold what could keep a walk from ending or make it lose rows: a root that is its
    // own parent, a longer loop, and roots that are also ordinary rows below another root.
    CategoryTreeTest()
    {
        const std::tuple<Oid, Oid, const char*> categories[] = {
            // Suppliers. The children of the wholesalers come in another order than their names'; the paints have
            // a child of their own.
            {990010, 2125, "Varejistas"},
            {990011, 2125, "Atacadistas"},
            {990012, 990011, "Tintas"},
            {990013, 990012, "Tintas a óleo"},
            {990014, 990011, "Cimento"},
            // The class of an attribute, with a child that is no more to be listed than it is.
            {990015, 2125, "Cores"},
            {990017, 990015, "Azul"},
            // Customers, whose root is made the child of its own grandchild: a loop.
            {990020, 2121, "Construtoras"},
            {990021, 990020, "Construtoras de pequeno porte, com nome longo"},
            // Persons, under each of the three roots, which are rows of their own below the first.
            {44, 44, "Pessoas"},
            {45, 44, "Pessoas físicas"},
            {46, 44, "Pessoas jurídicas"},
            {990030, 45, "Profissionais liberais"},
            {990031, 46, "Empresas públicas"},
            {990032, 44, "Estrangeiros"},
            {990033, 990030, "Médicos"},
        };
        for (const auto& [category, parent, name] : categories) {
            store.run({"insert into ITEM (OID, CID, NOME) values (?, 1, ?)", category, name});
            store.run({"insert into CATEGORIA (OID, RSUPER) values (?, ?)", category, parent});
        }
        // The suppliers' root is its own parent, and two categories are the classes of attributes: one at the first
        // level, which leaves the tree, and one below it, which stays.
        store.run({"update CATEGORIA set RSUPER = 2125 where OID = 2125"});
        // This closes the loop: 2121 lies below 990021, which lies below 990020, which lies below
        // 2121. A walk that does not stop at the root would go round without end.
        store.run({"update CATEGORIA set RSUPER = 990021 where OID = 2121"});
        for (const auto& [attribute, category] : {std::pair{990040, 990015}, {990041, 990014}}) {
            // The attribute's object has the category as its class in CID, and that is what marks
            // 990015 and 990014 as classes of attributes.
            store.run({"insert into ITEM (OID, CID, NOME) values (?, ?, 'Atributo')", attribute, category});
            store.run({"insert into ATRIBUTO (OID) values (?)", attribute});
        }
        // An attribute whose object is gone has no class, and leaves out no category.
        store.run({"insert into ATRIBUTO (OID) values (990042)"});
    }
};

struct TreeRow {
    QString name;
    Oid oid;
    Oid parent;
    bool operator==(const TreeRow&) const = default;
};

// GoogleTest finds this function by its name and argument type and uses it to print a row that
// differs, instead of its bytes.
void PrintTo(const TreeRow& row, std::ostream* out)
{
    *out << row.name.toStdString() << " " << row.oid << " " << row.parent;
}

std::vector<TreeRow> rowsOf(const Cursor& tree)
{
    std::vector<TreeRow> rows;
    // The rows are taken in the order of the cursor, since the tests compare the order of the tree
    // as well as its contents.
    for (const Row& row : tree)
        rows.push_back({row.trimmed("NOME"), row.integer("OID"), row.integer("RSUPER")});
    return rows;
}

TEST_F(CategoryTreeTest, ATreeListsTheFirstLevelByNameAndEachCategoryFollowedByItsSubtree)
{
    // Among the suppliers, the first level is sorted by name but Tintas stays before Cimento below
    // it. Cores is left out together with its child Azul. The long customer name is cut at the 30
    // characters of the column. Under 44, the children of 45 and 46 are shown as if they hung
    // directly from 44.
    const struct {
        Oid root;
        const char* cursor;
        std::vector<TreeRow> rows;
    } cases[] = {
        {2125,
         "CategoriaFor",
         {{"Atacadistas", 990011, 2125},
          {"Tintas", 990012, 990011},
          {"Tintas a óleo", 990013, 990012},
          {"Cimento", 990014, 990011},
          {"Varejistas", 990010, 2125}}},
        {2121, "CategoriaCli", {{"Construtoras", 990020, 2121}, {"Construtoras de pequeno porte,", 990021, 990020}}},
        {44,
         "CategoriaPessoa",
         {{"Empresas públicas", 990031, 44},
          {"Estrangeiros", 990032, 44},
          {"Profissionais liberais", 990030, 44},
          {"Médicos", 990033, 990030}}},
        {22950, "CategoriaFam", {{"Revestimentos", 40139, 22950}, {"Porcelanatos", 40140, 40139}}},
    };
    ws.areas.open("Anterior", Cursor{});
    for (const auto& [root, cursor, rows] : cases) {
        SCOPED_TRACE(cursor);
        // The tree is both returned and opened under a name that depends on the root. The two must
        // agree, and the area selected before must stay selected.
        const Cursor tree = CategFor_GeraTabela(ws, root);
        EXPECT_EQ(rowsOf(tree), rows);
        ASSERT_TRUE(ws.areas.isOpen(cursor));
        EXPECT_EQ(rowsOf(ws.areas[cursor]), rows);
        EXPECT_EQ(ws.areas.selectedAlias(), "Anterior");
    }
    EXPECT_EQ(CategFor_GeraTabela(ws, 2121).columns().list(),
              (std::vector<Column>{Column::text("NOME", 30), Column::integer("OID"), Column::integer("RSUPER")}));
}

TEST_F(CategoryTreeTest, ATreeReadsTheObjectsOnlyByTheirKey)
{
    // ITEM grows with every sale and has no index on the class of an object: each view over it, one per "_R", must
    // reach it by its key.
    CategFor_GeraTabela(ws, 44);
    // The plans are asked for over a connection of their own to the same store, so these questions
    // do not pass through the wiretap whose list is being read.
    const Handle server = connectNamed(store.folder(), "hv", store.clock).handle;
    int explained = 0;
    for (const Statement& statement : wiretap.sent) {
        const QString plan = embedded::queryPlan(*server, statement);
        EXPECT_EQ(plan.count("USING INDEX ITEM.OID"), statement.text().count("_R"))
            << statement.text().toStdString() << "\n"
            << plan.toStdString();
        ++explained;
    }
    // Without this count the loop would also pass if nothing had been sent. Building the tree
    // takes two statements, however many categories there are.
    EXPECT_EQ(explained, 2);
}

TEST_F(CategoryTreeTest, TheFormSearchesTheTreeByNameAndListsTheChildrenOfACategory)
{
    MultiSelection selection = selectionOf("CATEGORIAFORNECEDOR");
    const auto names = [&selection] {
        QStringList found;
        for (const SelectionItem& item : selection.found())
            found << item.name;
        return found;
    };
    const QStringList everyOne{"Atacadistas", "Tintas", "Tintas a óleo", "Cimento", "Varejistas"};
    // The asterisk lists the whole tree in either box, in tree order and without the root.
    for (const SelectionBox box : {SelectionBox::Name, SelectionBox::SubCategory}) {
        QString typed = "*";
        EXPECT_TRUE(selection.search(box, typed));
        EXPECT_EQ(names(), everyOne);
    }
    QString typed = "tin";
    EXPECT_TRUE(selection.search(SelectionBox::Name, typed));
    EXPECT_EQ(names(), QStringList({"Tintas", "Tintas a óleo"}));

    // The first category whose name begins so gives its direct children; one child goes straight to the chosen ones.
    typed = "atac";
    EXPECT_TRUE(selection.search(SelectionBox::SubCategory, typed));
    EXPECT_EQ(names(), QStringList({"Tintas", "Cimento"}));
    // Two names begin with "tintas"; the first in the tree is taken, and its one child 990013 is
    // chosen directly instead of being listed.
    typed = "tintas";
    EXPECT_TRUE(selection.search(SelectionBox::SubCategory, typed));
    ASSERT_EQ(selection.chosen().size(), 1u);
    EXPECT_EQ(selection.chosen().front().code, "990013");
    // "Varejistas" does not begin with "Varejo", so nothing matches. The items found by an earlier
    // search must be gone as well.
    typed = "Varejo";
    prompts.expect("Nenhum Registro foi Encontrado!");
    EXPECT_FALSE(selection.search(SelectionBox::SubCategory, typed));
    EXPECT_TRUE(selection.found().empty());
}

TEST_F(SelectionRulesTest, PaymentConditionsOfTheSalesProgramsAreThoseFlaggedForThem)
{
    // One condition is flagged with a small "s" and the other with "N". Both match "30", so the
    // restricted search must return 50503 alone and must accept the small letter.
    store.run({"insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) values (990041, 50503, 16265, 's'), "
               "(990042, 50502, 16265, 'N')"});
    SelectionCall call{.PPTitForm = "Seleção de Condições de Pagamento",
                       .PPAlias = "FormaDePagar",
                       .PPNome = "Nome",
                       .PPCampoRet = "OID",
                       .PPTipoRet = "I",
                       .PPCursor = "curFormaDePagar"};
    for (const bool onlySales : {false, true}) {
        SCOPED_TRACE(onlySales ? "sales" : "all");
        call.glSoCondPagtoUsadaSistVendas = onlySales;
        MultiSelection conditions{ws, call};
        QString typed = "30";
        EXPECT_TRUE(conditions.search(SelectionBox::Name, typed));
        conditions.addAll();
        prompts.expect(onlySales ? "1 item selecionado" : "2 itens selecionados");
        EXPECT_EQ(conditions.confirm({}), onlySales ? "50503" : "50503,50502");
    }
}

/// Whether the server still holds the table.
bool holds(Workstation& ws, ScriptedPrompts& prompts, const QString& table)
{
    // The table is looked for by reading from it, and a failing query counts as absent. The
    // server's message about an unknown name is allowed beforehand, as it is part of the expected
    // answer.
    prompts.allow("Invalid object name");
    return !query(ws, ws.nhEmpresa, {"select CodPro from " + table}).failed();
}

TEST_F(SelectionRulesTest, InTableModeAClassFillsATableThatGivesTheReportTheRowsOfTheList)
{
    const SelectionKind& kind = *findSelectionKind("PRODUTO");
    // The same class search runs first as an ordinary list. Its codes, in their order, are the
    // measure for the table made afterwards.
    MultiSelection listed{ws, callOf(kind)};
    QString typed = "0101";
    ASSERT_TRUE(listed.search(SelectionBox::Class, typed));
    QStringList codes;
    for (const SelectionItem& item : listed.found())
        codes << item.code;
    ASSERT_GT(codes.size(), 1);

    MultiSelection inTable{ws, callOf(kind, {}, false, {}, true)};
    EXPECT_TRUE(inTable.layout().shows(SelectionBox::TableOption));
    inTable.setTableMode(true);
    EXPECT_TRUE(inTable.search(SelectionBox::Class, typed));
    // In table mode the finds go into the table on the server and not into the chosen items. The
    // number in the message therefore has to come from the table.
    EXPECT_TRUE(inTable.chosen().empty());
    prompts.expect(QString::number(codes.size()) + " itens selecionados");
    // confirm() returns the name of the table in the place where it would otherwise return the
    // codes, so the caller must know which mode was in use.
    const QString table = inTable.confirm({}).value();
    EXPECT_EQ(table, inTable.temporaryTable());
    QStringList joined;
    // Joined with the products and sorted by description, the table gives the same codes in the
    // same order as the list.
    for (const Row& product :
         query(ws, ws.nhEmpresa,
               {"select p.CODPRO from PRODUTOCAD p join " + table + " t on t.CodPro = p.CODPRO order by p.DESCR"}))
        joined << product.trimmed("CODPRO");
    EXPECT_EQ(joined, codes);
    // After confirm() the table belongs to the caller, who reads it and then has to drop it.
    // cancel(), tested next, drops it by itself and returns a single blank.
    fDroparTabelaTemporaria(ws, table);

    MultiSelection cancelled{ws, callOf(kind, {}, false, {}, true)};
    cancelled.setTableMode(true);
    typed = "Argamassa";
    EXPECT_TRUE(cancelled.search(SelectionBox::Name, typed));
    const QString made = cancelled.temporaryTable();
    EXPECT_TRUE(holds(ws, prompts, made));
    EXPECT_EQ(cancelled.cancel(), " ");
    EXPECT_FALSE(holds(ws, prompts, made));

    // Only the table of the last search is kept, and going back to the list leaves none.
    MultiSelection twice{ws, callOf(kind, {}, false, {}, true)};
    twice.setTableMode(true);
    typed = "Argamassa";
    EXPECT_TRUE(twice.search(SelectionBox::Name, typed));
    const QString first = twice.temporaryTable();
    typed = "Rejunte";
    EXPECT_TRUE(twice.search(SelectionBox::Name, typed));
    const QString last = twice.temporaryTable();
    EXPECT_FALSE(holds(ws, prompts, first));
    EXPECT_TRUE(holds(ws, prompts, last));
    // Leaving table mode turns the selection back into a list, which is empty here. The last table
    // is dropped, so its name must not be used after this.
    twice.setTableMode(false);
    EXPECT_EQ(twice.confirm({}), "");
    EXPECT_FALSE(holds(ws, prompts, last));

    MultiSelection empty{ws, callOf(kind, {}, false, {}, true)};
    empty.setTableMode(true);
    typed = "Nada disso";
    // A search without a find still makes a table. When the empty selection is confirmed, the
    // result is a single blank instead of a table name, and the table is dropped.
    prompts.expect("Nenhum Registro foi Encontrado!");
    EXPECT_FALSE(empty.search(SelectionBox::Name, typed));
    const QString emptyTable = empty.temporaryTable();
    prompts.expect("Nenhum item selecionado. Confirma ?", Answer::Yes);
    EXPECT_EQ(empty.confirm({}), " ");
    EXPECT_FALSE(holds(ws, prompts, emptyTable));
}

TEST_F(SelectionRulesTest, AnExitNoteSearchByCustomersBindsOneValueHoweverManyMatch)
{
    // More customers match than the 2,100 values that a T-SQL statement can take, so passing each
    // customer found as a value would fail.
    constexpr int customers = 2200;
    // The customers are stored in portions of 100 for the same limit: the longest of these
    // statements binds 200 values. The object numbers start at 900001 and the classification
    // numbers at 950001, so the two ranges do not meet.
    for (int first = 1; first <= customers; first += 100) {
        Statement items{"insert into ITEM (OID, CID, NOME) values "};
        Statement persons{"insert into PESSOA (OID) values "};
        Statement tags{"insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values "};
        for (int n = first; n < first + 100; ++n) {
            const QString comma = n == first ? "" : ", ";
            items += {comma + "(?, 45, ?)", 900000 + n, "Zózimo " + QString::number(n)};
            persons += {comma + "(?)", 900000 + n};
            tags += {comma + "(?, ?, 2121)", 950000 + n, 900000 + n};
        }
        store.run(items);
        store.run(persons);
        store.run(tags);
    }
    // The note belongs to the last customer, 902200. A search that kept just the first portion of
    // the matches would not find it.
    const int someone = 900000 + customers;
    store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, CODCLIE) values (?, ?, ?, ?, ?)", 9101, "01",
               "004242       ", "1", someone});

    MultiSelection notes = selectionOf("NOTAFISCAL");
    QString typed = "Zózimo";
    EXPECT_TRUE(notes.search(SelectionBox::Name, typed));
    ASSERT_EQ(notes.chosen().size(), 1u);
    EXPECT_EQ(notes.chosen().front().code, "004242");
    // The inserts are held to the same limit as the search, as the list takes in whatever the
    // wiretap has recorded.
    for (const Statement& sent : wiretap.sent)
        EXPECT_LT(sent.values().size(), 2100u);

    // When no customer matches there is no note either, and the search must say so and return
    // false instead of falling back to all notes.
    typed = "Ninguém assim";
    prompts.expect("Nenhum Registro foi Encontrado!");
    EXPECT_FALSE(notes.search(SelectionBox::Name, typed));
}

} // namespace
} // namespace korvel::test
