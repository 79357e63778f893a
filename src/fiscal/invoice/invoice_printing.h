#pragma once

// Exit invoices are printed in character mode on continuous forms. Where each datum lands is not written here: the
// branch's formatter rows say so, and the engine interprets them. See docs/invoice-layouts.md.

#include "datalayer/workstation.h"
#include "fiscal/invoice/formatter.h"
#include "fiscal/rules/note_support.h"

namespace korvel {

/// A freight that the invoice shows under its goods without charging it.
struct FreightHighlight {
    Decimal gnValorFreteDestacado;
    QString gcTipoFrete;        ///< "1" paid by the sender, "2" by the recipient
    Decimal gnBaseICMDestacado; ///< the taxed share, in percent
    Decimal gnPercICMDestacado;
    Decimal gnValorICMFrete;
    bool glTranspAutonomoNInscr = false; ///< an independent carrier without state registration
};

/// What the caller knows of an invoice beyond its stored rows.
struct InvoicePrintOptions {
    /// The customer has the Suframa benefit. It shows only on an invoice with an item that qualifies.
    bool msuframa = false;
    /// While the work area `curItensSelTexto` is open, exactly its items print their text lines.
    bool glImpTextoTexnico = false;
    /// The checkout marked the sale as a reseller's (`ltemclienteb`, and `cTipoVenda` "R").
    bool resellerSale = false;
    /// The series under which a number given at print time is registered; the branch's `mserie` when there is none.
    std::optional<QString> mserie;
    /// The fiscal coupon that took the goods' lots, when it is not the invoice's own sale.
    std::optional<std::int64_t> gcNumordCupom;

    // Only the suite's note programs set the rest.
    QString tiposaida = "1";
    bool glFaturaServico = false;         ///< numbered as a service invoice
    bool tlImprimeVendaTexPadrao = false; ///< text products take the sale's standard text
    bool tlNFConsum = false;              ///< a consumer invoice, printed again even when emitted
    ServiceGoodsFlags serviceGoods;
    std::optional<FreightHighlight> freightHighlight;
    // The due-date kinds that print as "C/ Apres" and "A Vista".
    Oid noidcontraapresentacao = oid::none;
    Oid noidavista = 1159;
};

/// Prints a fully written invoice on the option "CHK1", or a service invoice on "CHK2", numbering it first when its
/// branch numbers at print time, and then marks it emitted. An invoice that is still unmarked although its print is
/// whole in a spool printer, as a program stopped in between leaves it, is printed again only when the user says so.
///
/// False, once the user has been told why, when there is no layout or a broken one, a statement failed or the printer
/// was not ready, or when the user chose not to print it again. The invoice then stays unmarked, and may be printed
/// again.
bool ImpNota(Workstation& ws, std::int64_t pnumordnota, InvoiceKind ptiponota = InvoiceKind::Goods,
             const InvoicePrintOptions& options = {});

/// What the printer keeps beside the print of an invoice, one title for each.
QString invoicePrintTitle(std::int64_t numOrd);
/// Whether the print of an invoice that is not marked emitted is whole in a spool printer: it went to paper, but the
/// program stopped before it could mark it.
bool isPrintedUnconfirmed(Workstation& ws, std::int64_t numOrd);

/// The engine, for a caller that has chosen the rows and has a print in progress, which this ends. `psistema` is
/// "CHK" or "CHK2" for the checkout's invoices; under any other code an emitted invoice is not printed again.
/// Tells whether the invoice was printed and marked.
bool ImprimeNota(Workstation& ws, std::int64_t numOrd, const QString& psistema, const Formatter& formata,
                 const InvoicePrintOptions& options = {});

} // namespace korvel
