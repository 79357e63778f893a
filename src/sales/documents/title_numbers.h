#pragma once

// The numbers of a sale's titles: "01/000123-2" is the second instalment of bill 123 of branch 01.

#include "datalayer/workstation.h"

namespace korvel {

/// The branch's next duplicate number, in six digits and already registered. Empty when `filiais` lacks the branch,
/// after a warning, or when the registry has failed.
QString fObterNovoNumDup(Workstation& ws, const QString& branchCode);

/// "-2" or, for a branch that tells instalments by letter, "-B".
QString instalmentSuffix(const BranchContext& branch, int rank);

/// A payment's `NUMDOC`, or the invoice's number when it has none.
QString ownNumberOr(const Record& payment, const QString& invoiceNumber);

/// Numbers the payments of one checkout sale, which are given to it in their order.
class TitleNumbers {
public:
    /// What the numbers go by.
    struct Basis {
        QString branchCode;
        std::int64_t order = 0;
        QString invoiceNumber;
        /// In an advance receipt, the number of instalments of the whole order.
        std::optional<int> advanceInstalments;
    };

    TitleNumbers(Workstation& ws, const Cursor& payments, Basis basis);

    /// The number of a payment's title.
    QString ofTitle(const Record& payment, bool isDuplicateKind);
    /// The number of the reseller's payable of a payment that has no title. It is `invoiceNumber` from then on.
    QString ofPayable(const Record& payment, Oid document);

    const QString& invoiceNumber() const { return basis_.invoiceNumber; }

private:
    /// One of several payments, without a number to tell it from the others.
    bool needsNumber(const Record& payment) const;
    QString nextNumber(const Record& payment);
    QString newBase();
    QString advanceNumber();

    Workstation& ws_;
    Basis basis_;
    bool hasSeveralPayments_;
    bool hasSeveralDuplicates_;
    int rank_ = 0;
    std::optional<QString> base_;
    QString lastMade_;
};

} // namespace korvel
