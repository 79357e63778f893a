/*
 * Checks the credit position that vCrediario works out for a customer: debt, interest, what is
 * left of the limit, block code and purchase history. PositionTest writes sales, titles, payments
 * and charge rules to the demo store. vCrediario answers in the position it returns and in two
 * work areas, clierec for the summary and arqinteg for the list of titles. The helpers share the
 * sale made last, so a title belongs to whichever sale call came before it. MariaTest adds a fixed
 * debt and history, which its tests read or change step by step.
 */
#include "credit/persons/customers.h"
#include "credit/position/credit_position.h"
#include "credit/titles/acts.h"
#include "credit/titles/charges.h"
#include "credit_test.h"

namespace korvel::test {
namespace {

// The values of monthlyInterest and fine are percentages, those of fee and dailyInterest are
// amounts. On 300 owed, a monthlyInterest of 2 gives 300 * 2 % * 15 / 30 = 3 after 15 days, while
// a dailyInterest of 1 gives 10 after 10 days.
constexpr Oid monthlyInterest{50611}, fine{50612}, fee{50613}, dailyInterest{50614};
constexpr Oid percentOff{50621}, rebate{50622}, dailyDiscount{50623};
constexpr Oid bank{50033}, promiseToPay{50951}, letterSent{50952};

class PositionTest : public CreditTest {
protected:
    // Both work areas are opened here, before a test calls vCrediario. A column that a test names
    // in summary has to be in one of these lists.
    PositionTest()
    {
        std::vector<Column> columns{Column::text("credito", 1)};
        for (const char* name : {"dtlimicred", "dtultcompr", "dtmaiatras", "dtmaicompr", "dtpricompr", "dtmaisaldo"})
            columns.push_back(Column::date(name));
        for (const char* name : {"cdcobranca", "limitecred", "valultcomp", "valmaiatra", "numatraso", "diasatraso",
                                 "valmaicomp", "valpricomp", "valmaisald", "valcprvis1", "valcprvis2", "valcprpra1",
                                 "valcprpra2", "numcprvist", "numcprpraz"})
            columns.push_back(Column::number(name, 15, 2));
        ws.areas.open("clierec", Cursor{Columns{columns}});
        Criar_Cursor_ArqInteg(ws);
    }

    /// A sale to Maria, to which the titles made from now on belong.
    Oid sale(Date date, Decimal value, Oid operationType = termSale)
    {
        // title and pay read this date, and title reads sale_, so a sale has to come first.
        // Without one a title would have no origin and no issue date.
        saleDate_ = date;
        return sale_ =
                   insertDocument(ws, {ObjectClass::OriginDocument},
                                  {.operationType = operationType, .addressee = maria, .value = value, .issued = date});
    }

    // The title has the operation type termSale even under a sale of another type. That is how
    // TODAY counts among the term purchases while its sale stays out of the history.
    Oid title(const QString& code, Decimal value, Date due, Oid dueKind = oid::dueOnTerm,
              int stage = titleStage::effective)
    {
        return insertReceivable(
            ws, {.cid = ObjectClass::Receivable, .codigo = code, .nome = "Título " + code},
            {.type = oid_tipo_dup,
             .operationType = termSale,
             .situation = oid::titleOpen,
             .addressee = maria,
             .value = value,
             .issued = saleDate_},
            {.origin = sale_, .due = DateTime{due}, .dueKind = dueKind, .bearer = bank, .stage = stage});
    }

    /// One more payment on a title, in an act of its own, which it gives.
    Oid pay(Oid receivable, Oid type, Decimal value)
    {
        // The act bears the date of the latest sale, not a payment date of its own.
        const Oid act = insertFinancialAct(ws, oid::actOtherSettlement, saleDate_);
        insertPayment(ws, {insertFinancialAction(ws, act, receivable), receivable, value, type});
        return act;
    }

    // An empty lastDay stores a rule without an end, and its effect depends on the type:
    // percentOff still applies after the due date, dailyDiscount does not apply at all.
    void addRule(Oid receivable, Oid type, Decimal value, Date lastDay = {})
    {
        insertDetail(ws, "ENCARGO",
                     {{"RITEM", receivable}, {"RTIPO", type}, {"VALOR", value}, {"INCIDENCIA", lastDay}});
    }

    void change(Oid receivable, const QString& column, Decimal value)
    {
        // The column name becomes part of the statement text, so it must be a real column of
        // CONTAARECEBER. The value and the Oid are bound.
        store.run({"update CONTAARECEBER set " + column + " = ? where OID = ?", value, receivable});
    }

    auto summary(const QString& columns) { return lines(ws.areas["clierec"], columns); }
    auto documents(const QString& columns) { return lines(ws.areas["arqinteg"], columns); }

    // Tests change single fields between calls, and a change stays for the calls that follow. The
    // order value of 1000 comes off the limit in mValCre.
    CreditRequest request{.customer = maria, .orderDate = {2025, 3, 10}, .orderValue = 1000};

private:
    Oid sale_ = oid::none;
    Date saleDate_;
};

/// Maria has a limit of 5000. She has paid for a sale of December, and owes most of one of January.
class MariaTest : public PositionTest {
protected:
    MariaTest()
    {
        // The titles of 80, 250 and 100 make up the 430 of this sale. All three are settled, so
        // they feed the paid list and the delays.
        sale({2024, 12, 20}, 430);
        settleReceivable(ws, title("CASH", 80, {2024, 12, 20}, oid::dueCash), 80, {2024, 12, 20});
        // These two have no code to tell them apart.
        const Oid onTime = title("", 250, {2025, 2, 1});
        const Oid late = title("", 100, {2025, 1, 20});
        // Of the 250, the rebate takes 10 and the customer pays 240. The 50 paid in part shows up
        // as credexist and is contained in the 240.
        pay(onTime, oid::paymentPartial, 50);
        pay(onTime, rebate, 10);
        settleReceivable(ws, onTime, 250, {2025, 2, 1});
        // A payment whose act has a RESTORNO must not count. The title shows 105 paid, which is
        // the settlement of 100 and the fine of 5, not 205.
        store.run({"update ATOFINANCEIRO set RESTORNO = 999 where OID = ?", pay(late, oid::paymentFull, 100)});
        pay(late, fine, 5);
        // Due on 20 January and settled on the 25th, this is the one delay in the history: 5 days.
        settleReceivable(ws, late, 100, {2025, 1, 25});

        const Oid january = sale({2025, 1, 10}, 900);
        // The invoice reaches its sale through NORDVEN and the OIDDOCDEORIGEM of VENDASSCAD. The
        // January titles get order number 44 this way.
        store.run({"insert into VENDASSCAD (NUMORD, OIDDOCDEORIGEM) values (8001, ?)", january});
        store.run(
            "insert into NFSAIDACAD (NUMORD, NORDVEN, DTEMIS, CODVEND, NUMPED) values (8001, 8001, '20250110', '00002', 44)");
        future = title("FUTURE", 300, {2025, 4, 9});
        // The last day is after the order date, so 10 % of 300 still comes off and vlrtot is 270.
        addRule(future, percentOff, 10, {2025, 3, 20});
        overdue = title("OVERDUE", 400, {2025, 2, 23});
        // Leaves 300 of the 400 owed. Interest is worked out on the 300: 2 % for 15 days of 30
        // gives 3.
        change(overdue, "CREDITOACUMULADO", 100);
        change(overdue, "SITUACAOPROTESTO", 2);
        addRule(overdue, monthlyInterest, 2);
        // The promise has the lower OID but the later date, and it is the promise that sitcob has
        // to show.
        store.run(
            {"insert into AGENDAMENTO (OID, RITEM, ROCORRENCIA, DATA) values (1, ?, ?, '20250305'), (2, ?, ?, '20250301')",
             overdue, promiseToPay, overdue, letterSent});

        // Its invoice belongs to no checkout sale, and it is no purchase.
        const Oid other = sale({2025, 2, 8}, 5000, 50404);
        store.run(
            {"insert into NFSAIDACAD (NUMORD, OIDDOCDEORIGEM, DTEMIS, NUMPED) values (8002, ?, '20250208', 7)", other});
        title("TODAY", 200, {2025, 3, 10});
        // A forecast is no debt. With it mValVenc would be 1499 instead of 500.
        title("FORECAST", 999, {2025, 3, 1}, oid::dueOnTerm, titleStage::forecast);
    }

    QString block(const QString& onEntry = "")
    {
        request.gcBloqueiaCliente = onEntry;
        return vCrediario(ws, request).gcBloqueiaCliente;
    }

    const QString history = "valmaiatra dtmaiatras numatraso diasatraso valpricomp dtpricompr valmaicomp dtmaicompr"
                            " valultcomp dtultcompr valmaisald dtmaisaldo";
    const QString volume = "valcprvis1 valcprvis2 numcprvist valcprpra1 valcprpra2 numcprpraz";
    Oid overdue = 0;
    Oid future = 0;
};

TEST_F(MariaTest, PositionHasTheDebtBothListsAndTheHistory)
{
    const CreditPosition position = vCrediario(ws, request);

    // OVERDUE still owes 300 and TODAY 200, so a title due on the order date itself counts as
    // overdue. With the 300 to come the debt is 800, and 5000 - 800 - 1000 leaves 3200.
    EXPECT_EQ(position.mValVenc, 500);
    EXPECT_EQ(position.mValVencer, 300);
    EXPECT_EQ(position.mValCre, 3200);
    EXPECT_EQ(position.mPagDupl, 425);
    EXPECT_EQ(position.open.mValDupl, 800);
    EXPECT_EQ(position.open.mJurosRec, 3);
    // This delay is that of an open title, from 23 February to 10 March. The 5 days in valmaiatra
    // come from a settled one.
    EXPECT_EQ(position.mMaiorAtr, 15);
    // Paid titles come first, then the open ones, both by due date. The at(3) below relies on this
    // to find OVERDUE.
    EXPECT_THAT(
        documents(
            "numdup situacao dtvenc dtsituacao atraso valordup juros valordesc credexist vlrdoc valorpago vlrtot"),
        ElementsAre("CASH|PAG|20/12/24|20/12/24|0|80|0|0|0|0|80|80", "|PAG|20/01/25|25/01/25|5|100|5|0|0|0|105|105",
                    "|PAG|01/02/25|01/02/25|0|250|0|10|50|0|240|240", "OVERDUE||23/02/25||15|300|3|0|100|400|0|303",
                    "TODAY||10/03/25||0|200|0|0|0|200|0|200", "FUTURE||09/04/25||0|300|0|30|0|300|0|270"));
    EXPECT_EQ(documents("codclie descr historico localporta situacaoprotesto sitcob dtemis vendedor numped").at(3),
              "Maria da Conceição Souza|Duplicata|Título OVERDUE|Banco das Gerais|Em Protesto|Promessa de pagamento"
              "|10/01/25|Rafael Antunes Melo|44");
    EXPECT_THAT(summary("credito cdcobranca limitecred dtlimicred"), ElementsAre("N|4|5000|15/01/25"));
    // The two titles of January make the highest balance, 300 + 400. The February sale of 5000
    // enters none of the purchase figures.
    EXPECT_THAT(summary(history), ElementsAre("5|25/01/25|1|5|430|20/12/24|900|10/01/25|900|10/01/25|700|10/01/25"));
    // CASH alone makes the 80. The five term titles of 250, 100, 300, 400 and 200 make 1250.
    EXPECT_THAT(summary(volume), ElementsAre("80|80|1|1250|1250|5"));
}

TEST_F(MariaTest, CreditFormsFetchThePaidListAndTheDetailsLater)
{
    request.caller = CreditCaller::CreditForm;
    EXPECT_EQ(vCrediario(ws, request).mMaiorAtr, 15);

    // For this caller the list has open titles alone and lacks their issue dates, and the delays
    // are not worked out: mMaiorAtr has no value, which differs from a delay of 0.
    request.caller = CreditCaller::CreditFormWithHistory;
    const CreditPosition position = vCrediario(ws, request);
    EXPECT_EQ(position.mMaiorAtr, std::nullopt);
    EXPECT_THAT(summary("valultcomp numatraso"), ElementsAre("900|0"));
    EXPECT_THAT(documents("numdup dtemis"), ElementsAre("OVERDUE|", "TODAY|", "FUTURE|"));

    EXPECT_EQ(Buscar_Documentos_Quitados(ws, position.ccampo), 425);
    EXPECT_EQ(completeOpenDocuments(ws).mValDupl, 800);
    EXPECT_THAT(documents("numdup dtemis numped"),
                ElementsAre("OVERDUE|10/01/25|44", "TODAY|08/02/25|0", "FUTURE|10/01/25|44"));
    // The area holds all six rows once the paid titles are fetched, although the listing above
    // gives just the three open ones.
    EXPECT_EQ(ws.areas["arqinteg"].rowCount(), 6);
}

TEST_F(MariaTest, ConditionChoosesTheTitlesButNotTheLimit)
{
    request.customer = joao;
    EXPECT_EQ(vCrediario(ws, request).mValCre, -1000);
    EXPECT_THAT(summary("credito limitecred dtlimicred"), ElementsAre("N|0|"));

    // The condition brings in Maria's debt of 800, but the limit stays that of the customer asked
    // for, who has none: 0 - 800 - 1000.
    request.condition = Statement{"RDESTINATARIO = ? or RDESTINATARIO = ?", joao, maria};
    EXPECT_EQ(vCrediario(ws, request).mValCre, -1800);
    EXPECT_EQ(documents("numdup").size(), 6U);
}

TEST_F(MariaTest, CarriedFiguresCountWhereTheyGoFurther)
{
    const auto carry = [&](Oid kind, Date date, Decimal value, int count = 0) {
        insertDetail(ws, "FICHAFINANCEIRA",
                     {{"RPESSOA", maria}, {"RTIPO", kind}, {"DATA", date}, {"VALOR", value}, {"QUANTIDADE", count}});
    };
    const auto carryAll = [&](std::initializer_list<Oid> kinds, Date date, Decimal value) {
        for (const Oid kind : kinds)
            carry(kind, date, value);
    };
    // A 5 of 1 January 2025 goes no further than the titles do. It is after the first purchase,
    // before the last one, and no more than the 5 days, the 900 or the 700.
    carryAll({17939, 17943, 17947, 17951, 17955}, {2025, 1, 1}, 5);
    vCrediario(ws, request);
    EXPECT_THAT(summary(history), ElementsAre("5|25/01/25|1|5|430|20/12/24|900|10/01/25|900|10/01/25|700|10/01/25"));

    carryAll({17939, 17947, 17951, 17955}, {2020, 2, 2}, 2000);
    carryAll({17939, 17947, 17951, 17955}, {2019, 1, 1}, 1000);
    carry(17943, {2025, 3, 3}, 33);
    carry(17943, {2025, 2, 2}, 22);
    // Carried counts are added instead of compared: 1 + 10 delays, 1 + 20 cash purchases and 5 +
    // 30 on term.
    carry(17959, {}, 0, 10);
    carry(17967, {}, 0, 20);
    carry(17971, {}, 0, 30);
    vCrediario(ws, request);
    EXPECT_THAT(summary(history),
                ElementsAre("2000|02/02/20|11|5|2000|02/02/20|1000|01/01/19|22|02/02/25|2000|02/02/20"));
    EXPECT_THAT(summary("numcprvist numcprpraz"), ElementsAre("21|35"));
}

TEST_F(MariaTest, CashInvoicesCountAsCashPurchasesOnly)
{
    // The first two invoices count, as NUMNFECF may be blank or null: 80 + 10 + 20 = 110 in 3
    // purchases. The others drop out for having a number in NUMNFECF, another CONDPAG, or no sale
    // in NORDVEN.
    store.run(
        "insert into NFSAIDACAD (NUMORD, NORDVEN, CODCLIE, CONDPAG, NUMNFECF, VALCONTAB) values"
        " (8011, 8001, 50101, 50501, ' ', 10), (8012, 8001, 50101, 50501, null, 20),"
        " (8013, 8001, 50101, 50501, '123', 100), (8014, 8001, 50101, 50503, ' ', 200), (8015, 0, 50101, 50501, ' ', 400)");
    vCrediario(ws, request);
    EXPECT_THAT(summary(volume), ElementsAre("110|110|3|1250|1250|5"));
}

TEST_F(MariaTest, FirstOpenTitleInTroubleBlocks)
{
    EXPECT_EQ(block(), "P");
    EXPECT_THAT(summary("credito"), ElementsAre("B"));
    // A code given on entry is kept, whatever the titles say.
    EXPECT_EQ(block("X"), "X");
    // OVERDUE falls due before FUTURE, so its 1 decides and gives C, although the 2 on FUTURE
    // would give P.
    change(overdue, "SITUACAOPROTESTO", 1);
    change(future, "SITUACAOPROTESTO", 2);
    EXPECT_EQ(block(), "C");

    store.run("update CONTAARECEBER set SITUACAOPROTESTO = 0");
    store.run({"update DOCDEORIGEM set RTPO = 0 where OID = ?", future});
    EXPECT_EQ(block(), "");
    EXPECT_THAT(summary("credito"), ElementsAre("N"));
    ws.company.gcTipoDocCheDevolvido = "11828";
    EXPECT_EQ(block(), "D");
    ws.company.gcTipoDocCheDevolvido.clear();
    // This is the number of termSale, the operation type that title gives, and it is compared
    // apart from the setting cleared above.
    ws.company.gcTpoChequeDevolvido = "50402";
    EXPECT_EQ(block(), "D");
}

TEST_F(MariaTest, IdleCustomerIsBlocked)
{
    change(overdue, "SITUACAOPROTESTO", 0);
    // The last purchase was 59 days ago.
    store.setParameter("NRO_DIAS_INATIVO", "59", ws.company.m_rEmpresa);
    // 59 days are enough for a setting of 59. Unlike the trouble with titles, idleness replaces
    // the code given on entry.
    EXPECT_EQ(block("X"), "I");
    request.customer = joao;
    EXPECT_EQ(block(), "") << "a customer who never bought is not idle";

    request.customer = maria;
    request.gcBloqClieVrInativo = true;
    store.setParameter("NRO_DIAS_INATIVO", "60", ws.company.m_rEmpresa);
    store.setParameter("VALOR_CLIENTE_INATIVO", "100", ws.company.m_rEmpresa);
    EXPECT_EQ(block(), "") << "no sales in the window";

    // The window of 60 days opens on 9 January and takes in all of 10 March, so 60 + 40 reach the
    // 100 wanted. Left out are the note of 8 January, the cancelled one and the one of type 801.
    store.run(
        "insert into NFSAIDACAD (NUMORD, CODCLIE, ATUALIZ, FLAGEMIT, TPO, DTEMIS, DTCANCEL, VALCONTAB) values"
        " (8011, 50101, 1, 1, '201', '20250109', null, 60), (8012, 50101, 1, 1, '201', '20250310 16:00:00', null, 40),"
        " (8013, 50101, 1, 1, '201', '20250108', null, 500), (8014, 50101, 1, 1, '201', '20250301', '20250301', 500),"
        " (8015, 50101, 1, 1, '801', '20250301', null, 500)");
    EXPECT_EQ(block(), "");
    // What comes back from the customer is taken off: 99.99 is below 100 and blocks.
    store.run(
        "insert into NFENTRACAD (NUMORD, CODFOR, ATUALIZ, TPO, DTEMIS, VALCONTAB) values (8021, 50101, 1, '601', '20250302', 0.01)");
    EXPECT_EQ(block(), "I");
    // Without the value check the days decide again, and 59 do not reach 60.
    request.gcBloqClieVrInativo = false;
    EXPECT_EQ(block(), "");
}

TEST_F(PositionTest, LatestLimitKeepsItsWorthInDollars)
{
    store.run("insert into VALORDIARIO (RMOEDABASE, RMOEDA, DATACOTACAO, VALOR) values"
              " (50701, 50702, '20250201', 3), (50701, 50702, '20250305', 4.5)");
    // The latest date wins, and of two sheets of one day the one written last. That leaves 1000 of
    // 3 February, worth 1000 / 3 dollars by the quotation then in force, and 1500 at the 4.5 of
    // the order date.
    falterarfichadecredito(ws, maria, {CreditKind::Blocked, 700, {2025, 2, 3}});
    falterarfichadecredito(ws, maria, {CreditKind::Released, 1000, {2025, 2, 3}});
    falterarfichadecredito(ws, maria, {CreditKind::Normal, 9000, {2025, 2, 2}});

    EXPECT_EQ(vCrediario(ws, request).mLimiteCre, 1500);
    EXPECT_THAT(summary("credito limitecred dtlimicred"), ElementsAre("L|1000|03/02/25"));
    request.limitAsStored = true;
    EXPECT_EQ(vCrediario(ws, request).mLimiteCre, 1000);

    // 1000 / 3 * 3 must leave room for an order of exactly 1000.
    request.limitAsStored = false;
    request.orderDate = {2025, 2, 4};
    EXPECT_EQ(vCrediario(ws, request).mValCre, 0);
}

TEST_F(PositionTest, OtherOpenOrdersUseUpTheLimitWhereTheBranchSaysSo)
{
    request.customer = joao;
    request.gnPedido_Atual = 9002;
    store.run("delete from PEDICLICAD");
    // Order 9001 counts with 10 + 20, leaving out its payment of type 0. Order 9002 is the one
    // being entered and 9003 has another SITVEN. So mValCre is 0 - 30 - 1000.
    store.run("insert into PEDICLICAD (FILIAL, NUMPED, CODCLIE, SITVEN) values"
              " ('01', 9001, 50107, '1'), ('01', 9002, 50107, '1'), ('01', 9003, 50107, '2')");
    store.run("insert into PREVCLICAD (NUMPED, TIPOPAR, VALPREV) values"
              " (9001, '2', 10), (9001, '2', 20), (9001, '0', 40), (9002, '2', 80), (9003, '2', 160)");
    EXPECT_EQ(vCrediario(ws, request).gnValPedAguaFat, 0);

    store.setParameter("PEDIDO_ABERTO_SALDO_CLIENTE", "s", headOffice);
    EXPECT_EQ(vCrediario(ws, request).mValCre, -1030);
}

TEST_F(PositionTest, ThousandsOfTitlesAreReadInSets)
{
    constexpr int sales = 1100;
    ws.server.lgsementeatofinan = true;
    const ReadOnce settings{ws};
    for (int number = 0; number < sales; ++number) {
        const Oid document = sale({2025, 1, 10}, 400);
        // These invoices name the origin document and have no NORDVEN, and the list must still
        // show their order numbers.
        insert(ws, ws.nhEmpresa, "NFSAIDACAD",
               {{"NUMORD", 10000 + number}, {"OIDDOCDEORIGEM", document}, {"NUMPED", 10000 + number}});
        settleReceivable(ws, title("PAID", 100, {2025, 2, 1}), 100, {2025, 2, 3});
        addRule(title("OPEN", 300, {2025, 2, 23}), monthlyInterest, 2);
    }

    // Drops the statements of the setup, so that the count covers vCrediario alone. Reading title
    // by title would take thousands.
    wiretap.sent.clear();
    const CreditPosition position = vCrediario(ws, request);
    EXPECT_LT(wiretap.sent.size(), 40U);
    EXPECT_EQ(position.mPagDupl, 110000);
    EXPECT_EQ(position.mValVenc, 330000);
    EXPECT_EQ(position.open.mJurosRec, 3300);
    EXPECT_THAT(summary("numatraso diasatraso numcprpraz"), ElementsAre("1100|2200|2200"));
    const std::vector<std::string> orders = documents("numped");
    ASSERT_EQ(orders.size(), 2200U);
    // The 1100 paid titles fill the front of the list, so the open title of sale number stands at
    // sales + number.
    for (int number = 0; number < sales; ++number)
        ASSERT_EQ(orders[sales + number], std::to_string(10000 + number));
}

TEST_F(PositionTest, EachTreatmentOfAChargeOrDiscount)
{
    struct Case {
        Oid type;
        Decimal value;
        Date lastDay;
        int paidOn; ///< a day of March; the title is due on the 15th
        Decimal charges, discounts;
    };
    const Date tenth{2025, 3, 10};
    // The title of 400 has 100 credited, so percentages work on 300: a fine of 1.111 % gives
    // 3.333, which is not rounded. Charges start the day after the due date, and a discount still
    // holds on its last day.
    const Case cases[] = {
        {fee, 7, {}, 15, 0, 0},
        {fee, 7, {}, 16, 7, 0},
        {fine, 1.111_d, {}, 16, 3.333_d, 0},
        {dailyInterest, 1, {}, 25, 10, 0},
        {monthlyInterest, 2, {}, 30, 3, 0},
        {dailyDiscount, 0.5_d, tenth, 8, 0, 1.5_d},
        {dailyDiscount, 0.5_d, tenth, 11, 0, 0},
        {dailyDiscount, 0.5_d, {}, 8, 0, 0},
        {rebate, 4, tenth, 10, 0, 4},
        {percentOff, 10, {}, 30, 0, 30},
        {oid_tipo_din, 10, {}, 30, 0, 0},
    };
    Oid receivable = 800000;
    for (const Case& each : cases) {
        // A fresh number for each case keeps the rules apart, as those of one title would add up.
        // No title is written, since the values and dates are passed in.
        addRule(++receivable, each.type, each.value, each.lastDay);
        const ChargesDue due = fObterEncargoDesconto(ws, receivable, 400, 100, {2025, 3, each.paidOn}, {2025, 3, 15});
        EXPECT_EQ(due.charges, each.charges) << receivable;
        EXPECT_EQ(due.discounts, each.discounts) << receivable;
    }
}

} // namespace
} // namespace korvel::test
