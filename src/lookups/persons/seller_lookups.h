#pragma once

// The company's people by their short codes: sellers and buyers.

#include "framework/controls/choices.h"
#include "framework/query/editors.h"
#include "lookups/patterns/code_lookup.h"

namespace korvel {

/// A seller of the work area `Vendedo` by the number of its five-digit code; F3 on the empty box lists the sellers.
class tvendedor : public CodeLookup {
public:
    explicit tvendedor(Workstation& ws);

    tedittext txtCodVen{ws, "99999"};

protected:
    Cursor* openCodes() override;
    QString normalised(const QString& text) const override;
    void showReference() override;

private:
    bool search();
};

/// A seller whose code may hold letters: the text, in capitals, is filled with zeros on the left.
class tvendedorsalmira : public tvendedor {
public:
    explicit tvendedorsalmira(Workstation& ws);

protected:
    QString normalised(const QString& text) const override;
};

/// A buyer of `Comprad` by its two-digit code.
class tcomprad : public CodeLookup {
public:
    explicit tcomprad(Workstation& ws);

    tcombobox CboComprad{ws, tcombobox::Style::Typed, "99"};

protected:
    QString normalised(const QString& text) const override;
};

} // namespace korvel
