/*
 * Gathers the assembly report for chosen quotes and checks its tables: the customer's addresses,
 * the tree of each kit, the branches and the copies printed. The fixture gives three quotes the
 * same kit, so that order and grouping can be seen across quotes. Data flows from
 * gatherAssemblyReport into a report held in memory; countCopies changes the counts there, and
 * writeCopies puts them in the store.
 */
#include "datalayer/sql/sql.h"
#include "stock/kits/assembly_report.h"
#include "stock/stock_test.h"

namespace korvel::test {
namespace {

// Quote 1005 holds the demo's kit; 1001 and 1002 get the same structure here. Customer 50102, of 1002, has the
// address 52102, which is his main, billing and delivery address.
class AssemblyReportTest : public StockTest {
protected:
    AssemblyReportTest()
    {
        // The kit's rows are copied as they stand, quantities included, and hung on the lowest
        // item number of each quote. Without a matching item the tree would have nothing to
        // follow.
        for (const int quote : {1001, 1002})
            store.run({"insert into RESERVAITEMCONJUNTO (FILIAL, NUMPED, ITEM, CODPRO, CODPROCONJ, QUANTCONJ, NAOMONTA)"
                       " select FILIAL, ?, ?, CODPRO, CODPROCONJ, QUANTCONJ, NAOMONTA from RESERVAITEMCONJUNTO"
                       " where NUMPED = 1005",
                       quote, store.value({"select min(ITEM) from ITEMCLICAD where NUMPED = ?", quote})});
    }

    QStringList addresses(const AssemblyReport& report)
    {
        return texts(report.curDadosCliOrc, {"NumPed", "EnderecoE", "BairroE", "CidadeE", "CepE", "EstE", "EnderecoC",
                                             "TemEnderecoE", "TemEnderecoC"});
    }
};

TEST_F(AssemblyReportTest, EachQuoteGetsTheAddressesItsCodesName)
{
    store.run("update PEDICLICAD set CODENDENT = 0, CODENDCOB = 52101 where NUMPED = 1001");
    store.run("update PEDICLICAD set CODENDENT = 0, CODENDCOB = 0 where NUMPED = 1005");
    // The rows come in quote order although 1002 was asked for first. Quote 1001 has a billing
    // code but no delivery code: its delivery fields are blank and both flags are still true. With
    // both codes at 0, as in 1005, both are false.
    EXPECT_THAT(addresses(gatherAssemblyReport(ws, {1002, 1001, 1005})),
                ElementsAre("1001||||||Rua das Hortênsias 87 Apto 302|true|true",
                            "1002|Avenida do Minério 3400 Sala 5|Eldorado|Contagem|32310040|MG|"
                            "Avenida do Minério 3400 Sala 5|true|true",
                            "1005|||||||false|false"));

    // A code that names none of his delivery addresses prints an empty one, still as a delivery address.
    store.run("update PEDICLICAD set CODENDENT = 52101, CODENDCOB = 0 where NUMPED = 1002");
    EXPECT_THAT(addresses(gatherAssemblyReport(ws, {1002})), ElementsAre("1002|||||||true|false"));
}

TEST_F(AssemblyReportTest, ATypedDeliveryAddressIsReadAtTheQuotesOwnBranch)
{
    store.run("update PEDICLICAD set FILIAL = '02', CODENDENT = 7, CODENDCOB = 52102 where NUMPED = 1002");
    store.run("insert into ENTRCLICAD (FILIAL, NUMPED, SELECIONADO, ENDENTR, BAIRENTR, CIDENTR, CEPENTR, ESTENTR)"
              " values ('02', 1002, 1, 'Rua do Porto, 40', 'Centro', 'Campinas', '13010000', 'SP'),"
              " ('01', 1002, 1, 'Elsewhere', 'X', 'Y', '00000000', 'MG')");
    // The workstation stands on 01 while the quote belongs to 02, and each branch has a typed
    // address under number 1002. Reading by the workstation's branch would bring "Elsewhere".
    ws.branch.mFilUsua = "01";
    EXPECT_THAT(texts(gatherAssemblyReport(ws, {1002}).curDadosCliOrc,
                      {"EnderecoE", "BairroE", "CidadeE", "CepE", "EstE", "TemEnderecoE"}),
                ElementsAre("Rua do Porto, 40|Centro|Campinas|13010000|SP|true"));
}

TEST_F(AssemblyReportTest, TheKitTreeFollowsEachItemAndItsBranchIsListedOnce)
{
    // Quote number order; each item's own level takes the item's quantity, 10 for the first item of 1002.
    const AssemblyReport report = gatherAssemblyReport(ws, {1005, 1002});
    // Within a quote the rows go level by level, so the parts of the sub-kit 00036 come after the
    // whole second level. The parts keep their stored quantities: in 1002 the kit shows 10 and its
    // parts still 2.
    EXPECT_THAT(texts(report.curItMonta, {"NumPed", "Nivel", "CodPro", "QuantConj"}),
                ElementsAre("1002|1|00037|10", "1002|2|00031|2", "1002|2|00032|2", "1002|2|00033|2", "1002|2|00036|2",
                            "1002|3|00034|2", "1002|3|00035|4", "1005|1|00037|2", "1005|2|00031|2", "1005|2|00032|2",
                            "1005|2|00033|2", "1005|2|00036|2", "1005|3|00034|2", "1005|3|00035|4"));
    EXPECT_THAT(texts(report.curDadosFilial, {"Filial"}), ElementsAre("01"));
    EXPECT_THAT(texts(report.curDadosCliOrc, {"NumPed", "Vendedor", "Situacao"}),
                ElementsAre("1002|00002 - Rafael Antunes Melo|Aguardando Faturamento/Não necessita conferência",
                            "1005|00001 - Helena Martins Couto|Aguardando Faturamento/Não necessita conferência"));
}

TEST_F(AssemblyReportTest, EveryPrintingAndReprintCountsACopy)
{
    AssemblyReport report = gatherAssemblyReport(ws, {1005, 1001, 1002});
    // The pair is a range of quote numbers in which 0 leaves an end open. {0, 1002} takes in 1001
    // and 1002, which end at 2 copies while 1005 stays at 1; {1003, 1004} holds no quote and adds
    // nothing.
    countCopies(report, {0, 1002});
    EXPECT_FALSE(hasKitRows(report, {1003, 1004}));
    countCopies(report, {1003, 1004});
    writeCopies(ws, report);
    EXPECT_THAT(select("select NUMPED, VIAMONT from PEDICLICAD where NUMPED in (1001, 1002, 1005) order by NUMPED"),
                ElementsAre("1001|2", "1002|2", "1005|1"));

    // From 1002 with no upper end, the range leaves two quotes, one page each. The size is
    // asserted first because the lines below index the pages.
    const std::vector<QStringList> pages = assemblyPages(report, {1002, 0}, DateTime{{2025, 3, 10}, 14, 5, 9});
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_TRUE(pages[0][0].endsWith("10/03/2025 14:05:09"));
    EXPECT_THAT(pages[0].join('\n'), HasText("Orçamento: 1002"));
    EXPECT_THAT(pages[1].join('\n'), HasText("Orçamento: 1005"));
}

} // namespace
} // namespace korvel::test
