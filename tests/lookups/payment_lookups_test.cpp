#include "lookups/lookup_test.h"
#include "lookups/patterns/note_choices.h"
#include "lookups/payment/payment_lookups.h"
#include "lookups/sales/sales_lookups.h"

namespace korvel::test {
namespace {

using PaymentLookupTest = LookupTest;

TEST_F(PaymentLookupTest, TheStartOfAConditionGivesItsFullNameAndItsRate)
{
    store.run("update FORMADEPAGAR set TAXAPADRAO = 2.5 where OID = 50502");
    ws.component<NoteChoices>().mTxFinan = Decimal{0};
    tcondpag condition{ws};
    teditval rate{ws};
    rate.setObjectName("txtTxFinan");
    const auto expectRate = [&](const char* expected) {
        user.check([&, expected] {
            EXPECT_EQ(rate.number(), *Decimal::parse(QString{expected}));
            EXPECT_EQ(*ws.component<NoteChoices>().mTxFinan, *Decimal::parse(QString{expected}));
        });
    };

    user.type("30/\t").expectText("30/60/90 dias").check([&] { EXPECT_EQ(condition.txtCondPag.oid, 50502); });
    expectRate("2.5");
    prompts.expect("Descrição não foi encontrada!");
    user.press(Qt::Key_Backtab);
    erase().type("Cheque\t").expectFocus(condition.txtCondPag).check([&] {
        EXPECT_EQ(condition.txtCondPag.oid, oid::none);
    });
    expectRate("2.5");
    erase().type("\t");
    expectRate("0");
    user.click("OK");
    run(vertical({condition, horizontal({"Taxa:", rate})}));

    condition.txtCondPag.oid = 50502;
    condition.refresh();
    EXPECT_EQ(condition.txtCondPag.trimmed(), "30/60/90 dias");
    EXPECT_EQ(rate.number(), *Decimal::parse(u"2.5"));
}

TEST_F(PaymentLookupTest, TheFrontStoreListsTheConditionsOfTheSalesSystem)
{
    const auto listed = [&] { return textsOf(tcondpagfl{ws}.cboCondPag); };
    store.run("insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) values (70001, 50503, 16265, 'n')");
    EXPECT_EQ(listed(), "30/60/90 dias|À vista|Entrada + 30/60 dias");

    store.run("update ADITIVO set SVALOR = 'N' where RITEM = 1 and RDEFINICAO = 16265");
    store.run("insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) values (70002, 50501, 16265, 'S')");
    EXPECT_EQ(listed(), "À vista");
}

TEST_F(PaymentLookupTest, DocumentTypesComeByKindAndTheChosenRowWins)
{
    const auto listed = [&](DocumentKinds kinds) { return textsOf(ttipodoc{ws, kinds}.cboTipoDoc); };
    EXPECT_EQ(listed({.filtrartipo = oid_tipo_che}), "Cheque");
    EXPECT_TRUE(listed({.filtrartipo = oid_compromisso, .documento_utilizado_na_venda = false})
                    .contains("Cheque de financeira"));
    EXPECT_FALSE(listed({.filtrartipo = oid_compromisso}).contains("Cheque de financeira"));
    EXPECT_TRUE(listed({}).contains("Financeira Jatobá")) << "finance companies act as document types";

    ttipodoc document{ws};
    document.store("Cheque");
    EXPECT_EQ(document.oid, oid_tipo_che) << "not the post-dated cheque, which begins so too";
    prompts.expect("Tipo de Documento inválido!");
    document.store("Vale");
    EXPECT_EQ(document.oid, 0);
    document.store("");
    EXPECT_EQ(document.oid, oid::none);
}

TEST_F(PaymentLookupTest, AnOrderTypeIsOnlyTheOneChosenAndAQuoteTypeNeedsAChoice)
{
    ttipopedido orderType{ws};
    ttipoorcamento quoteType{ws};
    user.type("2\t").expectFocus(orderType.cmbTipoPed) /* 02 is not the row chosen, 002 */;
    user.press(Qt::Key_Down).type("\t").expectFocus("Tipo de Orçamento:").check([&] {
        EXPECT_EQ(orderType.lblDescr.text(), "Pronta entrega");
        EXPECT_EQ(ws.areas["TmpTipPedi"].trimmed("ReqCompra"), "N");
    });
    user.type("R\t").check([&] { EXPECT_EQ(quoteType.oid, 40133); });
    user.click("OK");
    run(vertical({orderType, quoteType}));
    quoteType.store("");
    EXPECT_EQ(quoteType.oid, oid::none) << "no type that nobody chose";

    quoteType.oid = 40131;
    quoteType.refresh();
    EXPECT_EQ(quoteType.cbotipo.trimmed(), "Balcão");
    quoteType.oid = oid::none;
    quoteType.refresh();
    EXPECT_EQ(quoteType.cbotipo.trimmed(), "Balcão") << "a refresh without a type leaves the list";
}

TEST_F(PaymentLookupTest, SalesAreasFollowTheUsersRestriction)
{
    const auto listed = [&](bool considerarestricao = true) {
        return textsOf(tareavendas{ws, considerarestricao}.cboAreaVendas);
    };
    EXPECT_EQ(listed(), "Atacado|Varejo");
    ws.user.mareavenus = 1;
    EXPECT_EQ(listed(), "Varejo") << "an empty company parameter restricts as well";
    EXPECT_EQ(listed(false), "Atacado|Varejo");
    ws.company.mParAreaVen = "N";
    EXPECT_EQ(listed(), "Atacado|Varejo");
}

TEST_F(PaymentLookupTest, AWholeNameIsAPlanAndAnEmptiedBoxNamesNone)
{
    tplanodepagamento plan{ws};
    user.type("Carn").press(Qt::Key_F3).expectForm("Nota") /* nor does a name not yet checked */;
    erase().type("Carnê Jatobá\t").check([&] { EXPECT_EQ(plan.txtplano.oid, 50511); });
    user.press(Qt::Key_Backtab).press(Qt::Key_F3) /* a box with a name opens nothing */;
    erase().type("\t").check([&] { EXPECT_EQ(plan.txtplano.oid, oid::none); });
    user.press(Qt::Key_Backtab).press(Qt::Key_F3).expectForm("Planos de Pagamento").press(Qt::Key_Escape);
    user.expectForm("Nota").check([&] { EXPECT_EQ(plan.txtplano.trimmed(), ""); }).click("OK");
    run(plan);
}

} // namespace
} // namespace korvel::test
