/*
 * Keeps the book of income tax withheld on invoices, with one LIVROIR object for each entry.
 * AtualizaIR reads the invoice and, by opcao, adds entries or marks them deleted; other values of
 * opcao do nothing. mfatogeradorir decides the entries: one for the whole invoice, or one by
 * instalment, tied to a receivable where there is one. Adding and deleting both start from
 * OIDDOCDEORIGEM, the document that the receivables refer to as well.
 */
#include "fiscal/rules/income_tax_book.h"

#include "credit/objects.h"
#include "datalayer/services/branches.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

constexpr Oid taxDue{12306};
constexpr Oid awaitingReceipt{12304};

struct Entry {
    Oid document;
    Date due;
    Decimal value;
    Decimal base;
    Decimal tax;
};

Cursor receivablesOf(Workstation& ws, Oid origin)
{
    if (!isSet(origin))
        return {};
    // Instalments are paired with receivables by position alone, so the order has to be fixed.
    return query(ws, ws.nhHv,
                 {"select OID, VENCIMENTO from CONTAARECEBER_R where RDOCDEORIGEM = ? order by OID", origin});
}

/// With more instalments than receivables, the first was paid at the sale and stays with the invoice itself.
std::vector<Entry> instalmentEntries(const Record& invoice, const std::vector<IncomeTaxInstalment>& instalments,
                                     Cursor receivables, int decimals)
{
    std::vector<Entry> entries;
    for (const auto& [net, tax] : instalments) {
        const Decimal value = net + tax;
        // The invoice's base is shared out by value: with a BASEIR of 800 in a VALCONTAB of 1000,
        // an instalment of 492.50 net and 7.50 tax has the value 500 and the base 400.
        const Decimal base =
            ratioOrZero(value * invoice.number("BASEIR"), invoice.number("VALCONTAB")).rounded(decimals);
        // Three instalments and two receivables put the first on the invoice's document, due on
        // the issue date, and the others on the receivables in turn. The test on entries limits
        // this to the first one. Once the receivables run out, further instalments get no entry.
        if (entries.empty() && std::ssize(instalments) > receivables.rowCount()) {
            entries.push_back({invoice.integer("OIDDOCDEORIGEM"), invoice.date("DTEMIS"), value, base, tax});
        } else if (!receivables.atEnd()) {
            entries.push_back({receivables.integer("OID"), receivables.date("VENCIMENTO"), value, base, tax});
            receivables.skip();
        }
    }
    return entries;
}

std::vector<Entry> entriesOf(Workstation& ws, const Record& invoice, const IncomeTaxWithheld& withheld)
{
    const Oid origin = invoice.integer("OIDDOCDEORIGEM");
    switch (withheld.mfatogeradorir) {
    case oid::irOnInvoice:
        return {
            {origin, invoice.date("DTEMIS"), invoice.number("VALCONTAB"), invoice.number("BASEIR"), withheld.mtotirrf}};
    case oid::irOnDueDate:
    case oid::irOnReceipt:
        return instalmentEntries(invoice, withheld.instalments, receivablesOf(ws, origin),
                                 ws.masks.currency().mNDecMas);
    default: return {};
    }
}

void addEntries(Workstation& ws, const Record& invoice, const IncomeTaxWithheld& withheld)
{
    const FailureWatch reading{ws};
    const Oid branch = branchOid(ws, invoice.text("FILIAL"));
    const std::vector<Entry> entries = entriesOf(ws, invoice, withheld);
    // Taken once, so that the entries of one call bear the same moment.
    const DateTime now = processingMoment(ws);
    // A failed read could pass for missing receivables and put the tax on the wrong document, so
    // nothing is written then.
    if (reading.sawFailure())
        return;

    // Only irOnReceipt makes an entry start as awaitingReceipt. ALIQUOTA is a fraction: an ALIQIR
    // of 1.5 is stored as 0.015.
    for (const Entry& entry : entries) {
        insertObject(ws, {.cid = ObjectClass::IncomeTaxEntry, .nome = "Livro IR", .createdAt = now}, "LIVROIR",
                     {{"RDOCDEORIGEM", entry.document},
                      {"RCLIENTE", invoice["CODCLIE"]},
                      {"RFILIAL", branch},
                      {"RDOCDAGUIA", oid::none},
                      {"RTIPODOC", oid::none},
                      {"RNATUREZA", oid::none},
                      {"RSITUACAO", withheld.mfatogeradorir == oid::irOnReceipt ? awaitingReceipt : taxDue},
                      {"EMISSAO", invoice["DTEMIS"]},
                      {"VENCIMENTO", entry.due},
                      {"VALOR", entry.value},
                      {"BASEDECALCULO", entry.base},
                      {"VALORIMPOSTO", entry.tax},
                      {"ALIQUOTA", invoice.number("ALIQIR") / 100},
                      {"RETIDOCLIENTE", 0}});
    }
}

void markEntriesDeleted(Workstation& ws, Oid origin)
{
    // An unset key would otherwise go into the condition as if it were a document.
    if (!isSet(origin))
        return;
    // The LIVROIR rows stay; the ITEM rows with the same OID carry the mark. The condition covers
    // both places that entriesOf can tie an entry to: the origin document itself and its
    // receivables.
    update(ws, ws.nhHv, "ITEM",
           {{"CODIGO", "#Apagado#"},
            {"NOME", "#Apagado#"},
            {"EXCLUIDO", 1},
            {"ATUALIZADOPOR", ws.user.m_rUsuario},
            {"ATUALIZADOEM", processingMoment(ws)}},
           {"OID in (select l.OID from LIVROIR l where l.RDOCDEORIGEM = ? "
            "or l.RDOCDEORIGEM in (select c.OID from CONTAARECEBER c where c.RDOCDEORIGEM = ?))",
            origin, origin});
}

} // namespace

void AtualizaIR(Workstation& ws, std::int64_t numOrd, const QString& opcao, const IncomeTaxWithheld& withheld)
{
    const Cursor invoice = query(ws, ws.nhEmpresa,
                                 {"select FILIAL, DTEMIS, VALCONTAB, BASEIR, ALIQIR, CODCLIE, OIDDOCDEORIGEM "
                                  "from NFSAIDACAD where NUMORD = ?",
                                  numOrd});
    if (invoice.isEmpty())
        return;
    if (opcao == "I" || opcao == "A")
        addEntries(ws, invoice, withheld);
    else if (opcao == "E")
        markEntriesDeleted(ws, invoice.integer("OIDDOCDEORIGEM"));
}

} // namespace korvel
