/*
 * Runs gerdocumenre over the payments of an order and checks the titles, cash box entries and
 * payables that result. Here record() goes from confirm() through the test's own changes to
 * invoice(), which stores the planned payments and gives them the ITEM that entries refer to.
 * Several tests call gerdocumenre again for the same sale, to show which payments are charged once
 * and which are repeated.
 */
#include "sales/documents/documents_test.h"

namespace korvel::test {
namespace {

class OrderDocumentsTest : public DocumentsTest {
protected:
    void record(PreparedSale prepared, const std::function<void(Sale&)>& ask = {})
    {
        sale = prepared.confirm();
        if (ask)
            ask(sale);
        gerdocumenre(ws, sale, invoice());
    }
    // Selects by order number, not by sale, so rows still stored from an earlier record() of order
    // 1234 would be listed too.
    auto planned(const QString& columns)
    {
        return stored("select " + columns + " from PREVCLICAD where NUMPED = 1234 order by ITEM");
    }

    const ColumnValues financing{{"OIDCLIENTE", financeCompany}, {"VALREC", 950}, {"RCARENCIAPARCELA", 50513}};
};

TEST_F(OrderDocumentsTest, InstalmentsAreNumberedAfterTheOrder)
{
    store.run("update ADITIVO set NVALOR = 50612 where RITEM = 11828 and RDEFINICAO = 22735");
    const auto instalments = [&] {
        return order(30)
            .pay(oid_tipo_carne, 10, dueIn(30))
            .pay(oid_tipo_chequepre, 10, dueIn(45, {{"NUMDOC", "850001"}}))
            .pay(oid_tipo_dup, 10, dueIn(60, {{"NUMDOC", "D1"}}));
    };
    record(instalments());

    // The cheque keeps its typed number and uses up no suffix, so the duplicate after it is -2.
    // The typed D1 is not kept.
    EXPECT_THAT(titles("CODIGO"), ElementsAre("01/1234-1", "850001", "01/1234-2"));
    EXPECT_THAT(titles("RCLIENTE, RREPRESENTANTE, SERIE, STATUSEMISSAO, RTPO, RTIPODEVENCIMENTO, SITUACAOPREVISAO"),
                testing::Each("50101|7||3|50401|2311|3"));
    EXPECT_EQ(planned("RDOCDEORIGEM"), titles("OID"));
    EXPECT_THAT(stored("select RTIPO, VALOR from ENCARGO"), ElementsAre("50612|2"));

    ws.branch.mDesdobDup = "S";
    record(instalments().header({{"CODVEND", ""}}));
    EXPECT_THAT(titles("CODIGO"), ElementsAre("01/1234-A", "850001", "01/1234-B"));
    EXPECT_THAT(stored("select RVENDEDOR, PERCENTUAL from DIVISAODAVENDA"),
                ElementsAre("50131|0", "50131|0", "50131|0"));
}

TEST_F(OrderDocumentsTest, FinanceCompanyOwesInTheCustomersPlace)
{
    sale = order(1000).pay(oid_tipo_fin, 1000, financing).confirm();
    // Called by hand instead of through record(), because the PREVPARCELA rows below need the ITEM
    // that invoice() assigns, and must exist before the documents are generated.
    const InvoicedSale invoiced = invoice();
    const Value item = ws.areas["PrevCliVen"]["ITEM"];
    store.run({"insert into PREVPARCELA (RITEMPREV, VALOR) values (?, 520), (?, 530.5)", item, item});
    gerdocumenre(ws, sale, invoiced);

    // The title is for the 950 in VALREC, not the 1000 paid. The finance company takes the
    // customer's place and the customer, 50101, moves to RREPRESENTANTE.
    EXPECT_THAT(titles("CODIGO, RCLIENTE, RDESTINATARIO, RREPRESENTANTE, RENDERECO, RTIPO, VALORNAMOEDA1, VENCIMENTO,"
                       " RPORTADOR, RCONTADECOBRANCA, SITUACAOPREVISAO"),
                ElementsAre("000123|50302|50302|50101|52302|26572|950|09/04/25|50033|50035|1"));
    EXPECT_THAT(planned("NUMPARC, VALPARC"), ElementsAre("2|530.5"));
    EXPECT_THAT(entries("VALLANC"), IsEmpty());

    for (const auto& [ofPlan, ofTitle] :
         {std::pair{11054, "26578|1"}, {16199, "26578|1"}, {11828, "11828|1"}, {7, "17752|1"}}) {
        // There is no where clause, so every payment plan gets the type and the result does not
        // depend on which one is looked up.
        store.run({"update PLANODEPAGAMENTO set RTIPODEDOCUMENTO = ?", ofPlan});
        record(order(1000).pay(oid_tipo_fin, 1000, financing));
        EXPECT_THAT(titles("RTIPO, SITUACAOPREVISAO"), ElementsAre(ofTitle));
    }
}

TEST_F(OrderDocumentsTest, PaymentOnDeliveryIsAForecastAndIsChargedOnce)
{
    record(order(100).pay(oid_tipo_din, 100, {{"RECDOCENTREGA", 1}, {"NUMDOC", "R5"}}));
    // The second run works on the same sale, and the single title below shows that it added none.
    gerdocumenre(ws, sale, invoice());

    EXPECT_THAT(titles("CODIGO, NOME, RTIPO, RTIPODEVENCIMENTO, RSITUACAO, SITUACAOPREVISAO"),
                ElementsAre("01/1234|R5/Dinheiro|11056|2311|2347|1"));
    EXPECT_THAT(entries("VALLANC"), IsEmpty());

    store.setParameter("TIPODOC_RECEBIMENTOENTREGA", "50601", ws.company.m_rEmpresa);
    record(order(100)
               .pay(oid_tipo_din, 40, {{"RECDOCENTREGA", 1}})
               .pay(oid_tipo_dup, 60, dueIn(30, {{"RECDOCENTREGA", 1}})),
           [](Sale& asked) { asked.lcheck_out_simplificado = true; });
    // The parameter's type replaces those of both payments. Even in the simplified checkout they
    // stay open, with RSITUACAO 2347, since nothing has been received yet.
    EXPECT_THAT(titles("CODIGO, RTIPO, RSITUACAO, SITUACAOPREVISAO"),
                ElementsAre("01/1234|50601|2347|1", "01/1234-2|50601|2347|1"));
}

TEST_F(OrderDocumentsTest, PostDatedChequeIsChargedOnceOnlyOnAFiscalPrinter)
{
    record(order(100).pay(oid_tipo_chequepre, 100, dueIn(30)));
    ws.ecf.glECF = true;
    gerdocumenre(ws, sale, invoice());
    EXPECT_EQ(titles("OID").size(), 1u);

    ws.ecf.glECF = false;
    gerdocumenre(ws, sale, invoice());
    EXPECT_EQ(titles("OID").size(), 2u);
}

TEST_F(OrderDocumentsTest, CardsAndChequesOfTheDayAreEnteredAndAChequeDatedAheadChangesTheOrder)
{
    record(order(60)
               .header({{"CODCLIE", 7}})
               .pay(oid_tipo_che, 10, {{"INFOCHEQUE", "not used"}})
               .pay(oid_tipo_car, 20, dueIn(30, {{"OIDCLIENTE", card}, {"INFOCHEQUE", "NSU 9"}}))
               .pay(oid_tipo_che, 30, {{"DTPREV", ws.program.mDataProc + 1}, {"INFOCHEQUE", "Ag 12"}}),
           [](Sale& asked) { asked.pcInfCheque = "Banco 1"; });

    const auto items = planned("ITEM");
    // The text in pcInfCheque takes precedence over the first cheque's own INFOCHEQUE. It serves
    // once and is then cleared, so the later cheque shows its own "Ag 12".
    EXPECT_THAT(entries("DOCUMEN, VALLANC, HIST1, RITEMPREV"),
                ElementsAre("11054|10|Banco 1|" + items[0], "50301|20|NSU 9|" + items[1]));
    EXPECT_THAT(titles("CODIGO, OBSERVACAO, RTIPO, RCLIENTE, SITUACAOPREVISAO"),
                ElementsAre("000123|Ag 12|16199|50112|3"));
    // The third payment was planned as an ordinary cheque; the stored row is changed to match the
    // title it became.
    EXPECT_EQ(planned("TIPOPAR, TIPODOC")[2], "2|16199");
    EXPECT_FALSE(sale.pcInfCheque);
}

TEST_F(OrderDocumentsTest, SimplifiedCheckoutGivesEveryPaymentATitle)
{
    record(order(30).pay(oid_tipo_din, 10).pay(oid_tipo_car, 20, dueIn(30, {{"OIDCLIENTE", card}})),
           [](Sale& asked) { asked.lcheck_out_simplificado = true; });

    // The card gets an entry and also a title that stays open. Only the cash is settled, hence the
    // single FATOFINANCEIRO row below.
    EXPECT_THAT(entries("VALLANC"), ElementsAre("10", "20"));
    EXPECT_THAT(titles("CODIGO, RTIPO, RTIPODEVENCIMENTO, RSITUACAO, CREDITOACUMULADO, SITUACAOPREVISAO"),
                ElementsAre("01/1234-1|11056|1159|2346|10|3", "01/1234-2|50301|2311|2347|0|3"));
    EXPECT_THAT(stored("select VALOR, HISTORICO from FATOFINANCEIRO"),
                ElementsAre("10|Recebimento da nota 000123 de Maria"));
}

TEST_F(OrderDocumentsTest, ManualNoteMayTakeTheOperationTypeOfItsOrder)
{
    store.setParameter("UTILIZA_TPO_ORCAMENTO_NOTAMANUAL", "S", headOffice);
    const auto typeOfTitle = [&](int numPed, const char* typedNumber) {
        record(order(10).header({{"NUMPED", numPed}}).pay(oid_tipo_dup, 10, dueIn(30)),
               [&](Sale& asked) { asked.mNumNFManual = typedNumber; });
        return titles("RTPO").at(0);
    };
    // Neither the order alone nor a typed number alone changes the type: 1003 needs "77" to give
    // 50402, and 1234 keeps 50401 even with it.
    EXPECT_EQ(typeOfTitle(1003, ""), "50401");
    EXPECT_EQ(typeOfTitle(1234, "77"), "50401");
    EXPECT_EQ(typeOfTitle(1003, "77"), "50402");
    EXPECT_EQ(ws.areas["tipoper"].trimmed("TPO"), "202");
}

TEST_F(OrderDocumentsTest, ResellerGetsAllThatHeIsOwedInEveryOrderOfPayments)
{
    // Payments received at once share one payable for the reseller, a tenth of their sum: 300 and
    // 700 give 100. Below, 800 gives 80 beside the 20 of the title, whether the title's payment
    // comes first or last.
    record(resale().pay(oid_tipo_din, 300).pay(oid_tipo_che, 700));
    EXPECT_THAT(payables(), ElementsAre("000123|100"));

    record(resale().pay(oid_tipo_din, 300).pay(oid_tipo_che, 500).pay(oid_tipo_dup, 200, dueIn(0)));
    EXPECT_THAT(payables(), ElementsAre("01/1234-1|20", "000123|80"));

    record(resale().pay(oid_tipo_dup, 200, dueIn(5)).pay(oid_tipo_din, 800));
    EXPECT_THAT(payables(), ElementsAre("01/1234-1|20", "000123|80"));

    // With this RFORMADEPAGAR the share is not gathered: each payment gets its own payable, 30 and
    // 70.
    record(resale().header({{"RFORMADEPAGAR", 50504}}).pay(oid_tipo_din, 300).pay(oid_tipo_che, 700));
    EXPECT_THAT(payables(), ElementsAre("000123|30", "000123|70"));
}

TEST_F(OrderDocumentsTest, SkippedPaymentEarnsTheResellerNothingAgain)
{
    record(resale().pay(oid_tipo_din, 300).pay(oid_tipo_din, 700, {{"RECDOCENTREGA", 1}}));
    EXPECT_THAT(payables(), ElementsAre("01/1234|70", "000123|30"));

    // The delivery payment is skipped this time, so its 70 must not reappear, either as a payable
    // of its own or added to the cash payment's 30.
    gerdocumenre(ws, sale, invoice());
    EXPECT_THAT(payables(), ElementsAre("01/1234|70", "000123|30", "000123|30"));
}

TEST_F(OrderDocumentsTest, ACustomerWhoIsAResellerRepresentsHimself)
{
    record(resale().header({{"OIDREVENDA", 50107}}).pay(oid_tipo_dup, 1000, dueIn(30)));
    EXPECT_THAT(titles("RREPRESENTANTE"), ElementsAre("50107"));
    // The customer is now reseller 50106, who takes precedence over the order's OIDREVENDA.
    record(resale().header({{"OIDREVENDA", 50107}, {"CODCLIE", reseller}}).pay(oid_tipo_dup, 1000, dueIn(30)));
    EXPECT_THAT(titles("RREPRESENTANTE"), ElementsAre("50106"));
}

TEST_F(OrderDocumentsTest, SecondInvoicingOfDeliveredItemsIsLogged)
{
    const auto byInvoicingProgram = [](Sale& asked) { asked.glRotinaGeraNF = true; };
    record(PreparedSale::ofBudget(ws, 1004), byInvoicingProgram);
    store.run("update ITEMCLICAD set NUMORDFAT = 8001 where NUMPED = 1004");
    // The items are already invoiced but the flag is off, and the first run had the flag without
    // invoiced items. Neither is logged; the next run has both.
    record(order(10).header({{"NUMPED", 1004}}));
    EXPECT_EQ(fileText("DuplicidadeContaCorrente.LOG"), "");

    record(order(10).header({{"NUMPED", 1004}}), byInvoicingProgram);
    EXPECT_TRUE(
        fileText("DuplicidadeContaCorrente.LOG")
            .contains("Numped: 1004\r\nnoidDocVend: " + QString::number(sale.nOIDDocVenda) +
                      "\r\nrecDocEntrega: 0\r\nTipoDoc: 11056\r\nTipoPar: 0\r\nDtPrev: 10/03/25\r\nglECF: F\r\n"));
}

TEST_F(OrderDocumentsTest, RunEndsWhicheverStatementFails)
{
    InvoicedSale invoiced;
    failEachStatement(
        [&] {
            // Four kinds of payment in one order take the run through financing, delivery, a
            // cheque dated ahead and plain cash. The changed header still leaves 100 for the
            // reseller: 2120 less 2000 less the fee of 20.
            sale = resale()
                       .pay(oid_tipo_fin, 400, financing)
                       .pay(oid_tipo_din, 100, {{"RECDOCENTREGA", 1}})
                       .pay(oid_tipo_che, 200, {{"DTPREV", ws.program.mDataProc + 1}})
                       .pay(oid_tipo_din, 300)
                       .header({{"VALPED", 2000}, {"VALORREC", 2120}})
                       .confirm();
            invoiced = invoice();
        },
        [&] { gerdocumenre(ws, sale, invoiced); });
}

} // namespace
} // namespace korvel::test
