/*
 * Checks the fixed-width record built for a credit bureau query, the reading of the access code
 * and password, and the messages for error codes. The record is compared by position, because its
 * fields have no separators. The password test makes a database statement fail and then searches
 * both the occurrence log and the boxes shown.
 */
#include "datalayer/services/occurrence_log.h"
#include "sales/bureau/credit_bureau.h"
#include "sales/services/services_test.h"

namespace korvel::test {
namespace {

using CreditBureauTest = SalesServiceTest;

TEST_F(CreditBureauTest, RecordIsRightPositionByPosition)
{
    const QString record = GERAMENSAGEM(" 31847295673 ", "300", {"12345 ", " abc123"}, "MG");
    ASSERT_EQ(record.size(), 205);
    EXPECT_EQ(record.left(65), "SPC100008200000000000000000"
                               "0000012345"
                               "abc123  "
                               "1"
                               "00031847295673"
                               "MG300");

    // The stretches count from 1 after the 65 characters of data and leave no gap, so 65 + 140 =
    // 205 characters are all checked.
    const QString tail = record.mid(65);
    struct Stretch {
        int from, to;
        char fill;
    };
    for (const auto [from, to, fill] : {Stretch{1, 7, '0'},
                                        {8, 24, ' '},
                                        {25, 50, '0'},
                                        {51, 52, ' '},
                                        {53, 108, '0'},
                                        {109, 109, 'A'},
                                        {110, 117, ' '},
                                        {118, 127, '0'},
                                        {128, 139, ' '},
                                        {140, 140, '\n'}})
        EXPECT_EQ(tail.mid(from - 1, to - from + 1), QString(to - from + 1, QChar{fill})) << from;

    // The digit before the document tells its kind: 1 for 11 digits, which are padded to 14 with
    // zeros, and 2 for 14 digits.
    EXPECT_EQ(GERAMENSAGEM("52837419000104", "300", {"1", "a"}, "MG").mid(45, 15), "252837419000104");
    // A document with punctuation or a password longer than its 8 positions gives an empty record,
    // not a cut one.
    EXPECT_EQ(GERAMENSAGEM("52.837.419/0001-04", "300", {"1", "a"}, "MG"), "");
    EXPECT_EQ(GERAMENSAGEM("31847295673", "300", {"1", "ninechars"}, "MG"), "");
}

TEST_F(CreditBureauTest, PasswordReachesNoLogAndNoMessage)
{
    store.setParameter("SENHA_CDL", "s3gr3d0", headOffice);
    prompts.expect("O Código e/ou a Senha de acesso ao CDL estão em branco!");
    EXPECT_EQ(VERSENHACODCDL(ws, headOffice).password, "s3gr3d0");

    store.setParameter("CODIGO_CDL", "12345", headOffice);
    EXPECT_EQ(VERSENHACODCDL(ws, headOffice).code, "12345");
    prompts.allow("");
    wiretap.failNumber(2);
    VERSENHACODCDL(ws, headOffice);

    QFile log{ws.path(occurrenceFileName(ws))};
    // The log must exist, or the search in it would prove nothing.
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains("s3gr3d0"));
    for (const MessageBox& box : prompts.shown)
        EXPECT_FALSE(box.text.contains("s3gr3d0"));
}

TEST_F(CreditBureauTest, OnlyKnownCodesHaveAMessage)
{
    prompts.expect("Ocorrência de timeout!");
    prompts.expect("Erro de comunicação com CDL!");
    for (const int code : {0, -6, -4, 10060})
        TrataErroCDL(ws, code);
}

} // namespace
} // namespace korvel::test
