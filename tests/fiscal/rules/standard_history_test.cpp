/*
 * Checks how Subs_Hist fills the placeholders of a standard history and how vHistInte applies a
 * history code to the texts of an entry. Filling may take two passes when a number becomes known
 * at print time. vHistInte keeps its state in HistoryTexts, so the same object has to be passed
 * from call to call.
 */
#include "fiscal/rules/standard_history.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

TEST(StandardHistory, PlaceholdersAreFilledInOnePass)
{
    const HistoryValues values{.mNumDoc = " 000123 ",
                               .mDataVenc = Date{2025, 4, 9},
                               .mNomeForn = "Loja { Documento } e {Filhos}",
                               .mNomeClie = "Maria da Conceição Souza",
                               .mNumCtaBco = ""};
    // Values and the finished text lose their outer blanks. A placeholder without a value becomes
    // as many blanks as it has characters, nine for { Banco } and three for {x}. Braces that
    // enclose no placeholder stay in the text.
    const std::pair<const char*, const char*> cases[]{
        {"Nota { Documento } vence { Data Vencimento }.  ", "Nota 000123 vence 09/04/25."},
        {"de { Destinatario }", "de Maria da Conceição Souza"},
        {"a { Fornecedor }", "a Loja { Documento } e {Filhos}"},
        {"[{ Banco }][{ Conta Bancaria }][{x}]", "[         ][][   ]"},
        {"} a { b { Documento } {", "} a { b 000123 {"},
        {"", ""},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(Subs_Hist(text, values), filled);
}

TEST(StandardHistory, NumbersThatComeAtPrintTimeWaitForASecondPass)
{
    // A note number that is given but blank keeps both number placeholders for later, while the
    // date is filled at once.
    const QString first = Subs_Hist("{ Documento }/{ Nota Fiscal } em { Data Operacao }",
                                    {.mNumNota = " ", .mDataCont = Date{2025, 3, 10}});
    EXPECT_EQ(first, "{ Documento }/{ Nota Fiscal } em 10/03/25");
    EXPECT_EQ(Subs_Hist(first, {.mNumDoc = "77A", .mNumNota = "77"}), "77A/77 em 10/03/25");
    // Here no note number is given at all, so the placeholder turns into its own 15 characters of
    // blanks.
    EXPECT_EQ(Subs_Hist("<{ Nota Fiscal }>", {}), "<" + blanks(15) + ">");
}

using StandardHistoryTest = StoreTest;

TEST_F(StandardHistoryTest, ACodeIsTakenOnceAndAnUnknownOneIsRefused)
{
    const Cursor HistPad = readStandardHistories(ws);
    const HistoryValues values{.mNumDoc = "12", .mNomeForn = "Bigorna", .mNomeClie = "Maria"};
    HistoryTexts texts;

    EXPECT_TRUE(vHistInte(ws, HistPad, "001", values, texts));
    EXPECT_EQ(texts.mHist, "Recebimento da nota 12 de Maria");

    // A code already taken is not applied again, which protects what the user has typed over it. A
    // blank code is accepted and changes nothing.
    texts.mHist = "edited";
    EXPECT_TRUE(vHistInte(ws, HistPad, "001", values, texts));
    EXPECT_TRUE(vHistInte(ws, HistPad, "   ", values, texts));
    prompts.expect("Histórico Padrão não cadastrado.");
    EXPECT_FALSE(vHistInte(ws, HistPad, "009", values, texts));
    // The kind chooses the target: the fine's text goes to mHistMul and mHist keeps the edit.
    EXPECT_TRUE(vHistInte(ws, HistPad, "002", values, texts, HistoryKind::Fine));
    EXPECT_EQ(texts.mHist, "edited");
    EXPECT_EQ(texts.mHistMul, "Pagamento da nota 12 a Bigorna");
}

} // namespace
} // namespace korvel::test
