#pragma once

// The hooks of the quote program's item and payment grids. The form lends them what they need through `QuoteForm`;
// its item lines are the work area `tmpIGrdOrc` (codinterno, numite, qtd, tpentrega, and for a stored quote qtdant,
// filretant, flagmostrant; numserv and prodrelac tie service and promotion lines to their product), its payment
// lines `tmpForPag`.

#include "datalayer/workstation.h"

namespace korvel {

/// What the quote program's form lends to the shortcuts of its item grid.
class QuoteForm {
public:
    virtual ~QuoteForm() = default;

    /// Acts as its add-product button.
    virtual void cmdaddProduto() = 0;
    /// Redraws the item grid, one page up from its last line when `pagedUp`.
    virtual void refreshItems(bool pagedUp) = 0;
    virtual void calcdesconto() = 0;
    virtual void calctotalgeral() = 0;
    virtual void createcondpag(bool rebuild) = 0;
    /// The order number of a new item of a commitment quote.
    virtual std::int64_t geraordemitemempenho(bool isNew) = 0;
    /// The name of the item grid's active column; empty for none.
    virtual QString activeColumn() const = 0;
    /// The code box of the grid's code column: shows a code, or runs its validation.
    virtual void showCode(const QString& code) = 0;
    virtual void validateCode() = 0;

    /// "frmorca", or the name of one of its editions.
    QString name = "frmorca";
    /// The quote has not been stored yet.
    bool isnew = true;
    /// A commitment quote; none when the edition has no such quotes.
    std::optional<bool> lOrcEmpenho;
    /// The branch and number of the stored quote.
    QString cFilAnt;
    std::int64_t nNumPed = 0;
    /// The number under which a quote that is not stored yet reserves its lots.
    std::int64_t nNumPedResLote = 0;
    /// The delivery type that the form gives new lines, when it has one.
    std::optional<QString> cEntrDefa;
    /// The code of the line that the grid was left on.
    QString coldcoditemvalue;
    /// The grid's shortcuts are active, and none is running.
    bool glcontroleatalhogrid = true;
};

/// Deletes the current item line and releases what the stored quote reserved for it: stock, showroom and lots. A
/// service line, or one of a promotion, is refused. The line goes with all of its reservations or, when they cannot
/// all be given back, stays with all of them, and the user is told. Without lines left, a blank one takes the place of
/// the last. F4 is taken off while it runs and given back to it afterwards.
bool DelProduto(Workstation& ws, QuoteForm& form);

/// Deletes the current line and goes to the one that followed it. Afterwards Ctrl+Del and F4 run this again, and
/// Ctrl+Ins and F2 add a product; the form must take these hot keys off before it dies.
void fRetornarProxProduto(Workstation& ws, QuoteForm& form);

/// Adds a blank line with the default delivery type, unless a line without product is already waiting.
void AddProduto(Workstation& ws, QuoteForm& form);

/// Deletes the current payment line: of `tmpForPag` on the quote form, of `itensfpg` on the payment form ("frmpag").
bool DelFormPag(Workstation& ws, const QString& activeForm);

/// The F8 of the front store's code boxes: on the box of an item, supplier, order, customer document or note number
/// it queues a Tab, so that the box's own check opens its search. Sets `f8pressed` of `FrontStoreCustomer` to whether
/// it did, and returns it.
bool f8Process(Workstation& ws, const QString& activeControl);

} // namespace korvel
