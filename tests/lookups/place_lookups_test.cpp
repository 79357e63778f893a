/*
 * Plays keys and clicks into the state, city and address lookups and compares what they show, hold
 * and store with the rows of a test database. A typical test lists the messages it will meet on
 * `prompts`, queues its steps on `user` and then calls `run`, which shows the controls and plays
 * the steps. A check inside the script therefore sees the controls at that moment, while an
 * assertion after `run` sees the end state.
 */
#include "datalayer/sql/legacy_tables.h"
#include "lookups/lookup_test.h"
#include "lookups/places/city_dialogs.h"
#include "lookups/places/place_lookups.h"

namespace korvel::test {
namespace {

constexpr auto unregistered = "Cidade não cadastrada!\rDeseja incluí-la?";

class PlaceLookupTest : public LookupTest {
protected:
    // Queues the check and returns the driver, so it can stand in the middle of a chain. The
    // expected texts are copied into the lambda because the strings made at the call are gone when
    // the step is played.
    FormDriver& expectPlace(const QString& state, const QString& city, Oid cityOid)
    {
        return user.check([this, state, city, cityOid] {
            EXPECT_EQ(place.cboEstado.trimmed(), state);
            EXPECT_EQ(place.cboCidade.trimmed(), city);
            EXPECT_EQ(place.cboCidade.oid, cityOid);
        });
    }

    tlocalidade place{ws};
};

TEST(Soundex, NamesThatSoundAlikeShareTheirCode)
{
    // Neighbouring letters of one group count once, even across an h: Ashcraft gives s and c one
    // 2, then r 6 and f 1, so A261. The first letter joins in, so the f of Pfister adds nothing to
    // its P. Contagem stops at three digits, São Paulo is filled up with a zero, and an empty name
    // has an empty code.
    const std::vector<std::pair<QString, QString>> codes{
        {"Robert", "R163"}, {"Rupert", "R163"}, {"Ashcraft", "A261"}, {"Tymczak", "T522"},   {"Pfister", "P236"},
        {"Betim", "B350"},  {"Betin", "B350"},  {"Contagem", "C532"}, {"São Paulo", "S140"}, {"", ""}};
    for (const auto& [name, code] : codes)
        EXPECT_EQ(soundex(name), code) << name.toStdString();
}

TEST_F(PlaceLookupTest, ACityRegisteredUnderAnotherStateIsTakenWithItsNewOid)
{
    // Opened before the dialog so that the last check can tell whether the registration replaced
    // this area: the column `CodICMS` must still be there afterwards.
    ASSERT_TRUE(abrearq(ws, "Estados.cad"));
    prompts.expect(unregistered, Answer::Yes);
    prompts.expect("Cidade incluída com sucesso.");
    user.type("MG\tUberaba\t").expectForm("Cadastro de Cidades").expectText("Uberaba");
    // The dialog takes over the typed name but gets another state than the box had. The lookup
    // must follow it: MG becomes SP, and the city list is filled again for SP.
    user.type("\t34\tsp\t").expectText("São Paulo").click("OK").expectForm("Nota").expectFocus("Outro:");
    user.check([&] {
        const Oid registered = store.value("select OID from ITEM where NOME = 'Uberaba' and CID = 19").integer();
        EXPECT_GT(registered, 7);
        EXPECT_EQ(store.value({"select DDD from CIDADE where OID = ?", registered}).text(), "34");
        EXPECT_EQ(place.cboCidade.oid, registered);
        EXPECT_EQ(place.cboEstado.trimmed(), "SP");
        EXPECT_TRUE(textsOf(place.cboCidade).contains("Campinas")) << "the list follows the state";
    });
    user.click("OK");
    run(place);
    EXPECT_TRUE(ws.areas["Estados"].has("CodICMS")) << "the registration keeps its states to itself";
}

TEST_F(PlaceLookupTest, ANameThatSoundsLikeACityOfTheStateOffersIt)
{
    // Betin and Betim both code to B350, so the similar city is offered before any registration.
    user.type("mg\tBetin\t").expectForm("Cidade não cadastrada").check([&] {
        EXPECT_TRUE(user.widget("Incluir").isEnabled());
    });
    user.click("Selecionar").expectForm("Nota").expectFocus("Outro:");
    expectPlace("MG", "Betim", 50803);
    user.press(Qt::Key_Backtab);
    // By sound this would fail: Belo codes to B400 and Belo Horizonte to B462.
    erase().type("Belo\t").expectFocus("Outro:") /* a start is no sound: it is sought as it is */;
    expectPlace("MG", "Belo Horizonte", 50801).click("OK");
    run(place);
}

TEST_F(PlaceLookupTest, ForbiddenRegistrationsRefuseTheCityAndForgetIt)
{
    // With "N" a known city is still accepted, but an unknown one gets a plain message instead of
    // the question. The name stays in the box with no OID, and the focus does not move on.
    ws.user.minclui_cidade_frente_de_loja = "N";
    prompts.expect("Cidade não cadastrada!");
    user.type("MG\tContagem\t").expectFocus("Outro:");
    expectPlace("MG", "Contagem", 50802).press(Qt::Key_Backtab);
    erase().type("Uberaba\t").expectFocus(place.cboCidade);
    expectPlace("MG", "Uberaba", oid::none);
    // Contajem shares the code C532 with Contagem, so the list of similar cities still opens, with
    // its button for a new city disabled.
    erase().type("Contajem\t").expectForm("Cidade não cadastrada").check([&] {
        EXPECT_FALSE(user.widget("Incluir").isEnabled());
    });
    user.click("Cancelar").expectForm("Nota") /* then sought in every state, by its start */;
    expectPlace("", "", 0).press(Qt::Key_Escape);
    run(place);
}

TEST_F(PlaceLookupTest, AStateIsTakenByItsFirstLetterAndANewStateEmptiesTheCity)
{
    // A second lookup in the same workspace, its list read before any typing. Each lookup needs a
    // cursor name of its own, or filling one list would change the other.
    tlocalidade other{ws};
    const QString otherCities = textsOf(other.cboCidade);
    user.type("sp\tCampinas\t");
    expectPlace("SP", "Campinas", 50804).press(Qt::Key_Backtab).press(Qt::Key_Backtab);
    // Several states begin with M, so the check asks for a code of two letters and leaves open
    // which one is taken.
    erase().type("M\t").check([&] {
        EXPECT_EQ(place.cboEstado.trimmed().size(), 2);
        EXPECT_TRUE(place.cboEstado.trimmed().startsWith('M'));
        EXPECT_EQ(place.cboCidade.trimmed(), "");
        EXPECT_EQ(place.cboCidade.oid, oid::none) << "an emptied city names none";
        EXPECT_EQ(textsOf(other.cboCidade), otherCities) << "the other keeps its list";
        EXPECT_NE(other.nomecursorcidade, place.nomecursorcidade);
    });
    user.press(Qt::Key_Escape);
    run(vertical({place, other}));
}

TEST_F(PlaceLookupTest, ARegistrationRefusesAnEmptyFormAndACityThatItsStateHas)
{
    NovaCidade dialog{ws, "", oid::none};
    // Four clicks on OK meet three messages: the first click is stopped by the empty city, the
    // second lacks a state, the third finds the name in MG, and the fourth registers.
    prompts.expect("Informe o estado!");
    prompts.expect("Cidade já cadastrada nesse estado!");
    prompts.expect("Cidade incluída com sucesso.");
    user.click("OK").expectFocus(dialog.txtCidade) /* it cannot be left empty */;
    user.type("con").click("OK").click(dialog.cboEstado).type("mg\t").expectText("Minas Gerais");
    user.click("OK") /* Contagem begins so */;
    user.click(dialog.txtCidade);
    erase().type("Conselheiro Lafaiete").click("OK");
    // `registered` takes the place of `run` here: it shows the dialog, and its result tells
    // whether a city was added.
    EXPECT_TRUE(dialog.registered());
    EXPECT_EQ(dialog.cEstadoAux, "MG");
    EXPECT_EQ(store.value("select NOME from CIDADE_R where NOME like 'Conselheiro%'").text(), "Conselheiro Lafaiete");
}

TEST_F(PlaceLookupTest, AStateOfTheLegacyTableIsSoughtByItsStartAndListedByF3)
{
    QString MEstado;
    testados state{ws};
    state.txtEstado.bind(MEstado);
    user.type("\t").expectFocus(state.txtEstado) /* it cannot be left empty */;
    user.press(Qt::Key_Down).expectForm("Estados").doubleClickCell(0).expectForm("Nota");
    user.check([&] {
        EXPECT_EQ(MEstado, "AC");
        EXPECT_EQ(state.lblDescr.text(), "Acre");
    });
    // Two backspaces remove the code AC, so the single letter is sought alone.
    user.press(Qt::Key_Backspace).press(Qt::Key_Backspace).type("r").press(Qt::Key_Tab).expectFocus("Outro:");
    user.check([&] { EXPECT_EQ(MEstado, "RJ") << "the found state's code, not the letter"; }).click("OK");
    run(state);
}

TEST_F(PlaceLookupTest, AnAddressListEndsAtItsBlankRowAndAnObligatoryOneIsAskedFor)
{
    tendereco address{ws, "curEnderecos"};
    address.noid_busca = 50101;
    address.lEndereco_Obrigatorio = true;
    address.atualizar_enderecos();
    // The reference is read again after the second `atualizar_enderecos`, so the area has to stay
    // in place when its rows are replaced.
    const Cursor& listed = ws.areas["curEnderecos"];
    ASSERT_GE(listed.rowCount(), 2);
    EXPECT_EQ(listed.row(1).trimmed("DescEndereco"), "") << "the first row clears the choice";
    // An OID of five digits in ten places has five spaces in front, which is why `leadingInteger`
    // gets the trimmed text below.
    EXPECT_TRUE(listed.row(2).text("OidEndereco").startsWith("     ")) << "ten places, to the right";

    prompts.expect("Endereço comercial não foi informado!");
    user.type("\t").expectFocus(address.cboEndEntrega).press(Qt::Key_Down).type("\t").check([&] {
        EXPECT_EQ(address.noid_endereco_selecionado, leadingInteger(listed.row(2).trimmed("OidEndereco")));
    });
    user.click("OK");
    run(address);

    // Without a person to search for, just the blank row remains.
    address.noid_busca = oid::none;
    address.atualizar_enderecos();
    EXPECT_EQ(listed.rowCount(), 1);
}

TEST_F(PlaceLookupTest, AStateTableThatCannotBeReadShowsNoStateAndNoEmptyWarning)
{
    // The table goes before the control exists, so neither its constructor nor `refresh` can read
    // a state.
    store.run("drop table ESTADOSCAD");
    prompts.expect("Invalid object name 'estadoscad'.") /* the failed read says why, and nothing follows it */;
    testados state{ws};
    state.refresh();
    EXPECT_EQ(state.lblDescr.text(), "");
}

} // namespace
} // namespace korvel::test
