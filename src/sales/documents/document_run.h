#pragma once

// The steps that `gerdocumen` and `gerdocumenre` share.

#include "credit/titles/documents.h"
#include "credit/titles/reseller_payables.h"
#include "datalayer/sql/sql.h"
#include "sales/documents/financial_documents.h"

#include <span>

namespace korvel {

/// One walk over the planned payments of a sale.
struct DocumentRun {
    DocumentRun(Workstation& ws, const Sale& sale, const InvoicedSale& invoiced);

    Workstation& ws;
    const Sale& sale;
    const InvoicedSale& invoiced;
    const ReadOnce readOnce{ws};

    const Cursor& order; ///< `PediCliVen`
    Cursor& planned;     ///< `PrevCliVen`, on the payment in hand
    const Oid branch;
    const Cursor salesRecord;
    const Date saleDate;
    /// What the store owes a reseller on this sale; mostly 0.
    const Decimal owedToReseller;
    ResellerRun reseller;
};

/// What a planned payment is paid with.
struct PaymentDocument {
    /// A document type, or the card administrator or finance company.
    Oid oid;
    /// Its name and its parent type in `Documen`; empty when it is not listed.
    QString name;
    Oid parent;
    /// It was a cheque, but is dated after the processing date.
    bool turnedPostDated = false;
};

/// The document of the payment in hand. A cheque dated ahead makes the payment one on term.
PaymentDocument resolveDocument(DocumentRun& run);

/// Whether the document has the name of a type that sales offer and that is, or lies below, the given one.
bool isOfKind(Workstation& ws, const PaymentDocument& document, Oid kind);

/// The order's customer, or the branch's default one.
Oid customerOrDefault(const DocumentRun& run);
/// The salesperson as a person; 0 when there is none.
Oid sellerPerson(Workstation& ws, const QString& codvend);
/// The operation type that a document type gives its titles, or else that of the current row of `tipoper`.
Oid operationTypeOfTitles(Workstation& ws, Oid documentType);

/// Enters a value of the payment in hand in the cash box, with any further columns.
void writeCashEntry(const DocumentRun& run, Oid document, Decimal value, const ColumnValues& further = {});

/// The three rows of a title to receive.
struct Title {
    NewItem item;
    OriginDocument document;
    NewReceivable receivable;
};

/// The title of the payment in hand, as far as both procedures fill it alike. It is still being written.
Title plannedTitle(const DocumentRun& run, Oid debtor, Oid documentType, Oid operationType);

/// Changes the order's own row of the payment in hand.
void updatePlannedPayment(const DocumentRun& run, const ColumnValues& values);

/// What a document type charges for late payment.
struct TitleCharge {
    Oid type;
    Decimal value;
};
TitleCharge chargeOf(Workstation& ws, Oid documentType);
void writeCharge(Workstation& ws, Oid title, const TitleCharge& charge);

void writeSellerShare(Workstation& ws, Oid title, Oid seller, Decimal percent);

/// Writes the reseller's share of the payment in hand, when anything is owed.
void payReseller(DocumentRun& run, Oid document, const QString& billNumber, Oid title = 0);

/// How a title is known to its settlement.
struct SettledTitle {
    Oid oid;
    QString code; ///< as in the title's `ITEM`
    QString number;
    Oid document;
    Oid operationType;
};

/// Settles the title of the payment in hand, and records the money in the user's cash box under the standard history
/// of the current row of `tipoper`.
void settleAtOnce(const DocumentRun& run, const SettledTitle& title, const QString& invoiceNumber);

void setStage(Workstation& ws, std::span<const Oid> titles, int stage);

} // namespace korvel
