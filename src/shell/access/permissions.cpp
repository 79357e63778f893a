/*
 * Decides which menu items a user may open, from one string of digits per menu group. storedRights
 * reads a user group's strings together with their markers, and Permite answers from the digits in
 * `mPerm` after comparing the marker held for the module in use. A marker that does not match
 * turns the digits to zeros in memory and in the table, so both copies have to change together.
 */
#include "shell/access/permissions.h"

#include "datalayer/services/digest.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "shell/context/common_steps.h"

namespace korvel {
namespace {

/// The columns of a menu group are its label after "PERM", and after "S".
constexpr std::array menuGroups{"REL", "CON", "MOV", "CAD", "TAB", "UTI"};

// The third field is left to its default; storedString is what flags a string as loaded from a
// row.
ModulePermissions uniformRights(char digit)
{
    ModulePermissions rights;
    rights.fill({QString{30, QChar{digit}}, "    "});
    return rights;
}

PermissionString storedString(const Record& row, const QString& label)
{
    return {row.text(QString{"PERM" + label}), row.text(QString{"S" + label}), true};
}

/// The register module goes by the rows of the product's own.
QString moduleInUse(const Workstation& ws)
{
    // Both `sistema` and the result are used as a key of `permissions`, whose keys are capitals:
    // "est " becomes "EST", and "cad" becomes "KOR".
    const QString code = ws.program.sistema.trimmed().toUpper();
    return code == "CAD" ? "KOR" : code;
}

/// Writes the right marker too, so that the next start-up takes the zeros as they are.
void zeroStoredString(Workstation& ws, const QString& label, const PermissionString& zeroed, PermissionString& held)
{
    const Statement where{"UPPER(GRUPO) = ? and CODSIS = ?", ws.user.mGrupUsu.toUpper(), moduleInUse(ws)};
    update(ws, "GRUPUSUCAD", {{"PERM" + label, zeroed.digits}, {"S" + label, zeroed.marker}}, where);

    Statement reread{"select * from GRUPUSUCAD where "};
    reread += where;
    // Read back instead of assumed: if the update did not take, the old marker returns and the
    // next check fails again.
    const Cursor row = query(ws, ws.nh, reread);
    held = row.isEmpty() ? PermissionString{} : storedString(row, label);
}

/// Whether the strings of a menu group, counted from 0, can be trusted.
bool passesMarkerCheck(Workstation& ws, int group)
{
    const auto module = ws.user.permissions.find(moduleInUse(ws));
    if (module == ws.user.permissions.end() || !module->second[group].markerLoaded)
        return false;

    PermissionString& held = module->second[group];
    const QString expected = fExecutarCriptografia(menuGroups[group], DigestKind::Marker);
    if (held.marker.trimmed().startsWith(expected))
        return true;

    // Permite reads its digits from `mPerm`, while `held` keeps the marker, so both are replaced.
    // This call refuses; later ones may pass the marker check but then meet zeros.
    const PermissionString zeroed{QString{20, QChar{'0'}}, expected};
    mPerm(ws)[group].digits = zeroed.digits;
    zeroStoredString(ws, menuGroups[group], zeroed, held);
    return false;
}

} // namespace

bool Permite(Workstation& ws, int group, int item)
{
    if (group < 1 || group > std::ssize(menuGroups) || item < 1)
        return false;
    // The administrator skips the marker check, but the digit below still decides.
    if (ws.user.m_rUsuario != oid::administrator && !passesMarkerCheck(ws, group - 1))
        return false;

    // Items count from 1: with "1203", item 3 reads "0" and is refused. An item past the end reads
    // an empty text and is refused too.
    const QString digit = mPerm(ws)[group - 1].digits.mid(item - 1, 1);
    return digit == "1" || digit == "2" || digit == "3";
}

ModulePermissions everyRight()
{
    return uniformRights('3');
}

ModulePermissions noRight()
{
    return uniformRights('0');
}

void loadUserGroup(Workstation& ws)
{
    Cursor& usuario = requireTable(ws, "usuario.cad");
    usuario.locate("LOGIN", ws.user.m_rUsuario);
    ws.user.mGrupUsu = usuario.trimmed("GRUPOUSU");
}

void openGroupTable(Workstation& ws)
{
    requireTable(ws, "grupusu.cad");
}

std::optional<ModulePermissions> storedRights(Workstation& ws, const QString& module)
{
    Cursor& grupusu = legacyTable(ws, "grupusu.cad");
    const bool found = grupusu.locate([&](const Record& row) {
        return row.is("CODSIS", module) &&
               row.trimmed("GRUPO").compare(ws.user.mGrupUsu.trimmed(), Qt::CaseInsensitive) == 0;
    });
    // A missing row and a row closed with "N" give the same empty result, which loadPermissions
    // turns into no rights.
    if (!found || grupusu.trimmed("PERMSIS").toUpper() == "N")
        return {};

    ModulePermissions rights;
    for (std::size_t group = 0; group < rights.size(); ++group)
        rights[group] = storedString(grupusu, menuGroups[group]);
    return rights;
}

} // namespace korvel
