#pragma once

#include "framework/forms/main_window.h"

#include <QMainWindow>

namespace korvel {

/// The window behind a run's forms: `ws.component<MainWindow>()`. The user cannot close it.
/// Its caption is set through `ws.prompts`.
class MainWindow : public QMainWindow {
public:
    MainWindow();

    void maximise();
    /// Makes the background white and, except in a remote-desktop session, shows the logo on it.
    void InsereImagem();

    enum class LogoPlace { Top, AboveTheMiddle };
    void placeLogo(LogoPlace place);
    /// Switches the menu bar on or off.
    void enableMenu(bool enabled);

    goimglogoback& image() const { return *image_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    goimglogoback* image_;
    LogoPlace logoPlace_ = LogoPlace::AboveTheMiddle;
};

} // namespace korvel
