#pragma once

#include "datalayer/prompts.h"

#include <QPointer>
#include <QWidget>

namespace korvel {

class Workstation;

/// The prompts of the real programs. A box is a form like any other, so it takes the keys typed ahead; its buttons
/// answer their letters ("S", "N") with or without Alt.
///
///     WidgetPrompts prompts;
///     Workstation ws{folder, prompts};
///     prompts.attach(ws);
class WidgetPrompts : public Prompts {
public:
    WidgetPrompts();
    ~WidgetPrompts() override;

    /// To be called before anything is asked.
    void attach(Workstation& ws) { ws_ = &ws; }
    /// The window that gets the main caption.
    void setMainWindow(QWidget* window);

    Answer ask(const MessageBox& box) override;
    void bell() override;
    void notice(const QString& text) override;
    bool waitForEscape(std::chrono::milliseconds patience) override;
    void setMainCaption(const QString& caption) override;
    QString shownMainCaption() const override { return mainWindow_ ? mainWindow_->windowTitle() : mainCaption_; }
    void setFormCaption(const QString& caption) override;

    /// Empty while no notice shows.
    QString shownNotice() const;

private:
    class NoticeWindow;

    Workstation* ws_ = nullptr;
    QPointer<QWidget> mainWindow_;
    QString mainCaption_;
    std::unique_ptr<NoticeWindow> notice_;
};

} // namespace korvel
