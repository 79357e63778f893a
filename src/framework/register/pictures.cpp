#include "framework/register/pictures.h"

#include <QApplication>
#include <QPainter>

namespace korvel {

QIcon iconOf(Drawing drawing)
{
    // Drawn on a grid of 22, twice as fine.
    QPixmap picture{44, 44};
    picture.fill(Qt::transparent);
    QPainter painter{&picture};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2, 2);
    const QColor ink{50, 60, 75};
    painter.setPen({ink, 1.3});

    switch (drawing) {
    case Drawing::Magnifier:
        painter.setBrush(QColor{190, 225, 250});
        painter.drawEllipse(2, 2, 13, 13);
        painter.setPen({ink, 3, Qt::SolidLine, Qt::RoundCap});
        painter.drawLine(14, 14, 19, 19);
        break;
    case Drawing::NewSheet:
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygon{{4, 2}, {14, 2}, {18, 6}, {18, 20}, {4, 20}});
        painter.setPen({QColor{40, 150, 60}, 2.5});
        painter.drawLine(8, 12, 14, 12);
        painter.drawLine(11, 9, 11, 15);
        break;
    case Drawing::Pencil:
        painter.setBrush(QColor{250, 200, 70});
        painter.drawPolygon(QPolygon{{2, 20}, {4, 14}, {16, 2}, {20, 6}, {8, 18}});
        painter.drawLine(4, 14, 8, 18);
        break;
    case Drawing::Printer:
        painter.setBrush(QColor{150, 160, 175});
        painter.drawRoundedRect(1, 8, 20, 9, 2, 2);
        painter.setBrush(Qt::white);
        painter.drawRect(6, 2, 10, 6);
        painter.drawRect(6, 13, 10, 7);
        break;
    }
    painter.end();
    return picture;
}

QIcon iconOf(QStyle::StandardPixmap picture)
{
    return QApplication::style()->standardIcon(picture);
}

} // namespace korvel
