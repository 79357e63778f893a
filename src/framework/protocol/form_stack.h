#pragma once

#include <QObject>

#include <chrono>
#include <exception>
#include <functional>
#include <vector>

class QEventLoop;
class QInputMethodQueryEvent;
class QKeyEvent;
class QWindow;

namespace korvel {

class tform;
class Workstation;

/// The open forms of a run, and the road of all input to them: `ws.component<FormStack>()`.
///
/// It keeps forms modal by itself, because Qt would drop the keys that were typed while a form was still opening.
/// Keys go to the keyboard's queue whichever window has them, and clicks on the windows behind are ignored.
class FormStack : public QObject {
public:
    explicit FormStack(Workstation& ws);

    /// The form in front; null when none is open.
    tform* activeForm() const;
    /// Releases every open form.
    void releaseAll();

    /// The main loop of a program with a menu: serves its windows until `clearEvents`, or until a handler throws
    /// `Unwind` or `EndProgram`, which is thrown again from here.
    void readEvents();
    void clearEvents();

    /// Lets a long procedure show its progress. Keys typed meanwhile wait, and clicks on the busy form are ignored.
    void repaint();
    /// Waits for a key, at most that long. The key stays in the queue.
    void waitForKey(std::chrono::milliseconds patience);
    /// Whether the program has nothing to do but wait for the user.
    bool isIdle() const;

    /// Keeps an exception until the form in front, or the main loop, can throw it.
    void postpone(std::exception_ptr exception);
    /// Throws it now. A long procedure calls this where it can stop, as a timer may have ended the program meanwhile.
    void throwPostponed();
    /// Makes the form in front look at its state again.
    void wake();

private:
    friend class tform;

    friend bool guarded(Workstation& ws, const std::function<void()>& handler);

    /// The innermost wait for input.
    struct Wait {
        QEventLoop* loop = nullptr;
        bool isOver = false;
        int handlers = 0; ///< running since it began: the program is busy
    };

    void add(tform& form);
    void remove(tform& form);
    tform* modalForm() const;
    bool isBusy() const { return wait_.handlers > 0; }
    void wait();

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterWindowEvent(QWindow& window, QEvent& event);
    bool filterKey(QWindow& window, QKeyEvent& event);
    bool declineInputMethod(const QObject& asked, QInputMethodQueryEvent& query) const;
    tform* formOf(const QWindow& window) const;
    bool isBlocked(const QWindow& window) const;

    Workstation& ws_;
    std::vector<tform*> forms_;
    std::exception_ptr postponed_;
    Wait wait_;
    bool isReading_ = false;
};

} // namespace korvel
