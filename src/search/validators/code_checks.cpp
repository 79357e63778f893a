/*
 * Checks the code, branch, range and obligatory rows of a filter through functions listed by name
 * in one table. Each gets the row being checked and the arguments of its call, and returns true to
 * accept. Some rewrite the row's value on the way, so the code that a query later sees may differ
 * from what was typed. The checks that take a row number count rows from 1 and read other rows
 * through it.
 */
#include "search/validators/code_checks.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// Fills the row's code with zeros when its kind ends in S or N.
void padCode(FilterCheck& check)
{
    const FilterRow& row = check.filter.row(check.row);
    if (row.pTrata.endsWith('S') || row.pTrata.endsWith('N'))
        check.value() = zeroFilledCode(check.ws, namesBranch(row), check.value().text());
}

// Accepts whatever is typed and only tidies it. A blank stays blank rather than turning into
// zeros, and a code such as "A12" is left alone, whether the letter is in the argument or in the
// stored value.
bool vFiltNOb(FilterCheck& check, CheckArguments arguments)
{
    const QString typed = argument(arguments, 0).text();
    const QString stored = check.value().text();
    const auto beginsWithLetter = [](const QString& text) { return !text.isEmpty() && text.front().isLetter(); };
    if (!isBlank(stored) && !beginsWithLetter(typed) && !beginsWithLetter(stored))
        padCode(check);
    return true;
}

bool vFiltObr(FilterCheck& check, CheckArguments)
{
    // An empty row is refused without a message.
    if (check.value().isEmpty())
        return false;
    padCode(check);
    return true;
}

/// The branch of the active company with the row's code, zero-filled. A miss empties the row to blanks.
bool knownBranch(FilterCheck& check)
{
    Workstation& ws = check.ws;
    const KeepSelection keep{ws.areas};
    // Filled before the search because the codes are compared as text: with a width of 2, "5" has
    // to become "05" to match.
    check.value() = StrZero(check.value().text(), branchCodeWidth(ws));
    const QString code = check.value().text();
    Cursor& branches = legacyTable(ws, "Filiais.cad");
    if (branches.locate([&](const Record& row) { return row.trimmed("FILIAL") == code; }))
        return true;
    aviso(ws, "Filial não cadastrada!");
    check.value() = blanks(branchCodeWidth(ws));
    return false;
}

bool vFiltFil(FilterCheck& check, CheckArguments)
{
    // A blank is refused without a message; vFiltFilNObr accepts it and otherwise works alike.
    return !isBlank(check.value().text()) && knownBranch(check);
}

bool vFiltFilNObr(FilterCheck& check, CheckArguments)
{
    return isBlank(check.value().text()) || knownBranch(check);
}

/// The caption as a warning names it.
QString captionOf(const FilterRow& row)
{
    // "Data Final....:" keeps its colon, but the dots go: "Data Final:".
    return QString{row.pNomCampo}.remove('.').trimmed();
}

bool verFilialAutorizada(FilterCheck& check, CheckArguments arguments)
{
    Workstation& ws = check.ws;
    const bool keepsOid = ws.program.sistema == "atf" && check.filter.hasVariable("pnOIDFilial");
    // Leaves the branch's OID in `pnOIDFilial` together with the verdict, for the "atf" system
    // when the filter has that variable. Refusals and blank codes store none, so no earlier branch
    // lingers.
    const auto answer = [&](bool accepted, Oid branch) {
        if (keepsOid)
            check.filter.variables["pnOIDFilial"] = branch;
        return accepted;
    };

    const Value number = argument(arguments, 0);
    // An argument that is not a number becomes 0 and fails the range test below.
    const int row = number.type() == Value::Type::Number ? number.number().toInt() : 0;
    if (row < 1 || row > std::ssize(check.filter.rows)) {
        programmerBox(ws, "Parâmetro Obrigatório - Índice da opção do filtro (Campo Numérico).",
                      MessageBox::Icon::Information);
        return answer(false, oid::none);
    }
    // Returns without answer(), so F3 leaves `pnOIDFilial` as it was.
    if (check.lastKeyWas(Qt::Key_F3))
        return true;
    const QString code = check.valueOf(row).text().trimmed();
    if (code.isEmpty())
        return answer(true, oid::none);

    const QString miss = "Filial informada não cadastrada ou não autorizada.";
    const ValueList authorised = authorisedBranches(ws);
    // With no authorised branch there is nothing for `in (?)` to match, so the refusal comes
    // before the query.
    if (authorised.values.empty()) {
        aviso(ws, miss);
        return answer(false, oid::none);
    }
    const Cursor branches = query(ws, ws.nhHv,
                                  {"select FILIAL, NOME, OID from FILIALCAD where OID in (?) and FILIAL = ? "
                                   "order by FILIAL",
                                   authorised, code});
    if (branches.isEmpty()) {
        aviso(ws, miss);
        return answer(false, oid::none);
    }
    return answer(true, branches.current().integer("OID"));
}

// The argument is the row of the final value, and the initial value must stand in the row just
// before it. The final row is therefore 2 or higher.
bool VerFinalOk(FilterCheck& check, CheckArguments arguments)
{
    if (check.lastKeyWas(Qt::Key_F3))
        return true;
    const int end = rowArgument(check, argument(arguments, 0), "O Índice do Valor Final tem que ser do tipo Numérico.",
                                "Índice do Valor Final inválido.", 2);
    if (end == 0)
        return true;
    const Value& last = check.valueOf(end);
    const Value& first = check.valueOf(end - 1);
    // Values of different types have no order to test; the programmer is told and the user is not
    // held up.
    if (last.type() != first.type()) {
        programmerBox(check.ws, "Tipos de dados incompatíveis. Favor conferir o Índice do Valor Final passado.");
        return true;
    }
    // An empty final value leaves the range open, and equal ends pass: 10 to 10 is accepted, 10 to
    // 9 is refused.
    if (last.isEmpty() || compare(last, first) != std::weak_ordering::less)
        return true;
    aviso(check.ws,
          captionOf(check.filter.row(end)) + " não pode ser menor que " + captionOf(check.filter.row(end - 1)) + ".");
    return false;
}

bool VerCampoObr(FilterCheck& check, CheckArguments arguments)
{
    if (check.lastKeyWas(Qt::Key_F3))
        return true;
    const int row = rowArgument(check, argument(arguments, 0), "O Índice do Valor tem que ser do tipo Numérico.",
                                "Índice do Valor inválido.", 1);
    if (row == 0)
        return true;
    if (!check.valueOf(row).isEmpty())
        return true;
    aviso(check.ws, "Campo " + captionOf(check.filter.row(row)) + " com preenchimento obrigatório.");
    return false;
}

// The text is the name by which a check is listed; a new check has to be entered here for
// codeChecks() to give it out.
const std::vector<FilterValidatorRow> rows{
    {"vFiltNOb", vFiltNOb},
    {"vFiltObr", vFiltObr},
    {"vFiltFil", vFiltFil},
    {"vFiltFilNObr", vFiltFilNObr},
    {"verFilialAutorizada", verFilialAutorizada},
    {"VerFinalOk", VerFinalOk},
    {"VerCampoObr", VerCampoObr},
};

} // namespace

// The span points into a vector built at program start, so it must not be asked for while statics
// of other source files are still being initialised.
std::span<const FilterValidatorRow> codeChecks()
{
    return rows;
}

} // namespace korvel
