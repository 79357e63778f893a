#pragma once

#include "sales/bureau/credit_bureau.h"

namespace korvel {

/// Stands in for the credit bureau's library. It keeps the library's cycle and refuses a record that is no query, but
/// reaches no bureau, and says so in place of an answer. It keeps nothing of a record.
class OfflineBureau final : public CreditBureau {
public:
    int _cdlini(int, int, int) override;
    int _cdlopt(int, int, int) override;
    int _cdlcom(const QString& record, int, QString& message, QString& answer) override;
    int _cdlend() override;

private:
    bool isInitialised_ = false;
};

} // namespace korvel
