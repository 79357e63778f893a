// The life of a form, and its focus. The form keeps its own current field and tells Qt, never the other way round:
// Qt's focus comes and goes with the activation of windows, which no validation may depend on.

#include "framework/protocol/form.h"

#include "framework/protocol/form_stack.h"
#include "framework/protocol/handler.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <algorithm>

namespace korvel {

void Command::press()
{
    // Handlers may destroy the form, which the QPointer then shows. The tests run in order: the
    // field being left is validated before the button's own validation, and a refusal by either
    // withholds the click.
    const QPointer<tform> owner = form();
    if (!widget().isEnabled() || (owner && !owner->prepareToPress(*this)) || validate() == Verdict::Refuse)
        return;

    // This flag and the handler are copied because the click may destroy the button.
    const bool cancels = isCancel;
    if (const auto click = onClick)
        click();
    // A Cancel whose handler leaves the form open does not count as a cancellation.
    if (cancels && owner && owner->isReleased_)
        owner->wasCancelled_ = true;
}

void bringIntoView(QWidget& widget)
{
    // Goes on to the outermost window, since scroll areas may be nested.
    for (QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget()) {
        auto* frame = qobject_cast<QScrollArea*>(outer);
        if (!frame || !frame->widget() || !frame->widget()->isAncestorOf(&widget))
            continue;
        // A line edit would only have its text cursor shown.
        const QRect place{widget.mapTo(frame->widget(), QPoint{}), widget.size()};
        const QSize room = frame->viewport()->size();
        constexpr int margin = 8;
        // The bottom right corner comes first and the top left second, so that a widget larger
        // than the viewport ends up showing its beginning.
        frame->ensureVisible(place.right(), place.bottom(), margin, margin);
        frame->ensureVisible(place.left(), place.top(), place.width() < room.width() ? margin : 0,
                             place.height() < room.height() ? margin : 0);
    }
}

tform::tform(Workstation& ws, const QString& caption, const QString& name, std::source_location where)
    : QWidget{nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint}, ws{ws},
      keyboard{ws.component<Keyboard>()}, definedIn{where}, stack_{ws.component<FormStack>()}, name_{name}
{
    setWindowTitle(caption);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Shows the focus on buttons from the start.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

tform::~tform()
{
    stack_.remove(*this);
}

void tform::run()
{
    const Frame frame{ws, name_.isEmpty() ? windowTitle() : name_, CallLevel::Kind::Procedure, definedIn};
    isModal_ = true;
    {
        // Takes the form down when the loop throws, too. The block ends before the lines below, so
        // these run with the form already gone from the screen.
        const auto closing = qScopeGuard([this] { disappear(); });
        appear();
        while (!isReleased_ && !stack_.postponed_) {
            guarded(ws, [this] { settleFocus(); });
            serveKeys();
            // Serving the keys may have released the form, and waiting then could miss the wake
            // that came with it.
            if (!isReleased_ && !stack_.postponed_)
                stack_.wait();
        }
    }
    // If this throws, onUnload is not run.
    stack_.throwPostponed();
    if (onUnload)
        onUnload();
}

void tform::open()
{
    // Nothing waits here, so release itself takes such a form down.
    isModal_ = false;
    if (!isVisible())
        appear();
}

void tform::release()
{
    // A second call does nothing, so onUnload runs once for each showing; appear resets the flag.
    if (std::exchange(isReleased_, true))
        return;
    stack_.wake();
    if (!isModal_ && isVisible()) {
        disappear();
        if (onUnload)
            onUnload();
    }
}

void tform::appear()
{
    isReleased_ = wasCancelled_ = false;
    // Asked before add, while the form behind is still the active one.
    const tform* behind = stack_.activeForm();
    QWindow* owner = behind ? behind->windowHandle() : QGuiApplication::focusWindow();
    stack_.add(*this);
    refresh();

    if (behind && behind->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint);
    centre();
    // Creates the native window; before that, windowHandle() may be null.
    winId();
    if (owner && owner != windowHandle() && owner->isVisible())
        windowHandle()->setTransientParent(owner);
    if (dropsTypeAhead)
        dropTypeAhead();
    show();
    activateWindow();

    if (Field* first = currentField()) {
        // Cleared so that focus enters the noted field afresh, without setCurrent first telling it
        // that it was left.
        current_ = nullptr;
        first->focus();
    }
    // If the noted field would not take the focus, this looks for the first one that does.
    settleFocus();
    if (onActivate)
        onActivate();
}

void tform::centre()
{
    const QRect desktop = screen()->availableGeometry();
    ensurePolished();
    // A size that was set explicitly is kept.
    if (!testAttribute(Qt::WA_Resized)) {
        // The window's frame draws the caption in bold beside its buttons, and would cut one wider than the form.
        QFont bold = font();
        bold.setBold(true);
        const int caption = QFontMetrics{bold}.horizontalAdvance(windowTitle()) + 8 * fontMetrics().height();
        resize(sizeHint().expandedTo({caption, 0}).boundedTo(desktop.size() * 0.95));
    }
    move(desktop.center() - rect().center() + offset);
}

void tform::disappear()
{
    // Removed first, so that activeForm gives the form behind.
    stack_.remove(*this);
    if (tform* behind = stack_.activeForm())
        behind->activateWindow();
    hide();
    current_ = nullptr;

    // Keys that are on their way to this window would be lost with it.
    const QScopedValueRollback busy{stack_.wait_.handlers, stack_.wait_.handlers + 1};
    QGuiApplication::sync();
}

void tform::dropTypeAhead()
{
    // Keys still on their way were typed before the window showed too.
    const QScopedValueRollback busy{stack_.wait_.handlers, stack_.wait_.handlers + 1};
    // Collects the keys still on their way first, so that clear drops them as well.
    QGuiApplication::sync();
    keyboard.clear();
}

void tform::setClosable(bool closable)
{
    // Kept apart from the window flag, because a close request can also come without the button.
    isClosable_ = closable;
    setWindowFlag(Qt::WindowCloseButtonHint, closable);
}

void tform::closeEvent(QCloseEvent* event)
{
    // Qt must not hide the window by itself: release ends run, or takes down a form that was
    // opened without it.
    event->ignore();
    if (!isClosable_)
        return;
    // Set before release, which may already run onUnload.
    wasCancelled_ = true;
    guarded(ws, [this] { release(); });
}

void tform::paintEvent(QPaintEvent*)
{
    // Without a window manager nothing else would tell a dialog from the form behind it.
    QPainter painter{this};
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void tform::refresh()
{
    if (onRefresh)
        onRefresh();
    refreshElementsOf(*this);
}

bool tform::focusNextPrevChild(bool)
{
    // Keeps Qt from moving the focus on Tab, which would bypass the validation in step.
    return false;
}

Field* tform::currentField() const
{
    return dynamic_cast<Field*>(current_.data());
}

std::vector<Field*> tform::orderedFields() const
{
    std::vector<Field*> fields = fieldsOf(*this);
    // Sorts by position in fieldOrder_. Fields not listed there all get its end, so they come last
    // and, the sort being stable, keep the layout's order.
    std::ranges::stable_sort(fields, {}, [this](const Field* field) { return std::ranges::find(fieldOrder_, field); });
    return fields;
}

bool tform::canTakeFocus(const Field& field) const
{
    // isVisibleTo leaves out whether the form itself is on the screen, but a field on a hidden
    // page fails.
    return field.widget().isEnabled() && field.widget().isVisibleTo(this);
}

void tform::setCurrent(Field& field)
{
    // Lets callers notice that a handler has moved the focus, even back to the same field.
    ++focusChanges_;
    if (Field* previous = currentField())
        previous->left();
    // Set before entered and onGotFocus, so that isCurrent holds in both.
    current_ = &field.widget();
    current_->setFocus(Qt::OtherFocusReason);
    bringIntoView(*current_);
    field.entered();
    if (field.onGotFocus)
        field.onGotFocus();
}

/// A field that was disabled or hidden while it had the focus passes it on.
void tform::settleFocus()
{
    Field* field = currentField();
    if (!field || !canTakeFocus(*field))
        enterNeighbour(field, Direction::Forward);
    else if (!focusWidget())
        current_->setFocus(Qt::OtherFocusReason);
}

bool tform::validateCurrent()
{
    Field* field = currentField();
    if (!field || isLeaving_ || dynamic_cast<Command*>(field) || !canTakeFocus(*field))
        return true;
    // A handler that tries to move the focus meets this flag and does not start a second
    // validation; it is restored on an exception too.
    const QScopedValueRollback leaving{isLeaving_, true};
    return field->validate() != Verdict::Refuse;
}

Verdict tform::leaveCurrent()
{
    Field* field = currentField();
    if (!field || isLeaving_ || !canTakeFocus(*field))
        return Verdict::Accept;

    const QScopedValueRollback leaving{isLeaving_, true};
    const Verdict verdict = dynamic_cast<Command*>(field) ? Verdict::Accept : field->validate();
    if (verdict == Verdict::Refuse) {
        // The handler may have sent the focus elsewhere before refusing.
        if (field->isCurrent())
            field->entered();
    } else if (field->onLostFocus) {
        field->onLostFocus();
    }
    // When a handler has released the form, callers must not move the focus any more.
    return isReleased_ ? Verdict::Refuse : verdict;
}

void tform::enterNeighbour(Field* from, Direction direction)
{
    std::vector<Field*> fields = orderedFields();
    if (direction == Direction::Back)
        std::ranges::reverse(fields);
    // The search starts after the current field and wraps round, trying that field last: from B,
    // the fields A B C D become C D A B. Without a current field it starts at the first.
    if (const auto start = std::ranges::find(fields, from); start != fields.end())
        std::ranges::rotate(fields, start + 1);

    const int changesBefore = focusChanges_;
    for (Field* field : fields) {
        if (!field->tabStop || !canTakeFocus(*field))
            continue;
        const bool takesIt = !field->onWhen || field->onWhen();
        // onWhen may itself have chosen a field, and that choice stands.
        if (focusChanges_ != changesBefore)
            return;
        if (takesIt)
            return setCurrent(*field);
    }
    // When no field takes the focus, it stays where it is unless that field can no longer hold it.
    if (from && !canTakeFocus(*from))
        current_ = nullptr;
}

void tform::step(Direction direction)
{
    // A validation that calls focus has decided the destination, so no neighbour is entered then.
    const int changesBefore = focusChanges_;
    if (leaveCurrent() != Verdict::Refuse && focusChanges_ == changesBefore)
        enterNeighbour(currentField(), direction);
}

void tform::moveOn()
{
    step(Direction::Forward);
}

bool tform::moveTo(Field& field)
{
    if (field.isCurrent())
        return true;
    if (!canTakeFocus(field))
        return false;

    const int changesBefore = focusChanges_;
    const Verdict verdict = leaveCurrent();
    if (verdict == Verdict::Refuse)
        return false;
    if (focusChanges_ == changesBefore) {
        // MoveOn overrides the field that was asked for, but not a button, which would otherwise
        // lose its click.
        if (verdict == Verdict::MoveOn && !dynamic_cast<Command*>(&field))
            enterNeighbour(currentField(), Direction::Forward);
        else
            field.focus();
    }
    // Even after an accepted validation, onWhen or another handler may have kept the focus from
    // this field.
    return field.isCurrent();
}

bool tform::prepareToPress(Command& button)
{
    // The program may also press a button that the user cannot reach.
    if (button.isCancel || !isVisible())
        return true;
    // A button out of reach is pressed without moving the focus, but the current field must still
    // accept.
    return canTakeFocus(button) ? moveTo(button) : validateCurrent();
}

} // namespace korvel
