#pragma once

#include "sales/invoicing/items/icms_rules.h"
#include "sales/invoicing/items/line.h"

#include <functional>

namespace korvel {

struct ItemTaxes {
    Decimal rate; ///< of ICMS; in a service run, of ISS
    Decimal base; ///< the percent of the value that is taxed
    QString cm;   ///< the legal message
    QString ct;   ///< the tax situation, as the item row holds it
    QString cfo;
    bool hasSuframaBenefit = false;
};

/// Who sells to whom and how, as far as the taxes of an item depend on it: an invoice run, or a note typed by hand.
struct TaxedExit {
    QString tpo;
    QString itemCfo;         ///< the operation type's own
    QString substitutionCfo; ///< of goods whose ICMS was charged before
    bool isOtherExit = false;
    QString branchState;
    QString recipientState;
    bool isContributor = false;
    bool msuframa = false;
    bool plorgaopublico = false;
    /// The checkout takes a product's own rate also between states, and lets a rule that taxes in full take the
    /// product's message of exemption away.
    bool isCheckout = false;
    /// A service invoice brings the item's ISS rate in the place of the ICMS rate.
    bool isService = false;
    bool glOrdenaBase = false;
    /// The message that an other exit forces on its items; empty for none.
    QString forcedMessage;
    /// A parameter of the selling branch: the messages of the Suframa benefit and of a public body.
    std::function<QString(const char*)> branchParameter;
};

/// From the product, the states' rates and the ICMS rules, and then the exemptions of the exit and its recipient.
/// `item` is the sold item as far as it is known: its ISS rate in ALIQIPI, what a public body is spared in
/// VALORICMS and PRECOCOMICMS.
ItemTaxes taxesOf(Workstation& ws, const TaxedExit& exit, const Record& product, const Record& item);
/// The same for an item of an invoice run.
ItemTaxes taxesOf(const InvoiceRun& run, const InvoiceLine& line);

/// How the run sells, for the taxes of its items.
TaxedExit taxedExitOf(const InvoiceRun& run);
/// What the exit's items look for among the ICMS rules, but the product.
IcmsRuleSearch icmsRuleSearchOf(const TaxedExit& exit);

/// The ICMS rate from the branch's state to the recipient.
Decimal stateRate(Workstation& ws, const TaxedExit& exit);
Decimal stateRate(const InvoiceRun& run);

/// A CFOP as it is for the recipient's state: 5102 within the branch's, 6102 to another. `usual` is the operation
/// type's own: one that begins with 7 makes the exit an export, whose CFOPs stay.
QString exitCfo(const TaxedExit& exit, const QString& cfo, const QString& usual);
QString exitCfo(const InvoiceRun& run, const QString& cfo, const QString& usual);

/// An entry's CFOP as it is for the supplier's state: 1102 within the branch's, 2102 from another. A CFOP of goods
/// from abroad (3) or one that the type keeps (7) stays.
QString entryCfo(const QString& branchState, const QString& supplierState, const QString& cfo);

/// Whether the item is sold to a public body at a price from which the ICMS was taken.
bool isSparedIcms(const InvoiceRun& run, const Record& item);

} // namespace korvel
