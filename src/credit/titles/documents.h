#pragma once

// Origin documents, and the titles to receive and to pay that are born of them. A title is an origin document too:
// it has an `ITEM`, a `DOCDEORIGEM` and a `CONTAARECEBER` or `CONTAAPAGAR` row under one OID.

#include "credit/objects.h"
#include "datalayer/sql/sql.h"

namespace korvel {

namespace oid {
/// `DOCDEORIGEM.RSITUACAO` of a title.
inline constexpr Oid titleOpen{2347}, titleSettled{2346}, titleCancelled{2348};
/// `RTIPODEVENCIMENTO`: receivables paid at the sale (`TIPOPAR` "0" and "1"), payables of such payments, and the rest.
inline constexpr Oid dueCash{1159}, dueDownPayment{1160}, duePayableAtOnce{1161}, dueOnTerm{2311};
/// The parents of the document types that are charges and discounts.
inline constexpr Oid chargeTypes{2330}, discountTypes{2337};
} // namespace oid

/// `SITUACAOPREVISAO`. Only effective titles count in a customer's credit position.
namespace titleStage {
inline constexpr int beingWritten = 0, forecast = 1, effective = 3;
}

/// The `DOCDEORIGEM` row.
struct OriginDocument {
    Oid type = oid::none;
    Oid operationType = oid::none;
    Oid situation = oid::none;
    Oid issuer = oid::none;    ///< `REMITENTE` and `RFORNECEDOR`
    Oid addressee = oid::none; ///< `RDESTINATARIO`
    Oid customer = oid::none;
    Oid representative = oid::none;
    Oid address = oid::none;
    Oid paymentCondition = oid::none;
    QString series;
    /// In the active currency. It is also stored in the second one, at the rate of the processing date.
    Decimal value;
    Date issued;
    Date arrived;
    Date scheduled; ///< `PROGRAMACAO`
    int issueStatus = 0;
};

/// The `CONTAARECEBER` row of a new title: nothing received, not protested and in no batch.
struct NewReceivable {
    Oid origin = oid::none;
    DateTime due;
    Oid dueKind = oid::none;
    Oid bearer = oid::none;
    Oid collectionKind = oid::none;
    Oid collectionAccount = oid::none;
    int stage = titleStage::effective;
};

/// Writes the `ITEM` and `DOCDEORIGEM` rows, and returns the OID.
Oid insertDocument(Workstation& ws, const NewItem& item, const OriginDocument& document);
/// Writes the `DOCDEORIGEM` row of an object whose `ITEM` is written already.
Written insertDocumentRow(Workstation& ws, Oid object, const OriginDocument& document);

/// Writes the three rows of a title to receive, and returns its OID.
Oid insertReceivable(Workstation& ws, const NewItem& item, const OriginDocument& document,
                     const NewReceivable& receivable);

void setTitleSituation(Workstation& ws, Oid title, Oid situation);

/// Whether a planned payment (a row like those of `PREVCLICAD`) is paid at the sale: `TIPOPAR` "0" or "1".
bool isPaidAtSale(const Record& payment);

} // namespace korvel
