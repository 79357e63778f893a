/*
 * Builds the SQL of the customer and supplier lookups and runs none of it. A `Statement` holds
 * text and parameters together, so pieces are appended in the order in which their `?` marks stand
 * in the finished text. The customer search joins column sub-queries and conditions that all refer
 * to CLIENTECAD as `c`. The supplier searches share two selects, one on ITEM as `i` and one on
 * FORNECECAD as `f`, and each ends with the caller's condition.
 */
#include "lookups/persons/person_queries.h"

#include "credit/persons/getters.h"
#include "datalayer/sql/dialect.h"

#include <QRegularExpression>

namespace korvel {
namespace {

// Given as one parameter to `in (?)`, so that a document is found whether it is filed as a CNPJ or
// as a CPF.
const ValueList documentKinds{oid::personCnpj, oid::personCpf};

/// A column that is the first row of a query on the customer `c`.
Statement firstOf(const Workstation& ws, const Statement& rows, const QString& name)
{
    // Starts with a comma, so at least one column must come before it. The limit of one row is
    // needed because a sub-query used as a column fails when it yields two, as it would for a
    // customer with two addresses. Without an order, the database decides which one is shown.
    Statement column = ", (";
    column += SqlSintaxeNRegistros(ws, rows, 1);
    return column += ") as " + name;
}

Statement TratarCidadeEstado(const Workstation& ws)
{
    const QString cities = " from ENDERECO_R e join CIDADE_R m on m.OID = e.RCIDADE";
    // As sub-queries these give null for a customer without an address; joined to the outer query,
    // they would drop that customer from the list.
    Statement columns = firstOf(ws, "select substring(m.NOME, 1, 20)" + cities + " where e.RITEM = c.OID", "Cidade");
    return columns +=
           firstOf(ws, "select p.SIGLA" + cities + " join PROVINCIA p on p.OID = m.RPROVINCIA where e.RITEM = c.OID",
                   "Sigla");
}

Statement livesIn(const Workstation& ws, const CustomerFilter& filter)
{
    // A name leaves few customers to test. Without one, the search is quicker when it starts from the cities.
    const bool hasName = !filter.name.isEmpty();
    // Both forms end where `m` has just been joined or selected, so the same state join and city
    // condition fit either. The first keeps its link to `c` in the `on` clause, which leaves
    // `where` free for the city. It opens one parenthesis and the second opens two, hence the
    // different endings at the return.
    Statement condition =
        hasName ? "exists (select 1 from ENDERECO_R e join CIDADE_R m on m.OID = e.RCIDADE and e.RITEM = c.OID"
                : "c.OID in (select RITEM from ENDERECO_R where RCIDADE in (select m.OID from CIDADE_R m";
    if (!filter.state.isEmpty())
        condition += {QString{" join PROVINCIA p on p.OID = m.RPROVINCIA and %1 = ?"}.arg(
                          ws.server.isOracle() ? "upper(p.SIGLA)" : "p.SIGLA"),
                      filter.state.toUpper()};
    if (!filter.city.isEmpty()) {
        condition += " where ";
        condition += nameBegins(ws, "m.NOME", filter.city);
    }
    return condition += hasName ? ")" : "))";
}

/// Sub-queries in place of joins: a customer with several addresses or documents still gives one row.
std::vector<Statement> MontarFiltro(const Workstation& ws, const CustomerFilter& filter)
{
    std::vector<Statement> conditions;
    if (!filter.code.isEmpty())
        conditions.push_back({"c.CODCLIE = ?", filter.code});
    if (!filter.name.isEmpty())
        conditions.push_back(nameBegins(ws, "c.NOME", filter.name));
    // Compared with the stored text, punctuation included, so the start must come through
    // `maskedDocument`, as `DocumentBox` does it.
    if (!filter.document.isEmpty())
        conditions.push_back(Statement{"c.OID in (select RITEM from ADITIVO where RDEFINICAO in (?) and ",
                                       documentKinds} += likeStart("SVALOR", filter.document) += ")");
    if (!filter.alias.isEmpty()) {
        Statement condition{"c.OID in (select RITEM from ADITIVO where RDEFINICAO = ? and ", oid::personAlias};
        condition += nameBegins(ws, "SVALOR", filter.alias);
        conditions.push_back(condition += ")");
    }
    if (!filter.city.isEmpty() || !filter.state.isEmpty())
        conditions.push_back(livesIn(ws, filter));
    if (filter.resellersOnly)
        conditions.push_back({"c.OID in (select RITEM from CLASSIFICACAO where RCATEGORIA = ?)", oid::roleReseller});
    return conditions;
}

/// From FORNECECAD, as `f`, with the state registration as `r`.
Statement registeredSuppliers(const Statement& condition, const QString& hint = {})
{
    // The test on RDEFINICAO stands in the `on` clause: in `where` it would drop the suppliers
    // without a state registration, who now come with null. The hint goes right after "select",
    // where Oracle looks for it, and must bring its own trailing blank.
    Statement rows{"select " + hint +
                       "f.*, substring(r.SVALOR, 1, 17) as InscrEstadual from FORNECECAD f"
                       " left join ADITIVO r on r.RITEM = f.OID and r.RDEFINICAO = ? where ",
                   oid::personStateRegistration};
    return rows += condition;
}

} // namespace

Statement nameBegins(const Workstation& ws, const QString& column, const QString& start)
{
    // Both sides are put in capitals: "silva" becomes a search for SILVA at the start of
    // upper(NOME).
    if (ws.server.isOracle())
        return likeStart("upper(" + column + ")", start.toUpper());
    return likeStart(column, start);
}

QString maskedDocument(const QString& typed)
{
    static const QRegularExpression punctuation{"[./-]"};
    // Old punctuation goes first, so masking a text twice gives the same result. "12345678901" has
    // 11 digits and becomes "123.456.789-01"; "123456780001" has 12 and becomes "12.345.678/0001".
    QString text = typed.trimmed().remove(punctuation);
    const QString picture = text.size() <= 11 ? "999.999.999-99" : "99.999.999/9999-99";
    // The text grows with each insertion, so its size is read again on each pass. A mark is set
    // only when a digit follows it: "123" stays as it is, "1234" becomes "123.4".
    for (int place = 0; place < std::min(text.size(), picture.size()); ++place)
        if (picture[place] != '9')
            text.insert(place, picture[place]);
    return text;
}

Statement findCustomers(const Workstation& ws, const CustomerFilter& filter, CustomerColumns columns)
{
    Statement rows = "select c.CODCLIE, c.NOME, c.RAZSOC, c.CGC, c.CID, c.OID";
    rows += firstOf(
        ws, "select substring(rtrim(e.RUA) + ' ' + rtrim(e.NUMERO), 1, 254) from ENDERECO_R e where e.RITEM = c.OID",
        "Endereco");
    if (columns.MostrarApelido)
        rows += firstOf(
            ws, {"select rtrim(a.SVALOR) from ADITIVO a where a.RITEM = c.OID and a.RDEFINICAO = ?", oid::personAlias},
            "Apelido");
    rows += firstOf(ws,
                    {"select substring(t.VALOR, 1, 20) from COMUNICACAO t where t.RITEM = c.OID and t.RTIPO = ?",
                     oid::addressPhone},
                    "Telefone");
    if (columns.lMostrarCidadeEstado)
        rows += TratarCidadeEstado(ws);

    rows += " from CLIENTECAD c";
    // The first condition gets "where" and the later ones "and". An empty filter would get neither
    // and list every customer, which is why the dialog refuses it beforehand.
    const char* joint = " where ";
    for (const Statement& condition : MontarFiltro(ws, filter)) {
        rows += std::exchange(joint, " and ");
        rows += condition;
    }
    return rows += ws.server.isOracle() ? " order by upper(c.NOME)" : " order by c.NOME";
}

Statement suppliersWhere(const Statement& condition)
{
    // The text ends in "and", so the condition must not be empty. The four values stand in the
    // order of their marks, and those of the condition follow them.
    Statement rows{"select substring(i.CODIGO, 1, 6) as CodFor, i.NOME, p.RAZAOSOCIAL as RazSoc,"
                   " substring(d.SVALOR, 1, 20) as CGC, i.CID, i.OID, substring(r.SVALOR, 1, 17) as InscrEstadual"
                   " from ITEM i join PESSOA p on p.OID = i.OID"
                   " left join ADITIVO d on d.RITEM = i.OID and d.RDEFINICAO in (?)"
                   " left join ADITIVO r on r.RITEM = i.OID and r.RDEFINICAO = ?"
                   " where i.EXCLUIDO = 0"
                   " and i.OID in (select RITEM from CLASSIFICACAO where RCATEGORIA = ? or OID = ?) and ",
                   documentKinds, oid::personStateRegistration, oid::roleSupplier, oid::none};
    return rows += condition;
}

Statement suppliersByName(const Workstation& ws, const QString& start)
{
    return suppliersWhere(nameBegins(ws, "i.NOME", start.toUpper())) += " order by i.NOME";
}

Statement suppliersByDocument(const Workstation& ws, const QString& start)
{
    // The order is appended to the condition, which works because `registeredSuppliers` puts the
    // condition last.
    return registeredSuppliers(likeStart("f.CGC", start) += " order by f.CGC",
                               ws.server.isOracle() ? "/*+ FIRST_ROWS */ " : "");
}

Statement suppliersByCode(const QString& code)
{
    return registeredSuppliers({"f.CODFOR = ?", code});
}

Statement suppliersByStateRegistration(const QString& start)
{
    return registeredSuppliers(likeStart("r.SVALOR", start.toUpper()) += " order by r.SVALOR");
}

Statement customersWithDocument(const QString& document)
{
    // An equality, so a partial document or one without its punctuation finds nobody.
    return {"select a.RITEM from ADITIVO a join CLIENTECAD c on c.OID = a.RITEM"
            " where a.RDEFINICAO in (?) and a.SVALOR = ?",
            documentKinds, document};
}

} // namespace korvel
