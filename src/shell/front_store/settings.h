#pragma once

// The keys of the settings file that only the front-store programs read.

#include "datalayer/workstation.h"

namespace korvel {

/// How the credit bureau is reached: `ws.component<CreditBureauSettings>()`.
struct CreditBureauSettings {
    int nTimeOutCDL = 0;
    QString cEnderecoCDL;
    int nPortaCDL = 0;
    QString gcCaminhoArqCDL; ///< folder of its files, with the closing backslash
};

/// The integration with the finance company TRS: `ws.component<TrsSettings>()`. Folders end in a backslash.
struct TrsSettings {
    Oid gnOid_Doc_TRS = 0; ///< its financing document; 0 or 7 when the integration is off
    QString gcPasta_Arq_TRS;
    QString gcPasta_Carne_TRS; ///< folder of the payment booklets
    QString gcImpCarne_TRS;    ///< their printer
};

// Where the programs of the contingency mode exchange their files.
inline constexpr auto gDiretorio_Leitura_Registros_Alterados = R"(\CONTINGENCIA\REGISTROSALTERADOS)";
inline constexpr auto gDiretorio_Gravacao = R"(\CONTINGENCIA\GRAVACAO)";
inline constexpr auto gDiretorio_Leitura = R"(\CONTINGENCIA\LEITURA)";

/// Reads the name that the login offers, the logo of reports and the credit bureau's settings.
void ConfiguraAmbiente(Workstation& ws);
/// Needs the connections, but no user.
void DefineVariaveisTRS(Workstation& ws);

} // namespace korvel
