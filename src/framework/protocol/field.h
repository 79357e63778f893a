#pragma once

#include "platform/value/value.h"

#include <QKeyCombination>

#include <functional>

class QWidget;

namespace korvel {

/// What a field's validation decides when the user leaves it.
enum class Verdict {
    Accept,
    Refuse, ///< the focus stays
    MoveOn, ///< accepted, and the focus goes to the next control wherever the user sent it
};

constexpr Verdict acceptIf(bool isValid)
{
    return isValid ? Verdict::Accept : Verdict::Refuse;
}

/// The protocol under every control that takes input. A control is a widget that is also a `Field`; its form runs
/// the handlers below. They may open modal dialogs, and the change of focus does not run them again.
class Field {
public:
    virtual ~Field() = default;

    virtual QWidget& widget() = 0;
    virtual Value value() const = 0;
    /// Runs no handler.
    virtual void setValue(const Value& value) = 0;

    /// Asked before the field takes the focus; false passes it on.
    std::function<bool()> onWhen;
    /// Run when the focus leaves, also for a button, but not for Cancel or Esc.
    std::function<Verdict()> onValid;
    /// Sees each key first; true means that it was handled.
    std::function<bool(QKeyCombination)> onKey;
    /// The user changed the value.
    std::function<void()> onChange;
    /// The form is being refreshed.
    std::function<void()> onRefresh;
};

} // namespace korvel
