/*
 * Holds a phonetic code for names and two dialogs about cities. `NovaCidade` registers a city
 * under a state, as one row in ITEM and one in CIDADE with the same OID; the current row of
 * `states_` is the chosen state, which `checkState` sets and `isDuplicate` and `save` read.
 * `SelecionaCidade` lists the cities that the work area `curCidadesTemp` holds when the form is
 * built, moves that cursor along with the selection and hands back its answer as text.
 */
#include "lookups/places/city_dialogs.h"

#include "datalayer/messages.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

constexpr Oid cityClass{19};

// The digit is the group's position plus one: D is in the third group and gives '3'. Vowels, Y, H
// and W are in none and give a null character.
QChar soundexDigit(QChar letter)
{
    static const QString groups[] = {"BFPV", "CGJKQSXZ", "DT", "L", "MN", "R"};
    for (int group = 0; group < 6; ++group)
        if (groups[group].contains(letter))
            return QChar('1' + group);
    return {};
}

Statement statesQuery()
{
    return {"select substring(SIGLA, 1, 2) as SIGLA, NOME, OID from PROVINCIA_R where OID <> ?", oid::none};
}

} // namespace

QString soundex(const QString& name)
{
    QString code;
    QChar previous;
    for (const QChar character : name.trimmed().toUpper()) {
        const bool isLetter = character >= 'A' && character <= 'Z';
        if (code.isEmpty()) {
            // Whatever comes before the first letter from A to Z is skipped. That letter is kept
            // as it is, but its digit is remembered, so a neighbour of the same group adds
            // nothing: "Pfalz" gives P420, with no digit for the F.
            if (isLetter) {
                code += character;
                previous = soundexDigit(character);
            }
            continue;
        }
        // H and W do not part two equal digits; a vowel or any other character does.
        if (character == 'H' || character == 'W')
            continue;
        const QChar digit = isLetter ? soundexDigit(character) : QChar{};
        if (!digit.isNull() && digit != previous)
            code += digit;
        // Set even when the digit is null, which is how a vowel parts two equal digits. In
        // "Passos" the double S counts once and the S after the O counts again: P22, filled to
        // P220.
        previous = digit;
        if (code.size() == 4)
            break;
    }
    // Short codes are filled with zeros, "Lima" from L5 to L500. A name without such a letter
    // gives an empty text, not zeros.
    return code.isEmpty() ? code : code.leftJustified(4, '0');
}

NovaCidade::NovaCidade(Workstation& ws, const QString& name, Oid state) : tformmov{ws, "Cadastro de Cidades"}
{
    build(state);
    txtCidade.setValue(name.trimmed());
}

NovaCidade::NovaCidade(Workstation& ws, Oid city, Oid state) : tformmov{ws, "Cadastro de Cidades"}
{
    build(state);
    if (isSet(city)) {
        const Cursor named = query(ws, ws.nhHv, {"select NOME from CIDADE_R where OID = ?", city});
        txtCidade.setValue(named.trimmed("NOME"));
    }
}

void NovaCidade::build(Oid state)
{
    txtCidade.setLength(30);
    txtCidade.onValid = [this] { return acceptIf(!txtCidade.trimmed().isEmpty()); };
    states_ = query(ws, ws.nhHv, statesQuery());
    cboEstado.setChoices(choicesOf(states_, "SIGLA", {}, "NOME"));
    cboEstado.onValid = [this] { return checkState(); };
    lblEstado.setColumns(25);
    Tbuttonok1.onClick = [this] { save(); };
    arrange(*this, vertical({horizontal({"Cidade:", txtCidade}), horizontal({"DDD:", txtDDD, stretch()}),
                             horizontal({"Estado:", cboEstado, lblEstado}), buttons()}));

    // `locate` has moved `states_` to the given state, and `checkState` then fills in the
    // reference and the name beside the box. An unknown state leaves the box empty.
    if (isSet(state) && states_.locate("OID", state)) {
        cboEstado.setValue(states_.trimmed("SIGLA"));
        checkState();
    }
}

Verdict NovaCidade::checkState()
{
    const QString typed = cboEstado.trimmed().toUpper();
    // Accepted, so that the user can leave the box; `save` is where a missing state is refused.
    if (typed.isEmpty())
        return Verdict::Accept;
    // The start of an abbreviation is enough: "sp" finds SP, and "S" takes the first row that
    // begins with it. The row found stays current, and `save` depends on that.
    if (!states_.locate([&](const Record& state) { return state.trimmed("SIGLA").startsWith(typed); })) {
        aviso(ws, "Estado não cadastrado!");
        return Verdict::Refuse;
    }
    cboEstado.oid = states_.integer("OID");
    cboEstado.setValue(states_.trimmed("SIGLA"));
    lblEstado.setText(states_.trimmed("NOME"));
    return Verdict::Accept;
}

bool NovaCidade::isDuplicate(const QString& name)
{
    // Looks only within the chosen state, so a city of the same name in another state is no
    // obstacle.
    const Cursor found = query(ws, ws.nhHv,
                               Statement{"select OID from CIDADE_R where RPROVINCIA = ? and ",
                                         states_.integer("OID")} += likeStart("upper(NOME)", name.toUpper()));
    return !found.isEmpty();
}

void NovaCidade::save()
{
    const QString name = txtCidade.trimmed();
    if (name.isEmpty())
        return aviso(ws, "Informe o nome da cidade!");
    if (cboEstado.trimmed().isEmpty())
        return aviso(ws, "Informe o estado!");
    if (isDuplicate(name))
        return aviso(ws, "Cidade já cadastrada nesse estado!");

    // Taken after the checks, so a refused entry uses up no identifier. Both rows below carry it,
    // which is what ties the name in ITEM to the state and DDD in CIDADE.
    const Oid city = fObterNovoOID(ws);
    const Value today = ws.program.mDataProc;
    const ColumnValues item{{"RESCOPO", oid::none},
                            {"CRIADOPOR", ws.user.m_rUsuario},
                            {"ATUALIZADOPOR", ws.user.m_rUsuario},
                            {"CODIGO", ""},
                            {"CRIADOEM", today},
                            {"ATUALIZADOEM", today},
                            {"OBSERVACAO", ""},
                            {"NOME", txtCidade.value()},
                            {"EXCLUIDO", 0},
                            {"CID", cityClass},
                            {"OID", city}};
    if (!insert(ws, ws.nhHv, "ITEM", item))
        return;
    if (!insert(ws, ws.nhHv, "CIDADE",
                {{"OID", city}, {"RPROVINCIA", states_.integer("OID")}, {"DDD", txtDDD.trimmed()}})) {
        // Half a city would be found by name and never by state.
        execute(ws, ws.nhHv, {"delete from ITEM where OID = ?", city});
        return;
    }
    ws.prompts.ask({"Cidade incluída com sucesso.", ws.program.cNomeSistema, MessageBox::Icon::Information});
    // Set only after both inserts have succeeded, so `registered` returns false when the form is
    // closed in any other way.
    cEstadoAux = cboEstado.trimmed();
    isRegistered_ = true;
    release();
}

bool NovaCidade::registered()
{
    run();
    return isRegistered_;
}

SelecionaCidade::SelecionaCidade(Workstation& ws, const QString& pcCidade) : tform{ws, "Cidade não cadastrada"}
{
    txtCidade.setValue(pcCidade.trimmed());
    txtCidade.setReadOnly(true);
    txtCidade.tabStop = false;

    Cursor& similar = ws.areas["curCidadesTemp"];
    Choices names;
    // Each choice carries its row number, which lets `onChange` take the cursor straight to the
    // city selected.
    for (const Row& city : similar)
        names.push_back({.text = city.trimmed("NOME"), .value = city.rowNumber()});
    lstCidades.setChoices(std::move(names));
    // The loop has moved the cursor, so it goes back to the first row and the list selects row 1
    // to match. With no cities the list gets a null value, which `onChange` ignores.
    similar.goTop();
    lstCidades.setValue(similar.atEnd() ? Value{} : Value{1});
    lstCidades.onChange = [this, &similar] {
        if (!lstCidades.value().isNull())
            similar.goTo(int(lstCidades.value().integer()));
    };
    lstCidades.setEnabled(!similar.isEmpty());
    cmdSelecionar.setEnabled(!similar.isEmpty());
    // Only a setting that begins with N, in either case, turns registration off; an empty one
    // leaves it on.
    cmdIncluir.setEnabled(!ws.user.minclui_cidade_frente_de_loja.trimmed().toUpper().startsWith('N'));

    arrange(*this, vertical({txtCidade, lstCidades, horizontal({cmdSelecionar, cmdIncluir, cmdCancelar})}));
}

void SelecionaCidade::close(const QString& answer)
{
    // Stored before the release, since `answer` reads it as soon as `run` returns.
    retorno = answer;
    release();
}

QString SelecionaCidade::answer()
{
    run();
    return retorno;
}

} // namespace korvel
