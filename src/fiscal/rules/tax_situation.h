#pragma once

// The ICMS tax situation (CST) of an invoice item. Its column CT holds the origin digit followed by the situation.

#include "datalayer/workstation.h"

namespace korvel {

/// What puts a single item under tax substitution, although its note is not.
struct ItemSubstitution {
    bool msubstri = false; ///< the item is subject to it
    bool mcontrib = false; ///< the other party is an ICMS contributor
    Decimal MSubsTrSai;    ///< the substitution percentage

    bool applies() const { return msubstri && mcontrib && !MSubsTrSai.isZero(); }
};

struct ExitItemTax {
    bool mnovalegis = true; ///< false for the older scheme of three digits
    QString mcm;            ///< the legal message
    Decimal mbaseicms;      ///< percent of the value that is the ICMS base
    bool substtrib = false; ///< the invoice has substitution
    ItemSubstitution substitution;

    // Only the older scheme looks at IPI.
    bool mapuraipi = true; ///< the company assesses it: its parameter is anything but "N"
    Decimal mpercipi;
};

/// Two digits, without the origin; or the whole three of the older scheme.
QString codtri(Workstation& ws, const ExitItemTax& item);

/// The kind of entry that takes back a sale.
inline constexpr auto saleReturnEntry = "3";

struct EntryItemTax {
    QString mcm;
    Decimal mbasicms;
    bool msubsttrib = false;
    QString TipoEntra;
    ItemSubstitution substitution; ///< counts only in the return of a sale

    // The item's substitution value and percentage, which only the entry note's item screen gives.
    Decimal mvalsubst;
    Decimal mpercsubs;
};

/// Two digits, without the origin.
QString codtrientr(Workstation& ws, const EntryItemTax& item);

/// "0" national, "1" imported or "2" foreign and bought here, from a product's ORIGEM.
QString originDigit(const QString& origem);

} // namespace korvel
