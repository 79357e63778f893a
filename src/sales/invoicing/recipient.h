#pragma once

#include "datalayer/oid.h"

#include <QString>

namespace korvel {

struct InvoiceRun;

struct PostalAddress {
    QString street; ///< with its number and complement
    QString district;
    QString city;
    QString cep;
    QString state;
};

/// To whom the invoices of a sale are made out, and how that bears on their taxes.
struct Recipient {
    QString mrazsoc;
    QString mnomeclie;
    QString mcgc;
    QString minscrest;
    QString mfone;
    QString mpessoa; ///< "F" a person, "J" a company
    PostalAddress address;

    Oid customer = oid::none;   ///< when it is a registered one
    bool isContributor = false; ///< of ICMS
    bool msuframa = false;      ///< buys for the Suframa free-trade area
    bool plorgaopublico = false;
};

/// The order's customer or receiving branch, else the consumer typed at the desk, else "CONSUMIDOR FINAL".
Recipient recipientOf(const InvoiceRun& run);

} // namespace korvel
