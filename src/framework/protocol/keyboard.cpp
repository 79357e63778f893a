#include "framework/protocol/keyboard.h"

namespace korvel {
namespace {

/// One name for a key, wherever it lies on the keyboard.
QKeyCombination normalised(QKeyCombination pressed)
{
    const Qt::KeyboardModifiers modifiers =
        pressed.keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const Qt::Key key = pressed.key();
    if (key == Qt::Key_Enter || key == Qt::Key_Return)
        return QKeyCombination{modifiers & ~Qt::ShiftModifier, Qt::Key_Return};
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier)))
        return QKeyCombination{modifiers & ~Qt::ShiftModifier, Qt::Key_Backtab};
    return QKeyCombination{modifiers, key};
}

} // namespace

void Keyboard::push(Keystroke stroke)
{
    stroke.key = normalised(stroke.key);
    queue_.push_back(std::move(stroke));
}

void Keyboard::type(const QString& text)
{
    for (const QChar character : text) {
        if (character == '\n' || character == '\r')
            push(Qt::Key_Return);
        else if (character == '\t')
            push(Qt::Key_Tab);
        else
            push({static_cast<Qt::Key>(character.toUpper().unicode()), character});
    }
}

std::optional<Keystroke> Keyboard::take()
{
    if (queue_.empty())
        return std::nullopt;
    Keystroke stroke = std::move(queue_.front());
    queue_.pop_front();
    lastKey_ = stroke.key;
    return stroke;
}

void Keyboard::setHotKey(QKeyCombination key, std::function<void()> action)
{
    hotKeys_[normalised(key).toCombined()] = std::move(action);
}

std::function<void()> Keyboard::hotKey(QKeyCombination key) const
{
    const auto found = hotKeys_.find(normalised(key).toCombined());
    return found == hotKeys_.end() ? nullptr : found->second;
}

} // namespace korvel
