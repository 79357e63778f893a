#include "datalayer/sql/legacy_tables.h"
#include "lookups/lookup_test.h"
#include "lookups/operations/operation_lookups.h"
#include "lookups/patterns/note_choices.h"

namespace korvel::test {
namespace {

class OperationLookupTest : public LookupTest {
protected:
    Oid nature() { return ws.component<NoteChoices>().mCodNatOp; }
};

TEST_F(OperationLookupTest, TheTreeRefusesAHeadingAndALeafBringsItsInheritedNatureOnLeaving)
{
    ttpo type{ws};
    prompts.expect("Selecione um TPO válido para lançamento.");
    user.press(Qt::Key_F3).expectForm("TPO").click("Vendas").click("OK").expectForm("Nota");
    user.check([&] { EXPECT_EQ(type.cboTPO.trimmed(), ""); });

    user.press(Qt::Key_F3).click("Vendas").click("Venda à vista").click("OK").expectText("Venda à vista");
    user.check([&] { EXPECT_EQ(nature(), 0) << "the nature waits for the check"; });
    user.type("\t").expectFocus("Outro:").check([&] {
        EXPECT_EQ(nature(), 40121) << "set on the heading, not on the type";
        EXPECT_EQ(ws.areas["tipoper"].integer("oid"), 50401);
        EXPECT_TRUE(ws.areas["tipoper"].flag("leutpo"));
    });
    user.press(Qt::Key_Backtab).press(Qt::Key_F3).press(Qt::Key_Escape).expectForm("Nota");
    user.check([&] { EXPECT_EQ(type.cboTPO.trimmed(), "201") << "a cancelled tree keeps the code"; });
    user.click("OK");
    run(type);
}

TEST_F(OperationLookupTest, TheDigitsOfferOnlyTheirTypesAndEscLeavesAWrongCode)
{
    ttpo type{ws, {.HierarquiaNumero2 = "5"}};
    EXPECT_EQ(textsOf(type.cboTPO), "501");
    EXPECT_EQ(ws.areas["TpoArvore"].visibleCount(), 2);

    prompts.expect("Código de TPO inválido!");
    user.type("201\t").expectFocus(type.cboTPO).press(Qt::Key_Escape);
    run(type);
    EXPECT_TRUE(form.wasCancelled());
    EXPECT_EQ(type.Valid(), Verdict::Accept) << "after Esc nothing is checked";
}

TEST_F(OperationLookupTest, ARefreshNamesTheKeptCodeAlsoWhenItIsNotOffered)
{
    ttpo type{ws, {.HierarquiaNumero1 = "5"}};
    const std::pair<QString, QString> named[] = {
        {"501", "Entrada por transferência"}, {"201", "Venda à vista"}, {"2", "Vendas"}, {"299", ""}, {"", ""}};
    for (const auto& [code, name] : named) {
        type.cboTPO.setValue(code);
        type.refresh();
        EXPECT_EQ(type.lblDescr.text(), name) << code.toStdString();
    }
}

TEST_F(OperationLookupTest, AReducedCodeNamesTheTypeWhoseCodeTheComboKeeps)
{
    store.setParameter("TPO_POR_CODIGO_REDUZIDO", "S");
    store.run("update ITEM set CODIGO = 'VP' where OID = 50402");
    ttpo type{ws};
    ASSERT_TRUE(type.UsaTPOReduzido);
    type.store("VP");
    EXPECT_EQ(type.value, "202");
    EXPECT_EQ(type.cboTPO.value().text(), "202");
    EXPECT_EQ(type.cboTPO.trimmed(), "VP") << "the user sees the reduced code";
    EXPECT_EQ(type.lblDescr.text(), "Venda a prazo");
}

TEST_F(OperationLookupTest, TheChosenNatureIsTheNotesAndAnEmptiedComboChangesNothing)
{
    ws.component<NoteChoices>().mCodNatOp = 40123;
    tnatoper nature{ws};
    EXPECT_EQ(nature.cboNatOper.trimmed(), "Transferência");

    erase().type("Outras saídas\t").expectFocus("Outro:").check([&] {
        EXPECT_EQ(this->nature(), 40126) << "the very name wins over the first that begins so";
        EXPECT_EQ(nature.oid, 40126);
    });
    user.press(Qt::Key_Backtab);
    erase().type("\t").expectFocus("Outro:").click("OK");
    run(nature);
    EXPECT_EQ(this->nature(), 40126);
}

TEST_F(OperationLookupTest, CodesOfFiscalOperationsAndTransportKeepTheCallersSelection)
{
    ws.areas.open("Nota", Cursor{{Column::integer("N")}});
    tcfo cfop{ws};
    prompts.expect("Código de CFO inválido!");
    user.type("620\t").expectFocus(cfop.cboCFO).check([&] {
        EXPECT_EQ(cfop.value, "");
        EXPECT_EQ(ws.areas.selectedAlias(), "Nota");
    });
    user.type("5102\t").expectText("Venda de mercadoria").click("OK");
    run(cfop);
    EXPECT_EQ(ws.areas.selectedAlias(), "Nota");

    abrearq(ws, "tabmetr.cad");
    tcodmetra transport{ws};
    transport.store("1");
    EXPECT_EQ(transport.value, "01");
    EXPECT_EQ(transport.lblDescr.text(), "Rodoviário");
    transport.store("");
    EXPECT_EQ(transport.lblDescr.text(), "");
}

} // namespace
} // namespace korvel::test
