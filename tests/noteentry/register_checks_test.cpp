/*
 * Checks typed codes of classes, routes, products and note types against the registers, then
 * amounts converted between currencies, costs corrected by the day and a yes-or-no question. Most
 * checks take the workspace `ws` and a small field structure that carries the options in and the
 * code found out. A refusal shows as false plus a warning, which has to be queued in `prompts`
 * before the call because the message appears inside it. Statements recorded by `wiretap` show
 * what was sent to the server and when a cursor answered instead.
 */
#include "datalayer/format/check_digits.h"
#include "datalayer/services/code_structures.h"
#include "noteentry/header/register_checks.h"
#include "noteentry/header/type_attributes.h"
#include "noteentry/payment/cost_correction.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

// The tests treat cashSale as the type of an exit note and purchase as that of an entry note; the
// number of attribute rows read differs between them, 8 against 6.
constexpr Oid real{50701}, dollar{50702}, cashSale{50401}, purchase{50405};

class RegisterChecksTest : public StoreTest {
protected:
    RegisterChecksTest()
    {
        prepareNoteContext(ws);
        // Three levels of two digits: codes of 2, 4 and 6 characters each end on a level, and in
        // the cases below only one of six passes as analytic.
        montestr(ws, "99.99.99", Structure::PRO);
        ws.masks.mMoedaAtiv = real;
    }
};

// The warning tells the refusals apart: 0101 is registered but stops at the second level, so it
// fails only where an analytic class is demanded, while 010199 reaches the last level and fails
// because no such class exists.
TEST_F(RegisterChecksTest, AClassIsLookedForAtItsLevelOrWholeWhenItMustBeAnalytic)
{
    // The loop unpacks these members by position, so moving or adding one shifts the names there.
    const struct {
        QString code;
        bool obligatory;
        bool analytic;
        QString warning; ///< empty when accepted
    } cases[] = {
        {"", false, false, ""},
        {"", true, false, "Classe Inválida!"},
        {"0101", false, false, ""},
        {"0101", false, true, "Classe deve ser analítica!"},
        {"010101", false, true, ""},
        {"0109", false, false, "Classe não cadastrada !"},
        {"010", false, false, ""}, // a length of no level counts as the last
        {"010199", false, false, "Classe não cadastrada !"},
        {"010199", false, true, "Classe não cadastrada !"},
    };
    // Both table names must give the same nine answers, five of them refusals, so ten warnings are
    // queued in all.
    for (const QString& parquivo : {QString{"CLASSIF"}, QString{"CLASSIFCAD"}}) {
        for (const auto& [code, obligatory, analytic, warning] : cases) {
            // The check writes the class it found into the field, so each case starts with a new
            // one.
            ClassField field{.parquivo = parquivo, .pobrig = obligatory, .panal = analytic};
            if (!warning.isEmpty())
                prompts.expect(warning);
            EXPECT_EQ(vclasses(ws, field, code), warning.isEmpty()) << qPrintable(parquivo + " " + code);
        }
    }
    EXPECT_TRUE(ws.areas.isOpen("CLASSIFCAD")) << "a server table's classes are fetched under its name";

    // A table name that could be more than a name is not sent to the server.
    ClassField odd{.parquivo = "CLASSIFCAD; drop table PRODUTOCAD"};
    // Two messages come in this order: the table name is turned down, and then the code is
    // reported as not registered because the check carries on without any classes.
    prompts.expect("Tabela de classes inválida: CLASSIFCAD; drop table PRODUTOCAD");
    prompts.expect("Classe não cadastrada !");
    EXPECT_FALSE(vclasses(ws, odd, "01"));
}

// An underscore matches any single character in LIKE, so the one typed has to be escaped: ab_1 is
// bound as AB\_1 followed by the percent sign that lets longer codes match.
TEST_F(RegisterChecksTest, OnOracleTheClassesThatACodeBeginsAreSoughtInCapitals)
{
    ws.server.sServidor = "ORACLE";
    // Only the text and the bound values matter here, so the result of the check is not looked at.
    wiretap.recordOnly();
    ClassField field{.parquivo = "CLASSIFCAD"};
    prompts.expect("Classe não cadastrada !");
    vclasses(ws, field, "ab_1");
    const Statement& sent = wiretap.sent.back();
    EXPECT_THAT(sent.text().toStdString(), testing::HasSubstr("upper(CLASPROD) like ?"));
    EXPECT_EQ(sent.values().front(), "AB\\_1%");
}

// The last key, F3, is what opens the search. Class 0101 is picked there and lands in the field,
// yet the check accepts the 01 that was passed in.
TEST_F(RegisterChecksTest, F3OffersTheClassesAndTheCheckStillRunsOnTheCodeAsTyped)
{
    FormDriver user;
    // Queued first, since the search form opens and closes inside the call to vclasses.
    user.expectForm("Procura Classe").press(Qt::Key_Down).press(Qt::Key_Return);
    ws.component<Keyboard>().setLastKey(Qt::Key_F3);
    ClassField field;
    EXPECT_TRUE(vclasses(ws, field, "01"));
    EXPECT_EQ(field.mclas_prod, "0101");
}

TEST_F(RegisterChecksTest, ARouteIsCheckedOnceForEachChangeAndNinetyNineTakesTheFirst)
{
    // The columns start out as those of another list, which shows below that route 99 replaces
    // them.
    RouteField route{.vcampos = {"CodCli", "Nome", "Cidade"}, .vcabeca = {"Cliente", "Nome", "Cidade"}};
    EXPECT_TRUE(vRote(ws, route, "2"));
    EXPECT_EQ(route.mroteiro, "02");
    EXPECT_EQ(route.mdescrot.trimmed(), "Contagem e Betim");
    EXPECT_TRUE(vRote(ws, route, "02")) << "the same code: no check";
    EXPECT_TRUE(route.consrote);
    prompts.expect("Roteiro nao Cadastrado");
    store.run({"delete from TABROTECAD where CODROTE = '02'"});
    // With its row deleted and the area closed, route 02 can no longer be found, so the third call
    // fails only if it really looks.
    ws.areas.close("tabrote");
    EXPECT_FALSE(vRote(ws, route, "02")) << "and the third time, a check again";
    // A refused route leaves blanks of the full field widths, 2 and 40, not empty strings.
    EXPECT_EQ(route.xroteiro, "  ");
    EXPECT_EQ(route.mdescrot, QString(40, ' '));

    // Route 02 is gone by now, so the first one left is 01.
    EXPECT_TRUE(vRote(ws, route, "99"));
    EXPECT_EQ(route.mroteiro, "01");
    EXPECT_EQ(route.vcampos, (QStringList{"CodRote", "Descrot", ""}));
    // 13 blanks, the 7 letters of the title and 20 blanks make 40, the width of the description.
    EXPECT_EQ(route.vcabeca, (QStringList{"Cod. ", QString(13, ' ') + "Roteiro" + QString(20, ' '), ""}));
    EXPECT_TRUE(vRote(ws, route, " ")) << "an empty code";
}

// With key C and check digits on, the last character typed is the digit and the rest is filled
// with zeros to five places: 12 and its digit give 00012.
TEST_F(RegisterChecksTest, AnOrderItemsProductNeedsItsCheckDigitAndMayNotBeTwiceInTheOrder)
{
    ws.company.mChaveMovim = "C";
    ws.company.mDvProduto = "S";
    OrderItemField item{.mfilial = "01", .mnumped = 1001};
    item.itensped = Cursor{{Column::text("filial", 2), Column::integer("numped"), Column::text("codpro", 5)}};
    // The order already holds 00029, which makes it the duplicate among the cases below.
    item.itensped.append({{"filial", "01"}, {"numped", 1001}, {"codpro", "00029"}});

    const QString twelve = "12" + Dig("00012");
    EXPECT_TRUE(VProPedPC(ws, item, twelve));
    EXPECT_EQ(item.mcodpro, "00012");
    EXPECT_FALSE(item.mdescr.trimmed().isEmpty());

    // One more, modulo 10, is always a different single digit; a 9 becomes 0.
    const QString wrong = "12" + QString::number((Dig("00012").toInt() + 1) % 10);
    for (const auto& [typed, warning] : {std::pair{wrong, "Dígito Inválido!"},
                                         {QString{"0"}, "Dígito Inválido!"},
                                         // A seventh character is not dropped to leave a code and its digit.
                                         {"000129" + Dig("00012"), "Dígito Inválido!"},
                                         {"29" + Dig("00029"), "Item já cadastrado!"},
                                         {"777" + Dig("00777"), "Produto não cadastrado!"}}) {
        prompts.expect(warning);
        EXPECT_FALSE(VProPedPC(ws, item, typed)) << qPrintable(typed);
        // A refusal also clears the code and description left by the product accepted before it.
        EXPECT_EQ(item.mcodpro, "");
        EXPECT_EQ(item.mdescr, "");
    }
    EXPECT_TRUE(VProPedPC(ws, item, " "));

    // Told by the internal code, the code goes as typed.
    ws.company.mChaveMovim = "I";
    const QString internal = store.value("select CODINTERNO from PRODUTOCAD where CODPRO = '00011'").text().trimmed();
    // Blank input is accepted without naming a product, so an empty internal code would test
    // nothing.
    ASSERT_FALSE(internal.isEmpty());
    EXPECT_TRUE(VProPedPC(ws, item, internal));
    EXPECT_EQ(item.mcodpro, "00011");
}

TEST_F(RegisterChecksTest, ATypesAttributesAreReadOnceAndAnsweredFromTheCursor)
{
    store.run({"insert into TPOINTERFERENCIA (RTPO, RTPOINTEGRACAO, VALOR) values (?, 26853, 'sim'), (?, 26858, 'x')",
               cashSale, cashSale});
    // The stored value is sim; answers come back in capitals.
    EXPECT_EQ(fBuscarPosicionarParametrosTpoNF(ws, cashSale, "", NoteKind::Exit, "AtribTpo", 26853), "SIM");
    EXPECT_EQ(ws.areas["AtribTpo"].rowCount(), 8);
    // The number of statements must stay the same through the next two calls, which ask about the
    // type already held in AtribTpo.
    const std::size_t sent = wiretap.sent.size();
    EXPECT_EQ(fBuscarPosicionarParametrosTpoNF(ws, cashSale, "", NoteKind::Entry, "AtribTpo", 26858), "")
        << "the type was read as an exit note's";
    EXPECT_EQ(fBuscarPosicionarParametrosTpoNF(ws, cashSale, "", NoteKind::Exit, "AtribTpo", 0), "");
    EXPECT_EQ(wiretap.sent.size(), sent) << "answered from the cursor";
}

TEST_F(RegisterChecksTest, ATypeGivenByItsHierarchyIsReadUnderItsOid)
{
    store.run({"insert into TPOINTERFERENCIA (RTPO, RTPOINTEGRACAO, VALOR) values (?, 26858, 'n')", purchase});
    const QString hierarchy = store.value({"select HIERARQUIANUMERO from TPO where OID = ?", purchase}).text();
    // An Oid of 0 makes the hierarchy number decide which type is read.
    EXPECT_EQ(fBuscarPosicionarParametrosTpoNF(ws, 0, hierarchy, NoteKind::Entry, "AtribTpo", 26858), "N");
    EXPECT_EQ(fBuscarPosicionarParametrosTpoNF(ws, purchase, "", NoteKind::Entry, "AtribTpo", 26858), "N");
    // Still six rows: asking again by Oid found the rows read through the hierarchy and added no
    // second set.
    EXPECT_EQ(ws.areas["AtribTpo"].rowCount(), 6);

    // A hierarchy of no type leaves nothing behind that a real one could be mistaken for.
    EXPECT_EQ(fBuscarPosicionarParametrosTpoNF(ws, 0, "999", NoteKind::Entry, "AtribTpo", 26858), "");
    EXPECT_EQ(ws.areas["AtribTpo"].rowCount(), 6);
}

TEST_F(RegisterChecksTest, AmountsGoBetweenCurrenciesAndCostsAreCorrectedByTheDay)
{
    // The dollar is 4 from 2024-01-02 and 5 from 2025-01-02.
    EXPECT_EQ(ConvMoeda(ws, dollar, real, Date{2025, 1, 1}, 10), 40);
    EXPECT_EQ(ConvMoeda(ws, real, dollar, Date{2025, 3, 10}, 10), 2);
    EXPECT_EQ(ConvMoeda(ws, dollar, dollar, Date{2025, 3, 10}, 10), 10);
    EXPECT_EQ(ConvMoeda(ws, dollar, real, Value{}, 10), 10) << "no date, no quotation";

    const Date day{2025, 3, 10};
    // The rate counts for 30 days, so 2 % over 30 days makes 102. A starting date after the final
    // one leaves the cost as it is, and a missing one gives 10 to the 15th instead of a cost.
    EXPECT_EQ(custocor(ws, 100, day - 30, day, 2_d).rounded(2), 102);
    EXPECT_EQ(custocor(ws, 100, day + 1, day, 2_d), 100);
    EXPECT_EQ(custocor(ws, 100, Value{}, day, 2_d), Decimal{1'000'000'000'000'000});
    EXPECT_EQ(custocor(ws, 0, day - 30, day, 2_d), 0);
    ws.branch.mTaxCusCor = 1;
    ws.program.mDataProc = day;
    // 60 days at the branch's 1 % are compounded: 100 × 1.01 × 1.01 = 102.01.
    EXPECT_EQ(custocor(ws, 100, DateTime{day - 60}, DateTime{day}).rounded(4), 102.01_d)
        << "the branch's rate, and the processing date in place of a date-time";
}

TEST_F(RegisterChecksTest, GlobalDataAreOfferedOnlyInManagementMode)
{
    // No question is queued here, as outside management mode the answer is no without asking.
    EXPECT_FALSE(vRelDescEsp(ws));
    ws.program.mgerencial = true;
    // No comes after Yes to show that the stored flag is cleared again and not merely set.
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        prompts.expect("Emite dados globais?", answer);
        EXPECT_EQ(vRelDescEsp(ws), answer == Answer::Yes);
        EXPECT_EQ(ws.program.mimpgere, answer == Answer::Yes);
    }
}

} // namespace
} // namespace korvel::test
