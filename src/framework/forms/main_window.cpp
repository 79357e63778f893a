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
    QFont letters = font();
    letters.setPixelSize(60);
    letters.setBold(true);
    // Drawing needs the fonts, which neither the start-up nor the window's first showing need wait for. The widget
    // outlives the drawing, since the future's end waits for it, and so it can still take what the drawing hands it.
    drawing_ = std::async(std::launch::async, [this, letters, colour = palette().color(QPalette::Mid)] {
        // The room under the name keeps it clear of the dialogs in the middle of the screen.
        QImage logo{naturalSize, QImage::Format_ARGB32_Premultiplied};
        logo.fill(Qt::transparent);
        QPainter painter{&logo};
        painter.setFont(letters);
        painter.setPen(colour);
        painter.drawText(logo.rect(), Qt::AlignHCenter | Qt::AlignTop, "Korvel");
        painter.end();
        QMetaObject::invokeMethod(
            this, [this] { setPixmap(QPixmap::fromImage(drawing_.get())); }, Qt::QueuedConnection);
        return logo;
    });
}

} // namespace korvel
