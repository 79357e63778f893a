#pragma once

// What the steps of the two recorders share. They take the same road; where they part, a step asks `isCheckout`.

#include "datalayer/sql/sql.h"
#include "sales/invoicing/recipient.h"
#include "sales/sale.h"
#include "stock/movement/stock_movement.h"

#include <QSet>

namespace korvel {

/// The delivery types of an item, TIPOENTR.
namespace delivery {
inline constexpr auto counter = "C", collect = "E", deliver = "F";
}

enum class RunKind {
    Sale,     ///< `GravNota`
    Coupon,   ///< `GravNota`, for a fiscal coupon that was issued before
    Goods,    ///< `gravnotare`
    Services, ///< `gravnotare`, for a service invoice
};

/// What a run of `gravnotare` does to the items of its order.
enum class OrderItems {
    Deliver,      ///< counts their quantity as invoiced
    TieToInvoice, ///< that, and names their invoice
    Leave,        ///< nothing, and schedules no expedition
};

/// The sale's operation type. The first digit of its code tells the kind of exit.
struct ExitType {
    QString code;
    StockRule stock;
    QString cfo;
    QString itemCfo;
    QString substitutionCfo; ///< of goods whose ICMS was charged before
    Oid nature = 0;
    Decimal perccompad; ///< commission, in percent
    // The modules that take its notes.
    bool fat = false;
    bool lif = false;
    bool ctb = false;
    bool cxa = false;
    bool crec = false;

    bool isSale() const { return code.startsWith('2'); }
    bool isOtherExit() const { return code.startsWith('8'); }
    bool isTransfer() const { return code.startsWith('9'); }
};

/// The operation type of that code, with what its attributes say of an exit.
ExitType exitType(Workstation& ws, const QString& code);

/// One of the invoices into which a sale is split.
struct Invoice {
    QString deliveryType;
    QString load;
    std::int64_t numOrd = 0;
    QString number; ///< as the registry has it: "001001" and seven blanks
    QString series;
    QString cfo;
    Oid customer = oid::none;
    int formLines = 0;
    int itemRows = 0;
    bool holdsServiceShare = false;
    // Of a sale to a public body: the goods with the ICMS that it is spared, and that ICMS.
    Decimal totalPrecoComICMS;
    Decimal totalValorIcms;
};

struct InvoiceRun {
    InvoiceRun(Workstation& ws, Sale& sale, FailureWatch watch, RunKind kind, std::int64_t pnumped, QString pfilial);

    bool isCheckout() const { return kind == RunKind::Sale || kind == RunKind::Coupon; }
    bool isCoupon() const { return kind == RunKind::Coupon; }
    bool isService() const { return kind == RunKind::Services; }
    bool onFiscalPrinter() const { return ws.ecf.glECF; }
    bool hasOrder() const { return isSet(pnumped); }
    bool isResale() const { return order.is("TIPOVENDA", "R"); }
    bool isNumberedByHand() const { return !sale.mNumNFManual.trimmed().isEmpty(); }
    bool isUnnumbered() const { return !isCheckout() && sale.plNotaSemNum; }
    /// The receiving branch or deposit; empty when there is none.
    QString destination() const { return order.trimmed("DESTINO"); }
    bool isTransferToBranch() const { return type.isTransfer() && !isDeposit(destination()); }
    /// Of the active currency.
    int decimals() const { return ws.masks.currency().mNDecMas; }
    bool succeeded() const { return !watch.sawFailure(); }

    QString branchParameter(const char* name) const;
    /// Trimmed and in capitals.
    QString companySwitch(const char* name) const;
    /// Finds the order's rows in any of its tables.
    Statement orderKey() const { return {"FILIAL = ? and NUMPED = ?", order["FILIAL"], order["NUMPED"]}; }
    /// An invoice's number as its header, items and delivery history hold it.
    QString numNota(const Invoice& invoice) const { return isCheckout() ? invoice.number.trimmed() : invoice.number; }
    void updateHeader(const Invoice& invoice, const ColumnValues& values) const;
    /// Only `GravNota` leaves a trace, and only on a fiscal printer.
    void trace(const QString& step) const;
    /// "001001 - Serie 1 - Ordem 10001"
    QString traceName(const Invoice& invoice) const;

    Workstation& ws;
    Sale& sale;
    const FailureWatch watch;
    const RunKind kind;
    const std::int64_t pnumped;
    const QString pfilial;
    OrderItems orderItems = OrderItems::Deliver;

    const ReadOnce settings{ws};
    const KeepSelection selection{ws.areas};

    Cursor& order;
    const Cursor& items;
    const Oid branch; ///< the selling one
    const QString mestfil;
    const QString mserie;
    const int mdescmerc; ///< goods lines of the invoice form
    const ExitType type;
    Recipient recipient;

    // What the items leave behind.
    std::vector<Invoice> invoices;
    /// For each load, the NUMORD of the invoice that carries its freight: the last to get an item to deliver.
    std::map<QString, std::int64_t> freightCarriers;
    QSet<QString> itemCfos;
    QSet<QString> productsWithUnitsMoved;
    int itemsRecorded = 0;
    bool mtemsuframa = false; ///< some item got the Suframa benefit

    // What the last complement leaves behind.
    PostalAddress deliveryAddress;
    Oid billingAddress = oid::none;
};

/// A copy of a work area that the caller may have left closed, which then reads as empty.
Cursor optionalArea(Workstation& ws, const QString& alias);

/// Whether a result has an optional column, and of that type.
bool hasColumn(const Cursor& table, ColumnName name, Value::Type type);

/// Whether the outside screens that weigh the goods are in use.
bool goodsAreWeighed(const Workstation& ws);

} // namespace korvel
