/*
 * Exercises the lookups that configure a workstation: parameters, counters, additional data,
 * branches, operation types, currencies, code structures and masks. Values are planted in the
 * store, read or written through the services, and then compared both with the result and with the
 * statements the wiretap recorded. Many cases turn on a ReadOnce scope, which keeps values already
 * read, so a write has to bring the kept ones up to date. A second desk on the same store plays
 * the concurrent user, and scripted prompts must be announced before the call that raises them.
 */
#include "datalayer/format/formatting.h"
#include "datalayer/services/branches.h"
#include "datalayer/services/code_structures.h"
#include "datalayer/services/currency.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/services/parameters.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Oid campinas{50012}, customer{99001}, definition{99002};
constexpr Oid sales{50452}, cashSale{50401}, gift{50414}, cfop{15890};
constexpr Oid real{50701}, dollar{50702}, euro{99003};

using SettingsTest = StoreTest;

TEST_F(SettingsTest, AnOwnerWithoutAValueReadsTheGlobalOneInTheSameStatement)
{
    // Stored with blanks and asked for in lower case: the value comes back trimmed and the name
    // matches in either case.
    store.setParameter("COR", " azul ");
    EXPECT_EQ(fObterValorParametro(ws, "cor", campinas), "azul");
    // One statement fetches the owner's row and the global one, so falling back costs no second
    // trip.
    EXPECT_THAT(wiretap.sent, SizeIs(1));

    // A blank value of the owner's own counts as none, and the global "azul" still shows through.
    store.setParameter("COR", " ", campinas);
    EXPECT_EQ(fObterValorParametro(ws, "COR", campinas), "azul");
    store.setParameter("COR", "verde", campinas);
    EXPECT_EQ(fObterValorParametro(ws, "COR", campinas), "verde");
    EXPECT_EQ(fObterValorParametro(ws, "COR"), "azul");

    EXPECT_EQ(fObterValorParametro(ws, "SABOR"), "");
    EXPECT_EQ(dateParameter(ws, "SABOR"), DateTime{});
}

TEST_F(SettingsTest, PercentagesComeWithTheUsersDecimalMark)
{
    store.setParameter("MBASE", "1.5");
    // Same stored text as MBASE but not a percentage: it must keep its point whatever the user's
    // decimal mark is.
    store.setParameter("VERSAO_DO_LEIAUTE", "1.5");
    ws.user.cponto = ",";
    EXPECT_EQ(fObterValorParametro(ws, "MBASE"), "1,5");
    // The number is read correctly even though the text form carries a comma for this user.
    EXPECT_EQ(numberParameter(ws, "MBASE"), 1.5_d);
    EXPECT_EQ(fObterValorParametro(ws, "VERSAO_DO_LEIAUTE"), "1.5");

    // The reverse direction: a comma in the store becomes a point for a user who writes points.
    store.setParameter("MBASE", "2,5");
    ws.user.cponto = ".";
    EXPECT_EQ(fObterValorParametro(ws, "MBASE"), "2.5");
}

TEST_F(SettingsTest, AWriteChangesTheGlobalValueUnlessTheOwnerHasOrIsToGetItsOwn)
{
    store.setParameter("COR", "azul");
    const auto colours = [&] {
        return fObterValorParametro(ws, "COR") + '/' + fObterValorParametro(ws, "COR", campinas);
    };
    // Keeps values between reads. Each write below must therefore also reach what is kept, or
    // colours() would go on answering "azul/azul".
    const ReadOnce once{ws};
    EXPECT_EQ(colours(), "azul/azul");

    // Campinas has no row of its own and none is asked for, so the global row is changed and both
    // readings follow.
    EXPECT_TRUE(fLevarValorParametro(ws, "preto", "cor", campinas));
    EXPECT_EQ(colours(), "preto/preto");
    EXPECT_TRUE(fLevarValorParametro(ws, "verde", "COR", campinas, WithoutOwnRow::CreateIt));
    EXPECT_EQ(colours(), "preto/verde");
    // Now that the owner has a row, the plain write goes there and leaves the global "preto"
    // alone.
    EXPECT_TRUE(fLevarValorParametro(ws, "roxo", "COR", campinas));
    EXPECT_EQ(colours(), "preto/roxo");
    // Among the kept values a name is found as the server finds it, whatever its case and trailing blanks.
    EXPECT_EQ(fObterValorParametro(ws, "Cor  ", campinas), "roxo");

    // CreateIt adds a row for an owner, not a new parameter: SABOR is not defined, so the write is
    // refused.
    EXPECT_FALSE(fLevarValorParametro(ws, "doce", "SABOR", campinas, WithoutOwnRow::CreateIt));
}

TEST_F(SettingsTest, EachTypeOfValueHasItsColumn)
{
    store.setParameter("AVISO", "curto");
    // Too long for the short text column: it lands in LSVALOR while SVALOR keeps "curto", which is
    // what lets the queries below find the row.
    const QString longText{254, QChar{'x'}};
    for (const Value& value : {Value{longText}, Value{12.5_d}, Value{Date{2025, 2, 28}}})
        EXPECT_TRUE(fLevarValorParametro(ws, value, "AVISO"));

    const Cursor row = store.rows("select * from ADITIVO where SVALOR = 'curto'");
    EXPECT_EQ(row["LSVALOR"], longText);
    EXPECT_EQ(row["NVALOR"], 12.5_d);
    EXPECT_EQ(dateParameter(ws, "AVISO", campinas).date(), Date(2025, 2, 28));

    // An empty date is stored as null, not as some earliest date.
    fLevarValorParametro(ws, Date{}, "AVISO");
    EXPECT_TRUE(store.value("select DTVALOR from ADITIVO where SVALOR = 'curto'").isNull());
}

TEST_F(SettingsTest, ACounterNeverGoesBack)
{
    Desk other{store};
    const ReadOnce once{ws};
    store.setParameter("ULTIMA", "000010");
    // Counters are read past the values that ReadOnce keeps. Otherwise the second reading would
    // still give 000010 after the other desk moved on.
    EXPECT_EQ(readCounter(ws, "ULTIMA", campinas), "000010");
    EXPECT_TRUE(advanceCounter(other.ws, "000011", "ULTIMA", campinas));
    EXPECT_EQ(readCounter(ws, "ULTIMA", campinas), "000011");

    // The other desk gets in between this one's read and its write: first behind it, then ahead.
    wiretap.before("Update ADITIVO", [&] { advanceCounter(other.ws, "000012", "ULTIMA"); });
    // This desk read 000011, the other then writes 000012, and 000013 is still ahead of that, so
    // it is written.
    EXPECT_TRUE(advanceCounter(ws, "000013", "ULTIMA"));
    EXPECT_EQ(readCounter(ws, "ULTIMA"), "000013");
    wiretap.before("Update ADITIVO", [&] { advanceCounter(other.ws, "000015", "ULTIMA"); });
    // The other desk has reached 000015, so 000014 must not overwrite it. The call still succeeds,
    // because the counter stands at or beyond the number asked for.
    EXPECT_TRUE(advanceCounter(ws, "000014", "ULTIMA"));
    EXPECT_EQ(readCounter(ws, "ULTIMA"), "000015");
}

TEST_F(SettingsTest, WhatIsKeptHoldsTheNumberThatTheDeskAdvancedItsCounterTo)
{
    Desk other{store};
    const ReadOnce once{ws};
    store.setParameter("ULTIMA", "000010", campinas);
    store.setParameter("GERAL", "000100");
    store.setParameter("COR", "verde", campinas);
    EXPECT_EQ(fObterValorParametro(ws, "ULTIMA", campinas), "000010");
    EXPECT_EQ(fObterValorParametro(ws, "GERAL"), "000100");

    // The global row is among the values of every owner.
    EXPECT_TRUE(advanceCounter(ws, "000011", "ULTIMA", campinas));
    // Campinas has no row for GERAL, so the global counter is drawn from: 000100 plus one, padded
    // to six digits.
    EXPECT_EQ(drawFromCounter(ws, "GERAL", campinas, 6), "000101");
    // Forget the statements so far, so that the check for none covers just the readings that
    // follow.
    wiretap.sent.clear();
    EXPECT_EQ(fObterValorParametro(ws, "ULTIMA", campinas), "000011");
    EXPECT_EQ(fObterValorParametro(ws, "GERAL", campinas), "000101");
    EXPECT_EQ(fObterValorParametro(ws, "GERAL"), "000101");
    EXPECT_EQ(fObterValorParametro(ws, "COR", campinas), "verde");
    EXPECT_THAT(wiretap.sent, IsEmpty());

    // Another desk took it further first: what it wrote is read.
    wiretap.before("Update ADITIVO", [&] { advanceCounter(other.ws, "000013", "ULTIMA", campinas); });
    // Succeeds without writing 000012. What is kept must then not be set to 000012 either, or the
    // next reading would hide the other desk's 000013.
    EXPECT_TRUE(advanceCounter(ws, "000012", "ULTIMA", campinas));
    EXPECT_EQ(fObterValorParametro(ws, "ULTIMA", campinas), "000013");
}

TEST_F(SettingsTest, AdditionalDataAreWrittenOnlyWhenTheyChange)
{
    const ReadOnce once{ws};
    // Asks for one and the same datum in the three types; without a stored value they give empty
    // text, zero and an empty date.
    const auto datum = [&](DatumType type) { return fObterValorDadoAdicional(ws, customer, definition, type); };
    EXPECT_EQ(datum(DatumType::Text), "");
    EXPECT_EQ(datum(DatumType::Number), 0);
    EXPECT_TRUE(datum(DatumType::Date).date().isEmpty());

    EXPECT_TRUE(fLevarValorDadoAdicional(ws, customer, " isento ", definition, DatumType::Text));
    EXPECT_TRUE(fLevarValorDadoAdicional(ws, customer, 2.5_d, definition, DatumType::Number));
    // Once trimmed this equals the text already stored, so it must not add to the updates counted
    // below.
    EXPECT_TRUE(fLevarValorDadoAdicional(ws, customer, "isento   ", definition, DatumType::Text));
    EXPECT_EQ(datum(DatumType::Text), "isento");
    EXPECT_EQ(datum(DatumType::Number), 2.5_d);
    EXPECT_THAT(wiretap.textsWith("Update ADITIVO"), SizeIs(1));
}

TEST_F(SettingsTest, APieceOfWorkReadsEachSettingOnce)
{
    // Reads the same five settings each time and returns how many statements that took. Clearing
    // the record first keeps earlier work out of the count.
    const auto readSettings = [&] {
        wiretap.sent.clear();
        EXPECT_EQ(fObterValorParametro(ws, "MOEDA1"), "50701");
        EXPECT_EQ(fObterValorParametro(ws, "MOEDA2"), "50702");
        EXPECT_EQ(fObterValorTpo(ws, cashSale, cfop), "5102");
        EXPECT_TRUE(emptyCursorOf(ws, ws.nh, "TABROTECAD").has("DESCROT"));
        fObterValorDadoAdicional(ws, customer, definition, DatumType::Text);
        return wiretap.sent.size();
    };
    {
        const ReadOnce sale{ws};
        // The first reading fails and gives an empty text. That must not be kept as the value, or
        // MOEDA1 would stay empty for the rest of the scope.
        wiretap.fail("NOMEINTERNO");
        prompts.expect("Falha simulada.");
        EXPECT_EQ(fObterValorParametro(ws, "MOEDA1"), "");
        {
            // The two currencies are both global values, which come in one read.
            const ReadOnce invoice{ws};
            EXPECT_EQ(readSettings(), 5);
        }
        // The inner scope has ended, but the outer one still holds what was read inside it, so
        // nothing is sent.
        EXPECT_EQ(readSettings(), 0);
    }
    // Without a scope nothing is kept for the next reading: the two currencies cost one statement
    // each, which makes 6 instead of 5.
    EXPECT_EQ(readSettings(), 6);
}

TEST_F(SettingsTest, ABranchIsAskedForItsObjectOnceAndABranchThatIsNotThereEachTime)
{
    EXPECT_EQ(branchOid(ws, "02"), campinas);
    EXPECT_EQ(branchOid(ws, "02"), campinas);
    EXPECT_EQ(branchOid(ws, "09"), oid::none);
    EXPECT_EQ(branchOid(ws, "09"), oid::none);
    // One statement for "02", whose object is remembered, and two for "09", since a branch that is
    // missing now may be added later.
    EXPECT_THAT(wiretap.textsWith("FILIALCAD"), SizeIs(3));
}

TEST_F(SettingsTest, AnOperationTypeInheritsFromItsNearestAncestor)
{
    // A third-level type below cashSale with no attributes of its own, so its answers must come
    // from further up.
    constexpr Oid counterSale{99010};
    store.run({"insert into ITEM (OID, RESCOPO) values (?, ?)", counterSale, cashSale});
    store.run({"insert into TPO (OID, NIVEL) values (?, 3)", counterSale});
    EXPECT_EQ(fObterValorTpo(ws, counterSale, cfop), "5102");
    EXPECT_EQ(fObterValorTpo(ws, gift, cfop), "5910");

    // An entry with an empty value is still an entry: it stands nearer than the one that gave 5102
    // and ends the search.
    store.run({"insert into TPOINTERFERENCIA (RTPO, RTPOINTEGRACAO, VALOR) values (?, ?, '')", cashSale, cfop});
    EXPECT_EQ(fObterValorTpo(ws, counterSale, cfop), "");

    // A tree that has been bent into a ring still gives an answer.
    store.run({"update ITEM set RESCOPO = ? where OID = ?", counterSale, sales});
    // The former ancestor now claims a deeper level than its descendant, so neither parents nor
    // levels lead to a top. The attribute asked for has no entry, which forces the walk to go as
    // far as it can.
    store.run({"update TPO set NIVEL = 4 where OID = ?", sales});
    EXPECT_EQ(fObterValorTpo(ws, counterSale, 99999), "");

    wiretap.sent.clear();
    // No attribute to look for means an empty answer without asking the server.
    EXPECT_EQ(fObterValorTpo(ws, cashSale, oid::none), "");
    EXPECT_THAT(wiretap.sent, IsEmpty());
}

TEST_F(SettingsTest, TipoperGetsATypesAttributesOnFirstUse)
{
    // Attributes are stored as text whatever they mean; '2.5' is expected back as a number from
    // the finished cursor.
    store.run({"insert into TPOINTERFERENCIA (RTPO, RTPOINTEGRACAO, VALOR) values (?, 16104, 'S'), (?, 20677, '2.5')",
               cashSale, cashSale});
    const Cursor& tipoper = operationType(ws, "201");
    EXPECT_EQ(tipoper.columns().size(), 50);
    EXPECT_EQ(tipoper.integer("oid"), cashSale);
    EXPECT_EQ(tipoper.text("cfo") + tipoper.text("cfosubs"), "51025405");
    EXPECT_EQ(tipoper.text("est") + tipoper.text("lif") + tipoper.text("tratbaiest") + tipoper.text("cpag"), "SAA ");
    EXPECT_EQ(tipoper.trimmed("codhist"), "001");
    EXPECT_EQ(tipoper.number("perccompad"), 2.5_d);
    EXPECT_EQ(tipoper.integer("oidtitprev1"), oid::none);
    EXPECT_EQ(tipoper.integer("oidtpodevo"), 50408);
    // The first use costs four statements. The heading "2" and the request by object instead of
    // code are answered below without a further one.
    EXPECT_THAT(wiretap.sent, SizeIs(4));

    EXPECT_TRUE(operationType(ws, "2").atEnd()) << "a heading takes no entries";
    EXPECT_EQ(operationType(ws, cashSale).text("cfo"), "5102");
    EXPECT_THAT(wiretap.sent, SizeIs(4));

    // What a failed read left out is read the next time.
    wiretap.fail("TPOINTERFERENCIA");
    prompts.expect("Falha simulada.");
    // The result of this call is of no interest; it only uses up the failure. The next call must
    // notice what is missing and read it again.
    operationType(ws, gift);
    EXPECT_EQ(operationType(ws, gift).text("cfo"), "5910");
}

TEST_F(SettingsTest, CurrenciesConvertAtTheLatestQuotationUpToTheDate)
{
    // The dollar is 4 from 2024-01-02 and 5 from 2025-01-02.
    store.run({"insert into VALORDIARIO (RMOEDABASE, RMOEDA, DATACOTACAO, VALOR) values (?, ?, '20250101', 6.25)", real,
               euro});
    // On 1 January 2025 the quotation of 4 still holds: 10 x 4 = 40.
    EXPECT_EQ(ConvMoe(ws, dollar, real, {2025, 1, 1}, 10), 40);
    // A quotation counts from its own day, so 5 applies here: 10.01 / 5 = 2.002, not rounded to
    // cents.
    EXPECT_EQ(ConvMoe(ws, real, dollar, {2025, 1, 2}, 10.01_d), 2.002_d);
    // Neither side is the base currency, so the amount goes through it: 10 x 5 = 50, then 50 /
    // 6.25 = 8.
    EXPECT_EQ(ConvMoe(ws, dollar, euro, {2025, 3, 10}, 10), 8);
    // Accepts a currency by its code or by its object number written as text: 10 / 5 = 2.
    EXPECT_EQ(convemoe(ws, "01", "50702", {2025, 3, 10}, 10), 2);
    // Before the first quotation the amount comes back unconverted, whereas the quotation itself
    // is given as 0.
    EXPECT_EQ(ConvMoe(ws, dollar, real, {2023, 12, 31}, 10), 10);
    EXPECT_EQ(valmoeda(ws, dollar, {2023, 12, 31}, 0), 0);
}

TEST_F(SettingsTest, CostPricesAreWrittenInTheCompanysCodeWord)
{
    // Digit d becomes the letter at position d, counted from zero: 1,209.50 turns into B,CAJ.FA,
    // since 1 is B, 2 is C, 0 is A, 9 is J and 5 is F. Blanks and separators of the picture stay.
    store.setParameter("CODIGOPRECOCUSTO", "ABCDEFGHIJ", ws.company.m_rEmpresa);
    EXPECT_EQ(codpreco(ws, 1209.5_d, "99,999.99"), " B,CAJ.FA");

    // Both rows have to be emptied: with just the company's blank, a global code word would still
    // be used. After that the built-in word applies.
    store.setParameter("CODIGOPRECOCUSTO", "", ws.company.m_rEmpresa);
    store.setParameter("CODIGOPRECOCUSTO", "");
    EXPECT_EQ(codpreco(ws, 1209.5_d, "99,999.99"), " E,RPO.MP"); // PERNAMBUCO
}

TEST_F(SettingsTest, ACodesLevelIsToldByItsLength)
{
    // The groups of 2, 2 and 3 digits are kept as running totals 2, 4 and 7, the lengths at which
    // a code is complete. The two refused structures that follow must leave them untouched.
    montestr(ws, "99.99.999  ", Structure::PRO);
    prompts.expect("Estrutura Inválida.");
    montestr(ws, " ", Structure::PRO);
    prompts.expect("O número máximo de Graus é sete.");
    montestr(ws, "9.9.9.9.9.9.9.9", Structure::PRO);
    montestr(ws, "9.9.9.9.9.9.9", Structure::PLC);
    EXPECT_THAT(structureOf(ws, Structure::PRO).comgra, ElementsAre(2, 4, 7, 0, 0, 0, 0));
    EXPECT_EQ(structureOf(ws, Structure::PLC).numgra, 7);

    // Trailing blanks are dropped but leading ones count, so "  01" has length 4 and level 2. A
    // length that ends no level, such as 3 or 0, is given the last level.
    for (const auto& [code, level] : {std::pair{"01  ", 1}, {"  01", 2}, {"0102003", 3}, {"010", 3}, {"", 3}})
        EXPECT_EQ(Grau(ws, code, Structure::PRO), level) << code;
    // A blank code passes the check just as a complete one does.
    EXPECT_TRUE(VEstr(ws, "0102", Structure::PRO) && VEstr(ws, "  ", Structure::PRO));
    prompts.expect("Tamanho inválido!");
    EXPECT_FALSE(VEstr(ws, "010", Structure::PRO));
    EXPECT_TRUE(vgrauobr(ws, 3) && !vgrauobr(ws, 4) && !vgrauobr(ws, 0));
}

TEST_F(SettingsTest, DisplayMasksAreReadPastAnotherTableNamedParamet)
{
    // Occupies the name that the parameters table would normally go by, with columns that do not
    // fit. The masks must come from the right table, and this one must still be selected
    // afterwards.
    ws.areas.open("paramet", Cursor{{Column::text("SERIE", 3)}});
    ConvertMaskTo(ws, MaskStyle::Dos);
    EXPECT_EQ(structureOf(ws, Structure::CUS).displayMask, "@R 9.99.999");
    ConvertMaskTo(ws, MaskStyle::Forms);
    EXPECT_EQ(structureOf(ws, Structure::PRO).displayMask, "99.99.99");
    EXPECT_TRUE(ws.areas.selected()->has("SERIE"));
}

} // namespace
} // namespace korvel::test
