/*
 * Turns typed or picked text into the OIDs of charts, ledger accounts and finance companies, and
 * into the codes of fixed assets. A ledger account depends on its chart: another chart clears it,
 * and both the check of a typed code and the F3 tree search within the current chart. Query
 * results pass through named work areas; Financeira stays open for the host, while curContasPlano
 * and SqlCadItem are closed when their pick ends. No choice is oid::none, not 0.
 */
#include "lookups/accounts/account_lookups.h"

#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/forms/tree_picker.h"
#include "framework/procura/procura.h"
#include "lookups/persons/person_queries.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr auto noSuchAccount = "Conta não encontrada para o Plano de Contas escolhido.";
constexpr auto accountColumns =
    "c.HIERARQUIAMASCARA as HierarquiaMascara, c.NIVEL as Nivel, substring(c.NOME, 1, 30) as Nome, 0 as Atualizado,"
    " c.OID";

/// The condition that the account `c` has fixed-asset settings of those kinds.
Statement withAssetSettings(const std::vector<int>& kinds)
{
    // Without kinds no filter is added, and any settings row admits the account. Kinds 1 and 3
    // admit the accounts whose TIPO is either of them.
    Statement settings = "c.OID in (select RCONTACONTABIL from CONTAATIVOFIXO";
    if (!kinds.empty())
        settings += {" where TIPO in (?)", ValueList(kinds)};
    return settings += ")";
}

} // namespace

tplacont::tplacont(Workstation& ws)
    : PickList{ws,
               {.caption = "Plano Contábil:"},
               {.alias = "PlanoDeContas_R",
                .statement = {"select OID, substring(NOME, 1, 30) as NOME, substring(NOME, 1, 30) as Nome"
                              " from PLANODECONTAS_R where OID <> ?",
                              oid::none}}}
{
    place(cboPlanoDeContas);
}

// Whatever PickList::take answers, the entry is accepted; its effect on oid is what counts. Blank
// text or an oid of 0 becomes oid::none, so that callers have one value to test for no chart.
bool tplacont::take(const QString& text)
{
    PickList::take(text);
    if (text.trimmed().isEmpty() || oid == 0)
        oid = oid::none;
    return true;
}

// Reads the analytic accounts first, because their codes decide which synthetic ones are kept, and
// then merges the two lists. With the analytic account 1.1.01 and the synthetic 1, 1.1 and 1.2,
// the tree is 1, 1.1, 1.1.01: no analytic code begins with 1.2, so it is left out.
Cursor assetAccountsTree(Workstation& ws, Oid chart, const std::vector<int>& kinds)
{
    const auto inOrder = [](Statement rows) { return rows += " order by c.HIERARQUIAMASCARA"; };
    Statement analytic = QString{"select "} + accountColumns + " from CONTACONTABIL_R c where c.RPLANODECONTAS = ?";
    analytic.bind(chart);
    analytic += " and c.ANALITICA = 1 and ";
    analytic += withAssetSettings(kinds);
    const Cursor accounts = query(ws, ws.nhHv, inOrder(analytic));
    const Cursor synthetic = query(ws, ws.nhHv,
                                   inOrder({QString{"select "} + accountColumns +
                                                " from CONTACONTABIL_R c where c.RPLANODECONTAS = ?"
                                                " and c.ANALITICA = 0 and c.OID > ?",
                                            chart, oid::none}));

    // A synthetic account is listed when its code begins a longer code of those accounts. In order, the codes that
    // begin with one text stand together from where that text would stand.
    std::vector<QString> codes;
    for (const Row& account : accounts)
        codes.push_back(account.trimmed("HierarquiaMascara"));
    // The server may collate codes differently from the comparison of QString, and the binary
    // search below needs the latter.
    if (!std::ranges::is_sorted(codes))
        std::ranges::sort(codes);
    const auto beginsALongerCode = [&codes](const QString& code) {
        auto next = std::ranges::lower_bound(codes, code);
        // A code equal to the synthetic one is not below it, so equal codes are passed over before
        // the test for a longer one.
        while (next != codes.end() && *next == code)
            ++next;
        return next != codes.end() && next->startsWith(code);
    };

    // Both lists are in the order of the codes, and so is what merges them, each synthetic account before those
    // below it.
    Cursor tree{accounts.columns()};
    auto nextAccount = accounts.begin();
    for (const Row& above : synthetic) {
        const QString code = above.trimmed("HierarquiaMascara");
        if (!beginsALongerCode(code))
            continue;
        // Accounts that precede a synthetic account left out are not lost: they wait for the next
        // one kept, or for the loop after this one.
        for (; nextAccount != accounts.end() && (*nextAccount).trimmed("HierarquiaMascara") < code; ++nextAccount)
            tree.appendFrom(*nextAccount);
        tree.appendFrom(above);
    }
    // What remains stands after the last synthetic account kept, or is the whole list when none
    // was.
    for (; nextAccount != accounts.end(); ++nextAccount)
        tree.appendFrom(*nextAccount);
    tree.goTop();
    return tree;
}

tplanosecontas::tplanosecontas(Workstation& ws, bool lSoContasDoAtivo)
    : Container{ws}, lSoContasDoAtivo{lSoContasDoAtivo}
{
    TPlaCont1.Label1.setCaption("Plano Contábil");
    // The handler is copied before the assignment below replaces it. It runs ahead of checkChart,
    // which compares the resulting OID with chart_.
    const auto chartCheck = TPlaCont1.cboPlanoDeContas.onValid;
    // The caller's work area stays selected through the check of a chart, a refresh and the pick of an account.
    TPlaCont1.cboPlanoDeContas.onValid = [this, chartCheck] {
        const KeepSelection keep{this->ws.areas};
        chartCheck();
        return checkChart();
    };
    txtContaContabil.sqlpodepesquisar = false;
    txtContaContabil.setColumns(20);
    txtContaContabil.setEnabled(false);
    txtContaContabil.onValid = [this] { return checkAccount(); };
    txtContaContabil.onKey = [this](QKeyCombination key) { return key == Qt::Key_F3 && pickInTree(); };
    arrange(*this, horizontal({TPlaCont1, lblContGerenc, txtContaContabil}));
}

// The earlier kinds are cleared first, so a second call replaces them. Zero or a negative number
// leaves the list empty, which withAssetSettings takes as any kind. When the host does not
// restrict the accounts, the number has no effect.
void tplanosecontas::setTipoContas(int nTipoContas)
{
    kinds_.clear();
    if (!lSoContasDoAtivo || nTipoContas <= 0)
        return;
    for (const QChar digit : QString::number(nTipoContas))
        kinds_.push_back(digit.digitValue());
}

void tplanosecontas::forgetAccount()
{
    txtContaContabil.setValue("");
    txtContaContabil.oid = oid::none;
    cNomeConta.clear();
}

// chart_ holds the chart of the last check or refresh. Confirming the same chart therefore keeps
// the account already chosen, while another chart, or an emptied box, clears it.
Verdict tplanosecontas::checkChart()
{
    const bool isChosen = !TPlaCont1.cboPlanoDeContas.trimmed().isEmpty();
    // An account of the chart that was there before belongs to no other.
    if (!isChosen || TPlaCont1.oid != chart_)
        forgetAccount();
    chart_ = isChosen ? TPlaCont1.oid : oid::none;
    txtContaContabil.setEnabled(isChosen);
    return Verdict::Accept;
}

void tplanosecontas::refresh()
{
    const KeepSelection keep{ws.areas};
    Container::refresh();
    // The refreshed chart becomes the known one. Otherwise the next check would take it for a
    // change and clear the account that came with it.
    chart_ = TPlaCont1.oid;
    if (!isSet(TPlaCont1.oid))
        txtContaContabil.setValue("");
}

Verdict tplanosecontas::checkAccount()
{
    const Keyboard& keyboard = ws.component<Keyboard>();
    // Escape must be able to leave a half-typed code behind, and after F3 it is pickInTree that
    // sets the box, the OID and the name.
    if (keyboard.lastKeyWas(Qt::Key_Escape) || keyboard.lastKeyWas(Qt::Key_F3))
        return Verdict::Accept;
    const QString code = txtContaContabil.trimmed();
    if (code.isEmpty()) {
        txtContaContabil.oid = oid::none;
        cNomeConta.clear();
        return Verdict::Accept;
    }

    Statement account = QString{"select "} + accountColumns + " from CONTACONTABIL_R c where c.RPLANODECONTAS = ?";
    // Values follow the order of the question marks, so the chart is bound before the code and the
    // kinds add theirs.
    account.bind(TPlaCont1.oid);
    account += {" and c.HIERARQUIAMASCARA = ?", code};
    if (lSoContasDoAtivo) {
        account += " and ";
        account += withAssetSettings(kinds_);
    }
    const Cursor found = query(ws, ws.nhHv, account);
    // The typed code is left in the box for correction, but the OID and the name go, so that the
    // host does not read those of an earlier account.
    if (found.atEnd()) {
        aviso(ws, noSuchAccount);
        txtContaContabil.oid = oid::none;
        cNomeConta.clear();
        return Verdict::Refuse;
    }
    txtContaContabil.oid = found.integer("OID");
    cNomeConta = found.trimmed("Nome");
    return Verdict::Accept;
}

bool tplanosecontas::pickInTree()
{
    const KeepSelection keep{ws.areas};
    Cursor accounts =
        lSoContasDoAtivo ? assetAccountsTree(ws, TPlaCont1.oid, kinds_)
                         : query(ws, ws.nhHv,
                                 {QString{"select "} + accountColumns +
                                      " from CONTACONTABIL_R c where c.RPLANODECONTAS = ? order by c.HIERARQUIAMASCARA",
                                  TPlaCont1.oid});
    Cursor& tree = ws.areas.open("curContasPlano", accounts);
    const QString picked = tformtreeview{ws, tree, "Conta Contábil"}.pick();
    if (!picked.isEmpty()) {
        txtContaContabil.setValue(picked);
        // The rows are in the order of the codes, so the first that begins with the picked code is
        // that account itself: a pick of 1.1 finds 1.1 ahead of 1.1.01.
        tree.locate([&](const Record& row) { return row.trimmed("HierarquiaMascara").startsWith(picked); });
        txtContaContabil.oid = tree.integer("OID");
        cNomeConta = tree.trimmed("Nome");
    }
    // tree refers to the work area, so the OID and the name have to be read before it is closed.
    ws.areas.close("curContasPlano");
    return true;
}

tfinanceira::tfinanceira(Workstation& ws)
    : NameLookup{ws,
                 {.caption = "Financeira", .miss = "Valor digitado não encontrado!", .restoresSelection = true},
                 "Financeira"}
{
    place(txtrfinanceira);
}

Cursor tfinanceira::readByOid(Oid reference)
{
    return query(ws, ws.nhHv, {"select * from FINANCEIRA_R where OID = ?", reference});
}

Cursor tfinanceira::readByName(const QString& start)
{
    Statement companies = "select * from FINANCEIRA_R where ";
    return query(ws, ws.nhHv, companies += nameBegins(ws, "NOME", start));
}

bool tfinanceira::search()
{
    return brwFinan{ws}.picked();
}

// After a miss the box and its OID are emptied before false is returned, so no earlier company
// remains behind a refused name.
bool tfinanceira::take(const QString& text)
{
    if (NameLookup::take(text))
        return true;
    txtrfinanceira.oid = oid::none;
    txtrfinanceira.setValue("");
    return false;
}

void tfinanceira::forget()
{
    NameLookup::forget();
    txtrfinanceira.setValue("");
    // The cursor is there after every check, so that a host never reads the company of an earlier one.
    ws.areas.open("Financeira", query(ws, ws.nhHv, "select * from FINANCEIRA_R where OID = 0"));
}

brwFinan::brwFinan(Workstation& ws) : tformmov{ws, "Consulta Financeiras"}
{
    txtNome.setLength(30);
    Tbuttonok1.onClick = [this] { find(); };
    arrange(*this, vertical({horizontal({"Nome:", txtNome}), buttons()}));
}

void brwFinan::find()
{
    const QString name = txtNome.trimmed();
    if (name.isEmpty()) {
        aviso(ws, "Pesquisa não pode ser realizada c/filtro vazio!");
        return txtNome.focus();
    }
    Cursor& companies = ws.areas.open("Financeira", query(ws, ws.nhHv,
                                                          Statement{"select * from FINANCEIRA_R where "} += likeStart(
                                                              "upper(NOME)", name.toUpper()) += " order by NOME"));
    // The flag is false while the search list is open, and the rollback restores its former value
    // however the function is left.
    const QScopedValueRollback register_{ws.menu.lCadastroSPT, false};
    // Without a pick the form stays open, ready for another name.
    if (Procura(ws, companies, "Procura Financeira", {{"Nome", "\\<Nome"}})) {
        isPicked_ = true;
        release();
    }
}

bool brwFinan::picked()
{
    run();
    return isPicked_;
}

brwPatrimonio::brwPatrimonio(Workstation& ws, QString cFilial)
    : tformmov{ws, "Consulta Patrimônio"}, cFilial_{std::move(cFilial)}
{
    txtCodPatr.setLength(15);
    txtDescr.setLength(30);
    // Each box is enabled while the other is empty, which leaves find with a single filter. Were
    // both filled, the description would win, as find tests it first.
    txtCodPatr.onChange = [this] { txtDescr.setEnabled(txtCodPatr.trimmed().isEmpty()); };
    txtDescr.onChange = [this] { txtCodPatr.setEnabled(txtDescr.trimmed().isEmpty()); };
    Tbuttonok1.onClick = [this] { find(); };
    Tbuttoncancel1.onClick = [this] {
        lOK.clear();
        release();
    };
    arrange(*this, vertical({horizontal({"Código:", txtCodPatr}), horizontal({"Descrição:", txtDescr}), buttons()}));
}

// Code and description are copied out of the record here, because chosen closes SqlCadItem before
// it returns the code.
void brwPatrimonio::choose(const Record& asset)
{
    lOK = asset.trimmed("CODPATRI");
    descricao = asset.trimmed("DESCR");
    release();
}

void brwPatrimonio::find()
{
    const QScopedValueRollback register_{ws.menu.lCadastroSPT, false};
    // The branch is appended with "and", so each statement passed in must already have its
    // "where".
    const auto ofBranch = [this](Statement assets) {
        if (!cFilial_.isEmpty())
            assets += {" and FILIAL = ?", cFilial_};
        return query(ws, ws.nhEmpresa, assets);
    };
    if (const QString description = txtDescr.trimmed(); !description.isEmpty()) {
        Cursor& assets = ws.areas.open("SqlCadItem", ofBranch(Statement{"select * from CADITEMATF where "} +=
                                                              likeStart("upper(DESCR)", description.toUpper())));
        if (Procura(ws, assets, "Procura Patrimônio", {{"CodPatri", "Código Patrimonial"}, {"Descr", "Descrição"}}))
            choose(assets);
    } else if (const QString code = txtCodPatr.trimmed(); !code.isEmpty()) {
        // A code is matched whole and its asset taken directly, whereas a description may match
        // several and goes through the list of Procura.
        const Cursor& assets =
            ws.areas.open("SqlCadItem", ofBranch({"select * from CADITEMATF where CODPATRI = ?", code}));
        if (!assets.atEnd())
            choose(assets);
    } else {
        aviso(ws, "Pesquisa não pode ser realizada c/filtro vazio!");
        txtCodPatr.focus();
    }
}

QString brwPatrimonio::chosen()
{
    run();
    ws.areas.close("SqlCadItem");
    return lOK;
}

} // namespace korvel
