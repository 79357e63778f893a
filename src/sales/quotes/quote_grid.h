#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// What the quote program's form lends to the shortcuts of its item grid, whose lines are the work area `tmpIGrdOrc`.
class QuoteForm {
public:
    virtual ~QuoteForm() = default;

    /// Deletes the current line.
    virtual void DelProduto() = 0;
    /// Acts as its add-product button.
    virtual void cmdaddProduto() = 0;

    /// The grid's shortcuts are active, and none is running.
    bool glcontroleatalhogrid = true;
};

/// Deletes the current line and goes to the one that followed it. Afterwards Ctrl+Del and F4 run this again, and
/// Ctrl+Ins and F2 add a product; the form must take these hot keys off before it dies.
void fRetornarProxProduto(Workstation& ws, QuoteForm& form);

} // namespace korvel
