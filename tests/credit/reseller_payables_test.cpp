#include "credit/titles/reseller_payables.h"
#include "credit_test.h"

namespace korvel::test {
namespace {

/// Order 9001 is worth 200, note fee included, and its customer pays 300.
class ResellerTest : public CreditTest {
protected:
    ResellerTest()
    {
        ws.user.mLocUsua = 50031;
        store.run("insert into PEDICLICAD (FILIAL, NUMPED, TIPOVENDA, RECEBER, OIDREVENDA, VALORREC, VALPED, TAXANF)"
                  " values ('01', 9001, 'R', 'C', 50106, 300, 190, 10)");
        store.run("insert into PREVCLICAD (FILIAL, NUMPED, TIPOPAR, DTPREV, VALPREV, LOCALPORTA) values"
                  " ('01', 9001, '1', '20250310', 100, 0), ('01', 9001, '2', '20250409', 100, 50033),"
                  " ('01', 9001, '2', '20250509', 100, 7)");
    }

    /// Gives the values of the payables that the walk wrote.
    std::vector<std::string> walk(ResellerRun run = {})
    {
        run.branch = headOffice;
        run.saleDocument = ++sale_;
        run.saleDate = {2025, 3, 9};
        run.paymentCount = 3;
        const Cursor order = store.rows("select * from PEDICLICAD where NUMPED = 9001");
        for (const Row& planned : store.rows("select * from PREVCLICAD where NUMPED = 9001 order by ITEM")) {
            Gerar_ContaAPagar_Revenda(
                ws, run, order,
                {planned, oid_tipo_dup, "N-" + QString::number(run.paymentNumber), 500 + run.paymentNumber});
            ++run.paymentNumber;
        }
        return stored({"select VALORNAMOEDA1 from CONTAAPAGAR_R where RDOCDEORIGEM = ? order by OID", sale_});
    }

private:
    Oid sale_ = 800000;
};

TEST_F(ResellerTest, ThreePayablesAddUpToTheCommission)
{
    store.setParameter("PRORROGACAO_COMISSAO_REVENDA", "5", ws.company.m_rEmpresa);
    EXPECT_THAT(walk(), ElementsAre("33.33", "33.33", "33.34"));

    EXPECT_THAT(stored("select CODIGO, VENCIMENTO, PROGRAMACAO, RTIPODEVENCIMENTO, SITUACAOPREVISAO, RPORTADOR"
                       " from CONTAAPAGAR_R order by OID"),
                ElementsAre("N-1|15/03/25|15/03/25|1161|3|50031", "N-2|14/04/25|14/04/25|2311|1|50033",
                            "N-3|14/05/25|14/05/25|2311|1|50031"));
    EXPECT_THAT(
        stored("select distinct CID, RSITUACAO, RTIPO, RTPO, RFORNECEDOR, RREPRESENTANTE, RDESTINATARIO, RCLIENTE,"
               " EMISSAO from CONTAAPAGAR_R"),
        ElementsAre("143|2347|11828|50415|50106|50106|50011|7|09/03/25"));
    EXPECT_THAT(
        stored("select p.CODIGO, v.RFATURA from VINCULAPAGAMENTO v join CONTAAPAGAR_R p on p.OID = v.RNOTAFORNECEDOR"
               " order by v.OID"),
        ElementsAre("N-2|502", "N-3|503"));
}

TEST_F(ResellerTest, AdvanceReceiptSettlesTheRestOnlyOnceEveryInstalmentIsIn)
{
    const ResellerRun advance{.advanceInstalments = 3, .owedEarlier = 10};
    store.run("update PREVCLICAD set RECEBIDO = '20250310' where NUMPED = 9001");
    EXPECT_THAT(walk(advance), ElementsAre("33.33", "33.33", "33.33")) << "the branch keeps no count";

    store.setParameter("VENDA_RECEBIMENTO_ANTECIPADO", "s", headOffice);
    EXPECT_THAT(walk(advance), ElementsAre("33.33", "33.33", "23.34"));
    EXPECT_THAT(walk({.advanceInstalments = 4}), ElementsAre("33.33", "33.33", "33.33"));
    ws.ecf.glECF = true;
    EXPECT_THAT(walk(advance), ElementsAre("33.33", "33.33", "33.33"));
}

TEST_F(ResellerTest, NothingReceivedLeavesTheWholeTotalToTheLastPayable)
{
    store.run("update PEDICLICAD set VALORREC = 0 where NUMPED = 9001");
    EXPECT_THAT(walk(), ElementsAre("0", "0", "-200"));

    store.run("update PEDICLICAD set RECEBER = 'R' where NUMPED = 9001");
    EXPECT_EQ(resellerTotal(store.rows("select * from PEDICLICAD where NUMPED = 9001")), 0);
}

} // namespace
} // namespace korvel::test
