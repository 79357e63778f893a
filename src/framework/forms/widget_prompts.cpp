#include "framework/forms/widget_prompts.h"

#include "framework/forms/dialogs.h"
#include "framework/protocol/caption.h"
#include "framework/protocol/form_stack.h"

#include <QApplication>
#include <QScopeGuard>
#include <QScreen>

#include <algorithm>

namespace korvel {
namespace {

std::vector<Answer> answersOf(MessageBox::Buttons buttons)
{
    using enum MessageBox::Buttons;
    switch (buttons) {
    case OkCancel: return {Answer::Ok, Answer::Cancel};
    case YesNo: return {Answer::Yes, Answer::No};
    case YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case RetryCancel: return {Answer::Retry, Answer::Cancel};
    case Ok: break;
    }
    return {Answer::Ok};
}

QString captionOf(Answer answer)
{
    switch (answer) {
    case Answer::Cancel: return "\\<Cancelar";
    case Answer::Yes: return "\\<Sim";
    case Answer::No: return "\\<Não";
    case Answer::Retry: return "\\<Repetir";
    case Answer::Ok: break;
    }
    return "\\<OK";
}

QStyle::StandardPixmap pictureOf(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Icon::Question: return QStyle::SP_MessageBoxQuestion;
    case MessageBox::Icon::Exclamation: return QStyle::SP_MessageBoxWarning;
    case MessageBox::Icon::Stop: return QStyle::SP_MessageBoxCritical;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

class MessageForm : public tform {
public:
    MessageForm(Workstation& ws, const MessageBox& box) : tform{ws, box.title, "MessageBox"}, icon_{pictureOf(box.icon)}
    {
        icon_.setShown(box.icon != MessageBox::Icon::None);
        text_.setText(withLineBreaks(box.text));
        // As wide as its longest line, unless that would be hard to read.
        const int natural = std::max(text_.sizeHint().width(), fontMetrics().horizontalAdvance(box.title));
        text_.setMinimumWidth(std::clamp(natural + 4, 220, 80 * fontMetrics().averageCharWidth()));
        text_.setWordWrap(true);

        std::vector<Layout> row{stretch()};
        tbutton* preselected = nullptr;
        const std::vector<Answer> offered = answersOf(box.buttons);
        for (const Answer each : offered) {
            auto* button = new tbutton{ws, captionOf(each), [this, each] { finish(each); }};
            // Esc gives the last answer, which is always the one that does nothing.
            button->isCancel = each == offered.back();
            row.emplace_back(*button);
            if (each == box.preselected)
                preselected = button;
        }
        answer = offered.back();

        arrange(*this, vertical({horizontal({icon_, growing(text_)}), horizontal(row)}));
        layout()->setSpacing(14);
        if (preselected)
            preselected->focus();
    }

    Answer answer;

private:
    void finish(Answer given)
    {
        answer = given;
        release();
    }

    Image icon_;
    tlabel text_;
};

} // namespace

/// Stands at the top right of the screen, never takes the focus, and goes at the next key or click.
class WidgetPrompts::NoticeWindow : public QLabel {
public:
    NoticeWindow() : QLabel{nullptr, Qt::ToolTip}
    {
        setTextFormat(Qt::PlainText);
        setFrameStyle(QFrame::Box);
        setMargin(12);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::ToolTipBase);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

    void present(const QString& notice)
    {
        setText(withLineBreaks(notice));
        adjustSize();
        // Under the box that it speaks of, so that the eye need not look for it.
        const QWidget* field = QApplication::focusWidget();
        if (field && field->isVisible())
            move(within(field->mapToGlobal(QPoint{0, field->height() + 2}), field->screen()->availableGeometry()));
        else
            move(screen()->availableGeometry().topRight() + QPoint{-width() - 24, 24});
        show();
        // Installed last, this filter sees a key before the forms take it away.
        qApp->installEventFilter(this);
    }

private:
    QPoint within(QPoint place, const QRect& screen) const
    {
        return {std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() - width())),
                std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() - height()))};
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType() && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
            hide();
        return false;
    }
};

WidgetPrompts::WidgetPrompts() = default;
WidgetPrompts::~WidgetPrompts() = default;

void WidgetPrompts::setMainWindow(QWidget* window)
{
    mainWindow_ = window;
    if (window && !mainCaption_.isEmpty())
        window->setWindowTitle(mainCaption_);
}

Answer WidgetPrompts::ask(const MessageBox& box)
{
    // Validators tell by the last key how their field was left, also after a message.
    Keyboard& keyboard = ws_->component<Keyboard>();
    const auto restore = qScopeGuard([&keyboard, key = keyboard.lastKey()] { keyboard.setLastKey(key); });

    notice({});
    MessageForm form{*ws_, box};
    form.run();
    return form.answer;
}

void WidgetPrompts::bell()
{
    QApplication::beep();
}

void WidgetPrompts::notice(const QString& text)
{
    if (text.isEmpty()) {
        if (notice_)
            notice_->hide();
        return;
    }
    if (!notice_)
        notice_ = std::make_unique<NoticeWindow>();
    notice_->present(text);
    ws_->component<FormStack>().repaint();
}

QString WidgetPrompts::shownNotice() const
{
    return notice_ && notice_->isVisible() ? notice_->text() : QString{};
}

bool WidgetPrompts::waitForEscape(std::chrono::milliseconds patience)
{
    ws_->component<FormStack>().waitForKey(patience);
    const std::optional<Keystroke> stroke = ws_->component<Keyboard>().take();
    return stroke && stroke->key == Qt::Key_Escape;
}

void WidgetPrompts::setMainCaption(const QString& caption)
{
    mainCaption_ = caption;
    if (mainWindow_)
        mainWindow_->setWindowTitle(caption);
}

void WidgetPrompts::setFormCaption(const QString& caption)
{
    if (tform* form = ws_->component<FormStack>().activeForm())
        form->setWindowTitle(caption);
}

} // namespace korvel
