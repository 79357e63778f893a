/*
 * Pairs a management chart with one of its accounts, and finds a fixed asset by its description.
 * The chart is settled first: its check decides whether the account box is open, and the account
 * queries are bound to its OID. In the asset lookup, ResDesc keeps the rows of the last search and
 * isPicked tells check that the description came from brwPatrimonio, so the two have to be updated
 * together.
 */
#include "lookups/accounts/management_lookups.h"

#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/forms/tree_picker.h"
#include "lookups/accounts/account_lookups.h"

namespace korvel {

tplanogerencial::tplanogerencial(Workstation& ws)
    : PickList{ws,
               {.caption = "Plano Gerencial"},
               {.alias = "curPlanGer",
                .statement = {"select p.OID, p.NOME from PLANODECONTAS_R p join CLASSIFICACAO c on c.RITEM = p.OID"
                              " where c.RCATEGORIA in (?) and p.OID <> ?",
                              ValueList{2085, 1915}, oid::none},
                .closing = ListSource::Closing::Always}}
{
    place(cboPlanoGerencial);
}

// An entry that names no chart is accepted like an empty one. What tells them from a real chart is
// the OID, made oid::none here, and that is what keeps the account box closed.
bool tplanogerencial::take(const QString& text)
{
    PickList::take(text);
    if (text.trimmed().isEmpty() || oid == 0)
        oid = oid::none;
    return true;
}

tplanosecontasgerenciais::tplanosecontasgerenciais(Workstation& ws) : Container{ws}
{
    const auto chartCheck = TPlanoGerencial.cboPlanoGerencial.onValid;
    TPlanoGerencial.cboPlanoGerencial.onValid = [this, chartCheck] {
        // The OID is noted before chartCheck can change it. Confirming the same chart keeps the
        // account; another chart, or none, clears it.
        const Oid before = TPlanoGerencial.oid;
        chartCheck();
        if (TPlanoGerencial.oid != before || !isSet(TPlanoGerencial.oid))
            forgetAccount();
        txtContGerenc.setEnabled(isSet(TPlanoGerencial.oid));
        return Verdict::Accept;
    };
    txtContGerenc.sqlpodepesquisar = false;
    txtContGerenc.setColumns(20);
    txtContGerenc.setEnabled(false);
    txtContGerenc.onValid = [this] { return checkAccount(); };
    txtContGerenc.onKey = [this](QKeyCombination key) { return key == Qt::Key_F3 && pickInTree(); };
    arrange(*this, horizontal({TPlanoGerencial, lblContGerenc, txtContGerenc}));
}

void tplanosecontasgerenciais::forgetAccount()
{
    txtContGerenc.setValue("");
    txtContGerenc.oid = oid::none;
    cnomeconta.clear();
}

void tplanosecontasgerenciais::refresh()
{
    Container::refresh();
    // The refresh may have brought another chart or none, so the rule of the chart's check is
    // applied again: without a chart there is no account and the box is closed.
    if (!isSet(TPlanoGerencial.oid))
        forgetAccount();
    txtContGerenc.setEnabled(isSet(TPlanoGerencial.oid));
}

Verdict tplanosecontasgerenciais::checkAccount()
{
    const Keyboard& keyboard = ws.component<Keyboard>();
    // Escape leaves the box without a search, and after F3 the account has been handled by
    // pickInTree.
    if (keyboard.lastKeyWas(Qt::Key_Escape) || keyboard.lastKeyWas(Qt::Key_F3))
        return Verdict::Accept;
    if (txtContGerenc.trimmed().isEmpty()) {
        txtContGerenc.oid = oid::none;
        cnomeconta.clear();
        return Verdict::Accept;
    }
    const Cursor found = query(ws, ws.nhHv,
                               {"select OID, substring(NOME, 1, 30) as NOME from CONTACONTABIL_R"
                                " where RPLANODECONTAS = ? and HIERARQUIAMASCARA = ?",
                                TPlanoGerencial.oid, txtContGerenc.trimmed()});
    if (found.isEmpty()) {
        aviso(ws, "Conta não encontrada para o Plano Gerencial escolhido.");
        return Verdict::Refuse;
    }
    txtContGerenc.oid = found.integer("OID");
    cnomeconta = found.trimmed("NOME");
    return Verdict::Accept;
}

bool tplanosecontasgerenciais::pickInTree()
{
    Cursor& tree = ws.areas.open("ctasPlano", query(ws, ws.nhHv,
                                                    {"select HIERARQUIAMASCARA, NIVEL, substring(NOME, 1, 30) as NOME,"
                                                     " OID, 0 as ATUALIZADO from CONTACONTABIL_R"
                                                     " where RPLANODECONTAS = ? order by HIERARQUIAMASCARA",
                                                     TPlanoGerencial.oid}));
    const QString picked = tformtreeview{ws, tree, "Centro de Custo"}.pick();
    // Both conditions must hold before anything changes, so closing the tree without a pick leaves
    // the account as it was.
    if (!picked.isEmpty() &&
        tree.locate([&](const Record& row) { return row.trimmed("HIERARQUIAMASCARA") == picked; })) {
        txtContGerenc.setValue(picked);
        txtContGerenc.oid = tree.integer("OID");
        cnomeconta = tree.trimmed("NOME");
    }
    ws.areas.close("ctasPlano");
    return true;
}

tpatrimonio::tpatrimonio(Workstation& ws) : Container{ws}
{
    txtPatrimonio.onKey = [this](QKeyCombination key) {
        return key == Qt::Key_F3 && txtPatrimonio.trimmed().isEmpty() && pick();
    };
    txtPatrimonio.onValid = [this] { return check(); };
    arrange(*this, horizontal({lblPatrimonio, txtPatrimonio}));
}

// The condition is inserted without brackets and the branch follows with "and". A condition with a
// bare "or" would therefore apply the branch to its last part alone.
Cursor tpatrimonio::findAssets(const Statement& condition)
{
    Statement search = "select CODPATRI as CodPatri, DESCR as Descr from CADITEMATF where ";
    search += condition;
    if (!cFilial.trimmed().isEmpty())
        search += {" and FILIAL = ?", cFilial.trimmed()};
    return query(ws, ws.nhEmpresa, search);
}

bool tpatrimonio::pick()
{
    const QString code = brwPatrimonio{ws, cFilial}.chosen();
    if (code.isEmpty() || ws.component<Keyboard>().lastKeyWas(Qt::Key_Escape))
        return true;
    // The asset is read back by its code so that ResDesc holds it. check compares the box with
    // those rows, and would drop a pick that is not among them.
    ResDesc = findAssets({"CODPATRI = ?", code});
    if (ResDesc.isEmpty()) {
        aviso(ws, "Patrimônio não encontrado.");
        txtPatrimonio.setValue("");
        return true;
    }
    cCodPatr = ResDesc.trimmed("CodPatri");
    txtPatrimonio.setValue(ResDesc.trimmed("Descr"));
    isPicked = true;
    // Whatever key ended the search form, code that looks at the last key now sees an ordinary
    // confirmation.
    ws.component<Keyboard>().setLastKey(Qt::Key_Return);
    return true;
}

Verdict tpatrimonio::check()
{
    const QString typed = txtPatrimonio.trimmed();
    // Typing over a picked description that still begins one of the last search keeps the pick.
    if (!typed.isEmpty() && std::none_of(ResDesc.begin(), ResDesc.end(), [&](const Row& asset) {
            return asset.trimmed("Descr").toUpper().startsWith(typed.toUpper());
        }))
        isPicked = false;
    // An accepted pick keeps the code that pick stored. After picking "Mesa redonda", typing
    // "mesa" still passes here, while "cadeira" has reset isPicked and is searched for.
    if (ws.component<Keyboard>().lastKeyWas(Qt::Key_Escape) || isPicked || typed.isEmpty())
        return Verdict::Accept;

    // Oracle tells capitals from small letters, so there both sides of the comparison are in capitals.
    const bool isOracle = ws.server.isOracle();
    // A typed % or _ is escaped and stands for itself; the % added at the end is the one wildcard,
    // so the text must begin the description.
    ResDesc = findAssets({QString{isOracle ? "upper(DESCR)" : "DESCR"} + " like ? escape '\\'",
                          escapeLike(isOracle ? typed.toUpper() : typed) + '%'});
    cCodPatr = ResDesc.trimmed("CodPatri");
    if (ResDesc.isEmpty()) {
        aviso(ws, "Valor digitado não encontrado.");
        txtPatrimonio.setValue("");
        return Verdict::Refuse;
    }
    // Of several matches, the row on which the cursor stands gives both code and description, so
    // the two agree. The box then shows the full description in place of the start typed.
    txtPatrimonio.setValue(ResDesc.trimmed("Descr"));
    return Verdict::Accept;
}

} // namespace korvel
