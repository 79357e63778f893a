/*
 * Writes two entries to the operation log and reads them back in OID order, to show which fields
 * are taken from the call, which from the workstation and which are changed on the way.
 */
#include "datalayer/services/operation_log.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using OperationLogTest = StoreTest;

TEST_F(OperationLogTest, SaysWhoDidWhatWhenAndInWhichModule)
{
    ws.program.sistema = "ven";
    GravaLog(ws, {.numOrd = 9001,
                  .arquivo = "itnfsaicad",
                  .codOpera = "I",
                  .opcao = "venda sem orçamento",
                  .referencia = "Caixa d'água",
                  .codPro = "00011"});
    // Names its own system, which wins over the program's; the entry before it falls back on
    // "ven".
    GravaLog(ws, {.codOpera = "C", .sistema = "cko"});

    Cursor log = store.rows("select * from LOGOPERCAD order by OID");
    EXPECT_EQ(log.integer("USUARIO"), oid::administrator);
    EXPECT_EQ(log.dateTime("DATA"), DateTime(Date(2025, 3, 10), 14, 5, 9));
    EXPECT_EQ(log.trimmed("ARQUIVO"), "ITNFSAICAD");
    EXPECT_EQ(log.trimmed("OPCAO"), "VENDA SEM ORÇAMENTO");
    // Unlike the file and option names, the reference keeps its case, and its apostrophe must
    // survive the insert.
    EXPECT_EQ(log.trimmed("REFERENCIA"), "Caixa d'água");
    EXPECT_EQ(log.trimmed("SIST"), "VEN");
    ASSERT_TRUE(log.skip());
    EXPECT_EQ(log.trimmed("SIST"), "CKO");
}

} // namespace
} // namespace korvel::test
