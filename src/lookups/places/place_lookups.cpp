/*
 * Looks up places for a form's controls: a state with its city, a state of the legacy table, a
 * country, a person's address and a city by name. In `tlocalidade` the two combos lean on each
 * other: validState() moves the state cursor to the row typed and then reloads the cities, and
 * validCity() seeks the city in that state. An unknown city passes through cadastracidade(), whose
 * result validCity() reads from `registeredIn_`, `isSimilarTaken_` and the text of the city box.
 * The `oid` fields carry the choice to the host, while `cuf_anterior` and `ccidade_anterior`
 * remember what was last accepted. The other classes mostly configure a base class or a box,
 * except `tendereco`, which keeps its own address list.
 */
#include "lookups/places/place_lookups.h"

#include "credit/persons/getters.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/procura/procura.h"
#include "lookups/persons/person_queries.h"
#include "lookups/places/city_dialogs.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// Eight characters that no other list of the run has.
QString uniqueSuffix(Workstation& ws)
{
    struct Lists {
        int made = 0;
    };
    // The count is raised before it is used: the first call gives "00000001", the next "00000002".
    // One control therefore gets two different suffixes for its two lists.
    return QString::number(++ws.component<Lists>().made).rightJustified(8, '0');
}

} // namespace

tlocalidade::tlocalidade(Workstation& ws) : Container{ws}
{
    nomecursorestado = "curEst" + uniqueSuffix(ws);
    nomecursorcidade = "curCid" + uniqueSuffix(ws);
    {
        const KeepSelection keep{ws.areas};
        ws.areas.open(
            nomecursorestado,
            query(ws, ws.nhHv,
                  {"select substring(SIGLA, 1, 2) as SIGLA, NOME, OID from PROVINCIA_R where OID <> ?", oid::none}));
        // An empty list stands in until atualizacidades() opens the real one under the same name,
        // so cities() has an area to refer to from the start.
        ws.areas.open(nomecursorcidade, Cursor{{Column::text("NOME", 1)}});
    }
    cboEstado.setChoices(choicesOf(states(), "SIGLA", {}, "NOME"));
    cboEstado.setColumns(4);
    cboEstado.onValid = [this] { return acceptIf(validState()); };
    // A refresh with an `oid` set checks the text of the state box, not the `oid`, and does so
    // without a message. This brings the city list in line with a state that the host put there.
    cboEstado.onRefresh = [this] {
        if (isSet(cboEstado.oid))
            validState(false);
    };
    cboCidade.setColumns(30);
    cboCidade.onValid = [this] { return acceptIf(validCity()); };
    // No state has been typed yet, so this reads the cities of whatever row the state cursor
    // stands on.
    atualizacidades();
    arrange(*this, horizontal({Tlabel1, cboEstado, lblCidade, cboCidade}));
}

tlocalidade::~tlocalidade()
{
    ws.areas.close(nomecursorcidade);
}

void tlocalidade::atualizacidades()
{
    const KeepSelection keep{ws.areas};
    Cursor& listed = ws.areas.open(nomecursorcidade, query(ws, ws.nhHv,
                                                           {"select substring(NOME, 1, 30) as Nome, OID from CIDADE_R"
                                                            " where OID <> ? and RPROVINCIA = ? order by NOME",
                                                            oid::none, states().integer("OID")}));
    // A result without the column, such as that of a query that failed, gives an empty combo
    // instead of a read of a missing column.
    cboCidade.setChoices(listed.has("Nome") ? choicesOf(listed, "Nome") : Choices{});
}

// An empty state is accepted and leaves the city as it is, but `cuf_anterior` becomes empty too.
// Going from "SP" to empty and back to "SP" therefore counts as a change and clears the city.
bool tlocalidade::validState(bool reportsMiss, bool ignoresEsc)
{
    if (!ignoresEsc && ws.component<Keyboard>().lastKeyWas(Qt::Key_Escape))
        return true;

    const KeepSelection keep{ws.areas};
    const QString typed = cboEstado.trimmed().toUpper();
    if (!typed.isEmpty()) {
        Cursor& listed = states();
        // The start of a code is enough: with SC listed ahead of SP, "S" becomes SC. The search
        // also leaves the cursor on the row from which atualizacidades() takes the state's OID, so
        // it must come before the reload below.
        if (!listed.locate([&](const Record& state) { return state.trimmed("SIGLA").startsWith(typed); })) {
            if (reportsMiss)
                aviso(ws, "Estado não cadastrado!");
            return false;
        }
        cboEstado.oid = listed.integer("OID");
        cboEstado.setValue(listed.trimmed("SIGLA"));
    }
    const QString shown = cboEstado.trimmed();
    // The comparison with the last accepted state keeps a repeated check from wiping a city
    // already chosen.
    if (!shown.isEmpty() && shown != cuf_anterior) {
        cboCidade.setValue("");
        forgetCity();
        atualizacidades();
    }
    cuf_anterior = shown;
    return true;
}

// Clearing `ccidade_anterior` matters as much as clearing the `oid`: validCity() accepts a text
// equal to it without a search. The text of the box is left to the caller.
void tlocalidade::forgetCity()
{
    cboCidade.oid = oid::none;
    ccidade_anterior.clear();
}

Cursor tlocalidade::citiesLike(const QString& name, const QString& state, bool isInStateAlways)
{
    const bool isOracle = ws.server.isOracle();
    Statement found = "select c.OID, c.NOME, substring(p.SIGLA, 1, 2) as SIGLA from CIDADE_R c"
                      " join PROVINCIA_R p on p.OID = c.RPROVINCIA where ";
    found += nameBegins(ws, "c.NOME", name);
    // On Oracle the column is raised to upper case as well as the value; elsewhere the column is
    // compared as stored.
    if (isInStateAlways || !state.isEmpty())
        found += {QString{" and %1 = ?"}.arg(isOracle ? "upper(substring(p.SIGLA, 1, 2))" : "substring(p.SIGLA, 1, 2)"),
                  state.toUpper()};
    Cursor rows = query(ws, ws.nhHv, found);
    // The city of that very name comes before the longer ones that begin with it.
    const QString wanted = name.trimmed().toUpper();
    // For "SANTOS" the cursor stops on SANTOS even if SANTOS DUMONT was returned first. Without an
    // exact match it stands on the first row.
    if (!rows.locate([&](const Record& city) { return city.trimmed("NOME").toUpper() == wanted; }))
        rows.goTop();
    return rows;
}

bool tlocalidade::validCity(bool offersRegistration)
{
    if (ws.component<Keyboard>().lastKeyWas(Qt::Key_Escape))
        return true;

    const KeepSelection keep{ws.areas};
    const QString key = cboCidade.trimmed().toUpper();
    if (key.isEmpty()) {
        forgetCity();
        return true;
    }
    // The last accepted city needs no new search. A change of state empties `ccidade_anterior`, so
    // the same name is sought again in the new state.
    if (key == ccidade_anterior.toUpper())
        return true;

    const Cursor& found = ws.areas.open("Cidades", citiesLike(key, cboEstado.trimmed(), true));
    bool isValid = !found.atEnd();
    if (isValid) {
        // The start of a name is completed here: "CAMPI" becomes "CAMPINAS" if that is the row
        // found.
        cboCidade.setValue(found.trimmed("NOME"));
        cboCidade.oid = found.integer("OID");
    } else {
        cboCidade.oid = oid::none;
        // Both marks are reset first, since cadastracidade() sets them only on some of its paths
        // and an earlier answer would steer the search below.
        registeredIn_.clear();
        isSimilarTaken_ = false;
        isValid = offersRegistration && cadastracidade();
        // cadastracidade() can accept and empty the box, and then there is nothing to search for.
        if (isValid && !cboCidade.trimmed().isEmpty()) {
            // A city just registered is sought in its state, one of the similar ones in the state shown; after a
            // cancel, in every state.
            const QString state = !registeredIn_.isEmpty() ? registeredIn_
                                  : isSimilarTaken_        ? cboEstado.trimmed()
                                                           : QString{};
            const Cursor& result = ws.areas.open("SqlResult", citiesLike(cboCidade.trimmed(), state, false));
            cboEstado.setValue(result.trimmed("SIGLA"));
            // Emptying `cuf_anterior` makes validState() see a change and reload the city list.
            // That also blanks the city and its `oid`, so both are filled in afterwards. Esc is
            // ignored because it may be the last key pressed in a dialog.
            cuf_anterior.clear();
            validState(false, true);
            cboCidade.oid = result.atEnd() ? 0 : result.integer("OID");
            cboCidade.setValue(result.trimmed("NOME"));
        }
    }
    if (isValid)
        ccidade_anterior = cboCidade.trimmed();
    else
        forgetCity();
    return isValid;
}

// True does not mean that a city was found: it also follows a cancel and a change of state.
// validCity() then searches again with whatever text the box holds.
bool tlocalidade::cadastracidade()
{
    const QString typed = cboCidade.trimmed();
    Cursor similar{{Column::text("NOME", 30)}};
    const QString sound = soundex(typed);
    // The candidates come from the list already loaded for the state, so no query runs here. Names
    // are compared as that list has them, cut to 30 characters.
    for (const Row& city : cities())
        if (city.has("Nome") && soundex(city.trimmed("Nome")) == sound)
            similar.append({{"NOME", city.trimmed("Nome")}});
    Cursor& curCidadesTemp = ws.areas.open("curCidadesTemp", similar);

    const auto registration = [&] {
        NovaCidade dialog{ws, typed, oid::none};
        if (!dialog.registered())
            return false;
        registeredIn_ = dialog.cEstadoAux;
        return true;
    };

    // Only a value that begins with N, in either case, forbids registration; an empty one permits
    // it.
    const bool mayRegister = !ws.user.minclui_cidade_frente_de_loja.trimmed().toUpper().startsWith('N');
    if (curCidadesTemp.isEmpty()) {
        if (!mayRegister) {
            aviso(ws, "Cidade não cadastrada!");
            return false;
        }
        return SimNao(ws, "Cidade não cadastrada!\rDeseja incluí-la?") && registration();
    }

    const QString state = cboEstado.trimmed();
    // The state box no longer shows the state last accepted, so the city list belongs to another
    // state. The city is dropped and the dialog is not shown.
    if (!cuf_anterior.isEmpty() && !state.isEmpty() && state != cuf_anterior) {
        cboCidade.setValue("");
        return true;
    }

    const QString answer = SelecionaCidade{ws, typed}.answer();
    if (answer == "I")
        return registration();
    if (answer == "S") {
        cboCidade.setValue(curCidadesTemp.trimmed("NOME"));
        isSimilarTaken_ = true;
    }
    return true;
}

testados::testados(Workstation& ws)
    : CodeLookup{
          ws,
          {.caption = "Estado:", .miss = "Estado Não Cadastrado!", .acceptsEsc = true, .restoresSelection = true},
          {.alias = "Estados", .file = "Estados.cad", .codeColumn = "Sigla", .nameColumn = "Nome"}}
{
    obriga = true;
    txtEstado.onKey = [this](QKeyCombination key) {
        // F3 searches whatever the box holds, while Down does so only when it is empty.
        const bool isSearch = key == Qt::Key_F3 || (key == Qt::Key_Down && entry().isEmpty());
        return isSearch && search();
    };
    place(txtEstado);
}

// The first state whose code begins with the text wins. An empty code would match the first row,
// since every string starts with an empty one.
bool testados::seek(Cursor& codes, const QString& code) const
{
    return codes.locate([&](const Record& state) { return state.trimmed("Sigla").startsWith(code); });
}

bool testados::search()
{
    const KeepSelection keep{ws.areas};
    Cursor* states = openCodes();
    // Without the table there is nothing to show, yet the key still counts as handled.
    if (!states)
        return true;
    states->goTop();
    if (Procura(ws, *states, "Estados", {{"Sigla", "Sigla"}, {"Nome", "Nome"}, {"CodICMS", "Código ICMS"}})) {
        lblDescr.setText(states->trimmed("Nome"));
        txtEstado.setValue(states->trimmed("Sigla"));
    }
    return true;
}

tpais::tpais(Workstation& ws)
    : PickList{ws,
               {.caption = "País:"},
               {.alias = "curTPais",
                .statement = "select i.OID, i.NOME from ITEM i join PAIS p on p.OID = i.OID order by i.NOME",
                .emptiedByDelete = true,
                .closing = ListSource::Closing::WhenOpenedHere}}
{
    tcombopais.onRightClick = [] {};
    place(tcombopais);
}

tendereco::tendereco(Workstation& ws, const QString& ccursor_endereco)
    : Container{ws}, ccursor_endereco_{ccursor_endereco.trimmed()}
{
    ws.areas.open(ccursor_endereco_, Cursor{{Column::text("DescEndereco", 254), Column::text("OidEndereco", 20)}});
    cboEndEntrega.setColumns(40);
    cboEndEntrega.sqlpodepesquisar = false;
    cboEndEntrega.onValid = [this] { return check(); };
    cboEndEntrega.onRefresh = [this] { showChoice(); };
    arrange(*this, horizontal({Tlabel11, cboEndEntrega}));
}

// Set `noid_busca` and `ctipo_endereco` before the call. With no person set, the list holds just
// its blank row.
void tendereco::atualizar_enderecos()
{
    Cursor& listed = addresses();
    listed.clear();
    listed.append();
    if (isSet(noid_busca)) {
        for (const Address& address : fObterEndereco(ws, noid_busca, ctipo_endereco)) {
            // An address with OID 0 ends the list; those after it are not read.
            if (address.oid == 0)
                break;
            const QStringList parts{address.street, address.number, address.complement};
            // The OID is kept as text padded to ten places, so 42 is stored with eight blanks
            // before it. Readers trim it, and a longer number is not cut.
            listed.append({{"DescEndereco", parts.join(' ').trimmed()},
                           {"OidEndereco", QString::number(address.oid).rightJustified(10)}});
        }
    }
    listed.goTop();
    cboEndEntrega.setChoices(choicesOf(listed, "DescEndereco"));
    cboEndEntrega.refresh();
}

// A preset address is shown only while the box is empty, so a text already there is not replaced.
// An address not in the list leaves the box blank.
void tendereco::showChoice()
{
    if (!isSet(noid_endereco_selecionado) || !cboEndEntrega.trimmed().isEmpty())
        return;
    Cursor& listed = addresses();
    const bool isListed = listed.locate([this](const Record& address) {
        return address.trimmed("OidEndereco") == QString::number(noid_endereco_selecionado);
    });
    cboEndEntrega.setValue(isListed ? listed.trimmed("DescEndereco") : QString{});
}

Verdict tendereco::check()
{
    if (ws.component<Keyboard>().lastKeyWas(Qt::Key_Escape))
        return Verdict::Accept;

    // The old choice is dropped before the new one is judged, so a blank or refused choice leaves
    // 0. Esc returns earlier and keeps it.
    noid_endereco_selecionado = 0;
    const int chosen = cboEndEntrega.chosen();
    Cursor& listed = addresses();
    // Choices count from 0 and rows from 1: choice 0 is the blank row 1, whose empty OID means no
    // address, and choice 2 is row 3, the second address.
    const bool isChosen = chosen >= 0 && listed.goTo(chosen + 1) && !listed.trimmed("OidEndereco").isEmpty();
    if (!isChosen) {
        if (!lEndereco_Obrigatorio)
            return Verdict::Accept;
        const QString kind = ctipo_endereco.toLower();
        const QString word = kind.contains("comercial")  ? "comercial"
                             : kind.contains("entrega")  ? "de entrega"
                             : kind.contains("cobranca") ? "de cobrança"
                                                         : "";
        // With no word the message keeps both blanks, as the suite has always shown it.
        aviso(ws, "Endereço " + word + " não foi informado!");
        return Verdict::Refuse;
    }
    noid_endereco_selecionado = leadingInteger(listed.trimmed("OidEndereco"));
    return Verdict::Accept;
}

// The search belongs to the box itself; this class names the column, table and order for it before
// calling setup().
tcidade::tcidade(Workstation& ws) : Container{ws}
{
    txtCidade.sqlcoluna = "Nome";
    txtCidade.sqltabela = "Cidade_r";
    txtCidade.nomeinterno = "CIDADE";
    txtCidade.sqllabelordem = "Cidades";
    txtCidade.sqlaceitaordem = true;
    txtCidade.setColumns(30);
    txtCidade.setup();
    arrange(*this, horizontal({lblCidade, txtCidade}));
}

} // namespace korvel
