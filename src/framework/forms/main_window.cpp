#include "framework/forms/main_window.h"

#include <QPainter>

namespace korvel {

ttimercontingencia::ttimercontingencia(Workstation& ws, QWidget& mainWindow) : Timer{ws, std::chrono::milliseconds{950}}
{
    onTick = [&mainWindow] {
        const QString mark = " - Contingência";
        QString caption = mainWindow.windowTitle();
        const bool isMarked = caption.contains("Contingência", Qt::CaseInsensitive);
        mainWindow.setWindowTitle(isMarked ? caption.remove(mark) : caption + mark);
    };
    start();
}

goimglogoback::goimglogoback()
{
    setAlignment(Qt::AlignCenter);
}

void goimglogoback::showEvent(QShowEvent* event)
{
    Image::showEvent(event);
    if (!pixmap().isNull())
        return;
    // The room under the name keeps it clear of the dialogs in the middle of the screen.
    QPixmap logo{naturalSize};
    logo.fill(Qt::transparent);
    {
        QFont letters = font();
        letters.setPixelSize(60);
        letters.setBold(true);
        QPainter painter{&logo};
        painter.setFont(letters);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawText(logo.rect(), Qt::AlignHCenter | Qt::AlignTop, "Korvel");
    }
    setPixmap(logo);
}

} // namespace korvel
