/*
 * Records serial movements for order 1005 and checks which serials fObterNumerosSerie lists for it
 * in the area CurNumerosSerie, with one row for each unit that is wanted. The latest movement of a
 * serial decides where it belongs, so the order in which the tests record them matters. Units
 * without a serial appear as rows with an empty number. The remaining tests cover the deletion of
 * serials, the RMA history and the texts of operations.
 */
#include "stock/lots/serial_numbers.h"
#include "stock/stock_test.h"

namespace korvel::test {
namespace {

class SerialNumbersTest : public StockTest {
protected:
    // The defaults describe a plain operation 3 for order 1005, without a kit and with note 0, so
    // a test names just what differs.
    struct Movement {
        const char* product;
        const char* serial;
        const char* operation = "3";
        const char* kit = " ";
        const char* kitSerial = " ";
        int order = 1005;
        int note = 0;
    };

    /// Oldest first.
    void record(std::initializer_list<Movement> movements)
    {
        // Gives each movement a later minute than the one before. Equal times would leave open
        // which movement of a serial is the latest.
        for (int minute = 0; const Movement& m : movements)
            store.run({"insert into CONTROLESERIAL (CODPRO, NUMEROSERIAL, OPERACAO, CODPROPAI, NUMEROSERIALPAI, NUMPED,"
                       " NUMORD, DATA) values (?, ?, ?, ?, ?, ?, ?, ?)",
                       m.product, m.serial, m.operation, m.kit, m.kitSerial, m.order, m.note,
                       DateTime{{2025, 3, 1}, 9, ++minute}});
    }

    // Turns on internal serial numbering for these products.
    void number(const ValueList& products)
    {
        store.run({"update PRODUTOCAD set NUMERACAOSERIAL = ? where CODPRO in (?)", gntiposerialinterno, products});
    }
    void order(const QString& product, int quantity)
    {
        store.run(
            {"insert into ITEMCLICAD (FILIAL, NUMPED, CODPRO, QUANT) values ('01', 1005, ?, ?)", product, quantity});
    }
    QStringList list(const SerialListRequest& request, const QStringList& columns)
    {
        fObterNumerosSerie(ws, request);
        return texts(ws.areas["CurNumerosSerie"], columns);
    }
};

TEST_F(SerialNumbersTest, EachUnitIsListedOnceWhileItIsTheOrders)
{
    order("00027", 4);
    order("00027", 2);
    record({{"00027", "A"},
            {"00027", "GONE"},
            {.product = "00027", .serial = "GONE", .order = 1001},
            {"00027", "OFF"},
            {"00027", "OFF", "7"},
            {"00027", "B"},
            {"00027", "C", "3"},
            {"00027", "C", "4"},
            {.product = "00027", .serial = "C", .operation = "5", .note = 8001}});

    // Two order lines of 4 and 2 units make six rows. GONE now belongs to order 1001 and OFF ended
    // with operation 7, so both are left out, while C appears once with its last operation. Three
    // units remain without a serial.
    EXPECT_THAT(list({1005}, {"numeroserial", "operacao", "numord"}),
                ElementsAre("C|5|8001", "B|3|0", "||0", "||0", "A|3|0", "||0"));
}

TEST_F(SerialNumbersTest, ComponentsFollowTheUnitOfTheKitThatHoldsThem)
{
    number({"00037", "00031"});
    store.run("update PRODCONEST set QUANT = 2 where CODCOMP = '00031'");
    order("00031", 1);
    record({{"00031", "ALONE"},
            {"00037", "K1"},
            {"00037", "K2"},
            {"00031", "IN2", "3", "00037", "K2"},
            {"00031", "FREE", "2", "00037"},
            {"00031", "IN1", "3", "00037", "K1"}});

    // Each kit has two places for 00031. IN1 and IN2 name the kit's serial and follow it; FREE
    // names only the kit product and takes the open place of K2, which leaves the empty one to K1.
    // ALONE has no kit and fills the unit ordered separately.
    EXPECT_THAT(list({1005}, {"produto", "numeroserial", "prodpai", "numeroserialpai", "temconjunto"}),
                ElementsAre("00037|K2|||true", "00031|IN2|00037|K2|false", "00031|FREE|00037||false", "00037|K1|||true",
                            "00031|IN1|00037|K1|false", "00031||00037||false", "00031|ALONE|||false"));
    // Components are indented by five blanks in the description, which sets them apart from their
    // kit.
    EXPECT_EQ(ws.areas["CurNumerosSerie"].row(2).text("descricao").left(10), "     Bacia");
}

TEST_F(SerialNumbersTest, TheRequestChoosesItemsAndComponents)
{
    number({"00037", "00031", "00033"});
    store.run("update ITEMCLICAD set QUANT = 1 where NUMPED = 1005"); // its reserved structure still holds two of each
    order("00027", 1);
    const auto products = [&](const SerialListRequest& request) { return list(request, {"produto"}).join(' '); };

    EXPECT_EQ(products({1005}), "00037 00031 00033 00027");
    EXPECT_EQ(products({1005, true}), "00037 00031");
    // The fourth value switches to the reserved structure, so 00031 appears twice although one kit
    // is ordered.
    EXPECT_EQ(products({1005, true, false, true}), "00037 00031 00031");
    // Six rows: one kit, two each of 00031 and 00033, and one 00027. The flag is set on the kit
    // row alone.
    EXPECT_THAT(list({1005, false, false, true}, {"conjuntosemconf"}),
                ElementsAre("true", "false", "false", "false", "false", "false"));
    store.run("update PRODCONEST set PREMONTADO = 'S'");
    EXPECT_EQ(products({1005, true, true}), "");
}

TEST_F(SerialNumbersTest, TheProductListIsSafeInSql)
{
    store.run({"insert into PRODUTOCAD (CODPRO, NUMERACAOSERIAL) values ('A''B''C', ?)", gntiposerialinterno});
    order("A'B'C", 1);
    order("00027", 2);
    // The returned list is ready for an IN clause: quotes inside a code are doubled, and a product
    // appears once for each unit.
    EXPECT_EQ(fObterNumerosSerie(ws, {1005}), "'A''B''C','00027','00027'");
}

TEST_F(SerialNumbersTest, SerialsAreDeletedOnlyWhenNoneHasMovedOn)
{
    record({{.product = "00027", .serial = "A", .order = 1, .note = 7},
            {.product = "00027", .serial = "B", .order = 2},
            {.product = "00027", .serial = "C", .order = 2, .note = 8001},
            {.product = "00027", .serial = "D", .order = 3},
            {.product = "00027", .serial = "D", .order = 4}});

    // Order 2 is refused because C carries note 8001, order 3 because D has moved on to order 4,
    // and 99 because it matches nothing. Note 7 on serial A does not count as an invoice.
    for (const int refused : {2, 3, 99})
        EXPECT_FALSE(fExcluirSerialPedido(ws, {"NUMPED = ?", refused}));
    EXPECT_TRUE(fExcluirSerialPedido(ws, {"NUMPED = ?", 1}));
    // B could have gone by itself but stays, since one serial that is held keeps the whole
    // selection.
    EXPECT_THAT(select("select NUMEROSERIAL from CONTROLESERIAL"), ElementsAre("B", "C", "D", "D"));
}

TEST_F(SerialNumbersTest, RmaHistoryIsStampedAndOperationsHaveTexts)
{
    const Oid first = GravarHistoricoRMA(ws, "01", "00027", "A", "Enviada");
    GravarHistoricoRMA(ws, "01", "00027", "A", "Trocada", 12);
    EXPECT_THAT(select("select HISTORICO, USUARIO, ITEMCONTROLERMA from HISTORICORMA"),
                ElementsAre("Enviada|1|NULL", "Trocada|1|12"));
    // Unlike the order history, this one takes the day from the server as well as the time.
    EXPECT_EQ(store.value({"select DATA from HISTORICORMA where OID = ?", first}), (DateTime{{2025, 3, 10}, 14, 5, 9}));

    EXPECT_EQ(Descricao_Operação_Motivo("10", "operação"), "Entrada no Estoque");
    EXPECT_EQ(Descricao_Operação_Motivo("9"), "Outras Saídas");
    // A shortened kind, an empty code and an unknown code produce no text instead of an error.
    EXPECT_EQ(Descricao_Operação_Motivo("9", "OPE") + Descricao_Operação_Motivo("") + Descricao_Operação_Motivo("X"),
              "");
}

} // namespace
} // namespace korvel::test
