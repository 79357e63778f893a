/*
 * Composes the SQL of the pick lists and binds each list to its combo. A constructor hands
 * `PickList` the texts, the name of a work area and a statement, and then places the controls. The
 * cash box and account lists share `accountsOf` for their filter. The history and currency lists
 * also change what happens when an entry matches no row.
 */
#include "lookups/money/money_lookups.h"

#include "datalayer/sql/legacy_tables.h"

namespace korvel {
namespace {

/// The additional datum of a user that names their cash box.
constexpr Oid userCashBox{16139};

/// The rows of CAIXABANCARIA_R that are of that kind, at the user's branches.
Statement accountsOf(const Workstation& ws, AccountKind kind)
{
    // `Any` is no TIPO of a row, so it becomes the list 1, 2, while `Bank` gives 1 alone.
    const bool isAny = kind != AccountKind::Bank && kind != AccountKind::CashBox;
    return {" from CAIXABANCARIA_R where RITEM in (?) and TIPO in (?)", authorisedBranches(ws),
            isAny ? ValueList{int(AccountKind::Bank), int(AccountKind::CashBox)} : ValueList{int(kind)}};
}

Statement holders(const Workstation& ws, HolderList list)
{
    const QString columns = "select OID, substring(CODIGO, 1, 30) + ' ' + substring(NOME, 1, 30) as NOME, TIPO";
    Statement rows = columns;
    // The caption is tested first and overrides both fields of `list`.
    if (ws.prompts.shownMainCaption().contains("fechamento", Qt::CaseInsensitive)) {
        rows += {" from CAIXABANCARIA_R where RITEM in (?)"
                 " and OID in (select NVALOR from ADITIVO where RDEFINICAO = ?) order by 2",
                 authorisedBranches(ws), userCashBox};
    } else if (list.SelectPessoaBancaria) {
        // Both halves of the union need the same columns, hence the reuse of `columns`. The order
        // goes last because it applies to the whole union; here it is by OID, elsewhere by the
        // text that begins with the code.
        rows += {" from PESSOABANCARIA_R where RESCOPO = ? union " + columns, oid::none};
        rows += accountsOf(ws, AccountKind::CashBox);
        rows += " order by 1";
    } else {
        rows += accountsOf(ws, list.caixaoubanco);
        rows += " order by 2";
    }
    return rows;
}

Statement billingAccounts(const Workstation& ws, AccountKind kind)
{
    Statement rows = "select OID, substring(NOME, 1, 30) as NOME, TIPO";
    rows += accountsOf(ws, kind);
    return rows += " order by 2";
}

} // namespace

// The statement is composed once, here, so the main caption at this moment decides which rows the
// box offers.
tlocalporta::tlocalporta(Workstation& ws, HolderList list)
    : PickList{ws,
               {.caption = "Local Portador:", .miss = "Local Portador inválido!", .movesOn = true},
               {"CaixaBancaria_R", holders(ws, list)}}
{
    place(cboCxaBan);
}

tcontadecobranca::tcontadecobranca(Workstation& ws, AccountKind caixaoubanco)
    : PickList{ws,
               {.caption = "Conta de Cobrança", .miss = "Conta inválida!", .movesOn = true},
               {"ContadeCobranca", billingAccounts(ws, caixaoubanco)}}
{
    place(cboContadeCobranca);
}

// The category is found by its internal name, and only its direct children are listed.
ttipodecobranca::ttipodecobranca(Workstation& ws)
    : PickList{ws,
               {.caption = "Tipo de Cobrança", .miss = "Tipo de Cobrança inválido!", .movesOn = true},
               {"TipodeCobranca", "select OID, substring(NOME, 1, 30) as NOME from CATEGORIA_R where RSUPER in"
                                  " (select OID from CATEGORIA where NOMEINTERNO = 'TIPODECOBRANCA') order by 2"}}
{
    place(cboTipodeCobranca);
}

thistpad::thistpad(Workstation& ws)
    : PickList{ws,
               {.caption = "Histórico Padrão:", .miss = "Descrição não encontrada!", .movesOn = true},
               {"HistPad", "select OID, substring(NOME, 1, 30) as NOME, TEXTO from HISTORICO_R"}}
{
    place(cboHistPad, {txtDescr});
}

void thistpad::accepted(const Record& row)
{
    txtDescr.setValue(row["TEXTO"]);
}

bool thistpad::take(const QString& text)
{
    // The base class may change the reference on a miss, so it is saved and put back. The text is
    // still emptied, and false still reports the miss.
    const Oid kept = oid;
    if (PickList::take(text))
        return true;
    oid = kept;
    txtDescr.setValue("");
    return false;
}

void thistpad::forget()
{
    // The text belongs to the forgotten row and has to go with it.
    PickList::forget();
    txtDescr.setValue("");
}

tmoeda::tmoeda(Workstation& ws)
    : PickList{ws,
               {.caption = "Moeda:"},
               {"Moeda_R", {"select substring(NOME, 1, 30) as NOME, OID from MOEDA_R where OID <> ?", oid::none}}}
{
    obriga = true;
    place(cboMoeda);
}

bool tmoeda::take(const QString& text)
{
    // The base result is dropped on purpose: it still sets the reference, but an unknown name must
    // not be refused. That is why no `miss` text is given above.
    PickList::take(text);
    return true;
}

} // namespace korvel
