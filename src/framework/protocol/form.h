#pragma once

#include "datalayer/workstation.h"
#include "framework/protocol/field.h"
#include "framework/protocol/keyboard.h"

#include <QPointer>
#include <QWidget>

namespace korvel {

class FormStack;

/// A field that is pressed rather than filled in.
class Command : public Field {
public:
    using Field::Field;

    /// What a click, the access key, Enter or Esc does: validates the current field (unless this is the cancel
    /// button), then runs the button's `onValid`, then `onClick`. Does nothing while the button is disabled.
    void press();
    Value value() const override { return {}; }

    /// Esc presses it, and it validates nothing.
    bool isCancel = false;
    std::function<void()> onClick;

protected:
    void display(const Value&) override {}
    friend class tform;
    /// Enter presses it from any field, instead of moving on.
    virtual bool answersEnter() const = 0;
};

/// The base of every form: centred, and without a close button. Its controls are members, its constructor arranges
/// them and gives them their handlers, and `run()` shows it:
///
///     class PriceForm : public tformmov {
///     public:
///         PriceForm(Workstation& ws, Decimal& price) : tformmov{ws, "Preço"}
///         {
///             price_.bind(price);
///             price_.onValid = [&price] { return acceptIf(price > 0); };
///             Tbuttonok1.onClick = [this] { release(); };
///             arrange(*this, vertical({horizontal({"\\<Preço:", price_}), buttons()}));
///         }
///
///     private:
///         teditval price_{ws};
///     };
///
/// A control that is a local variable must be declared after its form. Tab, Enter and Down go to the next field in
/// the order of the layout, Shift+Tab and Up to the one before.
class tform : public QWidget {
public:
    /// `name` is what the call stack shows while the form runs; by default the caption.
    explicit tform(Workstation& ws, const QString& caption = "Form base", const QString& name = {},
                   std::source_location where = std::source_location::current());
    ~tform() override;

    /// Refreshes and shows the form, and returns when it has been released.
    void run();
    /// Shows the form without waiting. It stays until it is released or destroyed.
    void open();
    /// The handler in hand runs to its end, and then the form closes.
    void release();
    bool isReleased() const { return isReleased_; }
    /// Whether it was released by its cancel button or its close button.
    bool wasCancelled() const { return wasCancelled_; }

    /// Every element reads its source again.
    void refresh();

    /// Null when no field can take the focus.
    Field* currentField() const;
    /// Validates the current field as leaving it would, and tells whether it accepted.
    bool validateCurrent();
    /// What a click on the field does: validation, then its `onWhen`. Tells whether it has the focus now.
    bool moveTo(Field& field);
    /// What Tab does.
    void moveOn();
    /// These fields come first, in this order; the others follow in the order of the layout.
    void setFieldOrder(std::vector<Field*> fields) { fieldOrder_ = std::move(fields); }

    /// Gives the window a close button, which releases the form without validating anything.
    void setClosable(bool closable);

    Workstation& ws;
    Keyboard& keyboard;
    /// The developer in charge of the form, for the identification window.
    QString nomeprogramador;
    /// Where the derived form's constructor stands.
    const std::source_location definedIn;
    /// How far from the centre of the screen the form opens.
    QPoint offset;
    /// The keys typed before the form showed are dropped rather than given to it, as they were meant for the screen
    /// behind: a password box takes only what is typed by someone who sees it.
    bool dropsTypeAhead = false;

    /// The form is on the screen, and has taken no key yet.
    std::function<void()> onActivate;
    /// Sees each key before the current field does; true means that it was handled.
    std::function<bool(QKeyCombination)> onKey;
    /// Runs before the elements are refreshed.
    std::function<void()> onRefresh;
    /// The form was released and has left the screen.
    std::function<void()> onUnload;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class Command;
    friend class Field;
    friend class FormStack;

    enum class Direction { Forward, Back };

    void appear();
    void centre();
    void disappear();
    void dropTypeAhead();
    void serveKeys();

    std::vector<Field*> orderedFields() const;
    bool canTakeFocus(const Field& field) const;
    void setCurrent(Field& field);
    void settleFocus();
    Verdict leaveCurrent();
    void enterNeighbour(Field* from, Direction direction);
    void step(Direction direction);
    bool prepareToPress(Command& button);

    void takeKey(const Keystroke& stroke);
    bool takeFormKey(QKeyCombination key);
    bool takeAccessKey(QChar letter);
    bool pressFirst(const std::function<bool(const Command&)>& matches);
    Field* fieldAt(const QWidget& target) const;
    bool takeClick(Field& field, QWidget& target, const QMouseEvent& event);
    bool filterMouse(QWidget& target, QEvent& event);

    FormStack& stack_;
    QString name_;
    QPointer<QWidget> current_;
    /// The field that the mouse button held down has just entered.
    QPointer<QWidget> enteredByClick_;
    std::vector<Field*> fieldOrder_;
    int focusChanges_ = 0;
    bool isModal_ = false;
    bool isLeaving_ = false;
    bool isClosable_ = false;
    bool isReleased_ = false;
    bool wasCancelled_ = false;
};

/// Scrolls the frames around the widget until the whole of it is in sight, or its top left corner when it is larger.
void bringIntoView(QWidget& widget);

} // namespace korvel
