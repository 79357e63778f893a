/*
 * Plays two combos by keys on a host form, one for branches and one for branches or deposits, and
 * checks the code kept, the name shown beside it and the parameters loaded for the branch. Steps
 * are queued on user and expected messages on prompts; no key is played until run puts the lookup
 * on the form. Whatever a queued check refers to must therefore live until run returns.
 */
#include "lookups/branches/branch_lookups.h"
#include "lookups/lookup_test.h"

namespace korvel::test {
namespace {

class BranchLookupTest : public LookupTest {
protected:
    BranchLookupTest()
    {
        // The value set without a branch is neither A nor B, so series tells apart the default,
        // branch 01 (50011) and branch 02 (50012).
        store.setParameter("SERIENFSD", "G");
        store.setParameter("SERIENFSD", "A", 50011);
        store.setParameter("SERIENFSD", "B", 50012);
    }

    /// A series of notes tells whose parameters are loaded.
    QString series() const { return ws.branch.mSerieNFSD.trimmed(); }
};

TEST_F(BranchLookupTest, ACodeIsPaddedNamedAndItsParametersAreLoaded)
{
    QString MFilial = "02";
    tfilial branch{ws};
    branch.cboFilial.bind(MFilial);
    // A cursor of the caller's is opened beforehand; the lookup must hand the selection back to
    // it, which the alias check after run proves.
    ws.areas.open("Nota", Cursor{{Column::integer("N")}});

    user.expectText("Filial Campinas").type("1\t").expectFocus("Outro:").expectText("Matriz").check([&] {
        EXPECT_EQ(branch.cboFilial.trimmed(), "01");
        EXPECT_EQ(MFilial, "01");
        EXPECT_EQ(series(), "A");
    });
    user.press(Qt::Key_Backtab).type("02").expectText("Filial Campinas").click("OK");
    run(branch);
    EXPECT_EQ(branch.value, "02");
    EXPECT_EQ(series(), "B");
    // Loading the parameters of 02 must not move the default branch, which stays 50011.
    EXPECT_EQ(ws.branch.m_rFilialDefault, 50011);
    EXPECT_EQ(ws.areas.selectedAlias(), "Nota");

    branch.trocarparametrofilial = false;
    branch.store("1");
    EXPECT_EQ(series(), "B");
}

TEST_F(BranchLookupTest, AnUnknownOrForbiddenBranchKeepsTheFocusAndWithholdsOk)
{
    // Branch 02 exists but is not authorised, so typing 2 gets the same refusal as the unknown 99.
    ws.user.m_sConjuntoFilialAutorizada = "50011";
    tfilial branch{ws};
    for (const char* code : {"99", "2"}) {
        prompts.expect("Código da filial inválido.");
        user.type(code).click("OK").expectForm("Nota").expectFocus(branch.cboFilial);
    }
    user.press(Qt::Key_Escape);
    run(branch);
    EXPECT_TRUE(form.wasCancelled());
    EXPECT_EQ(branch.lblDescr.text(), "");
    EXPECT_EQ(branch.Valid(), Verdict::Accept) << "the last key was Esc";
}

TEST_F(BranchLookupTest, AnEmptyBoxIsRefusedWhenObligatoryAndRefilledByARefresh)
{
    tfilial branch{ws};
    branch.obriga = true;
    user.expectText("Matriz");
    // The flag is lifted from inside the script, once the refusal has been seen; otherwise the
    // empty box would still hold back the OK.
    erase().type("\t").expectFocus(branch.cboFilial).check([&] { branch.obriga = false; });
    user.click("OK");
    run(branch);
    EXPECT_EQ(branch.lblDescr.text(), "");

    form.refresh();
    EXPECT_EQ(branch.cboFilial.trimmed(), "01");
    EXPECT_EQ(branch.lblDescr.text(), "Matriz");
}

TEST_F(BranchLookupTest, WiderCodesAreTypedAndPaddedToTheirWidth)
{
    ws.company.gnquantcaracfilial = 3;
    Cursor branches{
        {Column::text("FILIAL", 3), Column::text("NOME", 20), Column::text("CODEMPRESA", 2), Column::integer("OID")}};
    branches.append({{"FILIAL", "007"}, {"NOME", "De outra empresa"}, {"CODEMPRESA", "02"}, {"OID", 50011}});
    // The same code in two companies: 7 is padded to 007 and must name Sete, the row of company
    // 01.
    branches.append({{"FILIAL", "007"}, {"NOME", "Sete"}, {"CODEMPRESA", "01"}, {"OID", 50012}});
    branches.append({{"FILIAL", "123"}, {"NOME", "Centro"}, {"CODEMPRESA", "01"}, {"OID", 50011}});
    wiretap.answer("select * from FILIALCAD", branches);
    tfilial branch{ws};
    tfilialdeposito place{ws};

    user.type("7\t").expectText("Sete").type("123").click("OK");
    run(vertical({branch, place}));
    EXPECT_EQ(branch.value, "007");
    EXPECT_EQ(place.lblDescr.text(), "Centro");
}

TEST_F(BranchLookupTest, BranchesThatCannotBeReadAreReportedAndTheBoxKeepsWhatItHolds)
{
    tfilial branch{ws};
    // Set only after the lookup is made, so that refresh is what meets the error and raises both
    // messages.
    wiretap.fail("select * from FILIALCAD");
    prompts.expect("FILIALCAD");
    prompts.expect("Arquivo de filiais não foi aberto!");
    branch.refresh();
    EXPECT_EQ(branch.cboFilial.trimmed(), "") << "no default branch without the branches";
    EXPECT_EQ(branch.lblDescr.text(), "");
}

TEST_F(BranchLookupTest, ADepositIsTakenByItsStartAndLeavesTheParametersAlone)
{
    // A deposit in DEPFECHCAD is missing from the combo and refused when typed, so a later D finds
    // DA.
    store.run("insert into DEPFECHCAD (DEPOSITO) values ('DB')");
    ws.user.m_sConjuntoFilialAutorizada = "50011";
    tfilialdeposito place{ws, {.TodasFiliais = true}};
    EXPECT_EQ(textsOf(place.cboFilDep), "01|02|DA");

    prompts.expect("Código de Filial/Depósito inválido!");
    user.type("DB\t").expectFocus(place.cboFilDep).type("2\t").expectText("Filial Campinas");
    user.press(Qt::Key_Backtab).type("D").click("OK");
    run(place);
    EXPECT_EQ(place.value, "DA");
    EXPECT_EQ(place.cboFilDep.trimmed(), "DA");
    EXPECT_EQ(place.lblDescr.text(), "Depósito Anel Rodoviário");
    // Still the series of branch 02, which was typed before the deposit.
    EXPECT_EQ(series(), "B");

    place.trocaparametrosfilial = false;
    place.store("1");
    EXPECT_EQ(series(), "B");
    EXPECT_EQ(textsOf(tfilialdeposito{ws}.cboFilDep), "01|DA");
    EXPECT_EQ(textsOf(tfilialdeposito{ws, {.temfilial = false}}.cboFilDep), "DA");
}

} // namespace
} // namespace korvel::test
