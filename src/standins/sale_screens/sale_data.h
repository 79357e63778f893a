#pragma once

// What the sale screens read and put into the work cursors.

#include "checkout/customer.h"
#include "checkout/start/work_cursors.h"

namespace korvel {

/// The row of PRODUTOCAD that a typed identifier or a bar code names; without a row when there is none.
Cursor findProduct(Workstation& ws, const QString& typed);
/// The price of one unit at the working branch, to the cent.
Decimal unitPrice(Workstation& ws, const Record& product);

/// Adds a line to `ItensConf`, and its value to `nvalmerc`.
void addGoods(Workstation& ws, Customer& customer, const Record& product, Decimal quantity);
/// Takes the current line out again.
void removeGoods(Workstation& ws, Customer& customer);

/// Opens `DOCUMEN`: the document types that sales may use, the card administrators and the finance companies, each
/// with its OID, its name DOCUMEN and the TIPO that it is a kind of. False when they could not be read.
bool openPaymentDocuments(Workstation& ws);

/// Gives the customer the goods' value, the discount and the freight of the budget in `PediCli`.
void takeBudgetValues(Workstation& ws, Customer& customer);
/// The items of the customer's budget, with the columns of `ItensConf`.
Cursor budgetGoods(Workstation& ws, const Customer& customer);
/// Its planned payments: DTPREV, DOCUMEN, NUMDOC, VALPREV.
Cursor budgetPayments(Workstation& ws, const Customer& customer);

/// The invoices of a sale, in their order: NUMNOTA and VALCONTAB.
Cursor saleInvoices(Workstation& ws, std::int64_t numOrd);
/// The sales of the user's cash box whose recording stopped short of the end: NUMORD and SITUACAO.
Cursor unfinishedSales(Workstation& ws);
/// Whether an invoice of the sale went to paper without being marked printed: a reprint would print it twice.
bool hasUnconfirmedPrint(Workstation& ws, std::int64_t numOrd);

} // namespace korvel
