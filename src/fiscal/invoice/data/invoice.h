#pragma once

// The stored invoice that is being printed. Nothing here is read twice, and nothing item by item; what is read of one
// database at one time goes to its server in one batch.

#include "credit/persons/getters.h"
#include "datalayer/sql/sql.h"
#include "fiscal/invoice/invoice_printing.h"

namespace korvel::invoice {

/// The parameters that shape the form.
struct FormSettings {
    int mlinform = 0;          ///< lines of a form
    int mdescmerc = 0;         ///< lines of its body
    int mtamdespro = 1;        ///< width of a description
    int ntamdesccm = 0;        ///< width of a legal message
    int nctexliv = 0;          ///< width of the free text
    bool mnumautnf = false;    ///< invoices are numbered when they are printed
    bool mpaginanf = false;    ///< pages are labelled
    bool mservdife = false;    ///< services are printed apart from the goods
    bool menlocdif = false;    ///< legal messages are in the free text, not under the goods
    bool issuesAtOnce = false; ///< rather than in a batch or by hand
    QString mmensag;           ///< the branch's message
    QString mmenspag;          ///< the message of every page but the first
};

/// What the form prints of the branch that issues the invoice, beside its `filiais` row.
struct Issuer {
    Address address;
    QString phone;
    QString stateRegistration;
};

/// The header with what every layout needs.
struct Invoice {
    /// Reads them, and puts the print parameters of the invoice's branch in place of those of the start-up: the
    /// header with the complement, the order and the sale; then the branch and the receivables; then the issuer's
    /// details and its mode of issue. The names of the operation and of the payment terms come with the branch.
    /// `NFSaida` has no row when there is no such invoice.
    Invoice(Workstation& ws, std::int64_t numOrd, QString psistema, const InvoicePrintOptions& options);

    bool isOfCheckout() const { return psistema == "CHK" || isServiceInvoice(); }
    bool isServiceInvoice() const { return psistema == "CHK2"; }
    /// A closed deposit's code is no number.
    bool isOfDeposit() const;
    bool isTransfer() const { return NFSaida.text("TPO").startsWith('9'); }
    Oid branch() const { return filiais.integer("OID"); }
    Oid customer() const { return NFSaida.integer("CODCLIE"); }
    std::int64_t order() const { return NFSaida.integer("NUMPED"); }
    Decimal discount() const { return NFSaida.number("DESCONTO"); }
    /// The total less IPI, freight, insurance, substitution tax and other expenses.
    Decimal goodsAndServices() const;
    Decimal otherExpenses() const;
    QString series() const { return options.mserie.value_or(ws.branch.mserie); }

    /// The read of the name of the invoice's payment terms.
    Statement paymentTermsSearch() const
    {
        return {"select NOME from FORMADEPAGAR_R where OID = ?", NFSaida["CONDPAG"]};
    }

    /// A parameter as the start-up has loaded it or, when it has not, that of the invoice's branch.
    QString parameter(const QString& loaded, const QString& name) const;
    /// Fills `ContaaReceber` with the receivables of an origin document.
    void readReceivables(Oid document);
    /// The same, with other reads of the back office's database.
    void readReceivables(Reads& objects, Oid document);
    /// On a reseller's invoice the receivables show equal shares of its total, whatever was recorded.
    void showResellerShares();

    Workstation& ws;
    const std::int64_t numOrd;
    const QString psistema;
    const InvoicePrintOptions& options;

    Cursor NFSaida;
    Cursor filiais;
    Cursor ComplNF;
    Cursor curPedicli;
    Cursor Vendass;
    Cursor ContaaReceber;
    /// The nature of the operation, as `CODNATOP` and `DESNATOP`; no row when the header names none.
    Cursor natoper;
    Issuer issuer;
    /// What `mvaldup` is until the layout walks the receivables.
    Decimal firstInstalment;
    FormSettings form;
};

} // namespace korvel::invoice
