/*
 * Shows a report text in a memo and lets a spinner and a bold button change its font. Both
 * controls only update a member and then call applyFont(), which builds the font from the two.
 */
#include "search/ui/report_viewer.h"

#include <QFontDatabase>
#include <QScreen>

namespace korvel {

FRMEDITREL::FRMEDITREL(Workstation& ws, const QString& report)
    : tform{ws, "Relatório em Vídeo", "FRMEDITREL"}, report_{report}
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Qt gives -1 when a font is sized in pixels; 10 points are used then.
    size_ = font.pointSize() > 0 ? font.pointSize() : 10;
    Olecontrol1.setFont(font);
    Olecontrol1.setLineWrapMode(QPlainTextEdit::NoWrap);
    Olecontrol1.bind(report_);
    Spinner1.bind(size_);
    Spinner1.onChange = [this] { applyFont(); };
    Negrito.setCheckable(true);
    Negrito.onClick = [this] {
        isBold_ = !isBold_;
        Negrito.setChecked(isBold_);
        applyFont();
    };
    onActivate = [this] {
        Olecontrol1.moveCursor(QTextCursor::Start);
        Olecontrol1.ensureCursorVisible();
    };

    arrange(*this,
            vertical({growing(Layout{Olecontrol1}), horizontal({Label1, Spinner1, Negrito, stretch(), Fechar})}));
    // Takes nine tenths of the usable screen: 1920 by 1040 gives 1728 by 936.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize() * 9 / 10);
    Olecontrol1.focus();
}

void FRMEDITREL::applyFont()
{
    QFont font = Olecontrol1.font();
    // The spinner goes down to 0, but Qt needs a point size above zero.
    font.setPointSize(std::max(1, size_.toInt()));
    font.setBold(isBold_);
    Olecontrol1.setFont(font);
}

} // namespace korvel
