#include "standins/allocation/allocation_host.h"
#include "support/forms/form_driver.h"
#include "support/programs/running_program.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

class AllocationHostTest : public StoreTest {
protected:
    /// The allocated movements that point to the sale's document, by the note number they carry.
    QStringList movements()
    {
        QStringList numbers;
        for (const Row& row :
             store.rows("select DOCUMENTO from MOVIMENTOGERENCIAL where RORIGEM = 95100 order by DOCUMENTO"))
            numbers << row.trimmed("DOCUMENTO");
        return numbers;
    }

    FormDriver user;
};

TEST_F(AllocationHostTest, ACheckoutInvoiceIsAllocatedOnceUnderItsSaleAndFoundShownAndRemovedByItsOwnNumber)
{
    // A cash sale of the checkout made two invoices, which have no origin document of their own; the sale has one.
    store.run("insert into VENDASSCAD (NUMORD, OIDDOCDEORIGEM) values (8800, 95100)");
    for (const auto& [numOrd, number, value] : {std::tuple{9101, "001001", 60}, {9102, "001002", 40}})
        store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, TPO, CONDPAG, OIDDOCDEORIGEM, NORDVEN, VALCONTAB,"
                   " DTEMIS) values (?, '01', ?, '201', 50501, 7, 8800, ?, '20250310')",
                   numOrd, number, value});
    prompts.expect("Esta nota já tem rateio gravado (1 movimento): F7 o mostra e F8 o exclui.");
    const QString removal = "Excluir o rateio gravado desta nota (1 movimento)?";
    prompts.expect(removal, Answer::No);
    prompts.expect(removal, Answer::Yes);
    const auto note = [&](const char* numOrd) -> FormDriver& {
        return user.click("Número de Ordem:").press(Qt::CTRL | Qt::Key_A).type(QString{numOrd} + "\t");
    };
    user.expectForm("Rateio Gerencial da Nota");
    note("9101").press(Qt::Key_F6).expectText("Movimentos gravados: 1");
    note("9102").press(Qt::Key_F6).check([&] { EXPECT_EQ(movements(), (QStringList{"001001", "001002"})); });
    note("9101")
        .press(Qt::Key_F6)
        .press(Qt::Key_F7)
        .expectForm("Lançamentos Gerenciais")
        .expectText("001001")
        .expectText("60,00")
        .press(Qt::Key_Escape)
        .expectForm("Rateio Gerencial da Nota")
        .press(Qt::Key_F8)
        .check([&] {
            EXPECT_EQ(movements(), (QStringList{"001001", "001002"})) << "kept at No";
        })
        .press(Qt::Key_F8)
        .expectText("Movimentos excluídos: 1")
        .press(Qt::Key_Escape);
    allocationHost(ws, {});
    EXPECT_EQ(movements(), QStringList{"001002"}) << "the other invoice of the sale keeps its allocation";
}

TEST_F(AllocationHostTest, ANoteThatNothingIsAllocatedOfSaysWhy)
{
    // No type of entry has templates in the demo; a note without an origin document could never be found again.
    store.run("insert into DOCDEORIGEM (OID) values (95200)");
    store.run(
        "insert into NFENTRACAD (NUMORD, FILIAL, NUMNOTA, TPO, OIDDOCDEORIGEM, VALCONTAB, DTCHEG) values"
        " (9201, '01', '000555', '101', 95200, 100, '20250310'), (9202, '01', '000556', '101', 0, 100, '20250310')");
    prompts.expect("Nenhum movimento gravado: a operação 101 não tem modelo de rateio nem rateio obrigatório para os "
                   "valores desta nota.");
    prompts.expect("Nada foi rateado: a nota não tem documento de origem, pelo qual o seu rateio seria encontrado.");
    user.expectForm("Rateio Gerencial da Nota")
        .press(Qt::CTRL | Qt::Key_A)
        .type("E9201\t") // the kind's box is full with one letter
        .press(Qt::Key_F6)
        .click("Número de Ordem:")
        .press(Qt::CTRL | Qt::Key_A)
        .type("9202\t")
        .press(Qt::Key_F6)
        .press(Qt::Key_Escape);
    allocationHost(ws, {});
    EXPECT_EQ(store.value("select count(*) from MOVIMENTOGERENCIAL"), 0);
}

TEST_F(AllocationHostTest, ANoteIsNamedByItsNumberOrSaidToHaveNone)
{
    // The second waits for its number, which the branch gives a note when it is printed.
    store.run("insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, TPO, VALCONTAB, DTEMIS) values"
              " (9301, '01', '001001', '201', 1234.5, '20250310'), (9302, '01', '', '201', 100, '20250311')");
    const auto note = [&](const char* numOrd) -> FormDriver& {
        return user.click("Número de Ordem:").press(Qt::CTRL | Qt::Key_A).type(QString{numOrd} + "\t");
    };
    user.expectForm("Rateio Gerencial da Nota");
    note("9301").expectText("Nota 001001 de 10/03/2025, operação 201, valor 1.234,50");
    note("9302").expectText("Nota sem número de 11/03/2025, operação 201, valor 100,00").press(Qt::Key_Escape);
    allocationHost(ws, {});
}

TEST_F(AllocationHostTest, AValueThatAFailureLeftUnallocatedIsNamedAndTheNoteIsAllocatedWholeOnceRemoved)
{
    // A cash sale, whose payment and ICMS follow the company's complete templates.
    store.run("insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, TPO, CONDPAG, OIDDOCDEORIGEM, VALCONTAB, DTEMIS)"
              " values (9101, '01', '001001', '201', 50501, 95100, 100, '20250310')");
    store.run("insert into CFOSAIDCAD (NUMORD, CFO, VALICM) values (9101, '5102', 18)");
    const auto sources = [this] {
        QStringList allocated;
        for (const Row& row :
             store.rows("select RFONTEDOVALOR from MOVIMENTOGERENCIAL where RORIGEM = 95100 order by RFONTEDOVALOR"))
            allocated << QString::number(row.integer("RFONTEDOVALOR"));
        return allocated;
    };
    prompts.expect("Falha simulada.");
    prompts.expect("Movimentos gravados: 1. Ficou sem rateio, por uma falha: pagamento. Exclua o rateio (F8) e rateie "
                   "a nota de novo.");
    prompts.expect("Excluir o rateio gravado desta nota (1 movimento)?", Answer::Yes);
    user.expectForm("Rateio Gerencial da Nota")
        .click("Número de Ordem:")
        .press(Qt::CTRL | Qt::Key_A)
        .type("9101\t")
        // The branch's templates of the payment cannot be read.
        .check([&] { wiretap.fail("from FILTRODERATEIO f"); })
        .press(Qt::Key_F6)
        .check([&] { EXPECT_EQ(sources(), QStringList{"2895"}); })
        .press(Qt::Key_F8)
        .press(Qt::Key_F6)
        .expectText("Movimentos gravados: 2")
        .check([&] {
            EXPECT_EQ(sources(), (QStringList{"2888", "2895"}));
        })
        .press(Qt::Key_Escape);
    allocationHost(ws, {});
}

/// Picks the account on that row of the tree (Down from the top), in the form's current grid, and gives it a share.
void pick(RunningProgram& program, const QStringList& walk, const QString& share)
{
    program.press("F5").expectWindow("Pesquisar");
    for (const QString& key : walk)
        program.press(key);
    program.press("alt+o").expectWindow("Lançamentos Gerenciais").press("Right").press("Right").type(share + "\n");
}

TEST(AllocationHostExecutable, AllocatesATermSaleOnThreeLevelsByKeysShowsItAndUndoesIt)
{
    Store store;
    store.run("insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, TPO, CONDPAG, OIDDOCDEORIGEM, VALCONTAB, DTEMIS)"
              " values (9100, '01', '000777', '202', 50503, 95000, 100, '20250310')");
    store.run("insert into CFOSAIDCAD (NUMORD, CFO, VALICM) values (9100, '5102', 18)");

    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    menu.expectWindow("Menu").press("alt+r");
    menu.expectWindow("Rateio Gerencial da Nota").press("Tab").type("9100\t").press("F6");

    // The term payment: the templates give half of it to one shop and leave the rest to the user.
    menu.expectWindow("Lançamentos Gerenciais");
    pick(menu, {"Down", "Right", "Down", "Down"}, "49,99");            // Loja Bairro
    menu.press("alt+o").expectAnotherWindow("Korvel").press("Return"); // one cent short on the first level
    menu.expectWindow("Lançamentos Gerenciais").press("shift+Tab").press("shift+Tab").press("shift+Tab");
    menu.press("Right").press("Right").type("50\n");
    menu.press("Tab");
    pick(menu, {"Down", "Down"}, "100"); // Acabamentos, under Loja Bairro
    menu.press("Tab");
    pick(menu, {"Down"}, "100"); // Balcão
    menu.press("shift+Tab").press("shift+Tab").press("Up").press("Tab").press("Tab");
    pick(menu, {"Down", "Down"}, "100"); // Obras, under Loja Centro's Materiais básicos
    menu.press("alt+o");

    // The ICMS must be allocated: Cancel does nothing here.
    menu.expectWindow("Lançamentos Gerenciais").press("alt+r").press("Escape");
    pick(menu, {"Down"}, "100");
    menu.press("alt+o");

    menu.expectWindow("Rateio Gerencial da Nota");
    QStringList facts;
    for (const Row& fact : store.rows("select m.RFONTEDOVALOR, f.VALOR, r.RCONTACONTABIL from FATOGERENCIAL f"
                                      " join MOVIMENTOGERENCIAL m on m.OID = f.RMOVIMENTOGERENCIAL"
                                      " join FILTRODERATEIO r on r.RFATOGERENCIAL = f.OID order by r.OID"))
        facts << QString{"%1 %2 %3"}
                     .arg(fact.integer("RFONTEDOVALOR"))
                     .arg(fact.number("VALOR").toString(2))
                     .arg(fact.integer("RCONTACONTABIL"));
    EXPECT_EQ(facts, (QStringList{"2954 50.00 57102", "2954 50.00 57201", "2954 50.00 57302", "2954 50.00 57103",
                                  "2954 50.00 57202", "2954 50.00 57301", "2895 18.00 57301"}));

    menu.press("F7");
    menu.expectWindow("Lançamentos Gerenciais").press("Escape"); // Back on the first goes back to the note
    menu.expectWindow("Rateio Gerencial da Nota").press("F8");
    menu.expectAnotherWindow("Korvel").press("s"); // "Excluir o rateio gravado desta nota (2 movimentos)?"
    menu.expectWindow("Rateio Gerencial da Nota").press("F7");
    menu.expectAnotherWindow("Korvel").press("Return");
    menu.expectWindow("Rateio Gerencial da Nota").press("Escape");
    menu.expectWindow("Menu").press("alt+s");
    ASSERT_EQ(menu.exitCode(), 0);

    EXPECT_EQ(store.value("select count(*) from ITEM where CID = 182"), 0);
    EXPECT_EQ(store.value("select count(*) from EXCLUIDO"), 0);
}

} // namespace
} // namespace korvel::test
