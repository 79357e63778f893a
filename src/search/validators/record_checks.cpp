/*
 * Checks that what a filter row holds exists in the database or in an open cursor, and that pairs
 * of dates are in order. Simple cases go through lookUp(), either from a small function or from a
 * validator made by codeIn(); the others search a cursor or write their own query. A check returns
 * true to accept. On a miss it warns, and many also empty the row, while some put an OID where the
 * calling screen can read it.
 */
#include "search/validators/record_checks.h"

#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

// What lookUp() does with the value after a miss: Empty replaces it with an empty text, Keep
// leaves it for the user to correct.
enum class OnRefusal { Empty, Keep };

/// The common pattern: the value, bound, must give a row.
bool lookUp(FilterCheck& check, const Handle& handle, const QString& sql, const Value& bound, const QString& miss,
            OnRefusal onRefusal = OnRefusal::Empty)
{
    // An empty row is accepted without a query; whether it is obligatory is not decided here.
    if (check.value().isEmpty())
        return true;
    if (!query(check.ws, handle, {sql, bound}).isEmpty())
        return true;
    aviso(check.ws, miss);
    if (onRefusal == OnRefusal::Empty)
        check.value() = QString{};
    return false;
}

QString typed(FilterCheck& check)
{
    return check.value().text().trimmed();
}

/// A category named so under that parent.
bool categoryNamed(FilterCheck& check, Oid parent, const QString& miss)
{
    // lookUp() binds a single value, which is the name here, so the parent's OID is written into
    // the statement as a number.
    return lookUp(check, check.ws.nhHv,
                  "select i.OID from ITEM i join CATEGORIA c on c.OID = i.OID where i.NOME = ? and c.RSUPER = " +
                      QString::number(parent),
                  typed(check), miss);
}

// The start of a class is enough: "12" is accepted when a class "1234" exists. escapeLike() works
// with the escape clause so that a typed % or _ stands for itself.
bool vFiltClasProd(FilterCheck& check, CheckArguments)
{
    return lookUp(check, check.ws.nhEmpresa, "select CLASPROD from CLASSIFCAD where CLASPROD like ? escape '\\'",
                  escapeLike(typed(check)) + '%', "Classe inválida.");
}

bool vFiltAreaVenda(FilterCheck& check, CheckArguments)
{
    // The value is compared as stored, while the message quotes it trimmed. The message is built
    // before lookUp() can empty the row.
    return lookUp(check, check.ws.nhHv, "select DESCR from AREAVENCAD where DESCR = ?", check.value(),
                  "Área de Venda \"" + typed(check) + "\" inválida.");
}

bool vFiltTipoPromocao(FilterCheck& check, CheckArguments)
{
    return categoryNamed(check, 21028, "Tipo de Promoção inválida");
}

bool vFiltTipoProduto(FilterCheck& check, CheckArguments)
{
    return categoryNamed(check, 21007, "Tipo de Produto inválido");
}

bool vFiltEstado(FilterCheck& check, CheckArguments)
{
    if (check.value().isEmpty())
        return true;
    const KeepSelection keep{check.ws.areas};
    Cursor& states = legacyTable(check.ws, "Estados.cad");
    // Without the table nothing can be compared, so the state is accepted rather than refused.
    if (states.failed())
        return true;
    const QString state = typed(check);
    if (states.locate([&state](const Record& row) { return row.trimmed("SIGLA") == state; }))
        return true;
    aviso(check.ws, "Estado não cadastrado.");
    // The wrong state stays in the row, unlike in the checks that empty it.
    return false;
}

bool vFiltTPO(FilterCheck& check, CheckArguments)
{
    if (check.value().isEmpty())
        return true;
    Cursor& types = legacyTable(check.ws, "tipoper.cad");
    // Nothing restores the former selection here: `tipoper` stays selected and, after a hit,
    // stands on the type found.
    check.ws.areas.select("tipoper");
    const QString tpo = typed(check);
    if (types.locate([&tpo](const Record& row) { return row.trimmed("TPO") == tpo; }))
        return true;
    aviso(check.ws, "Tipo de Operação inválido.");
    check.value() = QString{};
    return false;
}

bool VFiltOrdem(FilterCheck& check, CheckArguments)
{
    const KeepSelection keep{check.ws.areas};
    // The order is obligatory, so an empty row is refused with its own message.
    if (check.value().isEmpty()) {
        aviso(check.ws, "Escolha a Ordem do Relatório.");
        check.value() = QString{};
        return false;
    }
    const QString order = typed(check).toUpper();
    // Relies on `OrdemRel` being open already; without it no order is accepted. Upper and lower
    // case count as the same on both sides.
    Cursor* orders = check.ws.areas.find("OrdemRel");
    if (orders && orders->locate([&order](const Record& row) { return row.trimmed("DESCRICAO").toUpper() == order; }))
        return true;
    aviso(check.ws, "Ordem do Relatório inválida.");
    check.value() = QString{};
    return false;
}

bool vfiltdestino(FilterCheck& check, CheckArguments)
{
    const QString destination = check.value().text().toLower();
    if (isBlank(destination))
        return true;
    // Only the start has to fit, so "Estoque central" passes. The text is not trimmed, and a
    // leading space makes it fail.
    for (const QString start : {"estoque", "mostruário", "ambos"})
        if (destination.startsWith(start))
            return true;
    aviso(check.ws, "Destino da transferência inválido");
    check.value() = QString{};
    return false;
}

// Completes the start of a currency's name to the first match in name order. If "Dol" fits both
// "Dolar A" and "Dolar B", the first is taken. A blank row becomes the pattern "%", which fits
// every name, and so takes the first currency of the list.
bool vFilMoed(FilterCheck& check, CheckArguments)
{
    Workstation& ws = check.ws;
    if (check.lastKeyWas(Qt::Key_F3) || check.lastKeyWas(Qt::Key_Escape))
        return true;
    const Cursor first = query(ws, ws.nhHv,
                               {"select OID from MOEDA_R where NOME like ? escape '\\' and OID <> 7 order by NOME",
                                escapeLike(typed(check)) + '%'});
    const Oid currency = first.isEmpty() ? 0 : first.current().integer("OID");
    // Set on a miss too, to 0, so that the filter does not keep the OID of an earlier currency.
    check.filter.noidmoeda = currency;
    // Opened once and then left open, so later checks search the same rows. The currency found by
    // the query has to be among them to be accepted.
    if (!ws.areas.isOpen("Moeda_R"))
        ws.areas.open("Moeda_R",
                      query(ws, ws.nhHv, "select substring(NOME, 1, 30) as NOME, OID from MOEDA_R where OID <> 7"));
    Cursor& currencies = ws.areas["Moeda_R"];
    ws.areas.select("Moeda_R");
    if (currency != 0 && currencies.locate([currency](const Record& row) { return row.integer("OID") == currency; })) {
        // The row gets the name from the cursor, which holds at most 30 characters of it.
        check.value() = currencies.current().trimmed("NOME");
        return true;
    }
    aviso(ws, "Utilize F3 para escolher uma Moeda.");
    return false;
}

/// The roots of the document types that a filter offers: cheques, authorised, cash, returned goods and commitments
/// descend from theirs; card administrators and finance companies are persons classified under theirs.
const ValueList typeRoots{oid_tipo_che, oid_tipo_aut, oid_tipo_din, oid_tipo_dev};
// Kept apart from `typeRoots` because without DOCUMENTO_AUX these are looked up among persons, by
// classification and not by descent.
const ValueList companyRoots{oid_tipo_car, oid_tipo_fin};

// Accepts a document type by its exact name. Where the server has DOCUMENTO_AUX, that one table
// covers types and companies; otherwise a union searches the types by descent and the companies by
// classification.
bool vFiltDocumento(FilterCheck& check, CheckArguments)
{
    Workstation& ws = check.ws;
    if (check.value().isEmpty())
        return true;
    const QString name = check.value().text();
    Cursor found;
    if (ws.server.gltemdocumentoaux) {
        // Works on a copy, since the shared lists are constant and serve every call.
        ValueList roots = typeRoots;
        roots.values.insert(roots.values.end(), companyRoots.values.begin(), companyRoots.values.end());
        roots.values.emplace_back(oid_compromisso);
        // The third character of CAMPOOBRIGATORIO has to be "1": "0010" qualifies, "1100" does
        // not.
        found = query(ws, ws.nhHv,
                      {"select OID from DOCUMENTO_AUX where DOCUMEN = ? and TIPO in (?) and "
                       "substring(CAMPOOBRIGATORIO, 3, 1) = '1'",
                       name, roots});
    } else {
        ValueList roots = typeRoots;
        roots.values.emplace_back(oid_compromisso);
        // The values fill the placeholders from left to right, so name and roots serve the first
        // select, and name and companies the second.
        found = query(ws, ws.nhHv,
                      {"select t.OID from TIPODEDOCUMENTO_R t join DESCENDENCIA d on d.RSUB = t.OID "
                       "where t.NOME = ? and d.RSUPER in (?) and substring(t.CAMPOOBRIGATORIO, 3, 1) = '1' "
                       "union select p.OID from PESSOA_R p join CLASSIFICACAO c on c.RITEM = p.OID "
                       "where p.NOME = ? and c.RCATEGORIA in (?)",
                       name, roots, name, companyRoots});
    }
    if (!found.isEmpty())
        return true;
    aviso(ws, "Tipo de Documento inválido");
    check.value() = QString{};
    return false;
}

// Takes the number of the row that holds the condition's name and, if wanted, the name of a filter
// variable to receive its OID.
bool fValidarCondicaoPagto(FilterCheck& check, CheckArguments arguments)
{
    Workstation& ws = check.ws;
    const int row = argument(arguments, 0).number().toInt();
    // A row number outside the filter is refused without a message.
    if (row < 1 || row > std::ssize(check.filter.rows))
        return false;
    const QString name = check.valueOf(row).text().trimmed();
    if (name.isEmpty())
        return true;
    const Cursor found = query(ws, ws.nhHv, {"select OID from FORMADEPAGAR_R where NOME = ? and OID <> 7", name});
    if (found.isEmpty()) {
        aviso(ws, "Condição de pagamento inválida.");
        check.valueOf(row) = QString{};
        return false;
    }
    // Written only after a hit; a call without a variable name just checks.
    if (const QString variable = argument(arguments, 1).text().trimmed(); !variable.isEmpty())
        check.filter.variables[variable] = found.current().integer("OID");
    return true;
}

/// `vDataFFiltro(value, "Inicial", 1, 2)`: the initial date may not be after the final one.
bool datePair(FilterCheck& check, CheckArguments arguments, bool isObligatory)
{
    const QString kind = argument(arguments, 1).text();
    // Both rows are read before anything is tested, so the filter row that names this check has to
    // pass valid row numbers.
    const Date start = check.valueOf(argument(arguments, 2).number().toInt()).date();
    const Date end = check.valueOf(argument(arguments, 3).number().toInt()).date();
    // Looks at the value being checked, not at the pair; the other date may be empty, which skips
    // the comparison.
    if (argument(arguments, 0).date().isEmpty()) {
        if (!isObligatory)
            return true;
        aviso(check.ws, "Informe a Data " + kind);
        return false;
    }
    // The same day at both ends passes. A kind that begins with neither "inicial" nor "final" gets
    // only the test for an empty date.
    if (kind.startsWith("inicial", Qt::CaseInsensitive) && !end.isEmpty() && start > end) {
        aviso(check.ws, "Data Inicial deve ser menor que a Final");
        return false;
    }
    if (kind.startsWith("final", Qt::CaseInsensitive) && !start.isEmpty() && end < start) {
        aviso(check.ws, "Data Final deve ser maior que a Inicial");
        return false;
    }
    return true;
}

bool vDataFFiltro(FilterCheck& check, CheckArguments arguments)
{
    // Differs from vDataFFiltro2 only in refusing an empty date.
    return datePair(check, arguments, true);
}

bool vDataFFiltro2(FilterCheck& check, CheckArguments arguments)
{
    return datePair(check, arguments, false);
}

// Entries made by codeIn() need just a table and its code column; checks with rules of their own
// are named functions.
const std::vector<FilterValidatorRow> rows{
    {"vFiltVendedor", codeIn(Database::Company, "VENDEDOCAD", "CODVEND", "Código de vendedor inválido")},
    {"vFiltRoteiro", codeIn(Database::General, "TABROTECAD", "CODROTE", "Código inválido.")},
    {"vFiltEstado", vFiltEstado},
    {"vFiltClasProd", vFiltClasProd},
    {"vFiltAreaVenda", vFiltAreaVenda},
    {"vFiltLocalFisico", codeIn(Database::Company, "TABLOCACAD", "CLASLOC", "Local Físico inválido.")},
    {"vFiltDocumento", vFiltDocumento},
    {"vFiltTipoPromocao", vFiltTipoPromocao},
    {"vFiltTipoProduto", vFiltTipoProduto},
    {"vFilMoed", vFilMoed},
    {"vFiltMotivo", codeIn(Database::General, "MOTDEVOCAD", "CODMOTDEV", "Motivo de Devolução inválido.")},
    {"vFiltReembolso", codeIn(Database::General, "FORREEMCAD", "CODREEM", "Forma de Reembolso inválida.")},
    {"vFiltComprador", codeIn(Database::Company, "COMPRADCAD", "CODCOMP", "Código de comprador inválido.")},
    {"fValidarCondicaoPagto", fValidarCondicaoPagto},
    {"vFiltTransp", codeIn(Database::Company, "TABTRANFAT", "CODTRAN", "Código de transportadora inválido.")},
    {"vFiltTPO", vFiltTPO},
    {"VFiltOrdem", VFiltOrdem},
    {"vfiltdestino", vfiltdestino},
    {"vDataFFiltro", vDataFFiltro},
    {"vDataFFiltro2", vDataFFiltro2},
};

} // namespace

// The result refers to a member of the workstation and is valid only as long as that is.
const Handle& handleOf(const Workstation& ws, Database database)
{
    switch (database) {
    case Database::General: return ws.nh;
    case Database::BackOffice: return ws.nhHv;
    case Database::Company: return ws.nhEmpresa;
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn when a new database lacks a case.
    return ws.nhEmpresa;
}

// For VENDEDOCAD and CODVEND this builds "select CODVEND from VENDEDOCAD where CODVEND = ?". Table
// and column become part of the SQL text and so must be plain identifiers; only the row's value is
// bound.
FilterValidator codeIn(Database database, const QString& table, const QString& column, const QString& miss)
{
    const QString sql = "select " + column + " from " + table + " where " + column + " = ?";
    // The validator holds copies of its texts and can outlive this call. It picks the connection
    // each time it runs, because the workstation is known only from the check.
    return [database, sql, miss](FilterCheck& check, CheckArguments) {
        return lookUp(check, handleOf(check.ws, database), sql, check.value(), miss);
    };
}

// Gives a view of the vector above, not a copy, so it too has to wait until this file's statics
// are built.
std::span<const FilterValidatorRow> recordChecks()
{
    return rows;
}

} // namespace korvel
