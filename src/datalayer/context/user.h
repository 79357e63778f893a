#pragma once

#include "datalayer/oid.h"

#include <QString>

#include <array>
#include <map>

namespace korvel {

/// A user group's rights over one menu group: one digit per item, "0" none, "1" query, "2" also insert and alter,
/// "3" also delete.
struct PermissionString {
    QString digits;
    QString marker;            ///< proves that the digits were not changed by hand
    bool markerLoaded = false; ///< false for a start-up's placeholder
};

/// The menu groups REL, CON, MOV, CAD, TAB and UTI.
using ModulePermissions = std::array<PermissionString, 6>;

/// Who is logged in. No password is ever kept.
struct UserContext {
    Oid m_rUsuario = 0;
    QString m_sUsuario; ///< the name as stored
    QString sUsuario;   ///< the name as typed at login
    QString p_usuario;  ///< the user word of logs and note histories
    QString mGrupUsu;
    std::map<QString, ModulePermissions> permissions; ///< by module code in capitals: "KOR", "EST"...
    QString m_sConjuntoFilialAutorizada;              ///< comma list of the branch OIDs that the user may use

    Oid mLocUsua = 0;   ///< cash desk
    Oid mareavenus = 0; ///< sales area
    QString cponto;     ///< preferred decimal mark
    bool mpedlivre = false;
    bool laprovapromocao = false;
    QString minclui_cidade_frente_de_loja;
    QString mordenafichadecreadiario;
    QString mcliberaorccliente;
};

} // namespace korvel
