#include "framework/protocol/form_stack.h"

#include "framework/protocol/form.h"
#include "framework/protocol/handler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>

namespace korvel {
namespace {

bool isModifier(int key)
{
    return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr;
}

/// An open menu or list, or a dialog of Qt's own such as the printer's, gets its input from Qt.
bool qtHasTheInput()
{
    return QApplication::activePopupWidget() || QApplication::activeModalWidget();
}

} // namespace

FormStack::FormStack(Workstation& ws) : ws_{ws}
{
    qApp->installEventFilter(this);
}

tform* FormStack::activeForm() const
{
    return forms_.empty() ? nullptr : forms_.back();
}

tform* FormStack::modalForm() const
{
    const auto found = std::find_if(forms_.rbegin(), forms_.rend(), [](const tform* form) { return form->isModal_; });
    return found == forms_.rend() ? nullptr : *found;
}

void FormStack::add(tform& form)
{
    forms_.push_back(&form);
    // The filter installed last is asked first, which matters when a process holds two workstations.
    qApp->installEventFilter(this);
}

void FormStack::remove(tform& form)
{
    std::erase(forms_, &form);
}

void FormStack::releaseAll()
{
    for (tform* form : std::vector{forms_})
        form->release();
}

void FormStack::readEvents()
{
    const QScopedValueRollback reading{isReading_, true};
    Keyboard& keyboard = ws_.component<Keyboard>();
    while (isReading_) {
        throwPostponed();
        // A form that is not modal, such as the menu, gets the keys that were typed while a handler ran, such as
        // those typed after the last form of an option that a click chose.
        if (tform* front = activeForm(); front && !front->isModal_)
            front->serveKeys();
        if (!isReading_ || postponed_)
            continue;
        // Keys that no form took must not turn up in one that is opened much later.
        keyboard.clear();
        wait();
    }
    throwPostponed();
}

void FormStack::clearEvents()
{
    isReading_ = false;
    wake();
}

void FormStack::repaint()
{
    const QScopedValueRollback busy{wait_.handlers, wait_.handlers + 1};
    QCoreApplication::processEvents();
}

void FormStack::waitForKey(std::chrono::milliseconds patience)
{
    const QScopedValueRollback busy{wait_.handlers, wait_.handlers + 1};
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.start(patience);
    while (alarm.isActive() && !postponed_ && !ws_.component<Keyboard>().hasKeys())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void FormStack::wait()
{
    QEventLoop loop;
    const QScopedValueRollback waiting{wait_, Wait{&loop}};
    loop.exec();
}

void FormStack::wake()
{
    wait_.isOver = true;
    if (wait_.loop)
        wait_.loop->quit();
}

bool FormStack::isIdle() const
{
    return wait_.loop && !wait_.isOver && !isBusy();
}

void FormStack::postpone(std::exception_ptr exception)
{
    if (!postponed_)
        postponed_ = std::move(exception);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    wake();
}

void FormStack::throwPostponed()
{
    if (postponed_)
        std::rethrow_exception(std::exchange(postponed_, nullptr));
}

tform* FormStack::formOf(const QWindow& window) const
{
    const auto found = std::ranges::find(forms_, &window, &QWidget::windowHandle);
    return found == forms_.end() ? nullptr : *found;
}

bool FormStack::isBlocked(const QWindow& window) const
{
    const tform* modal = modalForm();
    const tform* form = formOf(window);
    return modal && (!form || std::ranges::find(forms_, form) < std::ranges::find(forms_, modal));
}

bool FormStack::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWindowType())
        return filterWindowEvent(*static_cast<QWindow*>(watched), *event);

    switch (event->type()) {
    case QEvent::MouseMove:
        if (!static_cast<QMouseEvent*>(event)->buttons())
            return false;
        [[fallthrough]];
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
        if (auto* target = qobject_cast<QWidget*>(watched)) {
            const auto form = std::ranges::find(forms_, target->window());
            return form != forms_.end() && (*form)->filterMouse(*target, *event);
        }
        return false;
    case QEvent::InputMethodQuery: return declineInputMethod(*watched, static_cast<QInputMethodQueryEvent&>(*event));
    default: return false;
    }
}

/// An input method hands over an accented letter ahead of the keys that were typed before it, so in a form the
/// keyboard makes those letters itself.
bool FormStack::declineInputMethod(const QObject& asked, QInputMethodQueryEvent& query) const
{
    const auto* widget = qobject_cast<const QWidget*>(&asked);
    if (!widget || !query.queries().testFlag(Qt::ImEnabled) || std::ranges::count(forms_, widget->window()) == 0)
        return false;
    query.setValue(Qt::ImEnabled, false);
    return true;
}

bool FormStack::filterWindowEvent(QWindow& window, QEvent& event)
{
    switch (event.type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return !qtHasTheInput() && filterKey(window, static_cast<QKeyEvent&>(event));

    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (qtHasTheInput())
            return false;
        if (isBlocked(window) && event.type() == QEvent::MouseButtonPress)
            modalForm()->activateWindow();
        return isBusy() || isBlocked(window);

    case QEvent::Close:
        if (!event.spontaneous() || qtHasTheInput() || !(isBusy() || isBlocked(window)))
            return false;
        event.ignore();
        return true;

    default: return false;
    }
}

bool FormStack::filterKey(QWindow& window, QKeyEvent& event)
{
    Keyboard& keyboard = ws_.component<Keyboard>();
    tform* form = isBlocked(window) ? modalForm() : formOf(window);
    const bool isQueued = form || isBusy();
    const auto hotKey = keyboard.hotKey(event.keyCombination());
    if (!isQueued && !hotKey)
        return false;

    // An accepted override keeps Qt from pressing a button by its underlined letter, past the validation.
    event.accept();
    if (event.type() != QEvent::KeyPress || isModifier(event.key()))
        return true;

    if (!isQueued) {
        guarded(ws_, hotKey);
        return true;
    }
    keyboard.push({event.keyCombination(), event.text()});
    if (form && !form->isModal_ && !isBusy())
        form->serveKeys();
    wake();
    return true;
}

} // namespace korvel
