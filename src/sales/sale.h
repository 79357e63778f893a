#pragma once

#include "datalayer/oid.h"
#include "platform/value/value.h"

#include <array>
#include <optional>

namespace korvel {

/// A final consumer whose data were typed at the desk, for a sale without a registered customer.
struct TypedConsumer {
    QString cnomecf;
    QString ccgccpfcf;
    QString cinscestcf;
    QString cenderecocf;
    QString cbairrocf;
    QString ccidadecf;
    QString cufcf;
    QString ccepcf;
    QString cfonecf;
    QString cpessoacf;       ///< "F" a person, "J" a company
    bool lcontribcf = false; ///< an ICMS contributor
};

/// What the caller of sales-note recording knows of the sale in hand. It is made for one customer and dies with the
/// sale, so nothing in it can reach the next one. The header, items and planned payments are handed over beside it,
/// in the work areas `PediCliVen`, `ItemCliVen` and `PrevCliVen`.
struct Sale {
    /// The number of the sales record, which the first invoice also takes; 0 or 7 when there is none.
    std::int64_t nNordVen = 0;
    /// The sale's origin document in the object model.
    Oid nOIDDocVenda = oid::none;

    std::optional<TypedConsumer> consumer;

    // A note written by hand; both are empty when the system numbers and prints the invoices.
    QString mNumNFManual;
    QString mSerieNFManual;
    /// The processing date to go back to after a note of an earlier day.
    std::optional<Date> mDataProcAnterior;
    /// The invoices get no number yet, and are not printed.
    bool plNotaSemNum = false;

    /// Reseller orders get their own prices and payables.
    bool ltemclienteb = false;
    /// How a reseller's sale is received: the order's `RECEBER`.
    QString cTipoVenda;
    bool bdupunica = false;
    bool lcheck_out_simplificado = false;

    /// Free-text lines typed for the invoice.
    std::array<QString, 30> mtexto;
    /// The observation of the invoice's complement, when the caller has one.
    std::optional<QString> pcObsPed;
    /// Whether the destination branch holds goods in transit, when the caller knows.
    std::optional<QString> pcProdTrans;

    // What other programs may ask of the invoices.
    /// An ICMS rule for the operation type as a whole comes before any rule without one.
    bool glOrdenaBase = false;
    /// The technical text lists the codes of the units sold.
    bool lImprimeCodHexa = false;
    /// The ICMS rate of the freight of a sale on a fiscal printer.
    Decimal gnAliqFrete;

    // What other programs may ask of the financial documents.
    /// In an advance receipt, the number of instalments of the whole order.
    std::optional<int> advanceInstalments;
    /// Put before the number of every title of a checkout sale.
    QString gnConstanteNumDup;
    /// The stage at which the titles of a checkout sale end, when they are not to be effective.
    std::optional<int> gnSituacaoPrevisao;
    /// Details of a cheque, which take the place of `INFOCHEQUE` in the first document of an order invoice.
    std::optional<QString> pcInfCheque;
    /// The invoicing program is the caller, and wants a second invoicing of delivered items logged.
    bool glRotinaGeraNF = false;
};

} // namespace korvel
