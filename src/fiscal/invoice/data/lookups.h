#pragma once

#include "credit/persons/getters.h"
#include "fiscal/invoice/data/parts.h"

namespace korvel::invoice {

/// The rows that the header refers to, by the names that layouts know.
enum class Lookup {
    AreaVen,
    CadaCFO,
    CaixaBancaria,
    CarVolu,
    CfoSaid,
    Cliente,
    DepFech,
    InscSub,
    NatOper,
    PediCli,
    Redispatch, ///< the second carrier
    TabMetr,
    TabRote,
    TabTran,
    TexLivr,
    TranspMotorista,
    Vendedo,
};

/// What only some layouts print. Each thing is read when it is first asked for, and serves every page; the invoice's
/// own CFOPs, volumes and free text come with its parts, and the issuer's details and the operation's nature with the
/// invoice.
class Lookups {
public:
    /// Takes the parts' CFOPs, volumes and free text over.
    Lookups(const Invoice& invoice, Parts& parts);

    /// On its first row. Where the header refers to nothing it has no row, and any column reads as empty.
    const Cursor& operator[](Lookup lookup);

    const Address& branchAddress() const { return branchAddress_; }
    const Address& customerAddress();
    const Address& billingAddress();
    /// Of the branch or of the customer.
    const QString& phone(Oid person);
    const QString& stateRegistration(Oid person);
    /// "2 Duplicata 1 Dinheiro ": the kinds of the receivables and of the cash entries, with their counts.
    const QString& paymentDocuments();

private:
    Cursor read(Lookup lookup);

    const Invoice& invoice_;
    std::map<Lookup, Cursor> cursors_;
    const Address branchAddress_;
    std::optional<Address> customerAddress_;
    std::optional<Address> billingAddress_;
    std::map<Oid, std::optional<QString>> phones_;
    std::map<Oid, std::optional<QString>> registrations_;
    std::optional<QString> paymentDocuments_;
};

/// `mcfos`: "5102/5405".
QString distinctCfops(const Cursor& cfosaid);

} // namespace korvel::invoice
