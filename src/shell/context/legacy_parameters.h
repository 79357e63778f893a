#pragma once

// What the back office's start-up loads for the older modules of the suite.

#include "datalayer/workstation.h"

#include <span>

namespace korvel {

/// The one row of PARAMETCAD: `ws.component<LegacyParameters>()`. A text flag is on when it is "S".
struct LegacyParameters {
    // Keyboard and screen
    QString mEnter; ///< a full box waits for Enter or Tab
    QString mbeep;
    QString msetentbrw;
    int mtambuffer = 50; ///< keys typed ahead that an older screen holds
    int mtempomen = 5;   ///< seconds that a notice stays
    int msegespred = 5;  ///< attempts to open a table in use
    QString mcorstand = "W/N";
    QString mcorunsel = "W/N";
    QString mcorenhance = "N/W";
    QString mcorborder = "N";
    QString mcorback = "N/W";
    QString mcorcabec = "N/W+";

    // Text reports
    int deslocaver = 0;
    int deslocahor = 0;
    int mlinpar = 0;
    QString mpontvirg;

    // Customers, suppliers and notes
    QString mnumautfor;
    QString mnumautcli;
    QString mcocgccli;
    QString mcocgcfor;
    QString mpedoutras;
    QString mgerdupsd;
    bool mimporta = false;
    bool mnfsaiobr = false;

    // Accounting and cost centres
    QString mchaveger;
    QString mconsdocctb;
    QString mmatfilcus;
    QString mtipolcc;
    QString mregime;
    QString macumir;
    QString mdexf;
    QString mdexc;
    QString matualccus;
    QString mcencust;
    QString mhistccu;
    QString mrlctbccu;
    bool mtrabfasb = false;
    int multdia_cus = 0;
    int multmes_cus = 0;
    int multmes_occ = 0;
    Oid mmoedatra = 0;
    Oid mmoedaorcc = 0;
    std::array<Oid, 5> mmoedccus{};
    std::array<QString, 12> matualcad;
    /// Whether a period counts calendar days, by the period's two letters: "DI" daily, "SE" weekly, "ME" monthly...
    std::map<QString, QString> mcorrido;
};

/// Start values that the modules change as they go: `ws.component<ModuleDefaults>()`.
struct ModuleDefaults {
    QString nomesistema; ///< title and version
    int mMesProc = 0;
    int mAnoProc = 0; ///< in two digits
    bool mPodeAlt = true;
    QString mAtualiza = "N";
    QString gcSomErro;

    // Stock
    int mOrdList = 1;
    QString mMoedaLuc;
    QString mMoe2CMed;
    QString mDiaAux;

    // The fiscal-message codes of the note in hand, one for each goods line and one more.
    QStringList mItemMens;
    QStringList mItemMenE;

    // What a toolbar tells the option that it runs.
    std::optional<bool> MImpNfEnt; ///< the purchase is to have an entry note issued
    std::optional<int> OPT;
};

/// Opens `paramet`, or throws `EndProgram`, and takes from it the year window, the unit-price mask, the print
/// controls, the code structures and `LegacyParameters`.
void loadLegacyParameters(Workstation& ws);

/// "Janeiro" to "Dezembro", with "Marco" for March; empty for the empty date.
QString nomemes(Date date);

/// Fills the texts from the columns NAME1, NAME2...
void readNumbered(const Record& row, const QString& name, std::span<QString> texts);

} // namespace korvel
