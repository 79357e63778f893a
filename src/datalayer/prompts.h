#pragma once

#include <QString>

#include <chrono>

namespace korvel {

enum class Answer { Ok, Cancel, Yes, No, Retry };

struct MessageBox {
    enum class Icon { None, Information, Question, Exclamation, Stop };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

    QString text; ///< "\r" breaks a line
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    /// The first button when the box has no such answer.
    Answer preselected = Answer::Ok;
};

/// All that code without widgets says to the user. The programs show real boxes, and tests script the answers.
class Prompts {
public:
    virtual ~Prompts() = default;

    /// Returns once the user has answered.
    virtual Answer ask(const MessageBox& box) = 0;
    virtual void bell() = 0;
    /// A notice that does not wait, and goes at the next key or click. The empty text removes it.
    virtual void notice(const QString& text) = 0;
    /// Waits for a key, at most that long, and tells whether it was Esc.
    virtual bool waitForEscape(std::chrono::milliseconds patience) = 0;

    virtual void setMainCaption(const QString& caption) = 0;
    /// Some shared screens tell by it which program they run in.
    virtual QString shownMainCaption() const = 0;
    /// Does nothing when no form is open.
    virtual void setFormCaption(const QString& caption) = 0;
};

} // namespace korvel
