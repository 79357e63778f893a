/*
 * Fetches the rows, addresses, phones and names that a layout may want beside the items, and keeps
 * what it has fetched. The constructor stores what the parts and the invoice have already read;
 * operator[] looks there first and leaves the rest to read, which picks table and key, mostly from
 * the header. Addresses, phones, registrations and payment documents are kept in optional slots
 * that are filled through once. Empty results are kept too, so a missing row is not asked for
 * again.
 */
#include "fiscal/invoice/data/lookups.h"

#include "credit/objects.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"

namespace korvel::invoice {
namespace {

/// The server is not asked for a blank key.
Cursor rowsByKey(Workstation& ws, const Handle& handle, const char* search, const Value& key)
{
    return key.isEmpty() ? Cursor{} : query(ws, handle, {search, key});
}

/// A bank, or else a cash box of one of the user's branches.
Cursor placeOfPayment(Workstation& ws, Oid place)
{
    Cursor found = query(ws, ws.nhHv,
                         {"select OID, CODIGO, NOME, TIPO from PESSOABANCARIA_R where OID = ? and RESCOPO = 7", place});
    if (found.isEmpty())
        found =
            query(ws, ws.nhHv,
                  {"select OID, CODIGO, NOME, TIPO from CAIXABANCARIA_R where OID = ? and TIPO = 2 and RITEM in (?)",
                   place, authorisedBranches(ws)});
    // Code and name share one column from here on: CODIGO "12" and NOME "Central" become "12
    // Central", with at most 61 characters in all.
    if (!found.isEmpty())
        found.set("NOME", found.trimmed("CODIGO").left(30) + ' ' + found.trimmed("NOME").left(30));
    return found;
}

Cursor substituteRegistration(Workstation& ws, const Record& header)
{
    // Without a positive substitution value there is nothing to look up, and the cursor stays
    // empty.
    if (header.number("VALSUBSTRI") <= 0)
        return {};
    return query(ws, ws.nh,
                 {"select * from INSCSUBCAD where FILIAL = ? and ESTADO = ?", header["FILIAL"], header["ESTADO"]});
}

QString BuscarNomesDeDocumentosaReceber(const Invoice& invoice)
{
    Workstation& ws = invoice.ws;
    std::vector<Oid> kinds;
    for (const Row& receivable : invoice.ContaaReceber)
        kinds.push_back(receivable.integer("RTIPO"));
    // Cash entries are looked up by the order when the invoice has one, and otherwise by the
    // number of the invoice itself.
    const Statement entries = isSet(invoice.order())
                                  ? Statement{"select DOCUMEN from LANCHECCXA where NUMPED = ?", invoice.order()}
                                  : Statement{"select DOCUMEN from LANCHECCXA where NUMORD = ?", invoice.numOrd};
    for (const Row& entry : query(ws, ws.nhEmpresa, entries))
        kinds.push_back(entry.integer("DOCUMEN"));

    QString names;
    // Each round takes the first kind left, erases all its copies and prints how many there were,
    // so the kinds keep the order in which they first came, receivables before cash entries. Kinds
    // 7, 9, 7 give "2" with the name of 7, then "1" with the name of 9. The kind is copied out
    // first, as std::erase moves elements about while it compares.
    while (!kinds.empty()) {
        const Oid kind = kinds.front();
        names += QString::number(std::erase(kinds, kind)) + ' ' + itemName(ws, kind) + ' ';
    }
    return names;
}

template<class Thing>
const Thing& once(std::optional<Thing>& kept, std::invocable auto read)
{
    // Tests whether the slot was filled, not what is in it, so an empty text counts as read. The
    // reference returned is into the slot and lives as long as it does.
    if (!kept)
        kept = read();
    return *kept;
}

} // namespace

Lookups::Lookups(const Invoice& invoice, Parts& parts) : invoice_{invoice}, branchAddress_{invoice.issuer.address}
{
    // These four have to be stored here, because read has no query for them and would run into its
    // unreachable end.
    cursors_.emplace(Lookup::CfoSaid, std::move(parts.cfos));
    cursors_.emplace(Lookup::CarVolu, std::move(parts.volumes));
    cursors_.emplace(Lookup::TexLivr, std::move(parts.freeText));
    cursors_.emplace(Lookup::NatOper, invoice.natoper);
    // With the slots of the issuing branch filled, phone and stateRegistration answer for it
    // without a read.
    phones_[invoice.branch()] = invoice.issuer.phone;
    registrations_[invoice.branch()] = invoice.issuer.stateRegistration;
}

const Cursor& Lookups::operator[](Lookup lookup)
{
    const auto found = cursors_.find(lookup);
    // The read happens only for a lookup not yet stored. It may come back to this operator and
    // store another one on the way; a std::map keeps references to its entries valid through that,
    // so callers may hold on to theirs.
    return found != cursors_.end() ? found->second : cursors_.emplace(lookup, read(lookup)).first->second;
}

Cursor Lookups::read(Lookup lookup)
{
    Workstation& ws = invoice_.ws;
    const Cursor& header = invoice_.NFSaida;
    // Both short forms go through rowsByKey, so a header column left blank gives an empty cursor
    // and no query.
    const auto company = [&](const char* search, const Value& key) { return rowsByKey(ws, ws.nhEmpresa, search, key); };
    const auto objects = [&](const char* search, const Value& key) { return rowsByKey(ws, ws.nhHv, search, key); };

    using enum Lookup;
    switch (lookup) {
    // Goes through operator[] so that the Vendedo row is read once for both lookups. If there is
    // none, its AREAVEND reads as empty and no area is searched.
    case AreaVen: return objects("select * from AREAVENCAD where AREAVEND = ?", (*this)[Vendedo]["AREAVEND"]);
    case CadaCFO: return company("select * from CADACFOCAD where CFO = ?", header.trimmed("CFO"));
    case CaixaBancaria: return placeOfPayment(ws, header.integer("LOCALPORTA"));
    case CarVolu:
    case CfoSaid:
    case NatOper:
    case TexLivr: break; // taken over from the parts and the invoice, and never read here
    case Cliente: return objects("select * from CLIENTECAD where OID = ?", invoice_.customer());
    case DepFech: return company("select * from DEPFECHCAD where DEPOSITO = ?", header["FILIAL"]);
    case InscSub: return substituteRegistration(ws, header);
    // Needs two keys, which rowsByKey does not take: the order number is matched within the
    // header's FILIAL.
    case PediCli:
        return query(ws, ws.nhEmpresa,
                     {"select * from PEDICLICAD where FILIAL = ? and NUMPED = ?", header["FILIAL"], invoice_.order()});
    case Redispatch: return company("select * from TABTRANFAT where CODTRAN = ?", header["CODTRAN2"]);
    case TabMetr: return company("select * from TABMETRCAD where CODMETRA = ?", header["CODMETRA"]);
    case TabRote: return rowsByKey(ws, ws.nh, "select * from TABROTECAD where CODROTE = ?", header["CODROTE"]);
    case TabTran: return company("select * from TABTRANFAT where CODTRAN = ?", header["CODTRAN"]);
    case TranspMotorista:
        return company("select * from TRANSPMOTORISTA where CGC_CPF = ?", invoice_.ComplNF["CGC_CPFMOTORISTA"]);
    case Vendedo: return company("select * from VENDEDOCAD where CODVEND = ?", header["CODVEND"]);
    }
    Q_UNREACHABLE();
}

const Address& Lookups::customerAddress()
{
    return once(customerAddress_, [&] { return firstAddress(invoice_.ws, invoice_.customer()); });
}

const Address& Lookups::billingAddress()
{
    return once(billingAddress_, [&] {
        // The qualified name is needed, as the plain one would find this method instead.
        return firstAddress(invoice_.ws, invoice_.customer(), korvel::billingAddress,
                            invoice_.ComplNF.integer("CODENDCOB"));
    });
}

const QString& Lookups::phone(Oid person)
{
    // Indexing adds an empty slot for a person not seen before, which is then filled. Slots
    // already handed out stay where they are when the map grows.
    return once(phones_[person], [&] { return fObterTelefone(invoice_.ws, person); });
}

const QString& Lookups::stateRegistration(Oid person)
{
    return once(registrations_[person], [&] { return fObterInscrEst(invoice_.ws, person); });
}

const QString& Lookups::paymentDocuments()
{
    return once(paymentDocuments_, [&] { return BuscarNomesDeDocumentosaReceber(invoice_); });
}

QString distinctCfops(const Cursor& cfosaid)
{
    QStringList codes;
    for (const Row& row : cfosaid)
        codes << row.trimmed("CFO");
    // Keeps the first of each code, and with it the order of the rows: 5102, 5102, 5405 give
    // "5102/5405". Without rows the result is empty.
    codes.removeDuplicates();
    return codes.join('/');
}

} // namespace korvel::invoice
