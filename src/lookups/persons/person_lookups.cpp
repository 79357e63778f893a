/*
 * Supplies the queries and search dialogs behind two name boxes, one for customers and one for
 * suppliers, as overrides of `NameLookup`. When the host's kind of movement is "3", reads go to
 * the other party's table, while the work area keeps its name. The kind is tested at each read, so
 * the host must set it before the lookup.
 */
#include "lookups/persons/person_lookups.h"

#include "datalayer/sql/dialect.h"
#include "datalayer/sql/named_cursors.h"
#include "framework/procura/procura.h"
#include "lookups/persons/customer_search.h"
#include "lookups/persons/person_queries.h"
#include "lookups/persons/supplier_search.h"

namespace korvel {
namespace {

constexpr auto notFound = "Valor digitado não encontrado!";
/// The kind of exit, and of entry, in which goods go back.
constexpr auto returnOfGoods = "3";

// The condition brings its parameters along: "OID = ?" with 7 on CLIENTE_R gives "select * from
// CLIENTE_R where OID = ?" and the value 7. The table goes into the text as it is, and the
// condition must not be empty.
Statement rowsWhere(const QString& table, const Statement& condition)
{
    return Statement{"select * from " + table + " where "} += condition;
}

} // namespace

tcliente::tcliente(Workstation& ws)
    : NameLookup{ws, {.caption = "Cliente:", .miss = notFound, .restoresSelection = true}, "Cliente"}
{
    place(txtCodClie);
}

QString tcliente::view() const
{
    return tiposaida == returnOfGoods ? "FORNECEDOR_R" : "CLIENTE_R";
}

QString tcliente::tableOfNames() const
{
    return tiposaida == returnOfGoods ? "FORNECECAD" : "CLIENTECAD";
}

Cursor tcliente::readByOid(Oid reference)
{
    return query(ws, ws.nhHv, rowsWhere(view(), {"OID = ?", reference}));
}

Cursor tcliente::readByName(const QString& start)
{
    const Statement condition = nameBegins(ws, "NOME", start);
    // Two rows are enough to tell a single match from several. Should 300 names begin with the
    // entry, two are read here before `pickNamesake` runs the full query for the list.
    Cursor firstTwo = query(ws, ws.nhHv, SqlSintaxeNRegistros(ws, rowsWhere(view(), condition), 2));
    return firstTwo.rowCount() > 1 ? pickNamesake(condition) : firstTwo;
}

Cursor tcliente::pickNamesake(const Statement& condition)
{
    const QString title =
        QString{"Seleção de %1 de Mesmo Nome"}.arg(tiposaida == returnOfGoods ? "Fornecedores" : "Clientes");
    Cursor namesakes = query(ws, ws.nhHv, rowsWhere(tableOfNames(), condition));
    // After a cancelled pick the cursor would still hold the namesakes, and one of them could pass
    // for the choice. Emptied, it reads as a miss.
    if (!Procura(ws, namesakes, title, {{"Nome", "Nome"}, {"CGC", "CGC/CPF"}, {"OID", "OID"}}))
        namesakes.clear();
    return namesakes;
}

bool tcliente::search()
{
    return brwClien(ws);
}

bool tcliente::take(const QString& text)
{
    const bool isFound = NameLookup::take(text);
    // Without this, the box would keep the reference of the customer found before, next to a text
    // that matched nobody.
    if (!isFound)
        txtCodClie.oid = oid::none;
    return isFound;
}

void tcliente::forget()
{
    NameLookup::forget();
    // Hosts read the cursor, which must not go on showing the customer who was there before.
    DoSql(ws, rowsWhere("CLIENTECAD", "OID = 0"), "Cliente", ws.nhHv);
}

tfornecedor::tfornecedor(Workstation& ws)
    : NameLookup{
          ws, {.caption = "Fornecedor:", .miss = notFound, .acceptsEsc = true, .restoresSelection = true}, "Fornece"}
{
    place(txtCodFor);
}

QString tfornecedor::tableOfNames() const
{
    return tipoentra == returnOfGoods ? "CLIENTECAD" : "FORNECECAD";
}

Cursor tfornecedor::read(const Statement& condition)
{
    // Both sources name their main table `i`, which lets `readByOid` and `readByName` write one
    // condition for either.
    return query(ws, ws.nhHv,
                 tipoentra == returnOfGoods ? rowsWhere("CLIENTECAD i", condition) : suppliersWhere(condition));
}

Cursor tfornecedor::readByOid(Oid reference)
{
    return read({"i.OID = ?", reference});
}

Cursor tfornecedor::readByName(const QString& start)
{
    return read(nameBegins(ws, "i.NOME", start));
}

bool tfornecedor::search()
{
    return brwForne(ws, glClassificaClie);
}

} // namespace korvel
