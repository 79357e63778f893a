/*
 * Works out to whom a run's invoices are made out and whether that party is an ICMS contributor.
 * identify picks one source for the name and address, and isContributor then decides the tax
 * standing by its own order of preference. Both read the order and the desk's typed consumer from
 * the run, and the company name also depends on the run's operation type, so the type must be set
 * before recipientOf is called.
 */
#include "sales/invoicing/recipient.h"

#include "credit/persons/getters.h"
#include "datalayer/services/branches.h"
#include "datalayer/services/parameters.h"
#include "fiscal/invoice/invoice_helpers.h"
#include "sales/invoicing/run.h"

namespace korvel {
namespace {

constexpr Oid publicBodyFlag{27154};

// Everything but the name, city and state stays at its default; the state still matters because
// the invoice header stores it.
Recipient finalConsumer(const Record& order)
{
    const QString name = "CONSUMIDOR FINAL";
    return {.mrazsoc = name,
            .mnomeclie = name,
            .address = {.city = order.trimmed("CIDADCLI"), .state = order.trimmed("ESTCLI")}};
}

Recipient typedConsumer(const InvoiceRun& run)
{
    // Dereferences the optional consumer, so it may be called only when one was typed; identify
    // tests for that.
    const TypedConsumer& typed = *run.sale.consumer;
    const QString orderCep = run.hasOrder() ? run.order.trimmed("CEPCLI") : QString{};
    return {.mrazsoc = typed.cnomecf,
            .mnomeclie = typed.cnomecf,
            .mcgc = typed.ccgccpfcf,
            .minscrest = typed.cinscestcf,
            .mfone = typed.cfonecf,
            .mpessoa = typed.cpessoacf,
            .address = {typed.cenderecocf, typed.cbairrocf, typed.ccidadecf, run.isCheckout() ? typed.ccepcf : orderCep,
                        typed.cufcf.trimmed()}};
}

QString companyName(const InvoiceRun& run)
{
    Workstation& ws = run.ws;
    // A transfer to a branch is made out to that branch's company, and other exits to the order's
    // customer.
    const Oid company = run.isTransferToBranch() ? branchOid(ws, run.destination()) : run.order.integer("CODCLIE");
    if (isSet(company)) {
        const Cursor registered =
            query(ws, ws.nhHv, {"select RAZAOSOCIAL from PESSOAJURIDICA_R where OID = ?", company});
        const QString name = registered.trimmed("RAZAOSOCIAL");
        // At the checkout a registered company's name is used even when it is blank. Elsewhere a
        // blank name falls through to the order's RAZAOCLI.
        if (run.isCheckout() ? !registered.isEmpty() : !name.isEmpty())
            return name;
    }
    return run.order.trimmed("RAZAOCLI");
}

Recipient asRecordedOnOrder(const InvoiceRun& run)
{
    const Record& order = run.order;
    const QString street = order.trimmed("ENDERCLI") + ' ' + order.trimmed("NUMCLIE") + ' ' + order.trimmed("COMPLCLI");
    // mnomeclie stays empty here; registeredCustomer fills it from the registry.
    return {.mrazsoc = companyName(run),
            .mcgc = order.trimmed("CGCCLI"),
            .minscrest = order.trimmed("INSCLI"),
            .mfone = order.trimmed("TELECLI"),
            .mpessoa = vTipoPessoa(order.text("CGCCLI")),
            .address = {street, order.trimmed("BAIRRCLI"), order.trimmed("CIDADCLI"), order.trimmed("CEPCLI"),
                        order.trimmed("ESTCLI")}};
}

Recipient registeredCustomer(const InvoiceRun& run, Oid customer)
{
    Workstation& ws = run.ws;
    const auto datum = [&](Oid definition) {
        return fObterValorDadoAdicional(ws, customer, definition, DatumType::Text).text();
    };
    const Cursor cliente = query(ws, ws.nhHv, {"select NOME, CGC from CLIENTECAD where OID = ?", customer});

    // The order's data is the base, so address, CGC and company name stay as the order gives them,
    // while person type, name, telephone and state registration are replaced below.
    Recipient recipient = asRecordedOnOrder(run);
    // A code without a CLIENTECAD row leaves no registered customer, though the fields below are
    // still overwritten.
    recipient.customer = cliente.isEmpty() ? oid::none : customer;
    recipient.mpessoa = vTipoPessoa(cliente.text("CGC"));
    recipient.mnomeclie = cliente.trimmed("NOME");
    recipient.mfone = fObterTelefone(ws, customer).trimmed();
    recipient.minscrest = fObterInscrEst(ws, customer);
    // All three must hold: a Suframa registration, contributor status "S" in either case, and an
    // order city inside the area.
    recipient.msuframa = !datum(oid::personSuframa).isEmpty() && datum(oid::personIcmsContributor).toUpper() == "S" &&
                         fVerificaAreaSuframa(ws, recipient.address.city);
    // Where NFSAIDACAD lacks the TOTALPRECOCOMICMS column, no customer is treated as a public
    // body.
    recipient.plorgaopublico = run.isCheckout() && datum(publicBodyFlag) == "S" &&
                               emptyCursorOf(ws, ws.nhEmpresa, "NFSAIDACAD").has("TOTALPRECOCOMICMS");
    return recipient;
}

Recipient identify(const InvoiceRun& run)
{
    const Oid customer = run.order.integer("CODCLIE");
    // A registered customer on the order comes before a consumer typed at the desk.
    if (run.hasOrder() && isSet(customer))
        return registeredCustomer(run, customer);
    if (run.sale.consumer)
        return typedConsumer(run);
    return run.hasOrder() ? asRecordedOnOrder(run) : finalConsumer(run.order);
}

bool isContributor(const InvoiceRun& run)
{
    const Oid customer = run.order.integer("CODCLIE");
    const QString destination = run.destination();
    // The receiving branch is judged only when the order has no customer; a deposit never is.
    if (!isSet(customer) && !destination.isEmpty() && !isDeposit(destination))
        return fVerificaContribuinte(run.ws, branchOid(run.ws, destination));
    // The typed flag comes before the registry here, so with both present the name follows the
    // registered customer and the contributor status follows the desk.
    if (run.sale.consumer)
        return run.sale.consumer->lcontribcf;
    return isSet(customer) && fVerificaContribuinte(run.ws, customer);
}

} // namespace

Recipient recipientOf(const InvoiceRun& run)
{
    Recipient recipient = identify(run);
    recipient.isContributor = isContributor(run);
    return recipient;
}

} // namespace korvel
