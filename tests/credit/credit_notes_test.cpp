/*
 * Follows a customer's credit from the return that creates it, through the sales that spend it, to
 * the cancellations that give it back. giveBack makes a credit note, Utilizar_Creditos_Cliente
 * spends credits, oldest first, and returns the amount it really got, and
 * Estornar_Creditos_Utilizados undoes what one sale used. Unspent credit is stored as a negative
 * amount on the receivable, so the tests read both the rows and the balance. The later tests let a
 * second desk, other processes or a failing statement cut in between, where nothing may be spent
 * or returned twice.
 */
#include "credit/titles/acts.h"
#include "credit/titles/credit_notes.h"
#include "credit_test.h"
#include "support/store/processes.h"

namespace korvel::test {
namespace {

constexpr Oid firstSale{800001}, secondSale{800002};

class CreditNotesTest : public CreditTest {
protected:
    /// Maria returns goods on a day of March. Gives the credit-note document.
    Oid giveBack(Decimal value, int day = 10, std::int64_t invoice = 0)
    {
        // Each return needs its own invoice; the counter gives order numbers 9001, 9002 and so on.
        const int number = ++notes_;
        store.run({"insert into NFENTRACAD (NUMORD, NUMNOTA, SERIE, CODFOR, TPO, VALCONTAB, DTEMIS, DTCHEG)"
                   " values (?, ?, '1', ?, '601', ?, '20250301', '20250302')",
                   9000 + number, "00000" + QString::number(number), maria, value});
        // The working date becomes the due date of the credit, by which the oldest one is chosen.
        // It is put back afterwards, so the rest of the test runs on its own date.
        const Date today = std::exchange(ws.program.mDataProc, {2025, 3, day});
        const Oid creditNote = GERAR_NOTADECREDITO(ws, headOffice, 9000 + number, invoice);
        ws.program.mDataProc = today;
        return creditNote;
    }

    auto credits()
    {
        return stored(
            "select CREDITOACUMULADO, RSITUACAO, PAGAMENTO from CONTAARECEBER_R where RTIPO = 15932 order by OID");
    }
    auto acts() { return stored("select NOME, RTIPO from ATOFINANCEIRO_R order by OID"); }
    Value usedBy(Oid creditNote)
    {
        return store.value({"select RUTILIZADO from UTILIZACAO where RITEM = ?", creditNote});
    }

private:
    int notes_ = 0;
};

TEST_F(CreditNotesTest, ReturnBecomesACreditTiedToItsSale)
{
    store.run("insert into NFSAIDACAD (NUMORD, NORDVEN) values (8001, 8001), (8002, 0), (8003, 8003)");
    store.run({"insert into VENDASSCAD (NUMORD, OIDDOCDEORIGEM) values (8001, ?)", firstSale});
    const Oid creditNote = giveBack(50, 10, 8001);

    EXPECT_THAT(stored("select CID, CODIGO, RTIPO, RSITUACAO, RTPO, RDESTINATARIO, REMITENTE, VALORNAMOEDA1,"
                       " VALORNAMOEDA2, EMISSAO, CHEGADA from DOCDEORIGEM_R where OID > 7 order by OID"),
                ElementsAre("142|000001|15931|7|50408|50101|50011|50|10|01/03/25|02/03/25",
                            "153|CREDEV000001|15932|2347|50408|50101|50011|-50|-10|01/03/25|02/03/25"));
    EXPECT_THAT(stored({"select VENCIMENTO, SITUACAOPREVISAO from CONTAARECEBER where RDOCDEORIGEM = ?", creditNote}),
                ElementsAre("10/03/25|3"));
    EXPECT_EQ(store.value("select OIDDOCDEORIGEM from NFENTRACAD where NUMORD = 9001"), creditNote);
    EXPECT_EQ(store.value({"select RCATEGORIA from CLASSIFICACAO where RITEM = ?", creditNote}), 15933);
    EXPECT_EQ(usedBy(creditNote), firstSale);

    // The returned invoice names no sale here, so the note is tied to its own receivable. In the
    // next case a sale is named but has no document, and the note is tied to nothing.
    const Oid withoutSale = giveBack(5, 10, 8002);
    EXPECT_EQ(usedBy(withoutSale), store.value({"select OID from CONTAARECEBER where RDOCDEORIGEM = ?", withoutSale}));
    EXPECT_EQ(usedBy(giveBack(5, 10, 8003)), oid::none);

    prompts.expect("Integração com o Financeiro não foi realizado !");
    EXPECT_EQ(GERAR_NOTADECREDITO(ws, headOffice, 1, 0), oid::none);
    // The three returns, 50 + 5 + 5; the failed one added nothing.
    EXPECT_EQ(creditBalance(ws, maria), 60);
}

TEST_F(CreditNotesTest, SalesSpendTheOldestCreditAndACancelledOneGivesItsShareBackOnce)
{
    giveBack(30, 10);
    giveBack(50, 5);
    EXPECT_EQ(Utilizar_Creditos_Cliente(ws, maria, 0, firstSale), 0);
    EXPECT_EQ(Utilizar_Creditos_Cliente(ws, maria, 60.1_d, firstSale), 60.1_d);
    // The rows come in order of creation, not of age. The credit of the 5th is spent whole, and
    // the remaining 60.1 - 50 = 10.1 comes from the credit of the 10th, which stays open.
    EXPECT_THAT(credits(), ElementsAre("-10.1|2347|", "-50|2346|10/03/25"));
    // Only 30 - 10.1 = 19.9 is left, so the sale gets less than it asks for.
    EXPECT_EQ(Utilizar_Creditos_Cliente(ws, maria, 100, secondSale), 19.9_d);
    EXPECT_THAT(credits(), ElementsAre("-30|2346|10/03/25", "-50|2346|10/03/25"));
    // Each act joins two actions, one on the credit and one on the sale. The payment of 10.1
    // leaves its credit open and has another type than the two that use one up.
    EXPECT_THAT(
        stored("select p.VALOR, p.RTIPO, p.RSITUACAO, p.RMOEDA, s.RCONTA from PAGAMENTO p"
               " join ACAOFINANCEIRA a on a.OID = p.RACAOFINANCEIRA and a.RCONTA = p.RDOCDEORIGEM"
               " join ACAOFINANCEIRA s on s.RATOFINANCEIRO = a.RATOFINANCEIRO and s.OID <> a.OID order by p.OID"),
        ElementsAre("50|2977|2396|50701|800001", "10.1|2976|2396|50701|800001", "19.9|2977|2396|50701|800002"));

    // This kind of reversal does not touch spent credits, so the balance stays at 0.
    Estornar_Creditos_Utilizados(ws, secondSale, Reversal::SettledTitles);
    EXPECT_EQ(creditBalance(ws, maria), 0);
    Estornar_Creditos_Utilizados(ws, secondSale, Reversal::SpentCredits);
    EXPECT_THAT(credits(), ElementsAre("-10.1|2347|", "-50|2346|10/03/25"));
    EXPECT_THAT(acts(), ElementsAre("1|2718", "2|2718", "3|2718", "4|12674"));
    EXPECT_THAT(stored("select a.NOME, r.NOME from ATOFINANCEIRO_R a join ATOFINANCEIRO_R r on r.OID = a.RESTORNO"),
                ElementsAre("3|4"));

    // What a third sale spends must not come back with a repeated cancellation.
    Utilizar_Creditos_Cliente(ws, maria, 15, 800003);
    // The first cancellation tied act 3 to its reversal, so this one finds nothing to undo.
    // Otherwise the balance would be 19.9 - 15 + 19.9 = 24.8 instead of 4.9.
    Estornar_Creditos_Utilizados(ws, secondSale, Reversal::SpentCredits);
    EXPECT_EQ(creditBalance(ws, maria), 4.9_d);
}

TEST_F(CreditNotesTest, CreditSpentTwiceByOneSaleComesBackWhole)
{
    // With this switch on, the acts are stored without a number, as their empty names below show.
    ws.server.lgsementeatofinan = true;
    giveBack(50);
    Utilizar_Creditos_Cliente(ws, maria, 20, firstSale);
    Utilizar_Creditos_Cliente(ws, maria, 30, firstSale);
    Estornar_Creditos_Utilizados(ws, firstSale, Reversal::SpentCredits);

    EXPECT_THAT(credits(), ElementsAre("0|2347|"));
    EXPECT_THAT(acts(), ElementsAre("|2718", "|2718", "|12674", "|12674"));
}

TEST_F(CreditNotesTest, EveryTitleOfOneActIsOpenedAgain)
{
    const auto title = [&](Decimal value) {
        return insertReceivable(ws, {ObjectClass::Receivable}, {.situation = oid::titleOpen, .value = value}, {});
    };
    const Oid act = settleReceivable(ws, title(40), 40, {2025, 3, 9});
    const Oid partlyPaid = title(100);
    store.run({"update CONTAARECEBER set CREDITOACUMULADO = 70 where OID = ?", partlyPaid});
    // Of the 70 already received on this title, only 25 came through this act. The reversal must
    // leave 45, and the repeated call must not take off another 25.
    insertPayment(ws, {insertFinancialAction(ws, act, partlyPaid), partlyPaid, 25, oid::paymentPartial});
    // Ties the act to the sale, by which the reversal finds it.
    insertFinancialAction(ws, act, firstSale);
    const Statement titles{"select CREDITOACUMULADO, RSITUACAO, PAGAMENTO from CONTAARECEBER_R order by OID"};
    EXPECT_THAT(stored(titles), ElementsAre("40|2346|09/03/25", "70|2347|"));

    Estornar_Creditos_Utilizados(ws, firstSale, Reversal::SettledTitles);
    Estornar_Creditos_Utilizados(ws, firstSale, Reversal::SettledTitles);
    EXPECT_THAT(stored(titles), ElementsAre("0|2347|", "45|2347|"));
}

TEST_F(CreditNotesTest, DeskThatComesSecondGetsOnlyWhatIsLeft)
{
    giveBack(50);
    Desk other{store};
    // The other desk takes 35 after this desk has chosen its credit but before it writes, so only
    // 50 - 35 = 15 can still be had.
    wiretap.before("update CONTAARECEBER", [&] { Utilizar_Creditos_Cliente(other.ws, maria, 35, secondSale); });
    EXPECT_EQ(Utilizar_Creditos_Cliente(ws, maria, 40, firstSale), 15);
    EXPECT_THAT(credits(), ElementsAre("-50|2346|10/03/25"));

    // Both desks cancel the same sale. The 15 comes back once; twice would make 30.
    wiretap.before("update ATOFINANCEIRO",
                   [&] { Estornar_Creditos_Utilizados(other.ws, firstSale, Reversal::SpentCredits); });
    Estornar_Creditos_Utilizados(ws, firstSale, Reversal::SpentCredits);
    EXPECT_EQ(creditBalance(ws, maria), 15);
}

TEST_F(CreditNotesTest, ShareGivenBackWhileTheRestIsSpentStaysOpen)
{
    giveBack(50);
    Utilizar_Creditos_Cliente(ws, maria, 20, firstSale);
    Desk other{store};
    // While this desk spends the last 30, the other returns the first 20. The credit must not be
    // closed as used up, or those 20 would be lost.
    wiretap.before("insert into PAGAMENTO",
                   [&] { Estornar_Creditos_Utilizados(other.ws, firstSale, Reversal::SpentCredits); });
    EXPECT_EQ(Utilizar_Creditos_Cliente(ws, maria, 30, secondSale), 30);
    EXPECT_EQ(creditBalance(ws, maria), 20);
}

TEST_F(CreditNotesTest, ProcessesNeitherOverspendACreditNorShareAnActNumber)
{
    giveBack(100);
    // Three processes ask 20 times for 3, together 180 from a credit of 100. That makes 33 full
    // amounts, a last one of 1, and nothing for the rest; each of the 34 payments has an act
    // number of its own.
    const QStringList spent = inProcesses(store, 3, [](Desk& own, int number) {
        QStringList amounts;
        for (int sale = 0; sale < 20; ++sale)
            amounts << Utilizar_Creditos_Cliente(own.ws, maria, 3, firstSale + number).toString();
        return amounts;
    });

    EXPECT_EQ(spent.count("3"), 33);
    EXPECT_EQ(spent.count("1"), 1);
    EXPECT_THAT(stored("select count(*), sum(VALOR) from PAGAMENTO"), ElementsAre("34|100"));
    EXPECT_EQ(store.value("select count(distinct NOME) from ATOFINANCEIRO_R"), 34);
}

TEST_F(CreditNotesTest, FailedWriteNeitherSpendsNorLosesCredit)
{
    giveBack(50);
    prompts.allow("");
    wiretap.fail("update CONTAARECEBER");
    EXPECT_EQ(Utilizar_Creditos_Cliente(ws, maria, 20, firstSale), 0);
    // The act begun before the failed update must be gone as well.
    EXPECT_THAT(acts(), IsEmpty());

    Utilizar_Creditos_Cliente(ws, maria, 20, firstSale);
    wiretap.fail("update CONTAARECEBER");
    Estornar_Creditos_Utilizados(ws, firstSale, Reversal::SpentCredits);
    EXPECT_EQ(creditBalance(ws, maria), 30);
    // The failed reversal left no trace, so the same cancellation can be repeated and returns the
    // 20.
    Estornar_Creditos_Utilizados(ws, firstSale, Reversal::SpentCredits);
    EXPECT_EQ(creditBalance(ws, maria), 50);
}

TEST_F(CreditNotesTest, PaymentsAreCheckedAgainstTheCreditToTheCent)
{
    giveBack(80);
    Cursor planned{Columns{Column::integer("TIPODOC"), Column::number("VALPREV", 15, 2)}};
    planned.append({{"TIPODOC", oid_tipo_din}, {"VALPREV", 500}});
    // Only the rows of credit notes are held against the credit; the 500 of the other type does
    // not count.
    planned.append({{"TIPODOC", oid_notadecredito}, {"VALPREV", 80}});
    EXPECT_TRUE(VERIFICA_CREDITO_CLIENTE(ws, maria, &planned, "CHECKOUT"));
    planned.append({{"TIPODOC", oid_notadecredito}, {"VALPREV", 0.01_d}});
    EXPECT_FALSE(VERIFICA_CREDITO_CLIENTE(ws, maria, &planned, "CHECKOUT"));
    // For this origin the planned amounts are not held against the credit: the same 80.01 passes.
    EXPECT_TRUE(VERIFICA_CREDITO_CLIENTE(ws, maria, &planned, "DEVOLUCAO"));
    EXPECT_TRUE(VERIFICA_CREDITO_CLIENTE(ws, maria, nullptr, "CREDIARIO"));
    EXPECT_FALSE(VERIFICA_CREDITO_CLIENTE(ws, joao, nullptr, "CREDIARIO"));

    Cursor named{Columns{Column::text("DESCR", 25), Column::number("VALOR", 15, 2)}};
    named.append({{"DESCR", "NOTA DE CRÉDITO"}, {"VALOR", 81}});
    EXPECT_FALSE(VERIFICA_CREDITO_CLIENTE(ws, maria, &named, "ECF"));
    // Once this area is open, the name of a credit note is taken from it. The old name then no
    // longer counts, while 81 under "VALE" exceeds the credit of 80.
    Cursor& documents = ws.areas.open(
        "DOCUMEN", Cursor{Columns{Column::integer("OID"), Column::text("DOCUMEN", 30), Column::integer("TIPO")}});
    documents.append({{"OID", oid_notadecredito}, {"DOCUMEN", "VALE"}, {"TIPO", oid_tipo_aut}});
    EXPECT_TRUE(VERIFICA_CREDITO_CLIENTE(ws, maria, &named, "ECF"));
    named.set("DESCR", "VALE");
    EXPECT_FALSE(VERIFICA_CREDITO_CLIENTE(ws, maria, &named, "ECF"));
}

TEST_F(CreditNotesTest, OnlyAnUntouchedCreditIsDeletedOrCancelled)
{
    const Oid partlySpent = giveBack(30, 1);
    const Oid cancelled = giveBack(40);
    const Oid deleted = giveBack(50);
    // Takes 1 from the credit due on the 1st, the oldest, so that note is no longer untouched.
    Utilizar_Creditos_Cliente(ws, maria, 1, firstSale);
    const NoteCancellation cancellation{777, {2025, 3, 12}};

    Excluir_Cancelar_NotadeCredito(ws, partlySpent, 30, std::nullopt);
    Excluir_Cancelar_NotadeCredito(ws, partlySpent, 30, cancellation);
    Excluir_Cancelar_NotadeCredito(ws, cancelled, 40, cancellation);
    Excluir_Cancelar_NotadeCredito(ws, deleted, 50, std::nullopt);

    // The first credit keeps its spent 1 after both attempts, the second is cancelled down to 0,
    // and the third has no row any more.
    EXPECT_THAT(credits(), ElementsAre("-1|2347|", "0|2348|"));
    EXPECT_THAT(stored("select i.ATUALIZADOEM, p.VALOR, p.RTIPO, p.RDOCDEORIGEM from ACAOFINANCEIRA a"
                       " join PAGAMENTO p on p.RACAOFINANCEIRA = a.OID join ITEM i on i.OID = a.RCONTA"
                       " where a.RATOFINANCEIRO = 777"),
                ElementsAre("12/03/25|-40|2385|7"));
    // The deletion leaves no entry in this table.
    EXPECT_THAT(stored("select OID from EXCLUIDO"), IsEmpty());
}

} // namespace
} // namespace korvel::test
