#pragma once

// The one way in which stock changes. A movement collects what happens to a product in one place, and `moveStock`
// sends it as relative updates, so that the movements of all desks add up:
//
//     moveStock(ws, StockMovement{branch, product}.addStock(rule, -quantity).addTotals(rule, -quantity));
//
// Quantities are in the product's first unit, and signed: negative takes away.

#include "datalayer/sql/sql.h"

#include <map>

namespace korvel {

/// What an operation type does to stock.
struct StockRule {
    bool est = false;        ///< its notes move stock at all
    bool flagestnor = false; ///< the fiscal stock moves
    bool flagestpro = false; ///< the real stock moves
    bool atuacuest = false;  ///< so do the month's accumulators

    /// From a row of `tipoper` whose attributes are filled.
    static StockRule of(const Record& type);

    /// EST of a note's header: "0" no stock, "1" fiscal, "2" real, "3" both.
    QString stockFlag() const;
    /// ATUAITEM of its lines: 1 unless the flag is "0".
    int itemFlag() const;
};

/// The figures of a stock row. A deposit has only the first three.
enum class StockFigure {
    Fiscal,           ///< QUANT
    Real,             ///< ESTESTRATE
    InTransit,        ///< QTDETRANSITO
    Reserved,         ///< QTDERESERV
    ToDeliver,        ///< ENTRFUT
    ToCollect,        ///< ENTREXP
    ToAssemble,       ///< QTDAMONTAR
    InAssembly,       ///< QTDEMONTAG
    ToInvoice,        ///< QTDEAFATURAR
    Showroom,         ///< QUANTMOSTRUARIO
    ShowroomReserved, ///< RESERVMOSTRUARIO
};

/// The way that goods go, and so the kind of note and the month's accumulators that count them.
enum class Flow { Exit, Entry };

/// Where a stock row is: at a branch (ITEMFILEST), or in one of its deposits (ITEMDEPEST).
struct StockPlace {
    QString branch;
    QString deposit;
};

/// The steps that take a rule follow its fiscal and real flags. Whether `est` matters is up to the caller: a sale and
/// a deposit move without it.
class StockMovement {
public:
    /// At a branch. The check digit goes into a row that has to be created.
    StockMovement(QString branch, QString product, QString dv = {});
    static StockMovement inDeposit(QString branch, QString deposit, QString product);

    /// Any one figure, with no floor.
    StockMovement& add(StockFigure figure, Decimal quantity);
    /// The fiscal and real stock of the place.
    StockMovement& addStock(const StockRule& rule, Decimal quantity);
    /// Goods on their way here. They count once, whichever stocks the rule moves.
    StockMovement& addInTransit(const StockRule& rule, Decimal quantity);
    /// The product's stock over all branches, QTFISCAL and QTREAL.
    StockMovement& addTotals(const StockRule& rule, Decimal quantity);
    /// The month's quantity and value of exits or of entries, when the rule keeps them. Negative takes back.
    StockMovement& addToMonth(const StockRule& rule, Flow flow, Decimal quantity, Decimal unitPrice);
    /// Lowers the reservation by a positive quantity, but not below zero.
    StockMovement& releaseReservation(Decimal quantity);
    /// Sets the date of the last sale.
    StockMovement& markSold(Date date);

private:
    friend std::vector<Written> moveStockAfter(Workstation& ws, std::vector<Statement> before,
                                               const StockMovement& movement);
    /// What to add to each column.
    using Changes = std::map<QString, Decimal>;

    StockPlace place_;
    QString product_;
    QString dv_;
    Changes row_;
    Changes totals_;
    bool reservationHasFloor_ = false;
    Date soldOn_;
};

/// One statement for the stock row, and one more when the totals move, which goes with it in one batch where the
/// server takes one. A missing row is created first, also by a movement that changes nothing; two desks may do so at
/// once. False when a statement failed.
bool moveStock(Workstation& ws, const StockMovement& movement);
/// The same, after other statements of the company's database that go in the same batch: their outcomes in order, and
/// last whether the movement went through.
std::vector<Written> moveStockAfter(Workstation& ws, std::vector<Statement> before, const StockMovement& movement);

/// Whether a destination code names a deposit, which begins with a letter, and not a branch.
bool isDeposit(const QString& destination);
/// Whether the stock of that deposit counts against the branch's reservations (ATUALRES of its kind).
bool depositNetsReservations(Workstation& ws, const QString& deposit);

} // namespace korvel
