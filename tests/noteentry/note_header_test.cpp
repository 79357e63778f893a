/*
 * Tests the rules applied as the fields of a note's header are left: codes, seller, transfer
 * destination, carrier, counterpart, order, number and totals. The checks take the shared
 * workspace and a NoteScreen, answer whether the field is accepted and write what they found or
 * reckoned to the note. Several remember the last code they handled and treat a repeat
 * differently, so the order of calls within a test is part of what it proves. The later fixtures
 * build on NoteHeaderTest and change its state, rates or screen; expected warnings are queued
 * before the call that raises them.
 */
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "noteentry/header/carrier.h"
#include "noteentry/header/counterpart.h"
#include "noteentry/header/customer_identity.h"
#include "noteentry/header/general_checks.h"
#include "noteentry/header/orders.h"
#include "noteentry/header/totals.h"
#include "noteentry/header/transfer_destination.h"
#include "shell/context/legacy_parameters.h"
#include "support/notes/note_context.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

// Operation type under which a test stores a commission of 2.5, found again for a note of type
// 201.
constexpr Oid cashSale{50401};

/// An exit note of branch 01, in Minas Gerais, to a customer of the same state.
class NoteHeaderTest : public StoreTest {
protected:
    NoteHeaderTest()
    {
        prepareNoteContext(ws);
        note.screen = screen::exitNote;
        note.mfilial = "01";
        note.mtpo = "201";
        // Both states start alike; tests for another state change mestado, and the counterpart
        // fixture empties mestadofil to see it filled in.
        note.mestadofil = note.mestado = "MG";
    }

    NoteScreen note;
};

TEST_F(NoteHeaderTest, TheNextInstalmentIsOnTheSameDayOrTheFirstOfTheMonthAfter)
{
    // There is no 31 February, so 31 January 2025 goes to 1 March and not back to the 28th. 29
    // January stays on the 29th in the leap year 2024 but becomes 1 March in 2025, and December
    // carries into the next year.
    const std::pair<Date, Date> cases[] = {
        {{2025, 3, 15}, {2025, 4, 15}}, {{2025, 1, 31}, {2025, 3, 1}}, {{2024, 1, 29}, {2024, 2, 29}},
        {{2025, 1, 29}, {2025, 3, 1}},  {{2025, 3, 31}, {2025, 5, 1}}, {{2025, 12, 15}, {2026, 1, 15}},
    };
    for (const auto& [date, next] : cases)
        EXPECT_EQ(proxdata(date), next) << qPrintable(date.toShortText());
}

TEST_F(NoteHeaderTest, ACodeIsNormalisedBeforeItIsSoughtAndBlankedWhenUnknown)
{
    legacyTable(ws, "vendedo.cad");
    legacyTable(ws, "filiais.cad");
    struct Case {
        // Alias, key field, width of the code and, where given, whether a blank is refused.
        CodeSearch search;
        QString typed;
        bool accepted;
        QString kept;
    };
    // "3" and "3x" both become "00003" in a field of five, and "2" becomes "02" in one of two. The
    // alias is found in capitals or small letters. An unknown code is blanked, while a blank one
    // keeps its two spaces, accepted or not.
    const Case cases[] = {
        {{"vendedo", "codvend", 5}, "3", true, "00003"},
        {{"VENDEDO", "codvend", 5}, "3x", true, "00003"},
        {{"vendedo", "codvend", 5}, "A1", false, ""},
        {{"vendedo", "codvend", 5}, "12", false, ""},
        {{"vendedo", "codvend", 5}, "  ", true, "  "},
        {{"vendedo", "codvend", 5, true}, "  ", false, "  "}, // refused without a word
        {{"filiais", "filial", 2}, "2", true, "02"},
        {{"filiais", "filial", 2}, "7", false, ""},
    };
    // Selected before the loop, so that the searches in the other table have a selection to put
    // back.
    ws.areas.select("filiais");
    for (const Case& c : cases) {
        // A required blank is refused silently, so no prompt may be queued for it.
        if (!c.accepted && !c.search.required)
            prompts.expect("Código não cadastrado.");
        QString code = c.typed;
        EXPECT_EQ(vcodigo(ws, note, c.search, code), c.accepted) << qPrintable(c.typed);
        EXPECT_EQ(code, c.kept) << qPrintable(c.typed);
        EXPECT_EQ(ws.areas.selectedAlias(), "filiais") << "the selection stays";
    }
}

TEST_F(NoteHeaderTest, LegacyCustomersThatCannotBeReadRefuseTheCodeOnce)
{
    ws.component<LegacyParameters>().mimporta = true;
    QString code = "12";
    // Makes the read of the legacy customers fail, which is not the same as a code that is not
    // there.
    wiretap.fail("clientecad");
    prompts.expect("clientecad");
    EXPECT_FALSE(vcodigo(ws, note, {"CLIENTE", "CODCLIE", 6}, code)) << "said once, and left to be tried again";
    // The code is neither padded to six digits nor blanked, because a failed read says nothing
    // about whether it exists.
    EXPECT_EQ(code, "12");
    EXPECT_FALSE(ws.areas.isOpen("Cliente"));
}

TEST_F(NoteHeaderTest, TheSellerBringsTheCommissionOfHisKind)
{
    store.run({"insert into TPOINTERFERENCIA (RTPO, RTPOINTEGRACAO, VALOR) values (?, 20677, '2.5')", cashSale});
    struct Case {
        QString typed;
        QString code;
        Decimal rate;
        QString kind;
    };
    // Every row changes the seller, as it must: the same code again would not be looked up. An
    // unknown seller is accepted as well, padded, with a rate of 0 and no kind.
    const Case cases[] = {
        {"1", "00001", 2, "I"},     // typed without its zeros, and still found
        {"00004", "00004", 3, "I"}, //
        {"3", "00003", 2.5_d, "O"}, // the operation type's, with its attributes read first
        {"2", "00002", 0, "P"},     // by product: none on the note
        {"99", "00099", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(vvend(ws, note, c.typed));
        EXPECT_EQ(note.mcodvend, c.code);
        EXPECT_EQ(note.mpercomven, c.rate) << qPrintable(c.typed);
        EXPECT_EQ(note.mtipocomi, c.kind) << qPrintable(c.typed);
    }

    // The same seller again keeps a rate that was changed by hand; a blank one takes the commission away.
    note.mpercomven = 7;
    // The last row left 00099 as the seller, so this is a repeat, and the 7 typed over his rate of
    // 0 survives.
    EXPECT_TRUE(vvend(ws, note, "00099"));
    EXPECT_EQ(note.mpercomven, 7);
    note.mcomissao = 12;
    EXPECT_TRUE(vvend(ws, note, " "));
    EXPECT_EQ(note.mpercomven, 0);
    EXPECT_EQ(note.mcomissao, 0);
    // A blank code does not replace the remembered one, which still names the last seller looked
    // up.
    EXPECT_EQ(note.xcodvend, "00099");
}

TEST_F(NoteHeaderTest, ATransferGoesToAnotherBranchOrToAClosedDeposit)
{
    struct Case {
        QString typed;
        bool deposits;
        QString warning;
        QString code, name, state;
    };
    const QString branch2 = query(ws, ws.nhHv, {"select NOME from FILIALCAD where FILIAL = '02'"}).trimmed("NOME");
    // In a code with letters the first one is the deposit's kind. Without `deposits` the kind must
    // be A, which refuses "DA"; with it the kind must not be A, which refuses "AB". "01" is
    // refused because it is the note's own branch.
    const Case cases[] = {
        {"2", false, "", "02", branch2, "SP"},
        {"01", false, "Filial destino deve ser diferente da outra filial informada.", "01"},
        {"00", false, "Código não cadastrado.", "00"},
        {"9", false, "Código não cadastrado.", "09"},
        {"DA", false, "Tipo de Depósito deve ser A.", "DA"},
        {"DA", true, "", "DA", "Depósito Anel Rodoviário", "MG"},
        {"DX", true, "Depósito não cadastrado.", "DX"},
        {"AB", true, "Tipo de Depósito não pode ser A.", "AB"},
        {"2", true, "", "02"}, // a deposit field takes no branch, and says nothing
    };
    for (const Case& c : cases) {
        // A marker that an accepted destination has to overwrite with its name and state.
        note.mnomfildest = note.mufdestino = "?";
        if (!c.warning.isEmpty())
            prompts.expect(c.warning);
        const bool accepted = vfildest(ws, note, c.typed, {.deposits = c.deposits});
        // The last row is refused without a warning, so the warning alone does not tell
        // acceptance; its empty name does.
        EXPECT_EQ(accepted, c.warning.isEmpty() && !c.name.isEmpty()) << qPrintable(c.typed);
        // A refused code stays on the note in its padded form, as "09" for "9", unlike in vcodigo,
        // which blanks it.
        EXPECT_EQ(note.mfildest, c.code);
        if (accepted) {
            EXPECT_EQ(note.mnomfildest, c.name);
            EXPECT_EQ(note.mufdestino, c.state);
        }
    }
    // Repeated because the loop ended on a refusal; the defaults come from the accepted deposit.
    vfildest(ws, note, "DA", {.deposits = true});
    EXPECT_EQ(note.mcm + note.micms + note.mipi + note.misenout + note.matualres, "05NNON") << "the kind's defaults";

    // The field that took "DA" from branch 01 refuses a deposit once the note's own branch is one.
    note.mfilial = "DA";
    prompts.expect("Não é permitido fazer transferencias entre Depósitos Fechados.");
    EXPECT_FALSE(vfildest(ws, note, "DB", {.deposits = true}));
}

TEST_F(NoteHeaderTest, TheFreightRateOfATransferIsReadOnTheBranchStatesRow)
{
    // The columns numbered 1 serve for a destination in the same state, those numbered 2 for this
    // group's trade with another state. CON is the contributor's rate, NCO that of everybody else.
    store.run({"update ESTADOSCAD set CODICMS = '1', CONICM1FTE = 18, NCOICM1FTE = 17.5, CONICM2FTE = 12, "
               "NCOICM2FTE = 11 where SIGLA = 'MG'"});
    // A different group and a rate of 4, which would show if the other state's row were read
    // instead of the branch's.
    store.run({"update ESTADOSCAD set CODICMS = '3', CONICM4FTE = 4 where SIGLA = 'SP'"});
    struct Case {
        QString otherState, registration;
        bool computed;
        Decimal rate;
    };
    // A blank registration or "isento", in capitals or not, makes the other party a
    // non-contributor: 17.5 instead of 18 within the state, 11 instead of 12 outside it. Without
    // `computed` the rate is 0.
    const Case cases[] = {
        {"MG", "062.305718.0044", true, 18}, {"MG", "isento", true, 17.5_d}, {"MG", " ", true, 17.5_d},
        {"SP", "244.816.429.115", true, 12}, {"SP", "ISENTO", true, 11},     {"SP", "ISENTO", false, 0},
    };
    for (const Case& c : cases) {
        note.mestado = c.otherState;
        note.minscrest = c.registration;
        ASSERT_TRUE(vfildest(ws, note, "02", {.freightRate = c.computed}));
        EXPECT_EQ(note.maliqfte, c.rate) << qPrintable(c.otherState + " " + c.registration);
    }
    EXPECT_EQ(note.mcodicms, "2Fte") << "the group of the branch's own state";

    // A refused destination leaves no rate behind.
    const std::pair<QString, QString> refusals[] = {
        {"01", "Filial destino deve ser diferente da outra filial informada."},
        {"9", "Código não cadastrado."},
        {"AX", "Depósito não cadastrado."},
    };
    for (const auto& [refused, warning] : refusals) {
        // A rate left from an earlier destination, so that 0 afterwards proves the refusal cleared
        // it.
        note.maliqfte = 12;
        prompts.expect(warning);
        EXPECT_FALSE(vfildest(ws, note, refused));
        EXPECT_EQ(note.maliqfte, 0) << qPrintable(refused);
    }
}

TEST_F(NoteHeaderTest, ACarrierIsLookedUpOnceAndGivesItsVehicle)
{
    // The code is padded to three digits, and the plate and its state come with the carrier.
    EXPECT_TRUE(vcodtra(ws, note, "1"));
    EXPECT_EQ(note.mcodtrans, "001");
    EXPECT_EQ(note.mnome, "Transportes Trem Bão Ltda");
    EXPECT_EQ(note.mplaca + note.muf_veic, "HQA1B23MG");

    // Left again with the same code, it is not looked up again.
    wiretap.sent.clear();
    // With the log emptied and the table closed, another lookup would have to send a statement
    // naming TABTRANFAT.
    ws.areas.close("TabTran");
    // The flag is true after the first repeat and false after the second, so it cannot be read as
    // a lasting sign that the carrier was looked up.
    for (const bool checked : {true, false}) {
        EXPECT_TRUE(vcodtra(ws, note, "001"));
        EXPECT_EQ(note.constransp, checked);
    }
    EXPECT_THAT(wiretap.textsWith("TABTRANFAT"), testing::IsEmpty());

    // The note's plate stays; the second carrier gives no vehicle state.
    note.muf_veic.clear();
    EXPECT_TRUE(vcodtra(ws, note, "2", Carrier::Second));
    EXPECT_EQ(note.mcodtrans2, "002");
    EXPECT_EQ(note.mcodtrans, "001");
    EXPECT_EQ(note.mplaca + note.muf_veic, "HQA1B23");

    prompts.expect("Transportadora nao cadastrada");
    EXPECT_FALSE(vcodtra(ws, note, "8"));
    // The remembered code goes together with the name, so the next code typed is looked up afresh.
    EXPECT_EQ(note.xcodtrans + note.mnome, "");

    // With this flag the code refused just above passes without a warning.
    note.flagpula = true;
    EXPECT_TRUE(vcodtra(ws, note, "8")) << "after the customer's dialog";
}

TEST_F(NoteHeaderTest, AnIndependentDriverNeedsALineForHisFreightAndNoFreightValue)
{
    note.screen = screen::carrierNote;
    // As many items as the branch's mDescMerc leave no line for the driver's freight. Together
    // with the freight value of 10, one call raises both objections.
    note.mqtdeitem = ws.branch.mDescMerc;
    note.mvalfrete = 10;
    prompts.expect("Nao existe espaco para imprimir frete de autonomo");
    prompts.expect("Frete Foi Informado. Transportadora não pode ser autonoma.");
    EXPECT_FALSE(vcodtra(ws, note, "3"));
    // The remembered code has to go too: if it stayed, typing "3" again would count as a repeat
    // and pass without the checks.
    EXPECT_EQ(note.mplaca + note.muf_veic + note.mnome + note.xcodtrans, "");

    // Typed again, he is checked again.
    note.mqtdeitem = 0;
    // With a line free, the freight value alone is still enough to refuse him.
    prompts.expect("Frete Foi Informado. Transportadora não pode ser autonoma.");
    EXPECT_FALSE(vcodtra(ws, note, "3"));

    note.mvalfrete = 0;
    EXPECT_TRUE(vcodtra(ws, note, "3"));
    EXPECT_EQ(note.mplaca, "GXP7D89");

    // With a plate on the note, the checks do not run.
    note.mvalfrete = 10;
    EXPECT_TRUE(vcodtra(ws, note, "3"));
}

TEST_F(NoteHeaderTest, TheMeansOfTransportShowsItsDescription)
{
    EXPECT_TRUE(vcodmetr(ws, note, "1"));
    EXPECT_EQ(note.mcodmetra, "01");
    // "Rodoviário" has ten characters, so five blanks follow.
    EXPECT_EQ(note.mdescricao, "Rodoviário     ") << "fifteen characters";
    EXPECT_TRUE(vcodmetr(ws, note, "01"));
    EXPECT_TRUE(note.consmeitra) << "not looked up again";

    prompts.expect("Meio de Transporte nao cadastrado");
    EXPECT_FALSE(vcodmetr(ws, note, "9"));
    // Unknown codes reset these fields to blanks of their full widths, two and fifteen, not to
    // empty text as the carrier's fields.
    EXPECT_EQ(note.xcodmetra, "  ");
    EXPECT_EQ(note.mdescricao, QString(15, ' '));
}

} // namespace
} // namespace korvel::test

namespace korvel::test {
namespace {

// serraAzul and autarquia are in Minas Gerais, ipeRoxo is in São Paulo; autarquia is the one
// charged as a non-contributor. No customer or supplier has the OID `unknown`.
constexpr Oid serraAzul{50102}, ipeRoxo{50103}, autarquia{50105}, unknown{59999};

/// Freight in Minas Gerais is 18 % to contributors and 17,5 % to others; to São Paulo, of group 1, 12 % and 11 %.
class NoteCounterpartTest : public NoteHeaderTest {
protected:
    NoteCounterpartTest()
    {
        store.run({"update ESTADOSCAD set CODICMS = '1', CONICM1FTE = 18, NCOICM1FTE = 17.5, CONICM2FTE = 12, "
                   "NCOICM2FTE = 11 where SIGLA = 'MG'"});
        store.run({"update ESTADOSCAD set CODICMS = '1' where SIGLA = 'SP'"});
        // The base constructor has filled this in; emptied, it must be set by vclihor itself, and
        // the test expects "MG" again.
        note.mestadofil.clear();
    }
};

TEST_F(NoteCounterpartTest, TheCustomerGivesTheNoteItsIdentityAndTheFreightRateOfItsState)
{
    struct Case {
        Oid customer;
        QString state;
        Decimal rate;
    };
    // The state picks the column and the customer's status the rate in it: 18 for a contributor in
    // the state, 17.5 for a non-contributor there, 12 for a contributor outside.
    for (const Case& c : {Case{serraAzul, "MG", 18}, {autarquia, "MG", 17.5_d}, {ipeRoxo, "SP", 12}}) {
        EXPECT_TRUE(vclihor(ws, note, c.customer));
        EXPECT_EQ(note.mestado, c.state);
        EXPECT_EQ(note.mestadofil, "MG");
        EXPECT_EQ(note.maliqfte, c.rate) << c.customer;
    }
    EXPECT_EQ(note.mcodicms, "2Fte");

    ASSERT_TRUE(vclihor(ws, note, serraAzul));
    EXPECT_EQ(note.mrazsoc + "|" + note.mrazsoccli + "|" + note.mnomeclie,
              "Construtora Serra Azul Ltda|Construtora Serra Azul Ltda|Construtora Serra Azul");
    // Street, number and complement are joined with blanks here, whereas confirmIdentity puts a
    // comma before the number.
    EXPECT_EQ(note.mendereco, "Avenida do Minério 3400 Sala 5");
    EXPECT_EQ(note.mbairro + note.mcep + note.minscrest, "Eldorado32310040186.528374.0022");
    EXPECT_EQ(note.mcgc, "52.837.419/0001-04");

    // The customer and state are those that gave 18 above; the subgroup alone brings the rate to
    // 0.
    note.msubgrupo = "13";
    EXPECT_TRUE(vclihor(ws, note, serraAzul));
    EXPECT_EQ(note.maliqfte, 0) << "a subgroup without freight tax";
}

TEST_F(NoteCounterpartTest, AnEntryFromACustomerTakesTheRateOfThatCustomer)
{
    // Puts a contributor in Cliente first. Type 601 then reads its counterpart, also a customer,
    // into the supplier's fields, and a rate taken from Cliente would be 18 instead of 17.5.
    ASSERT_TRUE(vclihor(ws, note, serraAzul));
    note.mtpo = "601";
    EXPECT_TRUE(vclihor(ws, note, autarquia));
    EXPECT_EQ(note.mrazsocfor, "Autarquia Municipal de Obras do Vale");
    EXPECT_EQ(note.Cliente.integer("OID"), serraAzul) << "the note's customer stays";
    EXPECT_EQ(note.maliqfte, 17.5_d) << "not the contributor's rate of the customer in Cliente";
}

TEST_F(NoteCounterpartTest, AnUnknownCounterpartIsRefusedAndLeavesTheNoteWithoutOne)
{
    struct Case {
        QString type;
        QString warning;
        // Tells which code goes to none: mcodfor for type 601, mcodclie for 201 and 301. The other
        // one keeps its value.
        bool supplierCleared;
    };
    for (const Case& c : {Case{"201", "Cliente não cadastrado.", false},
                          {"301", "Fornecedor não cadastrado.", false},
                          {"601", "Cliente não cadastrado.", true}}) {
        note.mtpo = c.type;
        // Both codes start on the same value, so that each row shows which of them was cleared.
        note.mcodclie = note.mcodfor = unknown;
        prompts.expect(c.warning);
        EXPECT_FALSE(vclihor(ws, note, unknown));
        EXPECT_EQ(c.supplierCleared ? note.mcodfor : note.mcodclie, oid::none) << qPrintable(c.type);
        EXPECT_EQ(c.supplierCleared ? note.mcodclie : note.mcodfor, unknown) << qPrintable(c.type);
        EXPECT_EQ(note.maliqfte, 0);
    }

    // Without an address the customer has no state. The names are read before that is noticed, and
    // the refusal does not take them back.
    store.run({"delete from ENDERECO where RITEM = ?", serraAzul});
    prompts.expect("Estado do cliente indeterminado !");
    note.mtpo = "201";
    EXPECT_FALSE(vclihor(ws, note, serraAzul));
    EXPECT_EQ(note.mrazsoc, "Construtora Serra Azul Ltda") << "what was read stays";
}

TEST_F(NoteCounterpartTest, WithoutACustomerTheTypedIdentityStandsOrIsCleared)
{
    ASSERT_TRUE(vclihor(ws, note, ipeRoxo));
    // An empty name means that nobody was typed, so the identity of the previous customer goes.
    // Further down, with a name and a state present, the same call keeps both.
    note.mrazsoc.clear();
    EXPECT_TRUE(vclihor(ws, note, oid::none));
    EXPECT_EQ(note.mcgc + note.mnome + note.mendereco + note.mestado, "");
    EXPECT_EQ(note.maliqfte, 0) << "no state, no freight rate";

    // The customer's dialog gave a name and a state: nothing is read, and the dialog's word is taken once.
    note.mrazsoc = "Obra Avulsa Ltda";
    note.mestado = "SP";
    note.mcodclie = ipeRoxo;
    // This flag stands for one call: vclihor then skips the read of the customer and sets it back
    // to false.
    note.consclie = true;
    wiretap.sent.clear();
    EXPECT_TRUE(vclihor(ws, note, ipeRoxo));
    EXPECT_FALSE(note.consclie);
    EXPECT_THAT(wiretap.textsWith("CLIENTECAD"), testing::IsEmpty());
    EXPECT_EQ(note.maliqfte, 12) << "the customer in Cliente is a contributor";
    EXPECT_TRUE(vclihor(ws, note, oid::none));
    EXPECT_EQ(note.mrazsoc + note.mestado, "Obra Avulsa LtdaSP");

    // A document that no customer has leaves the note on none: the rate is then a non-contributor's.
    IdentityDialogState dialog;
    // The failed lookup takes the contributor out of Cliente, so the same state now gives 11
    // instead of 12.
    note.typed.mcgccpf = "52998224725";
    ASSERT_EQ(checkIdentityDocument(ws, note, dialog), DocumentCheck::Unknown);
    note.consclie = true;
    EXPECT_TRUE(vclihor(ws, note, oid::none));
    EXPECT_EQ(note.maliqfte, 11);
}

} // namespace
} // namespace korvel::test

namespace korvel::test {
namespace {

// The supplier of purchase order 501; the note below starts with a different one.
constexpr Oid orderSupplier{50204};

// Starts from the exit note of branch 01; the tests change the screen, the exit kind and the
// requesting branch to steer which order is read.
class NoteOrderTest : public NoteHeaderTest {};

TEST_F(NoteOrderTest, ACustomerOrderGivesTheNoteItsCustomerAndSeller)
{
    ASSERT_TRUE(vnumped(ws, note, 1001));
    EXPECT_EQ(note.mnumped, 1001);
    EXPECT_EQ(note.mcodclie, 50101);
    EXPECT_EQ(note.mcodvend, "00001");
    EXPECT_FALSE(note.ItensPed.isEmpty());

    // On another screen too, such as the billing note, it is the customer's order that is read.
    note.screen = screen::billingNote;
    // Emptied so that the customer has to come from the order again and not from the call before.
    note.mcodclie = oid::none;
    ASSERT_TRUE(vnumped(ws, note, 1001));
    EXPECT_EQ(note.mcodclie, 50101);

    // An exit of kind 4 reads the order of the branch that asked for the goods.
    note.screen = screen::exitNote;
    note.tiposaida = "4";
    // The order is now sought under branch 02, which has no order 1001, and the refusal resets the
    // order number to 0.
    note.mfilialcli = "02";
    prompts.expect("Pedido nao cadastrado");
    EXPECT_FALSE(vnumped(ws, note, 1001));
    EXPECT_EQ(note.mnumped, 0);

    // Number 7 counts as no order: it passes silently while the field is optional and is refused
    // with a text of its own once it is required.
    EXPECT_TRUE(vnumped(ws, note, 7)) << "no order";
    prompts.expect("Pedido Invalido");
    EXPECT_FALSE(vnumped(ws, note, 7, {.required = true}));

    store.run({"delete from ITEMCLICAD where NUMPED = 1001"});
    // Back to an ordinary exit, so that the order itself is found and the refusal can come only
    // from its missing items.
    note.tiposaida = "12";
    prompts.expect("Itens do pedido nao cadastrados");
    EXPECT_FALSE(vnumped(ws, note, 1001));
}

TEST_F(NoteOrderTest, APurchaseOrderOfAnotherSupplierIsWarnedOfAndRefusedWhereTheBranchSaysSo)
{
    const OrderField purchase{.kind = OrderKind::Purchase};
    note.screen = screen::entryNote;
    note.mcodfor = 50201;
    EXPECT_TRUE(vnumped(ws, note, 501, purchase)) << "a new note takes the order's supplier";

    // With this option the different supplier raises a warning, but the call still accepts the
    // order.
    note.opcao = "A";
    prompts.expect("Pedido com fornecedor diferente do informado na nota !");
    EXPECT_TRUE(vnumped(ws, note, 501, purchase));
    // "N" turns the same warning into a refusal. A matching supplier then passes without a prompt.
    store.setParameter("ALTPEDNF", "N", 50011);
    prompts.expect("Pedido com fornecedor diferente do informado na nota !");
    EXPECT_FALSE(vnumped(ws, note, 501, purchase));
    note.mcodfor = orderSupplier;
    EXPECT_TRUE(vnumped(ws, note, 501, purchase));

    store.run({"update PEDIFORCAD set LIBERA = 'N', CODORDC = '77' where NUMPED = 501"});
    // With mgescom on, an order whose LIBERA is "N" is refused, and mnumped holds its CODORDC, 77,
    // instead of the 501 typed.
    note.mgescom = true;
    prompts.expect("Ordem de compra nao liberada");
    EXPECT_FALSE(vnumped(ws, note, 501, purchase));
    EXPECT_EQ(note.mnumped, 77);
}

TEST_F(NoteOrderTest, ANoteNumberIsSixDigitsOrTwoGroupsOfSix)
{
    struct Case {
        QString typed, number;
    };
    // Each group is padded on its own, so "12/5" becomes "000012/000005". Trailing blanks are
    // dropped, and a number already in full form stays as it is.
    for (const Case& c : {Case{"123", "000123"},
                          {"12/5", "000012/000005"},
                          {"000012/000005", "000012/000005"},
                          {"000123       ", "000123"}}) {
        EXPECT_TRUE(vnota(ws, note, c.typed));
        EXPECT_EQ(note.mnumnota, c.number) << qPrintable(c.typed);
    }

    prompts.expect("Nota Fiscal invalida.");
    EXPECT_FALSE(vnota(ws, note, "      "));
    EXPECT_EQ(note.mnumnota, "      ");

    // Where the invoicing numbers the entry notes, a blank one waits for its number.
    note.screen = screen::entryNote;
    // A blank number passes with these two settings on an entry note; the end of the test changes
    // only `sistema`, and it is refused again.
    ws.modules.temfat = true;
    ws.branch.mNumAutNFE = "2";
    EXPECT_TRUE(vnota(ws, note, "      "));
    // A number with a letter is no blank one, nor the digits before the letter.
    for (const QString typed : {"ABC", "12A", "12/5B", "1/2/3"}) {
        note.mnumnota = typed;
        prompts.expect("Nota Fiscal invalida.");
        // The note's own field is handed in, and the refusal must not shorten it: "12A" does not
        // become "000012".
        EXPECT_FALSE(vnota(ws, note, note.mnumnota));
        EXPECT_EQ(note.mnumnota, typed) << "kept to be corrected";
    }
    ws.program.sistema = "ven";
    prompts.expect("Nota Fiscal invalida.");
    EXPECT_FALSE(vnota(ws, note, "      "));
}

} // namespace
} // namespace korvel::test

namespace korvel::test {
namespace {

class NoteTotalsTest : public NoteHeaderTest {
protected:
    // Leaves one field and returns the steps asked of the focus: skipNext to pass over the field
    // ahead, back for the number of fields to pass over on the way back. Each call starts with
    // fresh steps. It demands acceptance, so refusals are tested on vpercval directly.
    FocusSteps leave(const QString& field, Leaving leaving = Leaving::Forwards)
    {
        FocusSteps steps;
        EXPECT_TRUE(vpercval(ws, note, field, leaving, steps)) << qPrintable(field);
        return steps;
    }
};

TEST_F(NoteTotalsTest, AFieldThatFollowsFromItsNeighbourIsSteppedOver)
{
    struct Case {
        QString field;
        Leaving leaving;
        Decimal freightRate, freight, insuranceRate, insurance;
        bool skipNext;
        int back;
    };
    // A rate and its value stand next to each other, and giving one makes the other superfluous. A
    // freight of 10 without a rate steps over the rate; a rate of 2 steps over the value. Going
    // backwards the answer is in `back` and not in skipNext. Field names are matched in capitals
    // or small letters.
    const Case cases[] = {
        {"mvalcontab", Leaving::Forwards, 0, 10, 0, 0, true, 0},
        {"mvalcontab", Leaving::Forwards, 2, 10, 0, 0, false, 0},
        {"MPERCFRETE", Leaving::Forwards, 2, 0, 0, 0, true, 0},
        {"mpercfrete", Leaving::Backwards, 2, 0, 0, 0, false, 0},
        {"mvalfrete", Leaving::Forwards, 0, 0, 0, 5, true, 0},
        {"mvalfrete", Leaving::Backwards, 0, 10, 0, 0, false, 1},
        {"mpercsegur", Leaving::Forwards, 0, 0, 1, 0, true, 0},
        {"mvalseguro", Leaving::Backwards, 0, 0, 0, 5, false, 1},
    };
    for (const Case& c : cases) {
        note.mpercfrete = c.freightRate;
        note.mvalfrete = c.freight;
        note.mpercsegur = c.insuranceRate;
        note.mvalseguro = c.insurance;
        const FocusSteps steps = leave(c.field, c.leaving);
        EXPECT_EQ(steps.skipNext, c.skipNext) << qPrintable(c.field);
        EXPECT_EQ(steps.back, c.back) << qPrintable(c.field);
    }

    note.mpercsegur = 5;
    note.mvalseguro = 12;
    leave("mvalseguro");
    EXPECT_EQ(note.mpercsegur, 0) << "an insurance typed as a value has no rate";
}

TEST_F(NoteTotalsTest, CommissionAndDiscountAreReckonedOnTheGoods)
{
    // The goods are the total less the freight, 1100 - 100 = 1000. A rate of 2 gives 20, and a
    // commission of 50 gives a rate of 5.
    note.mvalcontab = 1100;
    note.mvalfrete = 100;
    note.mpercomven = 2;
    EXPECT_TRUE(leave("mpercomven").skipNext);
    EXPECT_EQ(note.mcomissao, 20);

    note.mpercomven = 0;
    note.mcomissao = 50;
    EXPECT_TRUE(leave("mcomissao").skipNext);
    EXPECT_EQ(note.mpercomven, 5);
    note.mpercomven = 0;
    EXPECT_EQ(leave("mcomissao", Leaving::Backwards).back, 1);

    // Nothing to reckon on: the rate stays as it is, and the next field is still stepped over.
    for (const auto& [value, freight] : {std::pair{Decimal{0}, Decimal{0}}, {Decimal{100}, Decimal{100}}}) {
        // Both pairs leave goods of zero, 0 - 0 and 100 - 100, by which no rate can be divided.
        note.mvalcontab = value;
        note.mvalfrete = freight;
        note.mpercomven = 0;
        EXPECT_TRUE(leave("mcomissao").skipNext);
        EXPECT_EQ(note.mpercomven, 0);
    }

    note.mvalcontab = 1100;
    // Ten per cent of the same 1000, since the freight is left out of the discount's base too.
    note.mpercdesc = 10;
    EXPECT_TRUE(leave("mpercdesc").skipNext);
    EXPECT_EQ(note.mdesconto, 100);
    // Without a seller, both commission fields are passed over on the way back; with a seller and
    // a rate of 3, just one is.
    note.mcodvend.clear();
    EXPECT_EQ(leave("mpercdesc", Leaving::Backwards).back, 2);
    note.mcodvend = "00001";
    note.mpercomven = 3;
    EXPECT_EQ(leave("mpercdesc", Leaving::Backwards).back, 1);
    EXPECT_EQ(leave("mdesconto", Leaving::Backwards).back, 2);
}

TEST_F(NoteTotalsTest, AnIcmsValueWithinTenCentsOfItsBaseTimesRateStays)
{
    // The digit in a field's name counts from one and the array from zero, so malqicm2 belongs to
    // slot 1.
    note.mbaseicm[1] = 1000;
    note.malqicm2 = 17;
    // 1000 at 17 % is 170. A typed 170.05 is 0.05 off and stays; 170.20 and 169.85 are 0.20 and
    // 0.15 off and return to 170.00.
    for (const auto& [typed, kept] : {std::pair{170.05_d, 170.05_d}, {170.20_d, 170.00_d}, {169.85_d, 170.00_d}}) {
        note.mvalicm[1] = typed;
        leave("malqicm2");
        EXPECT_EQ(note.mvalicm[1], kept);
    }
    note.mbaseicm[0] = 200;
    note.malqicm = 12;
    leave("MBASEICM");
    EXPECT_EQ(note.mvalicm[0], 24);
    note.mvalicm[0] = 0;
    leave("MALQICM1");
    EXPECT_EQ(note.mvalicm[0], 0) << "the first slot's fields have no digit";

    note.mbicmint = {100, 200, 300};
    note.maicmint = {7, 12, 18};
    // Values of 1 as markers, to show whether leaving the third rate touches the copies of the
    // other two.
    note.mxaicmint = {1, 1};
    // Reckons the third slot alone, 300 at 18 % = 54; the other two values stay at 0.
    leave("aicm3int");
    EXPECT_EQ(note.mvicmint, (std::array<Decimal, 3>{0, 0, 54}));
    EXPECT_EQ(note.mxaicmint, (std::array<Decimal, 2>{1, 1})) << "the third rate keeps no copy";
    leave("bicm2int");
    EXPECT_EQ(note.mxbicmint[1], 200);
    // Under the name with the leading m the value is reckoned, 100 at 7 % = 7, but no copy of the
    // base is kept.
    leave("mbicm1int");
    EXPECT_EQ(note.mvicmint[0], 7);
    EXPECT_EQ(note.mxbicmint[0], 0);
}

TEST_F(NoteTotalsTest, ACostCentreMustBeAnalyticAndInTheRangeOfTheOperationType)
{
    // 00010 is not analytic and may not be used on a note; the other two are, in classes 1.01 and
    // 2.01.
    store.run({"insert into CENCUSTCAD (CCUSTO, DESCR, ANAL, CLASCCUS) values ('00010', 'Vendas', 'N', '1'), "
               "('00012', 'Loja', 'S', '1.01'), ('00020', 'Oficina', 'S', '2.01')"});
    // The ranges are held against the centre's class, not its code. Type 201 falls under 1.0 to
    // 1.5, which takes 1.01 and refuses 2.01; type 101 falls under 2 to 2, which takes 2.01, so a
    // short bound covers the classes beneath it.
    store.run({"insert into TABVLCCCAD (CODEMPRESA, FILIAL, TPOI, TPOF, CCUSTOI, CCUSTOF) values "
               "('01', '01', '100', '199', '2', '2'), ('01', '01', '200', '299', '1.0', '1.5')"});
    // Because of this row, treatment "1" lets type 201 leave the centre blank; type 101 has no
    // such row and is refused.
    store.run({"insert into RATEIOSCAD (CODEMPRESA, FILIAL, TPO, CCUSTO, PERCRAT) values ('01', '01', '201', "
               "'00012', 100)"});
    struct Case {
        QString type, treatment, typed, warning, kept;
    };
    // "0" passes as "00000" although no such centre is stored. Refused centres are blanked.
    const Case cases[] = {
        {"201", "", "12", "", "00012"},
        {"201", "", "0", "", "00000"},
        {"201", "", "10", "Centro de Custo deve ser analítico.", ""},
        {"201", "", "20", "Centro de Custo não está na faixa de Validação.", ""},
        {"101", "", "20", "", "00020"},
        {"301", "", "20", "", "00020"}, // no range covers the type
        {"201", "", "99", "Código não cadastrado.", ""},
        {"201", "1", "", "", ""}, // spread by the type's own table
        {"101", "1", "", "Tratamento de Centros de Custos é obrigatório.", ""},
        {"201", "2", "12", "Tratamento de Centros de Custos e inexistente.", ""},
    };
    for (const Case& c : cases) {
        note.mtpo = c.type;
        note.mtipocc = c.treatment;
        note.mccusto = c.typed;
        note.mnomccusto.clear();
        if (!c.warning.isEmpty())
            prompts.expect(c.warning);
        FocusSteps steps;
        EXPECT_EQ(vpercval(ws, note, "mccusto", Leaving::Forwards, steps), c.warning.isEmpty()) << qPrintable(c.typed);
        EXPECT_EQ(note.mccusto, c.kept) << qPrintable(c.type + " " + c.typed);
    }
    note.mtpo = "201";
    note.mtipocc.clear();
    note.mccusto = "12";
    note.mpercsegur = 2;
    FocusSteps steps;
    // Going backwards does not spare the check: the centre is still looked up and its name filled
    // in.
    ASSERT_TRUE(vpercval(ws, note, "mccusto", Leaving::Backwards, steps, 1));
    EXPECT_EQ(note.mnomccusto, "Loja");
    EXPECT_EQ(steps.back, 1);
}

TEST_F(NoteTotalsTest, TheVehicleStateMustBeRegistered)
{
    // Only the answer matters in this test, so both calls may share the same steps.
    FocusSteps steps;
    note.muf_veic = "MG";
    EXPECT_TRUE(vpercval(ws, note, "muf_veic", Leaving::Forwards, steps));
    note.muf_veic = "XX";
    prompts.expect("Estado não Cadastrado.");
    EXPECT_FALSE(vpercval(ws, note, "muf_veic", Leaving::Forwards, steps));
}

TEST_F(NoteTotalsTest, AnExitWithoutFinancialEntriesLeavesItsFirstInstalmentToThePortfolio)
{
    note.mctb = note.mcxa = note.mfat = "N";
    note.mcrec = note.memitdupli = "N";
    // A collector chosen earlier, which must be blanked once the instalment goes to the portfolio.
    note.mportador1 = "001";
    // Here skipNext is set even on the way back, unlike for the freight and insurance fields
    // above.
    EXPECT_TRUE(leave("mdesconto", Leaving::Backwards).skipNext);
    EXPECT_EQ(note.mportador1 + note.mctcobr1, "      ");
    EXPECT_TRUE(note.mcarteira);

    // Taken back by hand, since the first call set it; false at the end then shows that "S" in
    // memitdupli alone is enough to keep the instalment out of the portfolio.
    note.mcarteira = false;
    note.memitdupli = "S";
    EXPECT_FALSE(leave("mdesconto").skipNext) << "its bills are printed";
    EXPECT_FALSE(note.mcarteira);
}

} // namespace
} // namespace korvel::test
