#include "framework/protocol/keyboard.h"

#include <algorithm>
#include <array>
#include <utility>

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

struct Accent {
    Qt::Key key;
    char16_t mark;  ///< combines with the letter before it
    char16_t alone; ///< what it gives before a blank
};

const Accent* accentOf(Qt::Key key)
{
    static constexpr std::array<Accent, 6> accents{{
        {Qt::Key_Dead_Grave, u'\u0300', u'`'},
        {Qt::Key_Dead_Acute, u'\u0301', u'\''},
        {Qt::Key_Dead_Circumflex, u'\u0302', u'^'},
        {Qt::Key_Dead_Tilde, u'\u0303', u'~'},
        {Qt::Key_Dead_Diaeresis, u'\u0308', u'"'},
        {Qt::Key_Dead_Cedilla, u'\u0327', u','},
    }};
    const auto found = std::ranges::find(accents, key, &Accent::key);
    return found == accents.end() ? nullptr : &*found;
}

/// A letter that takes no such accent stays as it is.
QString accented(const QString& letter, const Accent& accent)
{
    if (letter == " ")
        return QChar{accent.alone};
    // On a keyboard without "ç", that is how it is typed.
    const bool isCedilla = accent.key == Qt::Key_Dead_Acute && letter.toLower() == "c";
    const QChar mark = isCedilla ? accentOf(Qt::Key_Dead_Cedilla)->mark : accent.mark;
    const QString joined = (letter + mark).normalized(QString::NormalizationForm_C);
    return letter.size() == 1 && joined.size() == 1 ? joined : letter;
}

} // namespace

void Keyboard::push(Keystroke stroke)
{
    const Accent* waiting = accentOf(std::exchange(pushedLast_, stroke.key.key()));
    if (accentOf(pushedLast_))
        return;
    if (waiting)
        stroke.text = accented(stroke.text, *waiting);
    stroke.isOnKeypad = stroke.isOnKeypad || stroke.key.keyboardModifiers().testFlag(Qt::KeypadModifier);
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
