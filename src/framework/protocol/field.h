#pragma once

#include "framework/protocol/keyboard.h"
#include "platform/cursor/cursor.h"

#include <functional>

class QKeyEvent;
class QWidget;

namespace korvel {

class tform;
class Workstation;

/// What a field's validation decides when the user leaves it.
enum class Verdict {
    Accept,
    Refuse, ///< the focus stays
    MoveOn, ///< accepted, and the focus goes to the next control unless the user went back or pressed a button
};

constexpr Verdict acceptIf(bool isValid)
{
    return isValid ? Verdict::Accept : Verdict::Refuse;
}

/// Whatever a form refreshes: its fields, labels, containers and page frames.
class Element {
public:
    virtual ~Element() = default;

    QWidget& widget();
    const QWidget& widget() const;
    /// Null while the element stands on no form.
    tform* form() const;

    /// The element's own flag, which also holds on a page that is not in front or a form that is not open yet.
    bool isShown() const;
    void setShown(bool shown);

    /// Shows the present state of the element and of those inside it.
    virtual void refresh();
    /// Acts when the letter is the element's access key, and tells whether it was.
    virtual bool takeAccessKey(QChar letter);

    /// The element is being refreshed. A field has read its source by then.
    std::function<void()> onRefresh;
};

/// Where a field keeps its value.
struct Binding {
    QString name; ///< of the variable or column, for those who ask which one is being validated
    std::function<Value()> read;
    std::function<void(const Value&)> write;
    int width = 0;   ///< the most characters that fit; 0 for any number
    QString picture; ///< of a number, for a box that has none of its own
};

/// The protocol under every control that takes input. A control is a widget that is also a `Field`; its form runs
/// the handlers below. They may open modal dialogs, the change of focus does not run them again, and they may throw
/// (see `guarded`).
class Field : public Element {
public:
    explicit Field(Workstation& ws) : ws{ws} {}

    virtual Value value() const = 0;
    /// Also writes the source. Runs no handler.
    void setValue(const Value& value);

    // The field shows its source now and at each refresh, and writes every change to it. The source must outlive it.
    void bind(Binding source);
    void bind(QString& variable);
    void bind(Decimal& variable);
    void bind(Date& variable);
    void bind(bool& variable);
    void bind(int& variable);
    void bind(std::int64_t& variable);
    void bind(Value& variable);
    /// The column of whichever row is current.
    void bind(Cursor& cursor, const QString& column);
    /// Without `read` when the field is not bound.
    const Binding& source() const { return source_; }

    /// Takes the focus without validating the field that has it, and brings the field's page up. Called from a
    /// validation, it decides where the focus goes; called between `arrange` and `run`, where it starts.
    void focus();
    /// Whether this is the field of its form that the keys go to, whichever window is active.
    bool isCurrent() const;
    /// What leaving the field runs: the control's own check, then `onValid`.
    Verdict validate();
    void refresh() override;

    Workstation& ws;
    /// False for a field that Tab and Enter pass over.
    bool tabStop = true;

    /// Asked before the field takes the focus; false passes it on.
    std::function<bool()> onWhen;
    std::function<void()> onGotFocus;
    /// Sees each key before the field does; true means that it was handled.
    std::function<bool(QKeyCombination)> onKey;
    /// The user changed the value.
    std::function<void()> onChange;
    /// Run when the focus leaves, also for a button, but not for Cancel or Esc. A button's own runs when it is
    /// pressed, and a refusal withholds the click.
    std::function<Verdict()> onValid;
    /// Follows a validation that accepted.
    std::function<void()> onLostFocus;
    std::function<void()> onDoubleClick;
    std::function<void()> onRightClick;

protected:
    friend class tform;

    /// Shows a value.
    virtual void display(const Value& value) = 0;
    /// The control's own part of the validation.
    virtual Verdict check() { return Verdict::Accept; }
    /// Whether the control has its own use for a key that would move the focus or choose a button.
    virtual bool wantsKey(QKeyCombination key) const;
    /// Stores an edit that the control holds open inside itself, such as a grid's cell, as leaving the control would
    /// store it. False when the edit was refused and stays open.
    virtual bool finishOpenEdit() { return true; }
    /// Whether a click that brings the focus into the control only enters it, as Tab does, and leaves what entry
    /// selected for the user to type over. Clicks on the current field always reach the control.
    virtual bool clickOnlyEnters() const { return false; }
    /// A key that nothing else took; by default the widget gets it.
    virtual void typeKey(QKeyEvent& event);
    /// The field has just become the current one.
    virtual void entered() {}
    /// Another one has.
    virtual void left() {}
    /// To be called when the user has changed the value.
    void changed();

private:
    Binding source_;
};

/// The elements inside a widget at any depth and on every page, in the order of its layout.
std::vector<Element*> elementsOf(const QWidget& parent);
/// The fields among them.
std::vector<Field*> fieldsOf(const QWidget& parent);
void refreshElementsOf(const QWidget& parent);

} // namespace korvel
