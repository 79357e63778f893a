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
    // Drawing needs the fonts, which the start-up need not wait for.
    drawing_ = std::async(std::launch::async, [letters, colour = palette().color(QPalette::Mid)] {
        // The room under the name keeps it clear of the dialogs in the middle of the screen.
        QImage logo{naturalSize, QImage::Format_ARGB32_Premultiplied};
        logo.fill(Qt::transparent);
        QPainter painter{&logo};
        painter.setFont(letters);
        painter.setPen(colour);
        painter.drawText(logo.rect(), Qt::AlignHCenter | Qt::AlignTop, "Korvel");
        return logo;
    });
}

void goimglogoback::showEvent(QShowEvent* event)
{
    Image::showEvent(event);
    if (drawing_.valid())
        setPixmap(QPixmap::fromImage(drawing_.get()));
}

} // namespace korvel
