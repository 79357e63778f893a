/*
 * These tests drive the field validators of exit and entry note lines the way a user at the form
 * would, and check the amounts, codes and warnings left on the note. The validators and
 * recalculations work on a shared workspace and a note object, so control passes by calling them
 * in field order and data passes through the note's fields. Running totals are kept by difference
 * from the line's previous amounts, so a test that resets a line also resets the totals it checks.
 * Dialog steps and expected warnings are queued before the call that raises them. Stock, texts and
 * parameters come from the test store, and are written there before the note reads them.
 */
#include "noteentry/lines/description_lines.h"
#include "noteentry/lines/entry_code.h"
#include "noteentry/lines/exit_code.h"
#include "noteentry/lines/exit_quantity.h"
#include "noteentry/lines/line_capacity.h"
#include "noteentry/lines/tax_codes.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

// Some SQL texts below spell this number out as 990001 instead of binding it, so a new value has
// to be put there too, or those rows no longer belong to the note under test.
constexpr std::int64_t numOrd = 990001;
// This goes into entry.mcodfor and is also the key under which IPI_PRECO_BRUTO is stored; the two
// must agree for the parameter to reach the entry note.
constexpr Oid supplier{50201};

/// A note of branch 01 that invoices and moves stock, on a form of 20 item lines. The lamp 00029 comes in boxes of
/// twelve (R$ 8,00 the unit, R$ 90,00 the box), the mortar 00011 costs R$ 14,99 with at most 10 % off.
class NoteLinesTest : public StoreTest {
protected:
    NoteLinesTest()
    {
        prepareNoteContext(ws);
        ready(exit);
        ready(entry);
        // ready() has just given the entry note an exit screen, so the entry screen and the
        // supplier must be set after it.
        entry.screen = screen::entryItem;
        entry.mcodfor = supplier;
    }

    // Only the header fields and the item rows are reset. The line, the totals, nitem, mqtdeitem
    // and the treatment flags keep their values, so a test that calls this again in a loop clears
    // those it depends on itself.
    void ready(NoteScreen& note)
    {
        note.screen = screen::exitItemByRate;
        note.mnumord = numOrd;
        note.mfilial = "01";
        note.mfat = note.mest = "S";
        note.tiposaida = "12";
        note.itnfsai = emptyCursorOf(ws, ws.nhEmpresa, "ITNFSAICAD");
    }

    /// The item in hand is this product, with its stock at branch 01.
    void take(NoteScreen& note, const QString& code)
    {
        // The item is put in hand without going through vprodsa or vproden, so no code check or
        // room check runs. The stock record is read at this moment: an update of ITEMFILEST has to
        // come before this call to be seen through itemfil.
        note.mcodpro = code;
        note.produto = query(ws, ws.nhEmpresa, {"select * from PRODUTOCAD where CODPRO = ?", code});
        note.itemfil = query(ws, ws.nhEmpresa, {"select * from ITEMFILEST where CODPRO = ? and FILIAL = '01'", code});
    }

    /// A line already on the note.
    void addLine(NoteScreen& note, const QString& code, Decimal quantity, const QString& unit, const QString& cm = " ")
    {
        // Items are numbered from the row count in five digits, so the first is "00001", the key
        // under which its FORAESTFAT lines are stored. Afterwards nitem is one past the last row,
        // which makes the item in hand a new one; a test that wants it to be an existing row sets
        // nitem back.
        note.itnfsai.append({{"NUMORD", numOrd},
                             {"ITEM", QString{"%1"}.arg(note.itnfsai.rowCount() + 1, 5, 10, QChar{'0'})},
                             {"CODPRO", code},
                             {"QUANT", quantity},
                             {"UNIDADE", unit},
                             {"CM", cm}});
        note.nitem = note.itnfsai.rowCount() + 1;
    }

    /// Types a line: unit, quantity, price and discount rate.
    void typeLine(const QString& unit, Decimal quantity, Decimal price, Decimal discount)
    {
        // The unit comes first because vunidsa rewrites the price, even when the unit is
        // unchanged; typed the other way round, the price given here would be lost. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        exit.line.munid = unit;
        ASSERT_TRUE(vunidsa(ws, exit, unit, true));
        ASSERT_TRUE(vquantsa(ws, exit, quantity, true));
        ASSERT_TRUE(vprecosa(ws, exit, price, true));
        ASSERT_TRUE(vperdessa(ws, exit, discount, true));
    }

    ExitNote exit;
    EntryNote entry;
    FormDriver user;
};

TEST_F(NoteLinesTest, TheLineAndTheNoteTotalsFollowToTheCentAndAreKeptByDifference)
{
    take(exit, "00029");
    exit.mtotmerc = 100; // the note's other lines
    exit.mtotipi = 4;
    exit.line.mpercipi = 10;
    // Two boxes at 90.00 are 180.00 gross. Five percent is 4.50 a box, 9.00 in all, so the net is
    // 171.00 and the goods total 100 + 171 = 271. The IPI is 10 % of 180, or 18, which makes the
    // note's IPI 4 + 18 = 22 and the final price 171 + 18 = 189.
    typeLine("CX", 2, 90, 5);
    EXPECT_EQ(exit.line.mpretot, 180);
    EXPECT_EQ(exit.line.mdescunit, 4.50_d);
    EXPECT_EQ(exit.line.mprecodesc, 171);
    EXPECT_EQ(exit.mtotmerc, 271);
    EXPECT_EQ(exit.mtotipi, 22) << "on the gross total";
    EXPECT_EQ(exit.line.mprecofinal, 189);

    // Altered again, the line counts once; a recalculation with nothing changed changes nothing.
    ASSERT_TRUE(vquantsa(ws, exit, 3, true));
    // The quantity is entered twice on purpose. Three boxes net 270 - 13.50 = 256.50, so the goods
    // total must stay at 356.50 and the IPI at 4 + 27 = 31; adding the line without first taking
    // out its old share would count it again.
    ASSERT_TRUE(vquantsa(ws, exit, 3, true));
    recalsai(ws, exit, true);
    EXPECT_EQ(exit.mtotmerc, 356.50_d);
    EXPECT_EQ(exit.mtotipi, 31);
    EXPECT_EQ(exit.mtotpeso, 0);

    ASSERT_TRUE(vpercipi(ws, exit, 5));
    EXPECT_EQ(exit.mtotipi, 17.5_d);

    ASSERT_TRUE(vpercipi(ws, exit, 0.125_d));
    EXPECT_EQ(exit.mtotipi, 4.34_d) << "0.3375 is 0.338 to three decimals, and so 0.34";
}

TEST_F(NoteLinesTest, AmountsAreRoundedThroughOneMoreDecimal)
{
    struct Case {
        const char* screen;
        Decimal price, discount, quantity;
        Decimal gross, lineDiscount;
    };
    // The first two cases differ only in the screen. Ten percent of 9.99 is 0.999, hence 1.00 on
    // the line; on the other screen 0.99 is three times 0.33, the discount of one unit already
    // rounded.
    const Case cases[] = {
        {screen::exitItemByRate, 3.33_d, 10, 3, 9.99_d, 1.00_d},
        {screen::exitItem, 3.33_d, 10, 3, 9.99_d, 0.99_d},
        // 1.2447 is 1.245 to three decimals, and so 1.25.
        {screen::exitItemByRate, 0.4149_d, 0, 3, 1.25_d, 0},
    };
    take(exit, "00012");
    for (const Case& c : cases) {
        exit.screen = c.screen;
        // The whole line is replaced, so its previous net is zero again, and mtotmerc is zeroed
        // with it. Otherwise the difference would be taken from the amounts of the case before.
        exit.line = {.mquant = c.quantity, .mpreco = c.price, .mperdesco = c.discount};
        exit.mtotmerc = 0;
        recalsai(ws, exit, false);
        EXPECT_EQ(exit.line.mpretot, c.gross) << c.screen << " " << qPrintable(c.price.toString());
        EXPECT_EQ(exit.line.mvalordesc, c.lineDiscount) << c.screen << " " << qPrintable(c.price.toString());
        EXPECT_EQ(exit.mtotmerc, c.gross - c.lineDiscount);
    }
}

TEST_F(NoteLinesTest, TheIpiOfAReturnIsOnTheNetTotalAndAReductionCutsItsBase)
{
    take(exit, "00012");
    exit.line = {.mquant = 1, .mpreco = 100, .mperdesco = 10, .mpercipi = 12.5_d};
    struct Case {
        const char* kind;
        Decimal reduction, ipi;
    };
    // With a price of 100 and a discount of 10 the bases are 100 and, for kind "3", 90: 12.5 %
    // gives 12.50 and 11.25. A reduction of 40 leaves 40 % of the base, not 60 %, so the tax is
    // 12.5 % of 40 = 5.00, while a reduction of 0 leaves the base whole.
    for (const Case& c : {Case{"12", 0, 12.50_d}, Case{"3", 0, 11.25_d}, Case{"12", 40, 5}}) {
        exit.tiposaida = c.kind;
        exit.mreducipi = c.reduction;
        // The line's old gross and net are cleared along with the total, so that recalsai finds no
        // earlier share of this line to take out of mtotipi.
        exit.mtotipi = exit.line.mprecodesc = exit.line.mpretot = 0;
        recalsai(ws, exit, true);
        EXPECT_EQ(exit.mtotipi, c.ipi) << c.kind << " " << qPrintable(c.reduction.toString());
    }
}

TEST_F(NoteLinesTest, AnUnchangedUnitPutsTheListPriceBackAndAnUnknownOneIsRefused)
{
    take(exit, "00029");
    exit.mTxFinan = 2;
    typeLine("UN", 10, 7.50_d, 0);
    EXPECT_EQ(exit.line.mpretot, 75);
    // The second vunidsa call changes the price only: 8.00 with 2 % on top is 8.16, while the
    // total remains 10 x 7.50 until vprecosa runs.
    ASSERT_TRUE(vunidsa(ws, exit, "UN", true));
    EXPECT_EQ(exit.line.mpreco, 8.16_d) << "the list price with the financing surcharge";
    EXPECT_EQ(exit.line.mpretot, 75) << "until the price field is left";

    prompts.expect("Unidade invalida");
    EXPECT_FALSE(vunidsa(ws, exit, "KG", true));
    EXPECT_EQ(exit.line.mpreco, 8.16_d);
    take(exit, "00012");
    prompts.expect("Unidade invalida");
    EXPECT_FALSE(vunidsa(ws, exit, "   ", true)) << "a product without a second unit";
    take(exit, "00029");

    // With this subgroup the price comes from the cost, 4.50 a lamp, so a box is 12 x 4.50 = 54.00
    // and neither the list price of 90.00 nor the 2 % set above enters into it.
    exit.msubgrupo = "9";
    ASSERT_TRUE(vunidsa(ws, exit, "CX", true, false, true));
    EXPECT_EQ(exit.line.mpreco, 54) << "the cost of twelve lamps, without surcharge";
}

TEST_F(NoteLinesTest, APriceBelowTheLowestNeedsASupervisor)
{
    take(exit, "00011");
    exit.mlimpedud = true;
    typeLine("SC", 2, 14.99_d, 0);

    // Ten percent off 14.99 leaves 13.491, which counts as 13.49. A discount of 1.50 lands exactly
    // on that price and needs no release; 1.51 gives 13.48 and opens the dialog.
    ASSERT_TRUE(vvaldesun(ws, exit, 1.50_d, true)) << "13.49 is the lowest price, and it passes";
    EXPECT_EQ(exit.mtotmerc, 26.98_d);

    // The steps are queued beforehand because the dialog runs inside vvaldesun. A wrong password
    // shows its warning and leaves the dialog open, so it still has to be cancelled, and only the
    // cancellation makes the validator return false.
    user.expectForm("Liberação de Desconto").expectFocus("Senha:").type("x").click("Ok");
    prompts.expect("Senha Inválida !!!");
    user.click("Cancelar");
    EXPECT_FALSE(vvaldesun(ws, exit, 1.51_d, true));
    EXPECT_EQ(exit.mtotmerc, 26.98_d) << "a refused discount leaves the totals";

    user.expectForm("Liberação de Desconto").expectFocus("Senha:").type("super").click("Ok");
    EXPECT_TRUE(vvaldesun(ws, exit, 1.51_d, true));
    EXPECT_TRUE(exit.mautoriz);
    EXPECT_EQ(exit.MNomeAut.trimmed(), "Helena Martins Couto");
    EXPECT_EQ(exit.mtotmerc, 26.96_d);

    // The release given above is withdrawn first, so that it cannot be what lets this discount
    // pass: 14.99 - 5 = 9.99 is well under 13.49.
    exit.tiposaida = "12 ";
    exit.mautoriz = false;
    EXPECT_TRUE(vvaldesun(ws, exit, 5, true)) << "no lowest price on that kind of exit";
}

TEST_F(NoteLinesTest, ASecondUnitOfACostPricedNoteIsCheckedAgainstTheCostOfItsUnits)
{
    take(exit, "00029");
    exit.msubgrupo = "9";
    exit.mlimpedud = true;
    typeLine("CX", 1, 60, 0);
    // Twelve lamps cost 54.00, 48.60 with the most discount; 60.00 less 11.40 goes below.
    user.expectForm("Liberação de Desconto").click("Cancelar");
    EXPECT_FALSE(vvaldesun(ws, exit, 11.41_d, true));
    // 60.00 - 11.40 is 48.60, exactly the lowest price. No dialog is queued here, since the limit
    // itself is allowed without a release.
    EXPECT_TRUE(vvaldesun(ws, exit, 11.40_d, true));
}

TEST_F(NoteLinesTest, AQuantityAboveTheStockShowsTheFigure)
{
    struct Case {
        const char* name;
        const char* unit;
        Decimal stock, reserved, quantity;
        const char* balanceTreatment;
        const char* reserveTreatment;
        QString warning;
        bool accepted;
    };
    // Four units already on the note count with the quantity typed. In "blocks" 4 + 7 = 11 exceeds
    // 10 although 7 alone would not; in "enough" 4 + 10 = 14 uses the stock up exactly and passes.
    // In "reserved" 4 + 5 = 9 is within the stock of 14 but above 14 - 8 = 6 available. "B"
    // refuses, "A" warns and accepts. The figure is shown in the unit typed: 30 lamps are 2.5
    // boxes.
    const Case cases[] = {
        {"blocks", "UN", 10, 0, 7, "B", "", "acima do saldo atual. Saldo Atual = 10,000", false},
        {"warns", "UN", 10, 0, 7, "A", "", "acima do saldo atual. Saldo Atual = 10,000", true},
        {"in boxes", "CX", 30, 0, 3, "A", "", "Saldo Atual = 2,500", true},
        {"reserved", "UN", 14, 8, 5, "A", "B", "acima do disponível. Disponível = 6,000", false},
        {"enough", "UN", 14, 0, 10, "B", "B", "", true},
    };
    for (const Case& c : cases) {
        store.run({"update ITEMFILEST set QUANT = ?, QTDERESERV = ? where CODPRO = '00029' and FILIAL = '01'", c.stock,
                   c.reserved});
        // ready() empties the item rows, so that addLine further down leaves exactly one earlier
        // line of 4 units in each case instead of piling them up.
        ready(exit);
        exit.line = {};
        take(exit, "00029");
        addLine(exit, "00029", 4, "UN");
        exit.mestfiscal = "S";
        exit.mtrabaiest = c.balanceTreatment;
        exit.mtraitemres = c.reserveTreatment;
        exit.line.munid = c.unit;
        exit.line.mpreco = 1;
        if (!c.warning.isEmpty())
            prompts.expect(c.warning);
        EXPECT_EQ(vquantsa(ws, exit, c.quantity, true), c.accepted) << c.name;
        // The price of 1 makes an accepted quantity give a total other than zero. A zero total
        // therefore shows that a refusal came before the line was recalculated.
        EXPECT_EQ(exit.line.mpretot.isZero(), !c.accepted) << c.name;
    }
}

TEST_F(NoteLinesTest, AThirdUnitAndRmaStockCountInFirstUnits)
{
    store.run("update PRODUTOCAD set UNID3 = 'PCT', FACONV3 = 10 where CODPRO = '00029'");
    store.run("update ITEMFILEST set QUANT = 25, QUANTRMA = 25 where CODPRO = '00029' and FILIAL = '01'");
    // Both stock columns hold 25, so either pass must show 25 / 10 = 2.5 packs: three packs need
    // 30 units and are refused, two need 20 and pass.
    for (const bool rma : {false, true}) {
        take(exit, "00029");
        exit.glOutrasSaidasRMA = rma;
        exit.mestfiscal = "S";
        exit.mtrabaiest = "B";
        exit.line.munid = "PCT";
        prompts.expect("Saldo Atual = 2,500");
        EXPECT_FALSE(vquantsa(ws, exit, 3, true)) << rma;
        EXPECT_TRUE(vquantsa(ws, exit, 2, true)) << rma;
    }

    ws.program.sistema = "fat";
    EXPECT_TRUE(vquantsa(ws, exit, 300, true)) << "invoicing checks no stock";
}

TEST_F(NoteLinesTest, ADepositCountsWithTheBranchWhenItsKindAndTheOperationTypeSaySo)
{
    constexpr Oid cashSale{50401};
    store.run("update ITEMFILEST set QUANT = 10, QTDERESERV = 0 where CODPRO = '00029' and FILIAL = '01'");
    store.run("insert into ITEMDEPEST (CODPRO, FILIAL, DEPOSITO, QUANT, ESTESTRATE) values "
              "('00029', '01', 'R01', 20, 20), ('00029', '01', 'D01', 20, 20)");
    // No field of the note names this operation type. What ties the two together is the record on
    // which the shared table stands, so it must stay positioned here while the cases run.
    legacyTable(ws, "tipoper.cad").locate("OID", cashSale);
    struct Case {
        const char* deposit;
        const char* attribute;
        bool generated;
        bool counted;
    };
    // The quantity typed is 25. The branch alone has 10, which refuses it with the figure 10,000;
    // with the deposit's 20 there are 30 and it passes. The kinds and attributes are therefore
    // told apart by acceptance alone.
    const Case cases[] = {
        {"R01", "1", true, true},       //
        {"R01", "1 - Sim", true, true}, // read as the number it begins with
        {"R01", "7", true, false},      // 0 and 7 name no deposit
        {"R01", "0", true, false},      //
        {"D01", "1", true, false},      // a kind whose stock stays apart
        {"R01", "1", false, false},     // without mgeranfout
        {"", "1", true, false},         //
    };
    for (const Case& c : cases) {
        // The old value is deleted first so that the operation type has a single row for this
        // attribute in each case.
        store.run({"delete from TPOINTERFERENCIA where RTPO = ? and RTPOINTEGRACAO = 20023", cashSale});
        store.run(
            {"insert into TPOINTERFERENCIA (RTPO, RTPOINTEGRACAO, VALOR) values (?, 20023, ?)", cashSale, c.attribute});
        ready(exit);
        exit.line = {.munid = "UN"};
        take(exit, "00029");
        exit.mestfiscal = "S";
        exit.mtrabaiest = "B";
        exit.mgeranfout = c.generated;
        exit.mdeporigem = c.deposit;
        if (!c.counted)
            prompts.expect("Saldo Atual = 10,000");
        EXPECT_EQ(vquantsa(ws, exit, 25, true), c.counted) << c.deposit << " " << c.attribute << " " << c.generated;
    }

    // A note that a deposit issues takes the deposit's own stock.
    ready(exit);
    exit.mfilial = "DA";
    exit.line = {.munid = "UN"};
    take(exit, "00029");
    // This replaces the stock source after take(): the limit becomes the 3000 of the deposit
    // record, not the 10 of the branch. The record is of another product than the one in hand, so
    // the figure can only have come from itemdep.
    exit.itemdep = query(ws, ws.nhEmpresa, "select * from ITEMDEPEST where CODPRO = '00013' and DEPOSITO = 'DA'");
    exit.mestreal = "S";
    exit.mtrabaiest = "B";
    EXPECT_TRUE(vquantsa(ws, exit, 3000, true));
    prompts.expect("Saldo Atual = 3000,000");
    EXPECT_FALSE(vquantsa(ws, exit, 3001, true));
}

TEST_F(NoteLinesTest, TheWeightFollowsTheLineWhicheverValidatorChangedIt)
{
    take(exit, "00011"); // 20 kg a bag
    exit.mtotpeso = 100;
    exit.line.munid = "SC";
    // The quantity is entered before the unit, the reverse of typeLine. Two bags add 40 kg to the
    // 100 once, though both validators recalculate; going to three replaces the 40 by 60 and gives
    // 160.
    ASSERT_TRUE(vquantsa(ws, exit, 2, true));
    ASSERT_TRUE(vunidsa(ws, exit, "SC", true));
    EXPECT_EQ(exit.mtotpeso, 140);
    ASSERT_TRUE(vquantsa(ws, exit, 3, true));
    EXPECT_EQ(exit.mtotpeso, 160);
}

TEST_F(NoteLinesTest, ProductCodesAreNormalisedAndChecked)
{
    struct Case {
        const char* key;
        const char* withDigit;
        QString typed;
        QString message;
        QString found;
    };
    // Where withDigit is "S" the last digit typed is a check digit and not part of the code:
    // 000116 is product 00011 with digit 6, and 7 does not match. Short numbers are padded to five
    // digits. With key "R" the reference or the long number is typed, yet mcodpro still receives
    // the internal code. A refused code is replaced by six blanks.
    const Case cases[] = {
        {"C", "N", "11", "", "00011"},
        {"C", "S", "000116", "", "00011"},
        {"C", "S", "000117", "Dígito Inválido.", "      "},
        {"C", "S", "0", "Dígito Inválido.", "      "},
        {"C", "N", "77", "Produto não cadastrado.", "      "},
        {"R", "N", "ARG-AC1-20", "", "00011"},
        {"R", "N", "2000000000114", "", "00011"},
    };
    for (const Case& c : cases) {
        ws.company.mChaveMovim = c.key;
        ws.company.mDvProduto = c.withDigit;
        // A new note for each case keeps the code and product found by one case from being taken
        // for the result of the next.
        ExitNote note;
        ready(note);
        if (!c.message.isEmpty())
            prompts.expect(c.message);
        EXPECT_EQ(vprodsa(ws, note, c.typed), c.message.isEmpty()) << qPrintable(c.typed);
        EXPECT_EQ(note.mcodpro, c.found) << qPrintable(c.typed);
        if (c.message.isEmpty()) {
            EXPECT_EQ(note.mcodinterno.trimmed(), "ARG-AC1-20") << qPrintable(c.typed);
        }
    }
}

TEST_F(NoteLinesTest, TheKindOfCodeMustSuitTheNote)
{
    prompts.expect("Produto Inválido.");
    EXPECT_FALSE(vprodsa(ws, exit, ""));
    exit.nitem = 2;
    EXPECT_TRUE(vprodsa(ws, exit, ""));

    exit.mfat = "N";
    EXPECT_FALSE(vprodsa(ws, exit, "99999")) << "silently";
    exit.mfat = "S";
    exit.tiposaida = "127";
    EXPECT_FALSE(vprodsa(ws, exit, "00000")) << "silently";
    // Only tiposaida differs from the refused call just above, so it alone decides whether the
    // code 00000 is allowed.
    exit.tiposaida = "12";
    EXPECT_TRUE(vprodsa(ws, exit, "00000"));
    EXPECT_TRUE(exit.mtextiss);
    EXPECT_TRUE(exit.voltaant);
}

TEST_F(NoteLinesTest, T1OpensTheTextSearchAndItsLinesAreStored)
{
    prompts.expect("Não há registros para pesquisar!");
    EXPECT_FALSE(vprodsa(ws, exit, "T1"));
    user.expectForm("Texto Livre").press(Qt::Key_Return);
    // An incomplete text code is a prefix for the search, in capitals or not, and Return takes the
    // row offered first. A code with four digits after the "T" is looked up directly, which is why
    // T0099 below gives a warning without opening the dialog.
    ASSERT_TRUE(vprodsa(ws, exit, "t0"));
    EXPECT_EQ(exit.mcodpro, "T0001");
    EXPECT_EQ(exit.mquantext, 2);
    EXPECT_TRUE(exit.voltaant);

    // A standard text goes as it is, without the dialog, cut to the line width.
    ws.branch.mTamDesPro = 50;
    // The parts of the text are joined with their padding and then cut every 50 characters, even
    // within a word: 23 characters, 12 blanks and 15 more fill the first line, so "funcionamento"
    // is split between the two rows.
    vdescitem(ws, exit);
    const Cursor lines = store.rows({"select DESCR from FORAESTFAT where NUMORD = ? order by OID", numOrd});
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.text("DESCR"), "Instalação de aquecedor            com teste de fu");
    EXPECT_EQ(lines.row(2).text("DESCR").trimmed(), "ncionamento");

    user.expectForm("Texto Livre").press(Qt::Key_Escape);
    EXPECT_FALSE(vprodsa(ws, exit, "T00")) << "no choice, no message";
    prompts.expect("Texto Padrão não cadastrado.");
    EXPECT_FALSE(vprodsa(ws, exit, "T0099"));
    EXPECT_EQ(exit.mcodpro, "      ");
}

TEST_F(NoteLinesTest, OnOracleTheTextSearchTrimsEachPart)
{
    // Only the dialect changes, not the database behind it. The statements are recorded instead of
    // run, so the search finds nothing and its warning has to be expected even though the test is
    // about the SQL text.
    ws.server.sServidor = "ORACLE";
    wiretap.recordOnly();
    prompts.expect("Não há registros para pesquisar!");
    EXPECT_FALSE(vprodsa(ws, exit, "t1"));
    const QStringList sent = wiretap.textsWith("CADTEXTCAD");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_THAT(sent.first().toLower().toStdString(), testing::HasSubstr("substr(rtrim(descr) || rtrim(desctext2) ||"));
    // Its LIKE tells the letters apart: the codes that a lower-case "t1" begins are sought in capitals.
    EXPECT_THAT(sent.first().toStdString(), testing::HasSubstr("upper(CODPRO) like ?"));
    EXPECT_EQ(wiretap.sent.back().values().front(), "T1%");
}

TEST_F(NoteLinesTest, OnTheBillingNoteAStandardTextIsLookedUpAsTyped)
{
    exit.mauxchama = screen::billingNote;
    ASSERT_TRUE(vprodsa(ws, exit, "T0002"));
    EXPECT_EQ(exit.mcodpro, "T0002");
    EXPECT_EQ(exit.produto.trimmed("DESCR"), "Corte de madeira sob medida");

    for (int line = 1; line <= 9; ++line)
        addLine(exit, "00012", 1, "UN");
    ASSERT_TRUE(MaisItensNF(ws, exit));
    prompts.expect("Item excedeu a capacidade máxima de linhas da nota. Checar parametros.");
    EXPECT_FALSE(vprodsa(ws, exit, "11"));
}

TEST_F(NoteLinesTest, ItemsAreRefusedOnceLinesAndMessagesFillTheForm)
{
    store.run("update PRODUTOCAD set CM = '01' where CODPRO = '00016'");
    // The form has 20 lines. Eighteen items, the line of message 01 and the item being added make
    // exactly 20; the message of product 00016 is the same 01 and takes no second line. With a
    // nineteenth item the sum is 21 and the code is refused.
    for (int line = 1; line <= 18; ++line)
        addLine(exit, line == 1 ? "00021" : "00012", 1, "UN", line == 1 ? "01" : " ");
    // 18 items and the one line of message 01.
    EXPECT_TRUE(vprodsa(ws, exit, "16")) << "its message is on the note already";
    EXPECT_EQ(exit.mqtdeitem, 20);

    addLine(exit, "00012", 1, "UN");
    prompts.expect("Não há mais lugar para descrição de item na nota.");
    EXPECT_FALSE(vprodsa(ws, exit, "12"));
    EXPECT_FALSE(exit.voltaant);

    ws.branch.mPaginaNF = "S";
    EXPECT_TRUE(vprodsa(ws, exit, "12"));
}

TEST_F(NoteLinesTest, TheFormCountsTextLinesMessagesOnceAndTheItemInHandOnce)
{
    ws.branch.mDescMerc = 30;
    // The two texts belong to item 00001, which is the first row added below, code 99999. Such an
    // item takes as many lines as it has stored texts, here two, instead of one.
    store.run("insert into FORAESTFAT (NUMORD, ITEM, DESCR) values (990001, '00001', 'a'), (990001, '00001', 'b')");
    addLine(exit, "99999", 1, "UN");
    addLine(exit, "00021", 1, "SC", "01");
    addLine(exit, "00021", 1, "SC", "01");
    take(exit, "00012");
    ASSERT_TRUE(MaisItensNF(ws, exit));
    EXPECT_EQ(exit.mqtdeitem, 2 + 2 + 1 + 1) << "two text lines, two items, one message, the item in hand";
    EXPECT_EQ(mitemmens(ws).first(), "01");

    addLine(exit, "00012", 1, "UN");
    // addLine left nitem one past the end. Setting it to the last row makes the item in hand that
    // row, so it must not be counted a second time: 2 texts, 2 items, 1 message and this one.
    exit.nitem = exit.itnfsai.rowCount();
    ASSERT_TRUE(MaisItensNF(ws, exit));
    EXPECT_EQ(exit.mqtdeitem, 6) << "the item in hand is one of the rows";

    // The 28 rows take 29 lines, because the first has two texts, and the message makes 30. The
    // form is thus full before the item in hand is added, and both checks below must fail, with a
    // text as with a blank code.
    for (int line = 5; line <= 28; ++line)
        addLine(exit, "00012", 1, "UN");
    exit.mquantext = 3;
    exit.mcodpro = "T0001";
    EXPECT_FALSE(MaisItensNF(ws, exit)) << "29 + 1 + 2 > 30";
    exit.mquantext = 0;
    exit.mcodpro = "";
    EXPECT_FALSE(MaisItensNF(ws, exit));
    EXPECT_EQ(exit.mcodpro, "") << "a blank code stays blank";
}

TEST_F(NoteLinesTest, TheNotesItemsAreReadOnceForACodeHoweverManyTheyAre)
{
    ws.branch.mDescMerc = 100;
    // The statements recorded while the note is set up are dropped, so the figure returned is the
    // cost of one vprodsa call. The rows alternate between a product with a message and one
    // without, to give a lookup per row the chance to show.
    const auto statementsFor = [&](int lines) {
        ready(exit);
        for (int line = 1; line < lines; ++line)
            addLine(exit, line % 2 ? "00021" : "00012", 1, "UN", line % 2 ? "01" : " ");
        wiretap.sent.clear();
        EXPECT_TRUE(vprodsa(ws, exit, "16"));
        return wiretap.sent.size();
    };
    // The result is thrown away: a first call also opens tables, and counting it would make the
    // six-line figure larger than the one it is compared with.
    statementsFor(6); // opens the tables that a first code needs
    const std::size_t ofSix = statementsFor(6);
    EXPECT_EQ(statementsFor(60), ofSix);
    EXPECT_LE(ofSix, 5u) << "the product, its stock parameter, and the note's items in three reads";
}

TEST_F(NoteLinesTest, LinesStoredForAnItemCountAtOnce)
{
    addLine(exit, "T0001", 1, "SV");
    // The item in hand is the row just added, so its size comes from its stored lines alone. They
    // are counted afresh by each MaisItensNF call, which is how the two lines written by vdescitem
    // appear without any field being updated.
    exit.nitem = 1;
    exit.mcodpro = "T0001";
    exit.produto = query(ws, ws.nh, {"select * from CADTEXTCAD where CODPRO = 'T0001'"});
    ASSERT_TRUE(MaisItensNF(ws, exit));
    EXPECT_EQ(exit.mqtdeitem, 0) << "a text without lines takes none";
    vdescitem(ws, exit);
    ASSERT_TRUE(MaisItensNF(ws, exit));
    EXPECT_EQ(exit.mqtdeitem, 2);
}

TEST_F(NoteLinesTest, TypedLinesAreStoredAndThoseBeyondTheOfferedOnesKept)
{
    for (const char* line : {"um", "dois", "tres", "quatro", "cinco"})
        store.run({"insert into FORAESTFAT (NUMORD, ITEM, DESCR) values (?, '00001', ?)", numOrd, line});
    take(exit, "00012");
    // With 17 of the 20 lines used, 3 of the 5 stored texts are offered. Storing the dialog's
    // lines must therefore change those three in place and leave "quatro" and "cinco" alone;
    // deleting and rewriting the item's lines would lose them.
    exit.mqtdeitem = 17; // three lines are offered
    user.expectForm("Descrição").expectText("tres").type("UNO\n").click("OK");
    vdescitem(ws, exit);
    const Cursor lines = store.rows({"select DESCR from FORAESTFAT where NUMORD = ? order by OID", numOrd});
    QStringList texts;
    for (const Row& row : lines)
        texts << row.trimmed("DESCR");
    EXPECT_EQ(texts, (QStringList{"UNO", "dois", "tres", "quatro", "cinco"}));
}

TEST_F(NoteLinesTest, TheFirstDescriptionLineMayNotStayBlankAndABlankOneEndsTheInput)
{
    take(exit, "00012");
    // Return on an empty first line keeps the focus there. After two lines have been typed, a
    // third left empty closes the input, and nothing is stored for it.
    user.expectForm("Descrição")
        .press(Qt::Key_Return)
        .expectFocus("Descrição do Produto:")
        .type("primeira\nsegunda\n\n");
    vdescitem(ws, exit);
    EXPECT_EQ(store.rows({"select DESCR from FORAESTFAT where NUMORD = ?", numOrd}).rowCount(), 2);

    exit.funcao = "C";
    // Escape drops what was typed: no third row is added and the two stored ones are not deleted.
    user.expectForm("Descrição").type("outra").press(Qt::Key_Escape);
    vdescitem(ws, exit);
    EXPECT_EQ(store.rows({"select DESCR from FORAESTFAT where NUMORD = ?", numOrd}).rowCount(), 2);
}

TEST_F(NoteLinesTest, TaxCodesAreCheckedAgainstTheNoteAndTheItem)
{
    // The note holds up to three different rates. 18 is one of them and passes, 25 would be a
    // fourth and is refused, and once the third place is zero it counts as free and 25 is
    // accepted.
    exit.malqicm = 12;
    exit.malqicm2 = 18;
    exit.malqicm3 = 7;
    exit.mpercicms = 18;
    EXPECT_TRUE(vpercicms(ws, exit));
    exit.mpercicms = 25;
    prompts.expect("Número Máximo de Aliquotas Diferentes é 3.");
    EXPECT_FALSE(vpercicms(ws, exit));
    exit.malqicm3 = 0;
    EXPECT_TRUE(vpercicms(ws, exit));

    // The tax code must suit the base. A full base of 100 accepts 00 and 90 but not 20, the code
    // that a reduced base gives further down.
    exit.mbaseicms = 100;
    exit.mct = "90";
    EXPECT_TRUE(vct(ws, exit));
    exit.mct = "20";
    prompts.expect("Código Tributário Inválido.");
    EXPECT_FALSE(vct(ws, exit));
    exit.mct = "00";
    EXPECT_TRUE(vct(ws, exit));

    ws.company.mnovalegis = "N";
    exit.mcodpro = "00012";
    for (const auto& [typed, valid] : {std::pair{"45", true}, {"100", false}, {"", false}}) {
        exit.mct = typed;
        if (!valid)
            prompts.expect("Código Tributário Inválido.");
        EXPECT_EQ(vct(ws, exit), valid) << typed;
    }
    EXPECT_EQ(exit.mct, "");
}

TEST_F(NoteLinesTest, AMessageCodeIsPaddedAndEveryWarningShown)
{
    // This is a reference to the note's own field, which is also what vcm receives. The padded
    // code is written back in place, and the tax code that follows from the message is set in mct
    // by the same call.
    QString& code = exit.mcm;
    code = "9";
    EXPECT_TRUE(vcm(ws, exit, code)) << "suspended, as the situation 50 is";
    EXPECT_EQ(code, "09");
    EXPECT_EQ(exit.mct, "50");
    code = "55";
    prompts.expect("Codigo de Mensagem nao Cadastrado");
    EXPECT_FALSE(vcm(ws, exit, code));

    // Message 03 is of a full base, but the item's base of 60 gives 20; nor is it one of IPI.
    exit.screen = screen::exitItem;
    exit.mbaseicms = 60;
    code = "03";
    prompts.expect("Codigo de mensagem incorreto");
    prompts.expect("Tipo de Mensagem Incompativel com a opcao");
    EXPECT_FALSE(vcm(ws, exit, code, true)) << "two warnings";
    code = "08";
    prompts.expect("Codigo de mensagem incorreto");
    prompts.expect("Para Mensagem de Tributação Diferida ou Outros, Base de ICMS deve ser 0!");
    EXPECT_FALSE(vcm(ws, exit, code));

    // A base of 60 needs a message to explain it, so a blank code is refused. The one exception
    // tested is msuframa, with which the same blank code passes.
    code = " ";
    prompts.expect("Digitação obrigatória - Base do ICMS menor que 100%!");
    EXPECT_FALSE(vcm(ws, exit, code));
    exit.msuframa = true;
    EXPECT_TRUE(vcm(ws, exit, code));
}

TEST_F(NoteLinesTest, EntryTaxCodesCheckTheirUsageAndTheRoomForTheirMessages)
{
    store.run("update CLAFISCCAD set CM = '01' where CF = '0015'");
    entry.mimpnfent = true;
    entry.mbasicms = 100;
    // As with the exit note, the alias lets the validator rewrite the field: a single digit is
    // padded to two, and this happens even when the code is then refused.
    QString& message = entry.mcm;
    message = "3";
    EXPECT_TRUE(vcmentr(ws, entry, message));
    EXPECT_EQ(message, "03");
    EXPECT_EQ(entry.mct, "00");

    // An exemption does not suit a fully taxed item, nor has its line room on a full form: both are said.
    entry.mqtdeitem = 20;
    message = "1";
    prompts.expect("Codigo de mensagem incorreto");
    prompts.expect("Nao ha espaco para impressao de mensagem na nota");
    EXPECT_FALSE(vcmentr(ws, entry, message));
    EXPECT_EQ(message, "01");
    message = " ";
    entry.mbasicms = 60;
    prompts.expect("Digitacao obrigatoria - Base do ICMS menor que 100%");
    EXPECT_FALSE(vcmentr(ws, entry, message));

    QString& classification = entry.mcf;
    classification = "99";
    prompts.expect("Classificacao Fiscal Inexiste");
    EXPECT_FALSE(vcfentr(ws, entry, classification));
    EXPECT_EQ(classification, "0099");
    struct Case {
        int used;
        const char* message;
        bool fits;
    };
    // The classification's message takes a line, and the item's own one more unless the note prints it already.
    for (const Case& c : {Case{19, " ", true}, {20, " ", false}, {19, "03", false}, {18, "03", true}}) {
        // Up to 20 lines fit. 19 and the classification's message make 20; 20 and the message make
        // 21. Message 03 on the item costs one more, so 19 + 1 + 1 fails and 18 + 1 + 1 passes.
        entry.mqtdeitem = c.used;
        message = c.message;
        classification = "15";
        if (!c.fits)
            prompts.expect("Nao ha espaco para impressao de mensagem na nota");
        EXPECT_EQ(vcfentr(ws, entry, classification), c.fits) << c.used << " " << c.message;
        EXPECT_EQ(classification, "0015");
    }
    // The list of messages already printed is kept with the workspace, not on the note, and is
    // returned by reference. With 01 in it the classification needs no new line, so even a count
    // past the end of the form passes.
    mitemmene(ws)[0] = "01";
    entry.mqtdeitem = 30;
    EXPECT_TRUE(vcfentr(ws, entry, classification)) << "on the note already";
}

TEST_F(NoteLinesTest, AnExitClassificationLeavesRoomForItsMessage)
{
    store.run("update CLAFISCCAD set CM = '01' where CF = '0015'");
    take(exit, "00012");
    exit.mcf = "99";
    prompts.expect("Classificacao Fiscal Inexiste");
    EXPECT_FALSE(vcf(ws, exit));
    EXPECT_EQ(exit.mcf, "0099");

    exit.mcf = "15";
    // Unlike the entry check above, this one also counts the item itself: 18 + 1 + 1 = 20 fits, 19
    // + 1 + 1 does not.
    exit.mqtdeitem = 18;
    EXPECT_TRUE(vcf(ws, exit)) << "18, its message and the item itself";
    exit.mqtdeitem = 19;
    prompts.expect("Nao ha espaco para impressao de mensagem na nota");
    EXPECT_FALSE(vcf(ws, exit));

    // The list is sized and blanked before its first place is set, so that 01 is the only message
    // on it. Now only the item itself needs a line: 19 + 1 fits, 20 + 1 does not.
    mitemmens(ws).fill("  ", 21);
    mitemmens(ws)[0] = "01";
    exit.mqtdeitem = 19;
    EXPECT_TRUE(vcf(ws, exit)) << "its message is printed already";
    exit.mqtdeitem = 20;
    prompts.expect("Nao ha espaco para impressao de mensagem na nota");
    EXPECT_FALSE(vcf(ws, exit));
    exit.funcao = "A";
    EXPECT_TRUE(vcf(ws, exit)) << "an item being altered has its line";
}

TEST_F(NoteLinesTest, TheIpiReductionIsClearedForANoteThatStaysInTheState)
{
    ws.company.mApuraIpi = "S";
    entry.mestadofil = entry.mufdestino = "MG";
    entry.mdtemis = Date{2026, 12, 10};
    Keyboard& keyboard = ws.component<Keyboard>();
    // With both states equal, the arrival date decides: on the day of issue the reduction and its
    // message are cleared, one day earlier they are left as they are.
    for (const auto& [arrival, clears] : {std::pair{Date{2026, 12, 10}, true}, {Date{2026, 12, 9}, false}}) {
        entry.mdtcheg = arrival;
        entry.mreducipi = 30;
        entry.mcodmenstr = "07";
        EXPECT_TRUE(vreduc(ws, entry));
        EXPECT_EQ(entry.mreducipi, clears ? 0 : 30);
        EXPECT_EQ(entry.mcodmenstr.trimmed(), clears ? "" : "07");
        EXPECT_EQ(keyboard.hasKeys(), clears) << "the focus moves on";
        // Keys queued in the first pass would still be there in the second and make it look as if
        // the focus had moved.
        keyboard.clear();
    }
}

TEST_F(NoteLinesTest, AnEntryLineTakesItsIpiOnTheGrossPriceWhereTheSupplierSaysSo)
{
    struct Case {
        const char* onGross;
        Decimal ipi;
    };
    for (const Case& c : {Case{"S", 3}, Case{"N", 2.70_d}}) {
        store.setParameter("IPI_PRECO_BRUTO", c.onGross, supplier);
        // The parameter changes between the cases, so the line and both totals start from zero
        // again; the old IPI would otherwise be taken out of a total that no longer holds it.
        entry.line = {};
        entry.mtotmerc = entry.mtotipi = 0;
        take(entry, "00012");
        entry.line.maliqdesc = 10;
        entry.line.maliqipi = 10;
        // Three at 10.00 less 10 % are 27.00 net of 30.00 gross. Ten percent IPI is 3.00 on the
        // gross and 2.70 on the net, and it is added to the net in either case.
        ASSERT_TRUE(vquanten(ws, entry, 3));
        ASSERT_TRUE(vprecoen(ws, entry, 10));
        EXPECT_EQ(entry.line.mpretot, 27) << c.onGross;
        EXPECT_EQ(entry.line.mdescunit, 3) << c.onGross;
        EXPECT_EQ(entry.line.mvaloripi, c.ipi) << c.onGross;
        EXPECT_EQ(entry.mtotipi, c.ipi) << c.onGross;
        EXPECT_EQ(entry.line.mprecoipi, 27 + c.ipi) << c.onGross;
    }

    // The loop ended with "N", so the rate is worked back from the net: 1.03 / 27 is 3.8148 %.
    // Rounding through a third decimal, as the exit amounts do, would give 3.815 and then 3.82;
    // the entry rate must be 3.81.
    ASSERT_TRUE(vvalipien(ws, entry, 1.03_d));
    EXPECT_EQ(entry.line.maliqipi, 3.81_d) << "3.8148 straight to two decimals";
    ASSERT_TRUE(vvalipien(ws, entry, 3));
    EXPECT_EQ(entry.line.maliqipi, 11.11_d);
    store.setParameter("IPI_PRECO_BRUTO", "S", supplier);
    ASSERT_TRUE(vvalipien(ws, entry, 3.3_d));
    EXPECT_EQ(entry.line.maliqipi, 11) << "on the gross 30.00";
    EXPECT_EQ(entry.mtotipi, 3.3_d) << "kept by difference";
}

TEST_F(NoteLinesTest, AnEntryDiscountFollowsWhicheverOfRateAndAmountWasTyped)
{
    take(entry, "00012");
    ASSERT_TRUE(vquanten(ws, entry, 3));
    ASSERT_TRUE(vprecoen(ws, entry, 10));
    EXPECT_EQ(entry.mtotmerc, 30);

    // The third argument of recalentr names the field that leads, and the other is derived from
    // it. On entry lines mdescunit is the discount of the whole line, not of one unit as on exit
    // lines: 6 of 30.00 is 20 %, and below 10 % of 30.00 is 3.
    entry.line.mdescunit = 6;
    recalentr(ws, entry, EntryField::DiscountAmount);
    EXPECT_EQ(entry.line.maliqdesc, 20);
    EXPECT_EQ(entry.line.mpretot, 24);

    entry.line.maliqdesc = 10;
    recalentr(ws, entry, EntryField::DiscountRate);
    EXPECT_EQ(entry.line.mdescunit, 3);
    EXPECT_EQ(entry.line.mpretot, 27);
    EXPECT_EQ(entry.mtotmerc, 27);
    EXPECT_EQ(entry.line.mperdesnot, 0);
}

TEST_F(NoteLinesTest, AnEntryUnitClearsThePriceAndCountsFirstUnits)
{
    take(entry, "00029");
    entry.line.munid = "UN";
    ASSERT_TRUE(vuniden(ws, entry, "UN"));
    ASSERT_TRUE(vquanten(ws, entry, 2));
    ASSERT_TRUE(vprecoen(ws, entry, 8));
    EXPECT_EQ(entry.line.quantunid1, 2);

    entry.line.munid = "CX";
    // The old price was for a lamp, so it is cleared, and the line's 16.00 leaves the goods total
    // with it. The quantity of 2 stays and now means boxes: 2 x 12 = 24 first units.
    ASSERT_TRUE(vuniden(ws, entry, "CX"));
    EXPECT_EQ(entry.line.mpreco, 0);
    EXPECT_EQ(entry.line.quantunid1, 24);
    EXPECT_EQ(entry.mtotmerc, 0);
    ASSERT_TRUE(vquanten(ws, entry, 3));
    EXPECT_EQ(entry.line.quantunid1, 36) << "a quantity of boxes, in lamps";

    prompts.expect("Unidade invalida");
    EXPECT_FALSE(vuniden(ws, entry, " "));
    // A refused quantity of zero still updates the count in first units, which drops from 36 to 0.
    EXPECT_FALSE(vquanten(ws, entry, 0));
    EXPECT_EQ(entry.line.quantunid1, 0);
}

TEST_F(NoteLinesTest, AnEntryTotalFarFromTheExpectedOneIsReplaced)
{
    take(entry, "00012");
    entry.line.mquant = 10;
    entry.line.mpreco = 100;
    entry.line.mdescunit = 50;
    // The expected total is 10 x 100 - 50 = 950. A total 400 away is kept as typed; one 500.01
    // away is replaced after the warning, and the validator still returns true. The goods total
    // then moves from 1350 to 950 by difference.
    ASSERT_TRUE(vpretot(ws, entry, 1350));
    EXPECT_EQ(entry.line.mpretot, 1350) << "400 away stands";
    prompts.expect("Preco invalido");
    ASSERT_TRUE(vpretot(ws, entry, 1450.01_d));
    EXPECT_EQ(entry.line.mpretot, 950) << "the expected total, net of discount";
    EXPECT_EQ(entry.mtotmerc, 950);
    EXPECT_FALSE(vpretot(ws, entry, 0));
}

TEST_F(NoteLinesTest, EntryCodesFindProductsTextsAndWarnOfARepeatedOne)
{
    entry.mimpnfent = true;
    entry.mcodpro = "00011"; // not a new item
    ASSERT_TRUE(vproden(ws, entry, "12"));
    EXPECT_EQ(entry.mcodpro, "00012");
    EXPECT_EQ(entry.mqtdeitem, 1);

    store.run("insert into ITNFENTCAD (NUMORD, CODPRO) values (990001, '00012')");
    // A repeated product only warns, so the call returns true. The row inserted above stays in the
    // store, and the last check of this test has to expect the same warning again.
    prompts.expect("Item já cadastrado.");
    EXPECT_TRUE(vproden(ws, entry, "12"));

    prompts.expect("Texto padrao nao pode possuir Taxa de ISS");
    EXPECT_FALSE(vproden(ws, entry, "T0001"));
    EXPECT_TRUE(vproden(ws, entry, "T0003"));
    EXPECT_EQ(entry.mqtdeitem, 3) << "a text takes its lines";

    entry.mest = entry.mfat = "N";
    // The missing stock integration does not end the check: the product is still looked up, and
    // both warnings come from the one call.
    prompts.expect("TPO nao possui integracao com Estoque");
    prompts.expect("Produto nao cadastrado");
    EXPECT_FALSE(vproden(ws, entry, "77"));
    entry.mest = "S";

    entry.mqtdeitem = 20;
    entry.mcodpro = "00012";
    prompts.expect("Item já cadastrado.");
    prompts.expect("Nao ha mais lugar para itens na nota");
    EXPECT_FALSE(vproden(ws, entry, "12"));
}

TEST_F(NoteLinesTest, AnEntryTextPickedFromTheSearchIsATextOnANewItem)
{
    store.run("insert into CADTEXTCAD (CODPRO, DESCR, DESCTEXT2, DESCTEXT3, UNID1, PRECOVEN, TAXISS) values "
              "('T0040', 'Frete de retorno', 'coleta no cliente', 'e entrega na loja', 'SV', 20.00, 0)");
    struct Case {
        const char* screen;
        QString message;
        int lines;
    };
    // On the item screen a new item under codes takes a code beginning with "T" for a product's.
    const Case cases[] = {
        {screen::entryNote, "", 3},
        {screen::entryItem, "Texto Padrao nao cadastrado", 0},
    };
    for (const Case& c : cases) {
        EntryNote note;
        ready(note);
        note.screen = c.screen;
        note.mimpnfent = true;
        note.mcodpro = "";
        // The search opens and a text is picked on both screens. The item screen refuses only
        // afterwards, when the picked code is looked up, so the dialog must be expected in both
        // cases. The note is new each time, and its blank mcodpro marks a new item.
        user.expectForm("Texto Livre").press(Qt::Key_Return);
        if (!c.message.isEmpty())
            prompts.expect(c.message);
        EXPECT_EQ(vproden(ws, note, "T004"), c.message.isEmpty()) << c.screen;
        EXPECT_EQ(note.mqtdeitem, c.lines) << c.screen;
    }
}

TEST_F(NoteLinesTest, AnEntryReferenceBeginningWithTIsAProductOfOneLine)
{
    store.run("update PRODUTOCAD set CODINTERNO = 'TUB-20' where CODPRO = '00011'");
    ws.company.mChaveMovim = "R";
    entry.mimpnfent = true;
    // A code already on the note makes this an item that is not new. The reference must be found
    // as a product despite its "T": one line is counted, and no text search is expected.
    entry.mcodpro = "00012";
    ASSERT_TRUE(vproden(ws, entry, "TUB-20"));
    EXPECT_EQ(entry.mcodpro, "00011");
    EXPECT_EQ(entry.mqtdeitem, 1);
}

} // namespace
} // namespace korvel::test
