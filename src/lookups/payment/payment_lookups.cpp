/*
 * Builds the queries that offer payment conditions and document types, and passes the rate of a
 * condition on to the note. tcondpag searches the server at each entry and calls passRate whenever
 * its condition is accepted, emptied or refreshed. The two pick lists get their whole statement at
 * construction and leave the checking of entries to their base class.
 */
#include "lookups/payment/payment_lookups.h"

#include "datalayer/sql/sql.h"
#include "framework/protocol/form.h"
#include "lookups/patterns/note_choices.h"
#include "lookups/persons/person_queries.h"

namespace korvel {
namespace {

/// The additional datum that marks the payment conditions of the sales system.
constexpr Oid salesSystemConditions{16265};

// The global value decides how unmarked conditions are treated. When it starts with a capital S,
// all conditions are offered except those marked N; otherwise only those marked S are. A condition
// without a mark thus appears in the first case and is left out in the second.
Statement conditionsOfTheSalesSystem(Workstation& ws)
{
    const Cursor global =
        query(ws, ws.nhHv,
              {"select SVALOR from ADITIVO where RDEFINICAO = ? and RITEM = ?", salesSystemConditions, oid::global});
    const QString marked = "(select RITEM from ADITIVO where RDEFINICAO = ? and upper(SVALOR) = ?)";
    const bool isEveryCondition = global.trimmed("SVALOR").startsWith('S');
    Statement conditions = "select OID, substring(NOME, 1, 30) as NOME, TAXAPADRAO from FORMADEPAGAR_R where ";
    // The values follow the order of the question marks: the reference for none, then the two
    // inside the marked subquery.
    if (isEveryCondition)
        conditions += {"OID <> ? and OID not in " + marked, oid::none, salesSystemConditions, "N"};
    else
        conditions += {"OID in " + marked, salesSystemConditions, "S"};
    return conditions += " order by NOME";
}

} // namespace

tcondpag::tcondpag(Workstation& ws)
    : NameLookup{ws, {.caption = "Cond.Pgto:", .miss = "Descrição não foi encontrada!"}, "SqlResult"}
{
    place(txtCondPag);
}

// TAXAPADRAO has to be in this query and in readByName, because take reads the rate from whichever
// of them filled the alias.
Cursor tcondpag::readByOid(Oid reference)
{
    return query(ws, ws.nhHv, {"select OID, NOME, TAXAPADRAO from FORMADEPAGAR_R where OID = ?", reference});
}

Cursor tcondpag::readByName(const QString& start)
{
    Statement conditions = "select OID, NOME, TAXAPADRAO from FORMADEPAGAR_R where ";
    conditions += nameBegins(ws, "NOME", start);
    return query(ws, ws.nhHv, conditions += " order by NOME");
}

bool tcondpag::take(const QString& text)
{
    if (!NameLookup::take(text)) {
        // Without a reference the next entry is sought by name, and F3 counts the box as naming
        // nobody.
        txtCondPag.oid = oid::none;
        return false;
    }
    passRate(ws.areas["SqlResult"].number("TAXAPADRAO"));
    return true;
}

void tcondpag::forget()
{
    NameLookup::forget();
    // The box may still hold blanks, since an entry counts as empty after trimming.
    txtCondPag.setValue("");
    passRate(0);
}

void tcondpag::showReference()
{
    NameLookup::showReference();
    // The base class reads only the name, so the rate takes a query of its own; no condition means
    // a rate of 0.
    passRate(isSet(txtCondPag.oid) ? readByOid(txtCondPag.oid).number("TAXAPADRAO") : Decimal{0});
}

// A host that has given mTxFinan no value gets nothing, not even in the form's box. The box is
// optional too: without a form or a child of that name and type, only the note's rate changes.
void tcondpag::passRate(const Decimal& rate)
{
    std::optional<Decimal>& mTxFinan = ws.component<NoteChoices>().mTxFinan;
    if (!mTxFinan)
        return;
    mTxFinan = rate;
    if (auto* box = form() ? form()->findChild<teditval*>("txtTxFinan") : nullptr)
        box->setValue(rate);
}

// The global value is read while the arguments are built, so a later change to it shows only in a
// new lookup.
tcondpagfl::tcondpagfl(Workstation& ws)
    : PickList{
          ws,
          {.caption = "Condição de Pagamento:", .miss = "Condição de pagamento não cadastrada.", .acceptsEsc = true},
          {.alias = "CondPag", .statement = conditionsOfTheSalesSystem(ws), .ignoresCase = true}}
{
    place(cboCondPag);
}

Statement documentTypes(const Workstation& ws, DocumentKinds kinds)
{
    // Tests the third character of CAMPOOBRIGATORIO: "001" passes and "110" does not.
    const auto forSales = [&](const QString& table) {
        return kinds.documento_utilizado_na_venda ? " and substring(" + table + ".CAMPOOBRIGATORIO, 3, 1) = '1'"
                                                  : QString{};
    };
    Statement types;
    if (ws.server.gltemdocumentoaux) {
        types = {"select OID, CID, TIPO, DOCUMEN as NOME from DOCUMENTO_AUX d where TIPO in (?)" + forSales("d"),
                 ValueList{oid_tipo_che, oid_tipo_aut, oid_tipo_din, oid_tipo_dev, oid_tipo_car, oid_tipo_fin,
                           oid_compromisso}};
    } else {
        // TIPO is the ancestor that matched, so a type below two of these roots gives a row for
        // each.
        types = {"select t.OID, t.CID, d.RSUPER as TIPO, substring(t.NOME, 1, 30) as NOME from TIPODEDOCUMENTO_R t"
                 " join DESCENDENCIA d on d.RSUB = t.OID and d.RSUPER in (?)" +
                     forSales("t"),
                 ValueList{oid_tipo_che, oid_tipo_aut, oid_tipo_din, oid_tipo_dev}};
        // These rows are persons, found by category, so the sales condition on document types is
        // not added.
        types += {" union select p.OID, p.CID, c.RCATEGORIA as TIPO, substring(p.NOME, 1, 30) as NOME from PESSOA_R p"
                  " join CLASSIFICACAO c on c.RITEM = p.OID and c.RCATEGORIA in (?)",
                  ValueList{oid_tipo_car, oid_tipo_fin}};
        types += {" union select t.OID, t.CID, t.RSUPER as TIPO, substring(t.NOME, 1, 30) as NOME"
                  " from TIPODEDOCUMENTO_R t where t.OID in (select RSUB from DESCENDENCIA where RSUPER = ?)" +
                      forSales("t"),
                  oid_compromisso};
    }
    if (kinds.filtrartipo == 0)
        return types;
    // The union becomes a derived table so that the condition on TIPO covers every branch;
    // appended directly, it would belong to the last select alone. The inner values are added
    // first, which keeps filtrartipo matched to the final question mark.
    Statement ofKind = "select * from (";
    ofKind += types;
    return ofKind += {") k where TIPO = ?", kinds.filtrartipo};
}

// Case counts here, as ignoresCase stays false: "che" does not find "Cheque".
ttipodoc::ttipodoc(Workstation& ws, DocumentKinds kinds)
    : PickList{ws,
               {.caption = "Tipo de Documento:", .miss = "Tipo de Documento inválido!"},
               {.alias = "Documen", .statement = documentTypes(ws, kinds)}}
{
    place(cboTipoDoc);
}

} // namespace korvel
