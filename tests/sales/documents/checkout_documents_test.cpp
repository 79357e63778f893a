/*
 * Runs gerdocumen over prepared sales and reads back from the store what each payment became: a
 * cash box entry, a receivable title, a payable to a reseller or a settlement. Most tests go
 * through record(), which confirms the sale, lets the test alter it, and then invoices it and
 * generates its documents. The queries take their keys from the fixture's sale, so after a second
 * record() they show the new sale's rows. The last tests draw numbers from several processes at
 * once.
 */
#include "credit/titles/credit_notes.h"
#include "datalayer/services/identifiers.h"
#include "sales/documents/documents_test.h"
#include "sales/documents/return_notes.h"
#include "sales/documents/title_numbers.h"
#include "support/store/processes.h"

namespace korvel::test {
namespace {

class CheckoutDocumentsTest : public DocumentsTest {
protected:
    // The ask callback runs after confirm(), because it changes the Sale that confirm() returns,
    // and before gerdocumen reads it. The result goes into the fixture's member, from which
    // titles() and entries() take their keys.
    void record(PreparedSale prepared, const std::function<void(Sale&)>& ask = {})
    {
        sale = prepared.confirm();
        if (ask)
            ask(sale);
        gerdocumen(ws, sale, invoice());
    }
    static void simplified(Sale& sale) { sale.lcheck_out_simplificado = true; }

    /// Offers and reserves the notes 901, 902...; one of no value is listed but not chosen.
    void offerReturnNotes(std::initializer_list<int> values)
    {
        ws.branch.gcInt_CheckFech_Devolucao = "S";
        Cursor& notes = ws.areas.open(
            "NFDevolucao", Cursor{Columns{Column::integer("NumOrd"), Column::number("VALCONTAB", 15, 2),
                                          Column::integer("Seleciona"), Column::integer("RecnoCursorItensAVista")}});
        for (const int value : values) {
            // The count is taken before the append, so the first note is 901 with
            // RecnoCursorItensAVista 1. A note of no value uses up a number too: in {60, 0, 30}
            // the 30 is note 903.
            const int number = 901 + notes.rowCount();
            notes.append({{"NumOrd", number},
                          {"VALCONTAB", value},
                          {"Seleciona", value > 0 ? 1 : 0},
                          {"RecnoCursorItensAVista", number - 900}});
            // The unchosen note is reserved as well, which lets a test see whose reservation
            // outlives the run.
            fAlterarChaveUnica(ws, oid::none, KeyKind::NfDev, QString::number(number));
        }
        notes.setFilter([](const Record& note) { return note.integer("Seleciona") == 1; });
    }
    auto reservedNotes() { return stored("select DESCRICAO from CHAVEUNICA where DESCRICAO like '##NFDEV%'"); }
};

TEST_F(CheckoutDocumentsTest, PaymentsAtTheSaleGoToTheCashBox)
{
    record(order(100)
               .pay(oid_tipo_din, 29.98_d, {{"LOCALPORTA", 7}})
               .pay(oid_tipo_car, 70.02_d,
                    {{"OIDCLIENTE", card},
                     {"NUMDOC", "A77"},
                     {"NUMPARC", 3},
                     {"LOCALPORTA", 50033},
                     {"CONTAPORTA", 50035}}));

    // The cash payment's LOCALPORTA of 7 ends up in CONTA, while the card payment keeps both
    // places it was given. The card's entry shows its OIDCLIENTE, 50301, as DOCUMEN.
    EXPECT_THAT(entries("DOCUMEN, VALLANC, LOCALPORTA, CONTA, NUMDOC, NUMDOCPAG, QUANTPARCELA, RITEMPREV"),
                ElementsAre("11056|29.98|50031|7|||0|0", "50301|70.02|50033|50035|A77|A77|3|0"));
    // Each also passes on an empty list, so this check leans on the one above having found two
    // entries.
    EXPECT_THAT(entries("FILIAL, NUMPED, CODIGO, TPO, DATALANC, DATADISP, TIPOLANC, MOEDA, CUS, ATUALIZ"),
                testing::Each("01|1234|50101|201|10/03/25|10/03/25|C|01|0|1"));
    EXPECT_THAT(titles("OID"), IsEmpty());
}

TEST_F(CheckoutDocumentsTest, SlipsOfABudgetBecomeTitlesWithInterestAndCommission)
{
    sale = PreparedSale::ofBudget(ws, 1002).confirm();
    // The commissions add up to 150, which is 5 percent of the three titles of 1000; that is the
    // PERCENTUAL expected below.
    store.run({"insert into NFSAIDACAD (NUMORD, NORDVEN, COMISSAO) values (8001, ?, 90), (8002, ?, 60)", sale.nNordVen,
               sale.nNordVen});
    gerdocumen(ws, sale, invoice());

    EXPECT_THAT(titles("CODIGO, VENCIMENTO"),
                ElementsAre("01/000123-1|09/04/25", "01/000123-2|09/05/25", "01/000123-3|08/06/25"));
    EXPECT_THAT(titles("CID, RCLIENTE, RDESTINATARIO, REMITENTE, RREPRESENTANTE, RTIPO, RTPO, RSITUACAO, RENDERECO,"
                       " RFORMADEPAGAR, SERIE, VALORNAMOEDA1, VALORNAMOEDA2, EMISSAO, STATUSEMISSAO"),
                testing::Each("153|50102|50102|50011|7|50601|50402|2347|52102|50502|1|1000|200|10/03/25|0"));
    EXPECT_THAT(titles("RTIPODEVENCIMENTO, RPORTADOR, RCONTADECOBRANCA, RTIPODECOBRANCA, SITUACAOPREVISAO"),
                testing::Each("2311|50033|50035|2485|3"));
    // The join pairs a title's interest with its commission, so a title lacking either drops out
    // and the count of three fails.
    EXPECT_THAT(stored("select e.RTIPO, e.VALOR, d.RVENDEDOR, d.PERCENTUAL from ENCARGO e"
                       " join DIVISAODAVENDA d on d.RDOCDEORIGEM = e.RITEM"),
                ElementsAre("50611|3|50132|5", "50611|3|50132|5", "50611|3|50132|5"));
    EXPECT_THAT(entries("VALLANC"), IsEmpty());
}

TEST_F(CheckoutDocumentsTest, AnonymousSaleOfNoValueWithAFineAndItsOwnOperationType)
{
    store.run("update ADITIVO set NVALOR = 50612 where RITEM = 11828 and RDEFINICAO = 22735");
    store.run("insert into ADITIVO (OID, RITEM, RDEFINICAO, NVALOR) values (99001, 11828, 16437, 50402)");
    // The order's value is 0 although 10 is paid, so the commission has no base to be a percentage
    // of and must come out as 0.
    record(order(0).header({{"CODCLIE", 7}, {"CODVEND", ""}}).pay(oid_tipo_dup, 10, dueIn(30)), [](Sale& asked) {
        asked.mSerieNFManual = "D1";
        asked.gnSituacaoPrevisao = 1;
        asked.gnConstanteNumDup = "X";
    });

    EXPECT_THAT(titles("CODIGO, RCLIENTE, RTPO, SERIE, RENDERECO, RCONTADECOBRANCA, SITUACAOPREVISAO"),
                ElementsAre("X01/000123|50112|50402|D1|7|50031|1"));
    EXPECT_THAT(stored("select RVENDEDOR, PERCENTUAL from DIVISAODAVENDA"), ElementsAre("0|0"));
    EXPECT_THAT(stored("select OID from ENCARGO"), IsEmpty());
}

TEST_F(CheckoutDocumentsTest, TitleNumbersFollowTheBranchAndThePayments)
{
    struct Payment {
        Oid type;
        const char* number = "";
    };
    struct Case {
        const char* settings; ///< DUPLINF, CODFILDUPL and DESDOBDUP
        // Left empty for an ordinary sale; a value makes the titles carry the order number 1234
        // instead of the invoice number.
        std::optional<int> advanceInstalments;
        std::vector<Payment> payments;
        std::vector<std::string> numbers;
    };
    const Payment duplicate{oid_tipo_dup}, booklet{oid_tipo_carne}, numberedBooklet{oid_tipo_carne, "C9"};
    // The first letter chooses the invoice number (S) or a newly drawn one (N), the second puts
    // the branch before a duplicate's number, the third makes suffixes letters or digits. A lone
    // payment gets no suffix; cash beside an unnumbered duplicate brings one, though cash gets no
    // title. A booklet's typed C9 is kept without using up a suffix, except with advance
    // instalments. The order of the cases matters: the first N case draws 005001 for both its
    // titles, so the next one gets 005002.
    const Case cases[] = {
        {"SSN", {}, {duplicate}, {"01/000123"}},
        {"SSS", {}, {duplicate, duplicate, duplicate}, {"01/000123-A", "01/000123-B", "01/000123-C"}},
        {"SNN", {}, {{oid_tipo_dup, "D1"}, {oid_tipo_dup, "D2"}}, {"000123-1", "000123-2"}},
        {"SSN", {}, {{oid_tipo_din}, duplicate}, {"01/000123-1"}},
        {"SSN", {}, {{oid_tipo_din}, {oid_tipo_dup, "D1"}}, {"01/000123"}},
        {"NSN", {}, {duplicate, duplicate}, {"01/005001-1", "01/005001-2"}},
        {"NNN", {}, {duplicate}, {"005002"}},
        {"SSN", {}, {booklet}, {"000123"}},
        {"SSN", {}, {booklet, numberedBooklet, booklet}, {"01/000123-1", "C9", "01/000123-2"}},
        {"SSN", 1, {duplicate}, {"01/1234"}},
        {"SSN", 1, {booklet}, {"1234"}},
        {"SNN", 3, {numberedBooklet, duplicate}, {"01/1234-A", "1234-2"}},
    };
    for (const Case& c : cases) {
        ws.branch.mDuplINF = c.settings[0];
        ws.branch.mCodFilDup = c.settings[1];
        ws.branch.mDesdobDup = c.settings[2];
        PreparedSale prepared = order(100);
        for (const auto& [type, number] : c.payments)
            prepared.pay(type, 10, type == oid_tipo_din ? ColumnValues{} : dueIn(30, {{"NUMDOC", number}}));
        record(prepared, [&](Sale& asked) { asked.advanceInstalments = c.advanceInstalments; });
        EXPECT_EQ(titles("CODIGO"), c.numbers) << "case " << &c - cases;
    }
}

TEST_F(CheckoutDocumentsTest, OnlyAChequeDatedAheadBecomesATitle)
{
    // Its name is part of "Cheque", and the unlisted type has no name at all.
    ws.areas["Documen"].append({{"OID", 99001}, {"DOCUMEN", "Che"}});
    // Later than the processing date by the clock but on the same day, so this cheque must still
    // count as today's.
    const DateTime tonight{ws.program.mDataProc, 23};
    const Date tomorrow = ws.program.mDataProc + 1;
    record(order(100)
               .pay(oid_tipo_che, 10, {{"DTPREV", tonight}, {"NUMDOC", "850001"}})
               .pay(oid_tipo_che, 20, {{"DTPREV", tomorrow}, {"NUMDOC", "850002"}, {"COMPLDOC", "Banco 1"}})
               .pay(99001, 30, {{"DTPREV", tomorrow}})
               .pay(99002, 40, {{"DTPREV", tomorrow}}));

    // The cheque of 20 is absent because it became a title; the two other types are entered
    // although they are dated ahead.
    EXPECT_THAT(entries("DOCUMEN, VALLANC"), ElementsAre("11054|10", "99001|30", "99002|40"));
    EXPECT_THAT(titles("CODIGO, NOME, RTIPO, VALORNAMOEDA1, VENCIMENTO, RTIPODEVENCIMENTO"),
                ElementsAre("850002|Banco 1|16199|20|11/03/25|2311"));
    EXPECT_THAT(lines(ws.areas["PrevCliVen"], "TIPOPAR"), ElementsAre("0", "2", "0", "0"));
}

TEST_F(CheckoutDocumentsTest, SimplifiedCheckoutSettlesItsTitlesAtOnce)
{
    record(order(100).pay(oid_tipo_din, 40, {{"TIPOPAR", "1"}}).pay(oid_tipo_dup, 60, dueIn(30)), simplified);

    EXPECT_THAT(entries("VALLANC"), ElementsAre("40"));
    EXPECT_THAT(titles("CODIGO, RTIPODEVENCIMENTO, RSITUACAO, CREDITOACUMULADO, PAGAMENTO, SITUACAOPREVISAO"),
                ElementsAre("01/000123-1|1160|2346|40|10/03/25|3", "01/000123-2|2311|2347|0||3"));
    // The joins follow the act down to its payment and its settled title. One row comes back
    // because the 40 in cash is settled and the 60 on term stays open.
    EXPECT_THAT(
        stored("select a.NOME, a.RTIPO, p.VALOR, i.CID, i.CODIGO, f.VALOR, f.RTIPO, f.RTPO, f.RFONTEPAGADORA,"
               " f.RHISTORICO, f.HISTORICO from ATOFINANCEIRO_R a"
               " join ACAOFINANCEIRA c on c.RATOFINANCEIRO = a.OID join PAGAMENTO p on p.RACAOFINANCEIRA = c.OID"
               " join FATOFINANCEIRO f on f.RATOFINANCEIRO = a.OID join ITEM i on i.OID = f.OID"),
        ElementsAre("1|2718|40|148|01/000123-1|40|11056|50401|50031|50471|Recebimento da nota 000123 de Maria"));
}

TEST_F(CheckoutDocumentsTest, CreditNoteIsSpentAndEntered)
{
    store.run({"insert into NFENTRACAD (NUMORD, NUMNOTA, CODFOR, TPO, VALCONTAB) values (9001, '000001', ?, '601', 50)",
               maria});
    GERAR_NOTADECREDITO(ws, headOffice, 9001, 0);
    record(order(30).pay(oid_notadecredito, 30));

    EXPECT_EQ(creditBalance(ws, maria), 20);
    EXPECT_THAT(entries("DOCUMEN, VALLANC"), ElementsAre("8023|30"));
}

TEST_F(CheckoutDocumentsTest, EachReturnNoteIsEnteredOnceWhileItFits)
{
    offerReturnNotes({60, 0, 30, 20, 50});
    record(order(130).pay(oid_tipo_dev, 100).pay(oid_tipo_dev, 30));

    // 60, 30 and 20 make 110 of the 130 paid; the 50 of note 905 would exceed it, so that note
    // gets no entry.
    EXPECT_THAT(entries("NUMORDDEV, VALLANC"), ElementsAre("901|60", "903|30", "904|20"));
    // Note 905 is released although it was not entered. 902, which was never chosen, keeps its
    // reservation.
    EXPECT_THAT(reservedNotes(), ElementsAre("##NFDEV##902"));
    EXPECT_THAT(lines(ws.areas["NFDevolucao"], "Seleciona"), ElementsAre("0", "0", "0", "0", "0"));

    offerReturnNotes({60});
    // With this column present, the amount in it is entered instead of the note's full value: 25
    // of 60.
    ws.areas["NFDevolucao"].addColumns({Column::number("ValorAUtilizar", 15, 2)});
    ws.areas["NFDevolucao"].setAt(1, "ValorAUtilizar", 25);
    record(order(25).pay(oid_tipo_dev, 25));
    EXPECT_THAT(entries("NUMORDDEV, VALLANC"), ElementsAre("901|25"));

    ws.branch.gcInt_CheckFech_Devolucao = "N";
    record(order(25).pay(oid_tipo_dev, 25));
    EXPECT_THAT(entries("NUMORDDEV, VALLANC"), ElementsAre("0|25"));
}

TEST_F(CheckoutDocumentsTest, NotesOfOnePaymentRowAreFreedAlone)
{
    fExcluirChaveUnicaNfDEvolucao(ws);
    offerReturnNotes({60, 30});
    // The 2 is the RecnoCursorItensAVista of note 902, so 901 stays reserved.
    fExcluirChaveUnicaNfDEvolucao(ws, 2);
    EXPECT_THAT(reservedNotes(), ElementsAre("##NFDEV##901"));
}

TEST_F(CheckoutDocumentsTest, ResellerIsOwedHisWholeShareOverAllPayments)
{
    record(resale()
               .pay(oid_tipo_din, 333.33_d)
               .pay(oid_tipo_che, 333.33_d, {{"NUMDOC", "850001"}})
               .pay(oid_tipo_dup, 333.34_d, dueIn(30)));

    // The reseller's 100 is a tenth of the 1000 paid. The exact shares 33.333, 33.333 and 33.334
    // would each round to 33.33 and leave a cent unpaid, so the last payment takes the remainder,
    // 33.34.
    EXPECT_THAT(payables(), ElementsAre("01/000123-1|33.33", "01/000123-1|33.33", "01/000123-2|33.34"));
    EXPECT_THAT(titles("CODIGO, RREPRESENTANTE"), ElementsAre("01/000123-2|50106"));
}

TEST_F(CheckoutDocumentsTest, AdvanceReceiptsAreLinkedAndTheLastPaysTheResellerTheRest)
{
    store.setParameter("VENDA_RECEBIMENTO_ANTECIPADO", "s", headOffice);
    sale = resale().pay(oid_tipo_din, 333.33_d).confirm();
    sale.advanceInstalments = 2;
    gerdocumen(ws, sale, invoice());

    // There is no confirm() here: the payments are prepared anew, but sale stays the same, so both
    // receipts belong to one sale and their payables are found together.
    resale().pay(oid_tipo_dup, 666.6_d, dueIn(30));
    const InvoicedSale second = invoice();
    store.run("update PREVCLICAD set RECEBIDO = '20250310' where NUMPED = 1234");
    gerdocumen(ws, sale, second);

    // A tenth of 666.6 is 66.66, but this is the second of two instalments, so it pays what is
    // missing from 100 after 33.33.
    EXPECT_THAT(payables(), ElementsAre("01/1234|33.33", "01/1234|66.67"));
    const auto planned = [&](const QString& column) {
        return stored("select " + column + " from PREVCLICAD where NUMPED = 1234 order by ITEM");
    };
    EXPECT_THAT(entries("RITEMPREV"), ElementsAre(planned("ITEM")[0]));
    EXPECT_THAT(planned("RDOCDEORIGEM"), ElementsAre("0", titles("OID").at(0)));

    ws.ecf.glECF = true;
    record(order(10).pay(oid_tipo_din, 10));
    EXPECT_THAT(entries("RITEMPREV"), ElementsAre("0"));
}

TEST_F(CheckoutDocumentsTest, EntryWithoutADocumentIsKeptAndReported)
{
    prompts.expect("O sistema não gravou corretamente os documentos dessa venda!");
    record(order(30).pay(oid_tipo_din, 10).pay(0, 20.25_d));

    EXPECT_THAT(entries("DOCUMEN"), ElementsAre("11056", "0"));
    const QString log = fileText("20250310.OCOR");
    for (const char* text : {"Filial: 01\r\nTPO: 201", "DOCUMENTO:          0", "VALPREV=20.25",
                             "Pocisionado no registro: 2\r\n\r\n\r\n", "Pocisionado no registro: 0"})
        EXPECT_TRUE(log.contains(text)) << text;
}

TEST_F(CheckoutDocumentsTest, RunEndsWhicheverStatementFails)
{
    // Makes the run draw a duplicate number as well, so that those statements get their turn to
    // fail.
    ws.branch.mDuplINF = "N";
    // Filled while preparing and read by the work, which keeps the statements of invoice() out of
    // those that are made to fail.
    InvoicedSale invoiced;
    failEachStatement(
        [&] {
            // A number left claimed by the run before would make this one a statement longer.
            store.run("delete from CHAVEUNICA where DESCRICAO like '##ATO##%'");
            offerReturnNotes({100});
            sale = resale().pay(oid_tipo_dev, 100).pay(oid_tipo_dup, 900, dueIn(30)).confirm();
            simplified(sale);
            invoiced = invoice();
        },
        [&] { gerdocumen(ws, sale, invoiced); });
}

TEST_F(CheckoutDocumentsTest, DuplicateNumbersPassOverThoseTakenEvenWithoutACounter)
{
    store.setParameter("NUMATUALDP", "000000", 50012);
    // The claim is branch and number together. The counter at zero would give 000001 next, so the
    // draw has to step over it to 000002.
    fAlterarChaveUnica(ws, oid::none, KeyKind::NumDup, "02000001");
    EXPECT_EQ(fObterNovoNumDup(ws, "02"), "000002");
    EXPECT_EQ(fObterNovoNumDup(ws, "01"), "005001");
    EXPECT_EQ(ws.areas["filiais"].text("FILIAL"), "01");

    // Without this name the counter can't be found, yet the series must go on from the numbers
    // already drawn.
    store.run("update CATEGORIA set NOMEINTERNO = '' where NOMEINTERNO = 'NUMATUALDP'");
    EXPECT_EQ(fObterNovoNumDup(ws, "02"), "000003");
    EXPECT_EQ(fObterNovoNumDup(ws, "02"), "000004");

    prompts.expect("Não foi possível gerar a duplicata. Parametros da filial 09 não localizados.");
    EXPECT_EQ(fObterNovoNumDup(ws, "09"), "");
}

TEST_F(CheckoutDocumentsTest, TwoDesksDrawingDuplicateNumbersAtOnceNeverShareOne)
{
    constexpr int draws = 25;
    const QStringList drawn = inProcesses(store, 2, [](Desk& own, int) {
        QStringList numbers;
        for (int draw = 0; draw < draws; ++draw)
            numbers << fObterNovoNumDup(own.ws, "01");
        return numbers;
    });

    EXPECT_EQ(drawn.size(), 2 * draws);
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()).size(), drawn.size()) << drawn.join(' ').toStdString();
    // A single failed draw would pass the distinctness check, since one empty text is distinct
    // from the numbers.
    EXPECT_FALSE(drawn.contains(""));
}

TEST_F(CheckoutDocumentsTest, EightDesksShareNoDuplicateOrActNumber)
{
    inProcesses(store, 8, [](Desk& own, int) {
        openCheckout(own.ws);
        own.ws.branch.mDuplINF = "N";
        for (int count = 0; count < 5; ++count) {
            Sale sold = PreparedSale::atCounter(own.ws).pay(oid_tipo_dup, 10).confirm();
            simplified(sold);
            // invoice() normally selects the operation type, but it works on the fixture's own
            // desk, so each process does it here.
            operationType(own.ws, QString{"201"});
            gerdocumen(own.ws, sold, {.pfilial = "01", .pnfsai = "000123"});
        }
        return QStringList{};
    });

    EXPECT_THAT(stored("select count(*), count(distinct CODIGO) from CONTAARECEBER_R"), ElementsAre("40|40"));
    // Forty distinct numbers with a highest of 40 show that the acts are numbered without gaps,
    // not just without repeats.
    EXPECT_THAT(stored("select count(distinct NOME), max(cast(NOME as int)) from ATOFINANCEIRO_R"),
                ElementsAre("40|40"));
}

} // namespace
} // namespace korvel::test
