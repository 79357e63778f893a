/*
 * Adds and deletes quote lines and payment lines against a test store and checks what is left. The
 * fixture opens the grid cursor tmpIGrdOrc and a form that logs the hooks called on it. A test
 * appends lines, runs DelProduto or AddProduto directly or through a bound key, then compares the
 * lines left, the stored rows and the logged calls. The cursor is shared by the helpers and the
 * code under test, so the line it stands on is the line that a deletion takes.
 */
#include "framework/forms/front_store_customer.h"
#include "framework/protocol/keyboard.h"
#include "sales/quotes/quote_grid.h"
#include "sales/services/services_test.h"

namespace korvel::test {
namespace {

/// Keeps what the hooks asked of the quote form.
struct LinesForm : QuoteForm {
    explicit LinesForm(Workstation& ws) : ws{ws} {}

    // Goes to the real AddProduto, so a line asked for through this hook lands in tmpIGrdOrc with
    // its real defaults.
    void cmdaddProduto() override { AddProduto(ws, *this); }
    void refreshItems(bool pagedUp) override { calls << (pagedUp ? "refresh paged up" : "refresh"); }
    void calcdesconto() override
    {
        calls << "discount";
        // Checked from inside the hook because F4 is bound again by the time DelProduto returns; a
        // check after the call could not see the gap.
        EXPECT_FALSE(ws.component<Keyboard>().hotKey(Qt::Key_F4)) << "F4 is off while a line is deleted";
    }
    void calctotalgeral() override { calls << "totals"; }
    void createcondpag(bool) override { calls << "payments"; }
    // A fixed number, so that 41 in the ordem column of a new line can be traced to this hook.
    std::int64_t geraordemitemempenho(bool) override { return 41; }
    QString activeColumn() const override { return column; }
    void showCode(const QString& code) override { calls << "code " + code; }
    void validateCode() override { calls << "validate code"; }

    Workstation& ws;
    QString column = "colfqtd";
    // Kept in the order in which the hooks ran, so comparing the list checks their sequence as
    // well as their presence.
    QStringList calls;
};

// The form stands for order 1001 of branch 01 unless a test overwrites nNumPed. Since lines refers
// to the cursor inside the workstation's areas, whatever the code under test does to tmpIGrdOrc
// shows at once in left().
class QuoteGridTest : public SalesServiceTest {
protected:
    QuoteGridTest()
    {
        ws.company.mChaveMovimFl = "C";
        form.cFilAnt = "01";
        form.nNumPed = 1001;
    }

    /// The line `codinterno|numite|qtd|qtdant|numserv|prodrelac`, whichever are given.
    void add(const QString& code, int item = 0, int quantity = 1, int stored = 0, int service = 0, int promotion = 0)
    {
        // The delivery type is C throughout, and filretant, flagmostrant and pendente are left
        // unset. The appended line becomes the current one, so a test can set another column on it
        // right after the call, or delete it without moving.
        lines.append({{"codinterno", code},
                      {"numite", item},
                      {"qtd", quantity},
                      {"tpentrega", "C"},
                      {"qtdant", stored},
                      {"numserv", service},
                      {"prodrelac", promotion}});
    }
    /// The lines left, "code qtd tpentrega" each.
    std::vector<std::string> left() { return test::lines(lines, "codinterno qtd tpentrega"); }
    // Looks the binding up at the moment of the press, so it runs whatever the code under test has
    // bound last.
    void pressF4() { ws.component<Keyboard>().hotKey(Qt::Key_F4)(); }

    std::int64_t itemOf(const QString& product)
    {
        // The stored item number goes into numite, which ties a grid line to its row in
        // ITEMCLICAD.
        return store.value({"select ITEM from ITEMCLICAD where NUMPED = 1001 and CODPRO = ?", product}).integer();
    }

    Cursor& lines =
        ws.areas.open("tmpIGrdOrc", Cursor{Columns{Column::text("codinterno", 16), Column::number("numite", 10),
                                                   Column::number("qtd", 13, 3), Column::text("tpentrega", 1),
                                                   Column::number("qtdant", 13, 3), Column::text("filretant", 2),
                                                   Column::text("flagmostrant", 1), Column::number("numserv", 5),
                                                   Column::number("prodrelac", 5), Column::text("pendente", 1)}});
    LinesForm form{ws};
};

TEST_F(QuoteGridTest, DeletingAStoredLineReleasesItsReservationOnce)
{
    form.isnew = false;
    // The line releases 10, which is more than one figure and less than the other: 4 - 10 stops at
    // 0, while 12 - 10 leaves 2.
    store.run("update ITEMFILEST set QTDERESERV = 4, RESERVMOSTRUARIO = 12 where CODPRO = '00016' and FILIAL = '01'");
    add("00019", itemOf("00019"), 20, 20);
    add("00016", itemOf("00016"), 10, 10);
    // Falls on the line of 00016 alone, which was appended last and is therefore current.
    lines.set("flagmostrant", "S");
    // Bound beforehand so that the check in calcdesconto means something: with no binding at all,
    // hotKey would be empty whatever DelProduto did.
    ws.component<Keyboard>().setHotKey(Qt::Key_F4, [this] { DelProduto(ws, form); });

    pressF4();
    EXPECT_THAT(left(), ElementsAre("00019|20|C"));
    EXPECT_THAT(stored("select QTDERESERV, RESERVMOSTRUARIO from ITEMFILEST where CODPRO = '00016' and FILIAL = '01'"),
                ElementsAre("0|2"))
        << "never below 0";
    EXPECT_THAT(stored("select CODPRO, RESERVA from ITEMCLICAD where NUMPED = 1001"),
                ElementsAre("00019|S", "00016|N"));
    EXPECT_THAT(test::lines(ws.areas["CurItApagado"], "codinterno qtdant"), ElementsAre("00016|10"));
    EXPECT_EQ(form.calls, (QStringList{"refresh paged up", "discount", "totals", "code 00019", "payments"}));
    EXPECT_EQ(form.coldcoditemvalue, "00019");

    // A line whose item is no longer reserved releases nothing more.
    add("00016", itemOf("00016"), 10, 10);
    // Deletes the line of 00016 just added. The first deletion already set its RESERVA to N, so
    // CurItApagado stays at one row and the 20 reserved of 00019 are not touched.
    pressF4();
    EXPECT_THAT(stored("select QTDERESERV from ITEMFILEST where CODPRO = '00019' and FILIAL = '01'"),
                ElementsAre("20"));
    EXPECT_EQ(ws.areas["CurItApagado"].rowCount(), 1);
}

TEST_F(QuoteGridTest, ALinesLotsAreReleasedUnderTheNumberThatReservedThem)
{
    // The tiles 00028 are kept by lot at branch 01; order 1006 reserves 50 of its lot 000001.
    const std::int64_t item = store.value("select ITEM from ITEMCLICAD where NUMPED = 1006").integer();
    // A new quote has no stored number yet, so its lots are held under nNumPedResLote; a stored
    // one holds them under nNumPed. The other number is 0 in both cases, so a release under the
    // wrong one would leave the row of 1006 in place.
    const struct {
        bool isNew;
        std::int64_t stored;
        std::int64_t reserving;
        std::vector<std::string> screenLeft;
    } cases[]{{true, 0, 1006, {}}, {false, 1006, 0, {"000001|1"}}};
    for (const auto& quote : cases) {
        // The deletion in the first case takes the reservation away, so each case puts the same
        // single row back.
        store.run("delete from RESERVALOTE");
        store.run({"insert into RESERVALOTE (FILIAL, NUMPED, RITEM, CODPRO, LOTEINTERNO, QUANT, RESERVADOPOR)"
                   " values ('01', 1006, ?, '00028', '000001', 50, '1')",
                   item});
        // Selecting top 0 gives the columns of the table without rows; the two columns that the
        // table lacks are added next.
        Cursor& screen = ws.areas.open("CurReservaLote", store.rows("select top 0 * from RESERVALOTE"));
        screen.addColumns({Column::number("QTDERESERVADA", 15, 3), Column::logical("REFAZERRESERVA")});
        screen.append({{"FILIAL", "01"},
                       {"NUMPED", 1006},
                       {"CODPRO", "00028"},
                       {"RITEM", item},
                       {"LOTEINTERNO", "000001"},
                       {"QUANT", 50},
                       {"QTDERESERVADA", quote.isNew ? 0 : 50}});
        form.isnew = quote.isNew;
        form.nNumPed = quote.stored;
        form.nNumPedResLote = quote.reserving;
        // Deleting the last line leaves a blank one behind, which has to go before the next case
        // adds its own.
        lines.clear();
        add("00028", item);

        DelProduto(ws, form);
        EXPECT_THAT(stored("select count(*) from RESERVALOTE"), ElementsAre("0")) << quote.isNew;
        EXPECT_EQ(test::lines(screen, "LOTEINTERNO REFAZERRESERVA"), quote.screenLeft);
    }
}

// A release changes the reserved stock, the item's flag and the lot rows. The test makes one
// statement after another fail to show that the three change together or not at all, and that the
// screen's cursors follow suit.
TEST_F(QuoteGridTest, AReservedLineOfAnotherBranchGoesWithAllItsReservationsOrKeepsThemAll)
{
    // The user works at branch 02 on order 1006 of branch 01, whose tiles 00028 reserve 50 of their lot 000001.
    ws.branch.mFilUsua = "02";
    form.isnew = false;
    form.nNumPed = 1006;
    const std::int64_t item = store.value("select ITEM from ITEMCLICAD where NUMPED = 1006").integer();
    // This mark must turn up as pendente on the deleted line in CurItApagado, which the last check
    // looks at.
    store.run("update ITEMCLICAD set LIBQUANT = '*' where NUMPED = 1006");
    store.run("update ITEMFILEST set QTDERESERV = 50 where CODPRO = '00028' and FILIAL = '01'");
    Cursor& screen = ws.areas.open("CurReservaLote", store.rows("select * from RESERVALOTE"));
    screen.addColumns({Column::number("QTDERESERVADA", 15, 3), Column::logical("REFAZERRESERVA")});
    screen.set("QTDERESERVADA", 50);
    // A second line stays behind, so the successful deletion at the end does not bring in a blank
    // one.
    add("00019", 0);
    add("00028", item, 50, 50);
    // Reads the three figures as one row: 50|S|1 means that everything is still reserved, 0|N|0
    // that everything was released.
    const auto reservations = [this] {
        return stored("select s.QTDERESERV, i.RESERVA, (select count(*) from RESERVALOTE) from ITEMFILEST s"
                      " join ITEMCLICAD i on i.CODPRO = s.CODPRO and i.FILIAL = s.FILIAL"
                      " where s.CODPRO = '00028' and s.FILIAL = '01'");
    };

    // The failures reach as far as the commit, where the changes have already been made and must
    // still be taken back.
    for (const char* failing :
         {"select * from ITEMCLICAD", "update ITEMFILEST", "update ITEMCLICAD", "from RESERVALOTE where", "commit"}) {
        wiretap.fail(failing == QString{"commit"} ? "commit transaction" : failing);
        prompts.expect("");
        prompts.expect("O item 00028 não foi excluído: não foi possível liberar as suas reservas.\r"
                       "Ele continua no orçamento.");
        // DelProduto works on the current line, so the cursor is put back on 00028 in each round.
        lines.goBottom();
        DelProduto(ws, form);
        EXPECT_THAT(left(), ElementsAre("00019|1|C", "00028|50|C")) << failing;
        EXPECT_THAT(reservations(), ElementsAre("50|S|1")) << failing;
        EXPECT_EQ(test::lines(screen, "LOTEINTERNO QTDERESERVADA REFAZERRESERVA"),
                  std::vector<std::string>{"000001|50|0"})
            << failing;
        // The line is noted as deleted only after its release has held; here the cursor has not
        // even been opened.
        EXPECT_FALSE(ws.areas.isOpen("CurItApagado")) << failing;
    }

    // The same call with nothing failing. It also shows that the failed attempts left nothing
    // behind that would stop a later one.
    lines.goBottom();
    DelProduto(ws, form);
    EXPECT_THAT(left(), ElementsAre("00019|1|C"));
    EXPECT_THAT(reservations(), ElementsAre("0|N|0"));
    EXPECT_EQ(test::lines(screen, "LOTEINTERNO REFAZERRESERVA"), std::vector<std::string>{"000001|1"});
    EXPECT_THAT(test::lines(ws.areas["CurItApagado"], "codinterno pendente"), ElementsAre("00028|*"));
}

// Lines hang together by number: T0001 shares numserv 3 with 00030, and 00039 carries prodrelac 3,
// the numite of 00038. T0002 has no such tie.
TEST_F(QuoteGridTest, PromotionsAndServicesGoWithTheirProductAndAreNotDeletedAlone)
{
    form.isnew = false;
    ws.areas.open("curProdutoServico", Cursor{Columns{Column::number("numserv", 5)}}).append({{"numserv", 3}});
    add("00030", 1, 1, 0, 3);
    add("T0001", 2, 1, 0, 3);
    add("00038", 3);
    add("00039", 4, 1, 0, 0, 3);
    add("T0002", 5);

    prompts.expect("Produto participando de promoção.\rNão pode ser excluído!");
    prompts.expect("Serviço associado.\rNão pode ser excluído!");
    for (const int refused : {4, 5}) {
        lines.goTo(refused);
        EXPECT_TRUE(DelProduto(ws, form));
        EXPECT_EQ(lines.visibleCount(), 5);
    }
    EXPECT_TRUE(ws.component<Keyboard>().hotKey(Qt::Key_F4)) << "F4 comes back after a refusal";

    lines.goTo(3);
    DelProduto(ws, form);
    EXPECT_THAT(left(), ElementsAre("00030|1|C", "T0001|1|C", "T0002|1|C"));
    lines.goTop();
    DelProduto(ws, form);
    EXPECT_THAT(left(), ElementsAre("T0002|1|C")) << "a line without services leaves the other texts";
    EXPECT_TRUE(ws.areas["curProdutoServico"].isEmpty());
    // The 2 matches the numite of T0001, the service that went with 00030.
    EXPECT_THAT(test::lines(ws.areas["curServicosPApagar"]), ElementsAre("2"));
}

// The grid is not left empty: a line without product, with quantity 1, takes the place of the last
// one.
TEST_F(QuoteGridTest, TheLastLineGivesWayToABlankOneOfTheDefaultDeliveryType)
{
    store.setParameter("TIPO_ENTREGA_PADRAO", "E", ws.branch.m_rFilialDefault);
    add("00019", 1);
    form.column = "COLFCODIGO";
    DelProduto(ws, form);
    EXPECT_THAT(left(), ElementsAre("|1|E"));
    EXPECT_EQ(form.calls, (QStringList{"refresh", "discount", "payments"}));

    // A line that waits for its product takes no other.
    AddProduto(ws, form);
    // The line has a product from here on, so the form's name is all that keeps the second call
    // from adding another.
    form.name = "frmorcavask";
    lines.set("codinterno", "00019");
    AddProduto(ws, form);
    EXPECT_EQ(lines.visibleCount(), 1) << "only on the quote form itself";
}

TEST_F(QuoteGridTest, TheDeliveryTypeOfANewLine)
{
    // The form's own type comes first, then the branch's parameter, then the general ENTRDEFA, and
    // C when none will do. A value that is not accepted is passed over: X and Z together give C,
    // and Q on the form gives way to the branch's F.
    const struct {
        std::optional<QString> formsOwn;
        const char* branchs;
        const char* general;
        const char* given;
    } cases[] = {
        {{}, "F", "E", "F"}, {{}, "X", "E", "E"}, {{}, "X", "Z", "C"}, {"E", "F", "F", "E"}, {"Q", "F", "F", "F"}};
    for (const auto& each : cases) {
        store.setParameter("TIPO_ENTREGA_PADRAO", each.branchs, ws.branch.m_rFilialDefault);
        store.run({"update PARAMETCAD set ENTRDEFA = ?", each.general});
        // Closed so that ENTRDEFA cannot be taken from a row read in an earlier case.
        ws.areas.close("paramet");
        form.cEntrDefa = each.formsOwn;
        // AddProduto adds nothing while a line without product waits, so the line of the case
        // before is cleared first.
        lines.clear();
        AddProduto(ws, form);
        EXPECT_EQ(lines.trimmed("tpentrega"), each.given) << each.branchs << each.general;
    }
}

TEST_F(QuoteGridTest, ACommitmentQuotesLineIsNumbered)
{
    // With this flag a new line is numbered by the form's hook, and it fills columns that the
    // fixture's cursor lacks, hence the ones added below.
    form.lOrcEmpenho = true;
    for (const Column& column : {Column::number("ordem", 10), Column::text("unidadenf", 3),
                                 Column::number("quantnf", 13, 3), Column::text("acessatexto", 3)})
        lines.addColumns({column});
    lines.addColumns({Column::number("precounitnf", 15, 2), Column::number("precototalnf", 15, 2),
                      Column::number("cotacaoperdida", 1), Column::memo("textotecnico")});
    AddProduto(ws, form);
    EXPECT_THAT(test::lines(lines, "ordem quantnf acessatexto qtd"), ElementsAre("41|1|...|1"));
}

TEST_F(QuoteGridTest, F4DoesNothingOnAnotherFormAndStaysAliveWithoutALine)
{
    bool pressed = false;
    // The test's own binding shows whether DelProduto touched the key: if it still runs
    // afterwards, the other form's F4 was left alone.
    ws.component<Keyboard>().setHotKey(Qt::Key_F4, [&pressed] { pressed = true; });
    add("00019", 1);
    form.name = "frmnota";
    DelProduto(ws, form);
    pressF4();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(lines.visibleCount(), 1);

    form.name = "frmorca";
    // Bottom and one further puts the cursor past the last line. No hook is called there, yet
    // DelProduto binds F4 to the deletion, as the press from the top line then proves.
    lines.goBottom();
    lines.skip();
    DelProduto(ws, form);
    EXPECT_TRUE(form.calls.isEmpty());
    lines.goTop();
    pressF4();
    EXPECT_THAT(left(), ElementsAre("|1|C"));
}

TEST_F(QuoteGridTest, DeletingALineGoesToTheNext)
{
    for (const char* code : {"A", "B", "C", "D"})
        add(code);
    const auto press = [&](QKeyCombination key) { ws.component<Keyboard>().hotKey(key)(); };

    lines.goTop();
    // Takes out the current line A, lands on B and leaves the keys bound that are pressed below.
    fRetornarProxProduto(ws, form);
    EXPECT_EQ(lines.trimmed("codinterno"), "B");

    // D is the last line and has no next one, so the cursor falls back to C.
    lines.goBottom();
    press(Qt::Key_F4);
    EXPECT_EQ(lines.trimmed("codinterno"), "C");

    lines.set("codinterno", "");
    press(Qt::CTRL | Qt::Key_Insert);
    EXPECT_EQ(lines.visibleCount(), 2) << "a line without product is waiting";
    // Line numbers go on counting deleted lines: A was 1 and is gone, B is 2, and the blanked C is
    // still 3.
    lines.goTo(3);
    press(Qt::CTRL | Qt::Key_Delete);
    EXPECT_THAT(left(), ElementsAre("B|1|C"));
}

TEST_F(QuoteGridTest, PaymentLinesAndTheF8OfCodeBoxes)
{
    Cursor& quotePayments = ws.areas.open("tmpForPag", Cursor{Columns{Column::number("valor", 10)}});
    Cursor& formPayments = ws.areas.open("itensfpg", Cursor{Columns{Column::number("valor", 10)}});
    for (const int value : {1, 2})
        for (Cursor* payments : {&quotePayments, &formPayments})
            payments->append({{"valor", value}});

    // The form's name is matched without regard to case or surrounding blanks. This one picks
    // tmpForPag, frmpag picks itensfpg, and frmnota leaves itensfpg alone. Both cursors stand on
    // the row of 2 after the appends, so 1 is what remains.
    DelFormPag(ws, " FRMORCA ");
    EXPECT_THAT(test::lines(quotePayments), ElementsAre("1"));
    EXPECT_EQ(quotePayments.integer("valor"), 1) << "past the end it goes to the last";
    DelFormPag(ws, "frmpag");
    DelFormPag(ws, "frmnota");
    EXPECT_THAT(test::lines(formPayments), ElementsAre("1"));

    // The flag is what the code box reads when the Tab takes the focus from it.
    const bool& f8pressed = ws.component<FrontStoreCustomer>().f8pressed;
    EXPECT_TRUE(f8Process(ws, "txtfNumPed"));
    EXPECT_TRUE(f8pressed);
    EXPECT_FALSE(f8Process(ws, "txtfqtd"));
    EXPECT_FALSE(f8pressed);
    // One Tab is waiting and nothing after it, although f8Process ran twice: the refused box
    // queues no key.
    EXPECT_EQ(ws.component<Keyboard>().take()->key, QKeyCombination{Qt::Key_Tab});
    EXPECT_FALSE(ws.component<Keyboard>().hasKeys());
}

} // namespace
} // namespace korvel::test
