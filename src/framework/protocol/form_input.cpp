// What a form does with keys and clicks.

#include "framework/protocol/form.h"
#include "framework/protocol/form_stack.h"
#include "framework/protocol/handler.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>

#include <algorithm>

namespace korvel {
namespace {

std::optional<QChar> letterOf(QKeyCombination key)
{
    if (key.key() > 0xff || !QChar{key.key()}.isLetterOrNumber())
        return std::nullopt;
    return QChar{key.key()};
}

bool isFunctionKey(QKeyCombination key)
{
    return key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35;
}

/// In a grid or a list only a row counts, not the titles, the scroll bar or the room under the rows.
bool hitsContent(const Field& field, const QWidget& target, const QMouseEvent& event)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(&field.widget());
    return !view || (&target == view->viewport() && view->indexAt(event.pos()).isValid());
}

} // namespace

void tform::serveKeys()
{
    while (!isReleased_ && !stack_.postponed_ && keyboard.hasKeys())
        guarded(ws, [this] {
            takeKey(*keyboard.take());
            if (!isReleased_)
                settleFocus();
        });
}

void tform::takeKey(const Keystroke& stroke)
{
    const QKeyCombination key = stroke.key;
    const Qt::KeyboardModifiers keypad = stroke.isOnKeypad ? Qt::KeypadModifier : Qt::NoModifier;
    QKeyEvent event{QEvent::KeyPress, key.key(), key.keyboardModifiers() | keypad, stroke.text};
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QCoreApplication::sendEvent(popup->focusWidget() ? popup->focusWidget() : popup, &event);
        return;
    }
    if (const auto action = keyboard.hotKey(key))
        return action();
    // A command key of the form acts on what was typed into a grid's open cell, as a button would: the cell's edit is
    // stored first, with the command key as the last key, and an edit that is refused keeps the cell open.
    if (Field* editing = currentField(); onKey && isFunctionKey(key) && editing && !editing->finishOpenEdit())
        return;
    if (onKey && onKey(key))
        return;

    Field* field = currentField();
    if (field && field->onKey && field->onKey(key))
        return;
    if (!(field && field->wantsKey(key)) && takeFormKey(key))
        return;
    if (field)
        field->typeKey(event);
}

bool tform::takeFormKey(QKeyCombination key)
{
    auto* button = dynamic_cast<Command*>(currentField());
    const auto isAnyOf = [key](auto... keys) { return ((key == QKeyCombination{keys}) || ...); };

    if (key == Qt::Key_Escape) {
        pressFirst([](const Command& candidate) { return candidate.isCancel; });
    } else if (button && isAnyOf(Qt::Key_Return, Qt::Key_Space)) {
        button->press();
    } else if (key == Qt::Key_Return) {
        if (!pressFirst([](const Command& candidate) { return candidate.answersEnter(); }))
            moveOn();
    } else if (isAnyOf(Qt::Key_Tab, Qt::Key_Down) || (button && key == Qt::Key_Right)) {
        moveOn();
    } else if (isAnyOf(Qt::Key_Backtab, Qt::Key_Up) || (button && key == Qt::Key_Left)) {
        step(Direction::Back);
    } else if (isAnyOf(Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_Backtab)) {
        // The page frame knows how to turn, wherever the focus is.
        QKeyEvent turn{QEvent::KeyPress, key.key(), key.keyboardModifiers()};
        if (auto* pages = findChild<QTabWidget*>())
            QCoreApplication::sendEvent(pages, &turn);
    } else {
        // On a button nothing can be typed, so an access key needs no Alt there.
        const Qt::KeyboardModifiers modifiers = key.keyboardModifiers() & ~Qt::ShiftModifier;
        const auto letter = letterOf(key);
        return letter && (modifiers == Qt::AltModifier || (button && !modifiers)) && takeAccessKey(*letter);
    }
    return true;
}

bool tform::takeAccessKey(QChar letter)
{
    return std::ranges::any_of(elementsOf(*this), [&](Element* element) {
        return element->widget().isEnabled() && element->widget().isVisibleTo(this) && element->takeAccessKey(letter);
    });
}

bool tform::pressFirst(const std::function<bool(const Command&)>& matches)
{
    for (Field* field : orderedFields()) {
        auto* button = dynamic_cast<Command*>(field);
        if (button && canTakeFocus(*button) && matches(*button)) {
            button->press();
            return true;
        }
    }
    return false;
}

Field* tform::fieldAt(const QWidget& target) const
{
    for (Field* field : fieldsOf(*this))
        if (&field->widget() == &target || field->widget().isAncestorOf(&target))
            return field;
    return nullptr;
}

bool tform::filterMouse(QWidget& target, QEvent& event)
{
    Field* field = fieldAt(target);
    if (event.type() == QEvent::ContextMenu)
        return field && (field->onRightClick || !field->isCurrent());
    // The wheel scrolls any list, but changes no field behind the back of the current one.
    if (event.type() == QEvent::Wheel)
        return field && !field->isCurrent() && !qobject_cast<QAbstractScrollArea*>(&field->widget());
    // A list would follow the mouse even though it was refused the click, and a box that the press only entered
    // would select from where it was pressed.
    if (event.type() == QEvent::MouseMove)
        return (field && !field->isCurrent() && !dynamic_cast<Command*>(field)) || &target == enteredByClick_;

    enteredByClick_ = nullptr;
    // What was typed before the click comes first.
    serveKeys();
    keyboard.setLastKey(Qt::Key_unknown);
    if (isReleased_ || stack_.postponed_)
        return true;
    // A button validates when its click is complete.
    if (!field || dynamic_cast<Command*>(field))
        return false;

    bool isTaken = true;
    guarded(ws, [&] { isTaken = takeClick(*field, target, static_cast<QMouseEvent&>(event)); });
    return isTaken;
}

/// False leaves the click to the widget.
bool tform::takeClick(Field& field, QWidget& target, const QMouseEvent& event)
{
    const bool isEntry = !field.isCurrent();
    if (!moveTo(field))
        return true;

    std::function<void()> handler;
    if (event.button() == Qt::RightButton)
        handler = field.onRightClick;
    else if (event.type() == QEvent::MouseButtonDblClick && hitsContent(field, target, event))
        handler = field.onDoubleClick;
    if (handler) {
        handler();
        return true;
    }
    if (isEntry && event.button() == Qt::LeftButton && &target == &field.widget() && field.clickOnlyEnters()) {
        enteredByClick_ = &target;
        return true;
    }
    return false;
}

} // namespace korvel
