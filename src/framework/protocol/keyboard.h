#pragma once

#include <QKeyCombination>
#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace korvel {

/// `key == Qt::Key_F3`: that key, with no modifier.
constexpr bool operator==(QKeyCombination pressed, Qt::Key key)
{
    return pressed == QKeyCombination{key};
}

/// A key with the character that it types, if any. Both Enter keys are `Qt::Key_Return`, Shift+Tab is
/// `Qt::Key_Backtab`, and these two carry no Shift or keypad modifier.
struct Keystroke {
    QKeyCombination key;
    QString text;
    /// A key of the numeric keypad, which `key` no longer tells.
    bool isOnKeypad = false;
};

/// The run's keyboard: `ws.component<Keyboard>()`. Every key waits in its queue until a form is ready for it, so
/// what is typed ahead reaches the field or the form that comes next.
class Keyboard {
public:
    /// The key that a form took last; `Qt::Key_unknown` after a click. Message boxes leave it alone.
    QKeyCombination lastKey() const { return lastKey_; }
    bool lastKeyWas(QKeyCombination key) const { return lastKey_ == key; }
    void setLastKey(QKeyCombination key) { lastKey_ = key; }

    /// Adds to the queue as if the user had typed it. An accent key joins the letter after it.
    void push(Keystroke stroke);
    void push(QKeyCombination key) { push({key, {}}); }
    void type(const QString& text);
    /// The oldest key of the queue, which becomes the last key.
    std::optional<Keystroke> take();
    bool hasKeys() const { return !queue_.empty(); }
    /// Drops what was typed ahead.
    void clear() { queue_.clear(); }

    /// The action runs in place of the key, on every form and in `FormStack::readEvents`. An empty one removes it.
    void setHotKey(QKeyCombination key, std::function<void()> action);
    /// Empty when the key has no action.
    std::function<void()> hotKey(QKeyCombination key) const;

    /// Confirm mode: a box that is filled to its last position waits for Enter or Tab instead of passing the focus on.
    bool confirm = false;

private:
    std::deque<Keystroke> queue_;
    std::map<int, std::function<void()>> hotKeys_;
    QKeyCombination lastKey_;
    Qt::Key pushedLast_ = Qt::Key_unknown; ///< an accent key waits here for its letter
};

} // namespace korvel
