/*
 * Decides from a supervisor's row what a password releases. `decideRelease` sends `TPLIBFORM` to
 * `decidePendencies`, which can grant a part of the request, and answers the other kinds with a
 * plain yes or no from one flag column. Nothing is shown or stored here: the dialog fetches the
 * rows with `supervisorsWithPassword`, passes one in and acts on the returned decision.
 */
#include "shell/release/release_rules.h"

#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

using enum ReleaseKind;

// The column cannot be derived from the constant: `TPLIBOPECF` reads `LIBECF` and `TPLIBMARKUP`
// reads `LIBCONSMG`. A kind without an entry here is refused; `TPLIBFORM` has none because it is
// handled before the search.
constexpr std::pair<ReleaseKind, const char*> flagColumns[] = {
    {TPLIBQUANT, "LIBQUANT"},
    {TPLIBDESC, "LIBDESC"},
    {TPLIBLIMI, "LIBLIMI"},
    {TPLIBBLOQ, "LIBBLOQ"},
    {TPLIBBLOQ1, "LIBBLOQ1"},
    {TPLIBEMIS, "LIBEMISNF"},
    {TPLIBCHEQ, "LIBCHEQ"},
    {TPLIBALTLC, "LIBALTLC"},
    {TPLIBATRA, "LIBATRA"},
    {TPLIBORCOUTRVEN, "LIBORCOUTRVEN"},
    {TPLIBTIPODOCCLI, "LIBTIPODOCCLI"},
    {TPLIBCLIVEN, "LIBCLIVEN"},
    {TPLIBORCAB, "LIBORCAB"},
    {TPLIBCUSTO, "LIBCUSTO"},
    {TPLIBCON, "LIBCON"},
    {TPLIBALTER, "LIBALTER"},
    {TPLIBTXREVEN, "LIBTXREVEN"},
    {TPLIBOPECF, "LIBECF"},
    {TPLIBMARKUP, "LIBCONSMG"},
    {TPLIBTROCAITEM, "LIBTROCAITEM"},
    {TPLIBCANIF, "LIBCANIF"},
    {TPLIBESPEST, "LIBESPEST"},
    {TPLIBORCINT, "LIBORCINT"},
    {TPLIBPROMOCAO, "LIBPROMOCAO"},
    {TPLIBPLANOPGTO, "LIBPLANOPGTO"},
    {TPLIBJUROS, "LIBJUROS"},
    {TPLIBMONSEMREC, "LIBMONTAGEM"},
    {TPLIBALTURGENTE, "LIBALTURGENTE"},
    {TPLIBPROBLOQ, "LIBPROBLOQ"},
    {TPLIBDOCTO, "LIBDOCTO"},
    {TPLIBMARKMIN, "LIBMARKMIN"},
    {TPLIBORDEMSEPARACAO, "LIBORDEMSE"},
    {TPLIBMATPRIMA, "LIBMANUTMATERIAPRIMA"},
};

struct Pendency {
    char digit;
    char letter;
    const char* flagColumn;
    const char* name;
};

// The order of this table, not that of the request, is the order of the letters. Digits 3 and 4
// share `LIBDESC`, so one flag grants or refuses both.
constexpr Pendency pendencies[] = {
    {'1', 'F', "LIBFORM", "Forma de Pagamento"},
    {'2', 'E', "LIBQUANT", "Estoque"},
    {'3', 'D', "LIBDESC", "Desconto"},
    {'4', 'G', "LIBDESC", "Desconto"},
    {'5', 'H', "LIBTIPODOCCLI", "tipo de documento"},
    {'6', 'M', "LIBMARKMIN", "Markup Mínimo"},
};

// Digits "631" from a supervisor with "S" in `LIBFORM` and `LIBDESC` but not in `LIBMARKMIN` give
// the letters "FD" and a refusal that names only "Markup Mínimo". One letter is enough for
// `isReleased`.
ReleaseDecision decidePendencies(const Record& supervisor, const QString& digits)
{
    const QString requested = digits.trimmed().isEmpty() ? "1" : digits;
    ReleaseDecision decision;
    for (const Pendency& pendency : pendencies) {
        if (!requested.contains(pendency.digit))
            continue;
        if (supervisor.is(pendency.flagColumn, "S"))
            decision.letters += pendency.letter;
        else
            decision.refusal += QString{"\rLiberar pendência de "} + pendency.name;
    }
    if (!decision.refusal.isEmpty())
        decision.refusal.prepend("Senha não possui autorização para:");
    decision.isReleased = !decision.letters.isEmpty();
    return decision;
}

} // namespace

ReleaseDecision decideRelease(const Record& supervisor, ReleaseKind kind, const QString& pendencyDigits)
{
    if (kind == TPLIBFORM)
        return decidePendencies(supervisor, pendencyDigits);
    for (const auto& [flaggedKind, column] : flagColumns)
        if (flaggedKind == kind && supervisor.is(column, "S"))
            return {.isReleased = true};
    return {.refusal = "Senha não possui autorização\rpara a operação desejada."};
}

// Needs `nhEmpresa` open. Several supervisors may share a password, so more than one row can come
// back.
Cursor supervisorsWithPassword(Workstation& ws, const QString& password)
{
    return query(ws, ws.nhEmpresa, {"select * from SENHVENCAD where SENHA = ?", password});
}

} // namespace korvel
