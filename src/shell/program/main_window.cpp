/*
 * Keeps a window that the user can resize but not close, with a logo on its central widget.
 * `placeLogo` remembers the place it was last given, and the event filter repeats it whenever that
 * widget is resized, so the logo follows the window. The picture stays hidden until `InsereImagem`
 * decides whether to show it.
 */
#include "shell/program/main_window.h"

#include "shell/access/sessions.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>

namespace korvel {

MainWindow::MainWindow()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    // Toolbars come and go with the module in use, not at the user's wish.
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(new QWidget);
    centralWidget()->installEventFilter(this);

    image_ = new goimglogoback;
    image_->setParent(centralWidget());
    image_->hide();
}

void MainWindow::maximise()
{
    // Also its size where no window manager does the maximising.
    setGeometry(screen()->availableGeometry());
    showMaximized();
}

void MainWindow::InsereImagem()
{
    centralWidget()->setPalette(QPalette{Qt::white, Qt::white});
    centralWidget()->setAutoFillBackground(true);
    // A picture is slow to draw over a remote desktop.
    image_->setVisible(!fVerificarSessaoRemota());
    placeLogo(LogoPlace::AboveTheMiddle);
}

void MainWindow::placeLogo(LogoPlace place)
{
    constexpr int margin = 50;
    // A picture of 400 in a room of 300 shrinks to 250. Width and height are fitted separately, so
    // the proportions may change.
    const auto fitted = [](int picture, int room) { return picture > room ? std::max(0, room - margin) : picture; };

    logoPlace_ = place;
    const QSize room = centralWidget()->size();
    const QSize natural = goimglogoback::naturalSize;
    const QSize size{fitted(natural.width(), room.width()), fitted(natural.height(), room.height())};
    // A room 600 high and a logo of 200 give 100, so the logo ends at the middle; a logo of 350
    // would give -50 and is held at 0.
    const int top = place == LogoPlace::Top ? 0 : std::max(0, room.height() / 2 - size.height());
    image_->setScaledContents(size != natural);
    image_->setGeometry({QPoint{(room.width() - size.width()) / 2, top}, size});
}

void MainWindow::enableMenu(bool enabled)
{
    // `menuBar()` would create a bar where there is none; `menuWidget()` gives null.
    if (QWidget* menu = menuWidget())
        menu->setEnabled(enabled);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        placeLogo(logoPlace_);
    return QMainWindow::eventFilter(watched, event);
}

} // namespace korvel
