/*
 * Checks the small helpers that need no database: questions to the user, check digits, the stock
 * caption, cursor positioning and indexes, named areas and the call stack. The fixture supplies a
 * workstation with scripted prompts and a fixed clock, and each test prepares the state that its
 * helper reads. Prompts are answered in the order in which they were announced, so the order of
 * the calls matters.
 */
#include "datalayer/format/check_digits.h"
#include "datalayer/messages.h"
#include "datalayer/services/cursor_helpers.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

/// A workstation without a store.
class HelpersTest : public testing::Test {
protected:
    // The rows are deliberately out of order, and two sellers share the name Ana. The index added
    // last, by code, is the active one, so seeks go by CODVEND and the first row is "10".
    static Cursor sellers()
    {
        Cursor rows{{Column::text("CODVEND", 2), Column::text("NOME", 5)}};
        for (const auto& [code, name] : {std::pair{"40", "Ana"}, {"10", "Bruno"}, {"30", "Ana"}, {"20", "Célia"}})
            rows.append({{"CODVEND", code}, {"NOME", name}});
        rows.addIndex("nome", {"NOME"});
        rows.addIndex("codigo", {"CODVEND"});
        return rows;
    }

    ScriptedPrompts prompts;
    Workstation ws{".", prompts, std::make_shared<FixedClock>()};
};

TEST_F(HelpersTest, QuestionsPreselectNoUnlessAskedOtherwise)
{
    // One answer for each of the five calls below, in that order; what each box had preselected is
    // compared separately.
    for (const Answer answer : {Answer::No, Answer::Yes, Answer::Yes, Answer::No, Answer::Cancel})
        prompts.expect("?", answer);
    EXPECT_FALSE(SimNao(ws, "Imprime?"));
    EXPECT_TRUE(SimNao(ws, "Imprime?", Answer::Yes));
    EXPECT_EQ(Confirme(ws, "S"), "S");
    // Only a capital S preselects Yes: with "s" the box stands on No, as the list of preselected
    // answers shows.
    EXPECT_EQ(Confirme(ws, "s"), "N");
    // Cancel is told apart from No and comes back as "A".
    EXPECT_EQ(ConfExcl(ws), "A");

    std::vector<Answer> preselected;
    for (const MessageBox& box : prompts.shown)
        preselected.push_back(box.preselected);
    EXPECT_THAT(preselected, testing::ElementsAre(Answer::No, Answer::Yes, Answer::Yes, Answer::No, Answer::No));
    EXPECT_EQ(prompts.bells, 5);
}

TEST_F(HelpersTest, AWrongTaxpayerNumberIsNamedByItsKind)
{
    prompts.expect("C.N.P.J. Incorreto!");
    prompts.expect("C.P.F. Incorreto!");
    // Both numbers end in a wrong last digit. As the first check gives false, || goes on to the
    // second, and so both messages appear.
    EXPECT_FALSE(vCgcCpf(ws, "11222333000182", "J") || vCgcCpf(ws, "11144477736", "F"));
    EXPECT_TRUE(vCgcCpf(ws, "11144477735", "F"));
}

TEST_F(HelpersTest, OnlyTheStockSystemSwitchesItsStockFigure)
{
    ws.program.cNomeSistema = "Estoque";
    ws.program.mDataProc = {2025, 3, 10};
    ws.company.mEmpresa = "Casa Aurora  ";
    ws.program.sistema = "ven";
    // In any other system the call must leave the flag and the caption alone.
    realfisc(ws);
    EXPECT_FALSE(ws.program.mcaixaalta);

    ws.program.sistema = "est";
    // The first call switches the figure on and puts the system's name in capitals; the second
    // restores it.
    realfisc(ws);
    EXPECT_EQ(prompts.mainCaption, "Vantrel - ESTOQUE - 10/03/25 - Casa Aurora");
    realfisc(ws);
    EXPECT_EQ(prompts.mainCaption, "Vantrel - Estoque - 10/03/25 - Casa Aurora");
}

TEST_F(HelpersTest, SoftSeekLandsOnTheNextRowThatCounts)
{
    Cursor rows = sellers();
    rows.seek("30");
    rows.markDeleted();
    // From 15 upwards, 20 is not an Ana and 30 is deleted, so the search stops at 40.
    EXPECT_TRUE(softseek(rows, "15", [](const Record& row) { return row.is("NOME", "Ana"); }));
    EXPECT_EQ(rows.text("CODVEND"), "40");
    // The condition stays on the cursor after the search and leaves a single visible row.
    EXPECT_EQ(rows.visibleCount(), 1);

    // A search without a condition lifts the earlier one, since 20, which is Célia, can be reached
    // again.
    EXPECT_TRUE(softseek(rows, "15"));
    EXPECT_EQ(rows.text("CODVEND"), "20");
    EXPECT_FALSE(softseek(rows, "41"));
}

TEST_F(HelpersTest, IndexesAreFoundByTheirKeyAndPutBackAsTheyWere)
{
    Cursor rows = sellers();
    EXPECT_EQ(GetOrder(rows, "CodVend"), 2);
    // "Cod" is just the beginning of a key and does not find the code index; the answer is then 1.
    EXPECT_EQ(GetOrder(rows, "Cod"), 1);

    const auto saved = saveindexes(rows);
    // The new index starts at its first row, Ana with 30. Putting the old indexes back removes
    // this one but does not move the row.
    rows.addIndex("ambos", {"NOME", "CODVEND"});
    restoreindexes(rows, saved);
    EXPECT_EQ(rows.indexes().size(), 2);
    EXPECT_EQ(rows.order(), 0);
    EXPECT_EQ(rows.text("CODVEND"), "30");
}

TEST_F(HelpersTest, NamedCursorsAreReshapedWithoutMovingTheSelection)
{
    Cursor& rows = ws.areas.open("Equipe", sellers(), "vendedocad");
    ws.areas.open("Opcoes", Cursor{Columns{}}, "cad/relacad.cad");
    // Deletes the first row by code, "10". Refreshing drops it for good and leaves the cursor on
    // "20", with 3 rows.
    rows.markDeleted();
    AtualizarCursor(ws, "Equipe");
    fAcrescentarColunaNoCursor(ws, "Equipe", {Column::number("META", 8, 2)});
    // Selecting a name that is not open must change nothing.
    Seleciona_Cursor(ws, "Fechado");

    EXPECT_EQ(ws.areas.selected(), ws.areas.find("Opcoes"));
    EXPECT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows.text("CODVEND"), "20");
    EXPECT_EQ(rows["META"], 0);

    // The beginning of the table's name is enough, in either case, and for a local file the folder
    // does not count.
    EXPECT_EQ(ws.areas.find(vdbf(ws, "VENDEDO")), &rows);
    EXPECT_EQ(ws.areas.find(vdbf(ws, "relacad")), ws.areas.find("Opcoes"));
    ws.areas.close("Equipe");
    EXPECT_EQ(vdbf(ws, "relacad"), "") << "the search stops at a free area";
}

TEST_F(HelpersTest, ARoutineCanTellWhoCalledIt)
{
    const Frame caller{ws, "GravNota"};
    // With a single frame there is no caller to name.
    EXPECT_EQ(RetornaProgramaAnterior(ws), "");
    const Frame routine{ws, "gerdocumen"};
    EXPECT_EQ(RetornaProgramaAnterior(ws, CallerPart::Procedure), "GRAVNOTA");
    // The program is the source file in which the caller's frame was made, so renaming this file
    // changes the expected text.
    EXPECT_EQ(RetornaProgramaAnterior(ws), "WORKSTATION_HELPERS_TEST.CPP");
}

} // namespace
} // namespace korvel::test
