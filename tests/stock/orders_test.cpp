/*
 * Checks what orders leave behind in their history, when their reservations may change, and how
 * units with a hexa code tie an entry invoice to orders. Most tests prepare rows in the order
 * tables, call one function with the workspace and read the tables or a workspace area back.
 * Refusals that ask or inform the user are matched against prompts registered beforehand, so an
 * expectation has to come before the call that triggers it.
 */
#include "stock/orders/hexa_units.h"
#include "stock/orders/order_history.h"
#include "stock/orders/order_status.h"
#include "stock/stock_test.h"

namespace korvel::test {
namespace {

class OrdersTest : public StockTest {
protected:
    /// Entry invoice 55 brought four units: two for order 1001, one for 1002 and one that is free.
    void receiveUnits()
    {
        store.setParameter("TRATAR_CODIGO_HEXA", "S");
        // NUMPED 7 together with a blank branch marks unit D as free. ExcluiHexaPedido leaves a
        // released unit in the same state.
        store.run(
            "insert into ITEMHEXCAD (CODHEXA, CODPRO, FILIAL, NUMPED) values"
            " ('A', '00019', '01', 1001), ('B', '00016', '01', 1001), ('C', '00020', '01', 1002), ('D', '00020', ' ', 7)");
        store.run("update ITEMHEXCAD set NOTAENT = '55', SERIEENT = '1', FORNENT = 50201");
    }
    bool entryMayChange(const QString& kind = "1") { return VerificaHexaNotaEntrada(ws, "55", "1", 50201, kind); }
};

TEST_F(OrdersTest, HistoryCarriesTheProcessingDayTheServersTimeAndTheSeller)
{
    ws.program.mDataProc = {2025, 3, 9};
    GravarHistoricoPedido(ws, "01", 1002, "001", 2, 3, "  Orçamento faturado ");
    GravarHistoricoPedido(ws, "02", 1007, "", "A");

    // The sellers 00002 and 00004 are not passed in; they come from the orders. The call without a
    // confirmation code or text stores 0 and an empty history.
    EXPECT_THAT(
        select("select FILIAL, NUMPED, USUARIO, CODSEN, CODVEND, SITVEN, SITCONF, HISTORICO from HISTORICOPEDIDO"),
        ElementsAre("01|1002|1|001|00002|2|3|Orçamento faturado", "02|1007|1||00004|A|0|"));
    // The day is the processing date, 9 March, while the time of day comes from the server.
    EXPECT_EQ(store.value("select DATA from HISTORICOPEDIDO"), (DateTime{{2025, 3, 9}, 14, 5, 9}));
}

TEST_F(OrdersTest, HistoryIsAlsoWrittenWhereItsTableKeepsNoSeller)
{
    // Answers the look at the table with a result that has no CODVEND column, so the insert must
    // adapt its column list to what it finds.
    wiretap.answer("* From HISTORICOPEDIDO", store.rows("select top 0 OID, NUMPED from HISTORICOPEDIDO"));
    GravarHistoricoPedido(ws, "01", 1002, "", "1");
    EXPECT_THAT(wiretap.textsWith("CODVEND"), IsEmpty());
    EXPECT_THAT(select("select NUMPED from HISTORICOPEDIDO"), ElementsAre("1002"));
}

TEST(OrderStatus, ACodeMustSuitItsKind)
{
    // The kind is matched without regard to case. VEN and MANUT take their code as text, CONF and
    // SEPCONF as a number, so "2" with VEN has a text while 2 with VEN has none. Code 6 reads
    // differently under CONF and SEPCONF.
    const std::tuple<Value, const char*, const char*> cases[]{
        {"2", "ven", "Orçamento faturado"},
        {"8", "Manut", "Orçamento em uso para faturamento no Caixa"},
        {0, "CONF", "Orçamento não necessita de conferência"},
        {3, "SEPCONF", "Orçamento conferido"},
        {6, "CONF", "Orçamento aguardando separação de lotes"},
        {6, "SEPCONF", "Orçamento aguardando separação"},
        {"2", "CONF", ""},
        {2, "VEN", ""},
        {" ", "MANUT", ""},
        {"2", "", ""},
    };
    for (const auto& [code, kind, text] : cases)
        EXPECT_EQ(Descricao_Situacao_Ven_Manut_Conf(code, kind), text);
}

TEST_F(OrdersTest, ReservationsAreUpdatedButForDepositExitsAndSomeDeletions)
{
    store.run("update PEDICLICAD set TPO = '801', DESTINO = 'D1' where NUMPED = 1002");
    store.run("update PEDICLICAD set TPO = '801', DESTINO = '02', SITVEN = '2' where NUMPED = 1003");
    const auto answers = [&] {
        QString letters;
        for (const int order : {1001, 1002, 1003, 9999})
            letters += AtuQtdeReserva(ws, "01", order) ? 'S' : 'N';
        return letters;
    };
    // One letter for each of 1001, 1002, 1003 and 9999. Order 1002 goes to deposit D1 and 9999
    // does not exist, so both answer N; 1003 has the same type but goes to branch 02 and answers
    // S.
    EXPECT_EQ(answers(), "SNSN");
    ws.menu.opcao = "E";
    // In option E the untouched order 1001 turns to N, while 1003 with SITVEN 2 keeps its S until
    // the parameter below takes that away too.
    EXPECT_EQ(answers(), "NNSN");
    store.setParameter("CANCELAPEDIDONFCANCELADA", "s");
    EXPECT_EQ(answers(), "NNNN");
}

TEST_F(OrdersTest, FinancedPaymentsComeWithTheirPlan)
{
    store.run("insert into PREVCLICAD (FILIAL, NUMPED, TIPOPAR, TIPODOC, RCARENCIAPARCELA) values"
              " ('01', 1001, '1', 11056, 50513), ('01', 1001, '2', 26572, 50513), ('02', 1001, '2', 26572, 50513)");
    Verificarequisicao(ws, 1001);
    // One of the three payments remains: the first has another document type and the third belongs
    // to branch 02. RFINANCEIRA and RTIPODEDOCUMENTO are not in the inserted rows but come from
    // the plan that 50513 refers to.
    EXPECT_THAT(texts(ws.areas["Requisicao"], {"TIPODOC", "TIPOPAR", "RFINANCEIRA", "PROPRIO", "RTIPODEDOCUMENTO"}),
                ElementsAre("26572|2|50302|0|21519"));
}

TEST_F(OrdersTest, ChangingAnEntryWhoseUnitsAreOrderedSendsThoseOrdersBackToChecking)
{
    receiveUnits();
    store.run("update PEDICLICAD set SITCONF = case when NUMPED = 1002 then 4 else 3 end");
    const auto checks = [&] {
        return select("select SITCONF from PEDICLICAD where NUMPED <= 1003 order by NUMPED").join("");
    };

    prompts.expect("relacioandos à pedidos!\rdeseja continuar?", Answer::No);
    EXPECT_FALSE(entryMayChange());
    EXPECT_EQ(checks(), "343");
    // The user agrees this time, but the orders cannot be updated, so the change is refused. The
    // failure applies once, and the next attempt goes through.
    wiretap.fail("Update PEDICLICAD");
    prompts.expect("deseja continuar?", Answer::Yes);
    prompts.expect("");
    EXPECT_FALSE(entryMayChange());
    prompts.expect("deseja continuar?", Answer::Yes);
    EXPECT_TRUE(entryMayChange());
    // Order 1001 falls from 3 to 1. Order 1002 owns a unit too but stays at 4, and 1003 stays at 3
    // because none of the units is ordered by it.
    EXPECT_EQ(checks(), "143");
}

TEST_F(OrdersTest, AnInvoicedUnitHoldsItsEntryAndItsOrder)
{
    receiveUnits();
    store.run("update ITEMHEXCAD set NOTASAI = '001001' where CODHEXA = 'A'");

    prompts.expect("Código Hexa!\ritens dessa nota já foram faturados!");
    EXPECT_FALSE(entryMayChange());
    EXPECT_TRUE(entryMayChange("3"));
    prompts.expect("Código Hexa!\rItens desse pedido já foram faturados!");
    EXPECT_FALSE(ExcluiHexaPedido(ws, "01", 1001));
    // No prompt is registered for this call, so the refusal has to be silent when the last
    // argument is true.
    EXPECT_FALSE(ExcluiHexaPedido(ws, "01", 1001, "00019", true));
    // Limited to 00016, the call looks at unit B alone, and the invoiced unit A of the same order
    // does not stand in its way.
    EXPECT_TRUE(ExcluiHexaPedido(ws, "01", 1001, "00016"));

    store.setParameter("TRATAR_CODIGO_HEXA", "N");
    EXPECT_TRUE(entryMayChange());
    EXPECT_TRUE(ExcluiHexaPedido(ws, "01", 1001));
    // B was freed by the call for 00016. With the parameter at N the last call reports success
    // without touching A, which still belongs to order 1001.
    EXPECT_THAT(select("select CODHEXA, FILIAL, NUMPED from ITEMHEXCAD"),
                ElementsAre("A|01|1001", "B||7", "C|01|1002", "D||7"));
}

} // namespace
} // namespace korvel::test
