#pragma once

// Asking the retailers' credit bureau (the CDL's SPC service) about a customer. The query record holds the branch's
// password, so it must never be shown or logged.

#include "datalayer/workstation.h"

namespace korvel {

/// The bureau's client library, which is initialised before use. What its numeric arguments mean is its own affair.
/// Each function gives 0, one of `cdl`'s codes, or a positive number for a failure of the line.
class CreditBureau {
public:
    virtual ~CreditBureau() = default;

    virtual int _cdlini(int first, int second, int third) = 0;
    virtual int _cdlopt(int first, int second, int third) = 0;
    virtual int _cdlcom(const QString& record, int option, QString& message, QString& answer) = 0;
    virtual int _cdlend() = 0;
};

namespace cdl {
inline constexpr int noSockets = -1, alreadyInitialised = -2, notInitialised = -3, timedOut = -4,
                     initialisationFailed = -5;
}

/// The run's library, with the two texts that its `_cdlcom` fills: `ws.component<BureauLink>()`.
struct BureauLink {
    std::unique_ptr<CreditBureau> library;
    QString gcMensagemCDL;
    QString gcRespostaCDL;
};

/// Makes the library the run's, with both texts empty.
BureauLink& DeclaraFuncCDL(Workstation& ws, std::unique_ptr<CreditBureau> library);

struct BureauAccess {
    QString code;
    QString password;
};

/// The branch's code and password, after a warning when either is blank.
BureauAccess VERSENHACODCDL(Workstation& ws, Oid branch);

/// The query record for a CPF or CNPJ of digits only. `identityState` and `queryCode` go in as they are.
/// Empty when the document, code or password is too long for its field: a cut one would be somebody else's.
QString GERAMENSAGEM(const QString& document, const QString& queryCode, const BureauAccess& access,
                     const QString& identityState);

/// Shows what a code of the library means, when it has a message.
void TrataErroCDL(Workstation& ws, int code);

} // namespace korvel
