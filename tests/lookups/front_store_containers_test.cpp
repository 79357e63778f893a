#include "comum/front_store_containers.h"
#include "datalayer/sql/legacy_tables.h"
#include "lookups/lookup_test.h"

namespace korvel::test {
namespace {

class FrontStoreContainersTest : public LookupTest {
protected:
    Oid customer() { return ws.component<FrontStoreCustomer>().cCodClie; }
};

TEST_F(FrontStoreContainersTest, ACpfIsMaskedFindsItsCustomerAndAWrongOneFreesTheNameAgain)
{
    // The same number stored first for a supplier.
    store.run("insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) values (100, 50201, 9044, '429.583.167-00')");
    cnt_cpf_cnpj_clie document{ws};
    user.type("42958316700\t").expectText("429.583.167-00").expectText("João Batista Pereira").check([&] {
        EXPECT_EQ(customer(), 50107);
        EXPECT_FALSE(document.txtNomeClie.isEnabled());
        EXPECT_EQ(ws.areas["Cliente"].integer("OID"), 50107);
    });
    user.press(Qt::Key_Backtab);
    prompts.expect("C.P.F. Incorreto!");
    erase().type("429.583.167-01\t").expectFocus(document.txtCPFCNPJ).check([&] {
        EXPECT_EQ(document.txtCPFCNPJ.trimmed(), "");
        EXPECT_TRUE(document.txtNomeClie.isEnabled());
        EXPECT_EQ(customer(), 50107) << "an emptied box keeps the customer";
    });
    user.type("\t").expectFocus(document.txtNomeClie).type("Cliente de passagem\t").expectFocus("Outro:");
    user.press(Qt::Key_Backtab).press(Qt::Key_Backtab);
    prompts.expect("CNPJ/CPF com número de dígitos incorreto.");
    user.type("123456789012\t").expectFocus(document.txtCPFCNPJ);
    user.type("28.594.176/0001-38\t").check([&] { EXPECT_EQ(customer(), oid::none) << "a supplier's, no customer's"; });
    user.click("OK");
    run(document);
}

TEST_F(FrontStoreContainersTest, ACustomerPickedWithoutANumberBringsHisName)
{
    store.run("delete from ADITIVO where RITEM = 50107 and SVALOR = '429.583.167-00'");
    cnt_cpf_cnpj_clie document{ws};
    user.press(Qt::Key_F3).expectForm("Consulta Cliente").type("\tJoão Batista").click("OK");
    user.expectForm("Procura Cliente").doubleClickCell(0).expectForm("Nota").expectFocus("Outro:").check([&] {
        EXPECT_EQ(document.txtNomeClie.trimmed(), "João Batista Pereira");
        EXPECT_EQ(document.txtCPFCNPJ.trimmed(), "");
        EXPECT_EQ(customer(), 50107) << "the customer picked, not the one before";
    });
    user.click("OK");
    run(document);
}

TEST_F(FrontStoreContainersTest, AListOfKeysLeavesOutTheEmptyOnesAndCutsAtTheFirstHyphen)
{
    Cursor routes{{Column::text("codrote", 3), Column::text("descrot", 20)}};
    routes.append({{"codrote", "B-1"}, {"descrot", "Norte - Venda Nova"}});
    routes.append({{"codrote", "   "}, {"descrot", "Sem código"}});
    routes.append({{"codrote", "A  "}, {"descrot", "Centro"}});
    ws.areas.open("tabrote", routes);
    cnt_lista_roteiros list{ws};
    EXPECT_EQ(textsOf(list.cbo).split('|').size(), 2);
    EXPECT_TRUE(textsOf(list.cbo).startsWith("A  -Centro")) << "in the order of the keys, blanks kept";

    list.myrefreshvalue("B");
    EXPECT_EQ(list.getfieldkeyvalue(), "B");
    EXPECT_EQ(list.getfielddescriptionvalue().trimmed(), "1-Norte - Venda Nova") << "the key's hyphen cuts it";
    list.myrefreshvalue("A");
    EXPECT_EQ(list.cbo.trimmed(), "") << "only the key with its blanks is equal";
    list.myrefreshvalue("A  ");
    EXPECT_EQ(list.getfielddescriptionvalue().trimmed(), "Centro");
    for (const char* none : {"", "   "}) {
        list.myrefreshvalue(none);
        EXPECT_EQ(list.getfieldkeyvalue(), "A  ") << "no key keeps the entry chosen: \"" << none << "\"";
    }

    ws.areas.open("tabrote", Cursor{routes.columns()});
    cnt_lista_roteiros empty{ws};
    EXPECT_EQ(textsOf(empty.cbo), "A tabela não contêm registros");
    empty.cbo.choose(0);
    EXPECT_EQ(empty.getfieldkeyvalue(), "");
    EXPECT_EQ(empty.getfielddescriptionvalue(), "A tabela não contêm registros");
    ws.areas.close("tabrote");
    EXPECT_EQ(textsOf(cnt_lista_roteiros{ws}.cbo), "");
}

TEST_F(FrontStoreContainersTest, ABranchListIsByNameAndItsEmptyEntryIsNoBranch)
{
    ASSERT_TRUE(abrearq(ws, "filiais.cad"));
    cnt_filial branch{ws};
    EXPECT_EQ(textsOf(branch.cboFilial), "02 - Filial Campinas|01 - Matriz");
    branch.Init("01");
    EXPECT_EQ(branch.cboFilial.trimmed(), "01 - Matriz");
    branch.Init("09");
    EXPECT_EQ(branch.cboFilial.trimmed(), "");

    ws.company.mEmprAtiv = "02";
    cnt_filial none{ws};
    none.cboFilial.choose(0);
    EXPECT_EQ(none.cboFilial.validate(), Verdict::Accept);
    EXPECT_EQ(none.cCodFilial, "") << "the message is no branch code";
}

TEST_F(FrontStoreContainersTest, ProductDisplaysRunTheHostsCheckAndAnItemBoxItsSearchAfterF8)
{
    cnt_lista_produtos product{ws};
    QString checked;
    product.txtCodigoProduto.onValid = [&] {
        checked = product.txtCodigoProduto.trimmed();
        return Verdict::Accept;
    };
    product.exibir_dados_do_produto("00011");
    EXPECT_EQ(checked, "00011");
    EXPECT_TRUE(product.txtCodigoProduto.isReadOnly());
    product.forcar_exibir_dados_produto("00012", "Rejunte branco 1 kg");
    EXPECT_EQ(checked, "00011") << "no check";
    EXPECT_EQ(product.lblNomedoProdutoEscolhido.text(), "Rejunte branco 1 kg");

    cnt_lista_itens item{ws};
    item.txtCodigo.setEnabled(true);
    item.txtCodigo.setReadOnly(false);
    int searches = 0;
    item.mlform_pesquisa = [&] { return ++searches > 1; };
    bool& f8pressed = ws.component<FrontStoreCustomer>().f8pressed;
    user.check([&] { f8pressed = true; }).type("\t").expectFocus(item.txtCodigo).check([&] {
        EXPECT_EQ(searches, 1);
        EXPECT_FALSE(f8pressed);
    });
    user.type("\t").expectFocus("Outro:").check([&] { EXPECT_EQ(searches, 1) << "without F8, no search"; });
    user.click("OK");
    run(item);
}

TEST_F(FrontStoreContainersTest, TheStockGridTotalsTheCurrentProductsBranches)
{
    Cursor stock{{Column::text("codpro", 5), Column::text("filial", 2), Column::number("quant", 10),
                  Column::number("qtdereserv", 10), Column::number("qtdeped", 10), Column::number("entrexp", 10),
                  Column::number("entrfut", 10)}};
    stock.append({{"codpro", "00011"}, {"filial", "01"}, {"quant", 10}, {"qtdereserv", 2}, {"qtdeped", 5}});
    stock.append({{"codpro", "00011"}, {"filial", "02"}, {"quant", 4}, {"entrexp", 1}, {"entrfut", 3}});
    stock.append({{"codpro", "00012"}, {"filial", "01"}, {"quant", 99}});
    ws.areas.open("ItemFil", stock);
    Cursor& product = ws.areas.open("produto", Cursor{{Column::text("codpro", 5)}});
    product.append({{"codpro", "00011"}});

    cnt_quantidade_produtos quantities{ws};
    quantities.refresh();
    QStringList totals;
    for (const txt& total : quantities.totals)
        totals << total.value().number().toString();
    EXPECT_EQ(totals.join('|'), "14|2|12|5|1|3");

    product.set("codpro", "00099");
    quantities.refresh();
    EXPECT_EQ(quantities.totals[0].value().number(), 0);
}

TEST_F(FrontStoreContainersTest, AuxiliaryPricesAreSearchedOncePerProduct)
{
    cnt_lista_precos_auxiliar_produto prices{ws};
    int searches = 0;
    prices.Montar_tabela_precos_auxiliar = [&](const QString&, const QString&, const Decimal&, const QString& cursor) {
        ++searches;
        Cursor tables{{Column::text("codigo", 3), Column::text("Nome", 20), Column::number("Preco1", 10, 3),
                       Column::number("Preco2", 10, 3), Column::number("PERCCOM", 6, 2), Column::logical("Usar_tab")}};
        tables.append({{"codigo", "1"}, {"Nome", "Atacado"}, {"Usar_tab", true}});
        ws.areas.open(cursor, tables);
    };
    prices.mCursorDestino = "curPrecos";
    prices.pesquisar();
    EXPECT_EQ(searches, 0) << "no product, no search";
    prices.mCodigoProduto = "00011";
    prices.mNomeProduto = "Argamassa";
    prices.mPrecoProduto = 14;
    prices.pesquisar();
    prices.pesquisar();
    EXPECT_EQ(searches, 1);
    prices.acertar_o_nome_do_produto();
    EXPECT_EQ(prices.lblProduto.text(), "00011 - Argamassa - Preço de Venda: 14,000");
}

} // namespace
} // namespace korvel::test
