#pragma once

// The stock part of the audit: what the notes, the assembly steps and the reservations written since the opening say
// that each stock figure must have moved by, worked out from the tables alone.

#include "support/audit/report.h"

#include <map>

namespace korvel::test {

/// The stock figures of each product, at each branch ("00031 01 QTDEMONTAG") and over all of them ("00031 ** fiscal").
/// The fiscal and real stock are named "fiscal" and "real" at a branch as over all.
using StockFigures = std::map<QString, Decimal>;

/// The products whose stock a run may move; every product when none are named. A run on a large store names its own,
/// so that the audit reads their rows alone.
using ProductScope = std::optional<QStringList>;

/// An item of a quote that held a stock reservation.
struct ReservedItem {
    QString branch;
    std::int64_t numPed = 0;
    QString product;
    Decimal quantity;
    QString reservingBranch;
};

/// What the ledger must know of the store as it was when the audit opened.
struct LedgerOpening {
    StockFigures stock;
    /// By ITEM.
    std::map<std::int64_t, ReservedItem> reservedItems;
};

LedgerOpening openLedger(Store& store, const ProductScope& products);
StockFigures stockFigures(Store& store, const ProductScope& products);

/// With `salesToo`, only the fiscal and real stock are followed: a sale moves reservations, deliveries and the month's
/// figures by rules of its own.
void checkLedger(Report& report, const LedgerOpening& opening, const ProductScope& products, std::int64_t lastNumOrd,
                 bool salesToo);

/// Every reservation of a lot belongs to a reserved item of a stored quote, or to a quote that is not stored yet.
void checkLotReservations(Report& report, const ProductScope& products);

} // namespace korvel::test
