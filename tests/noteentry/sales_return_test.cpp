#include "noteentry/lines/sales_return.h"
#include "shell/context/legacy_parameters.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

/// Exit notes of branch 01. Maria (50101) bought 10 mortar bags on note 000123, 4 of which came back already, on
/// two lines; note 000124 is Construtora Serra Azul's, 000125 names nobody, and 000126 has no items. Two notes
/// 000127 are Maria's: the first sold 10 bags, the second 5. Branch 02 has a note 000123 of its own.
class SalesReturnTest : public StoreTest {
protected:
    SalesReturnTest()
    {
        prepareNoteContext(ws);
        note.screen = screen::entryItem;
        addNote(9001, "000123", 50101, "00001", {{6, 4}, {4, 0}});
        addItem(9001, "00021", 1, 0);
        addNote(9002, "000124", 50102, "00002", {{10, 0}});
        addNote(9003, "000125", 0, "00002", {{10, 0}});
        addNote(9004, "000126", 50101, "00003", {});
        addNote(9005, "000127", 50101, "00001", {{10, 0}});
        addNote(9006, "000127", 50101, "00004", {{5, 0}});
        addNote(9007, "000123", 50101, "00001", {{50, 0}}, "02");
    }

    void addNote(std::int64_t numOrd, const QString& number, Oid customer, const QString& seller,
                 const std::vector<std::pair<Decimal, Decimal>>& soldAndReturned, const QString& branch = "01")
    {
        store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODCLIE, CODVEND, VALCONTAB) "
                   "values (?, ?, ?, '1', '20250310', ?, ?, ?)",
                   numOrd, branch, number, customer, seller, Decimal{numOrd - 9000} * 100});
        for (const auto& [sold, returned] : soldAndReturned)
            addItem(numOrd, mortar, sold, returned);
    }

    void addItem(std::int64_t numOrd, const QString& product, Decimal sold, Decimal returned)
    {
        store.run({"insert into ITNFSAICAD (NUMORD, CODPRO, QUANT, QUANTDEV) values (?, ?, ?, ?)", numOrd, product,
                   sold, returned});
    }

    /// The note typed with its series, as the entry screen hands it over.
    static QString reference(const QString& number) { return number.leftJustified(6) + "1  "; }

    bool returns(const QString& number, Decimal quantity, const QString& product = mortar)
    {
        note.line.mquant = quantity;
        return testnfs(ws, note, reference(number), "01", maria, product);
    }

    static constexpr Oid maria{50101};
    static inline const QString mortar = "00011";
    EntryNote note;
    FormDriver user;
};

TEST_F(SalesReturnTest, AReturnMustComeFromTheNotesCustomerAndStayWithinWhatItSoldLessWhatCameBack)
{
    const QString tooMuch = "Quantidade devolvida deve ser menor ou igual a vendida";
    struct Case {
        QString number;
        Decimal quantity;
        QString product;
        QStringList messages;
        std::int64_t returnedFrom; ///< 1: left as it was
    };
    const Case cases[] = {
        {"000123", 6, mortar, {}, 9001},
        {"123", 6, mortar, {}, 9001}, // zero-padded as the notes are numbered
        {"000123", 7, mortar, {tooMuch}, 1},
        {"000124", 1, mortar, {"Emitente da Nota Devolucao deve ser: Construtora Serra Azul"}, 1},
        {"000125", 1, mortar, {"Nota Fiscal de Saida nao Cadastrada"}, 1},
        {"000999", 1, mortar, {"Nota Fiscal de Saida nao Cadastrada"}, 1},
        {"000126", 1, mortar, {}, 1}, // a note without items is not checked
        {"000123", 1, "00099", {"Item a ser devolvido nao existe na Nota de Saida", tooMuch}, 1},
        {"      ", 1, mortar, {}, 1},
    };
    for (const Case& c : cases) {
        for (const QString& message : c.messages)
            prompts.expect(message);
        note.mnumorddev = 1;
        note.mcodvend = "00009";
        EXPECT_EQ(returns(c.number, c.quantity, c.product), c.messages.isEmpty()) << qPrintable(c.number);
        EXPECT_EQ(note.mnumorddev, c.returnedFrom) << qPrintable(c.number);
        EXPECT_EQ(note.mcodvend, c.returnedFrom == 9001 ? "00001" : "00009") << qPrintable(c.number);
    }

    // Where the store wants every return to name its note, a blank one is refused.
    ws.component<LegacyParameters>().mnfsaiobr = true;
    prompts.expect("Nota Fiscal de Saida Obrigatoria");
    EXPECT_FALSE(returns("      ", 1));
}

TEST_F(SalesReturnTest, NotesOfOneNumberAreChosenFromAndTheChosenOneIsChecked)
{
    const auto chooseSecond = [&] {
        prompts.expect("Foram localizadas Notas com a mesma numeração !");
        user.expectForm("Notas com o mesmo número")
            .expectText("Selecione a Nota a ser devolvida")
            .expectText("600,00")
            .press(Qt::Key_Down)
            .press(Qt::Key_Return);
    };
    chooseSecond();
    prompts.expect("Quantidade devolvida deve ser menor ou igual a vendida");
    EXPECT_FALSE(returns("000127", 6)) << "the second sold 5";
    chooseSecond();
    EXPECT_TRUE(returns("000127", 5));
    EXPECT_EQ(note.mnumorddev, 9006);
    EXPECT_EQ(note.mcodvend, "00004");

    // Giving up asks first, and then says nothing more.
    prompts.expect("Foram localizadas Notas com a mesma numeração !");
    prompts.expect("Deseja abandonar devolução de venda?", Answer::No);
    prompts.expect("Deseja abandonar devolução de venda?", Answer::Yes);
    user.expectForm("Notas com o mesmo número").press(Qt::Key_Escape).press(Qt::Key_Escape);
    EXPECT_FALSE(returns("000127", 1));
    EXPECT_EQ(note.mnumorddev, 9006);
}

} // namespace
} // namespace korvel::test
