#pragma once

#include "framework/framework.h"

#include <QScopedValueRollback>

namespace korvel {

struct Customer;

/// "1.234,50"
QString moneyText(Decimal amount);
inline constexpr auto moneyPicture = "9,999,999.99";

/// Makes a widget's text that many percent of the usual size.
void enlarge(QWidget& widget, int percent, bool bold = false);

/// An amount that is read from across the counter, under its caption.
class AmountPanel : public QFrame {
public:
    enum class Tone { Total, Open, Settled };

    explicit AmountPanel(Tone tone = Tone::Total);
    void display(const QString& caption, Decimal amount);
    void setTone(Tone tone);

private:
    tlabel caption_;
    tlabel amount_;
};

/// An amount beside its caption, in a column of figures.
class Figure : public tlabel {
public:
    Figure();
    void display(Decimal amount) { setText(moneyText(amount)); }
};

/// A sale's goods, discount and freight over its total, for a screen that does not change them.
class SaleFigures : public Container {
public:
    SaleFigures(Workstation& ws, const Customer& customer);

private:
    Figure goods_;
    Figure discount_;
    Figure freight_;
    AmountPanel total_;
};

/// A list that is only looked at, and never takes the keys from the box that feeds it.
class ListGrid : public Grid {
public:
    explicit ListGrid(Workstation& ws);
    /// Sets the cursor and its columns. A column of figures is as wide as its widest figure, and `stretching` takes
    /// the width that is left; a text too long for its column goes on in the lines below.
    void show(Cursor& cursor, std::vector<GridColumn> columns, int stretching);
    /// Moves the selection as Up and Down ask, and tells whether the key was one of them.
    bool takeArrow(QKeyCombination key);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitFigures();

    /// The columns of figures, with the widest text of each.
    std::vector<std::pair<int, QString>> figures_;
};

/// The frame of all sale screens: a heading that tells where the operator is, and a row of the keys that work here.
/// They are all of one size, so that one takes the other's place without a jump.
class SaleScreen : public frm {
protected:
    SaleScreen(Workstation& ws, const QString& title, const QString& name,
               std::source_location where = std::source_location::current());

    /// A button that the key presses from any field, and that says so. Esc makes it the cancel button.
    tbutton& action(Qt::Key key, const QString& caption, std::function<void()> onClick);
    /// The same for a button that is already made.
    void bindKey(Qt::Key key, tbutton& button);
    /// Gives the screen its content, once.
    void place(const Layout& body, const std::vector<Layout>& actions);

    /// Sees the keys that press no button.
    std::function<bool(QKeyCombination)> onOtherKey;

private:
    QWidget& heading();

    std::vector<std::pair<Qt::Key, tbutton*>> keys_;
    /// An amount is complete with its cents, and the Enter that follows them must not land in the next box.
    const QScopedValueRollback<bool> waitsForEnter_{keyboard.confirm, true};
};

} // namespace korvel
