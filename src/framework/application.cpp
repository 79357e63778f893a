#include "framework/application.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <string_view>

namespace korvel {
namespace {

/// The texts of Qt's own that a user can meet, for machines without Qt's translations.
class StandardTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* source, const char*, int) const override
    {
        static const std::map<std::string_view, const char*> texts{
            {"&Yes", "&Sim"},
            {"&No", "&Não"},
            {"Cancel", "Cancelar"},
            {"&Cancel", "&Cancelar"},
            {"Close", "Fechar"},
            {"Open", "Abrir"},
            {"&Open", "&Abrir"},
            {"Save", "Salvar"},
            {"&Save", "&Salvar"},
            {"Retry", "Repetir"},
            {"Print", "Imprimir"},
            {"&Print", "&Imprimir"},
            {"&Undo", "&Desfazer"},
            {"&Redo", "&Refazer"},
            {"Cu&t", "Recor&tar"},
            {"&Copy", "&Copiar"},
            {"&Paste", "Co&lar"},
            {"Delete", "Excluir"},
            {"Select All", "Selecionar tudo"},
        };
        const auto found = texts.find(source);
        return found == texts.end() ? QString{} : QString{found->second};
    }
};

/// The platform without a screen warns of each window that it cannot raise or give size limits to.
void printUnlessAboutWindows(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
}

/// The arrow that a toolbar shows when its buttons do not fit, in the sizes that Qt's own style has it in.
struct ExtensionArrow {
    QStyle::StandardPixmap kind;
    Qt::LayoutDirection direction;
    const char* stem;
    std::array<int, 3> sizes;
};

constexpr ExtensionArrow extensionArrows[] = {
    {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight, "toolbar-ext-h-", {8, 16, 32}},
    {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft, "toolbar-ext-h-rtl-", {8, 16, 32}},
    {QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight, "toolbar-ext-v-", {5, 10, 20}},
    {QStyle::SP_ToolBarVerticalExtensionButton, Qt::RightToLeft, "toolbar-ext-v-", {5, 10, 20}},
};

/// The pictures, read as the PNG files they are; empty when one of them is not there.
QIcon readArrow(const ExtensionArrow& arrow)
{
    QIcon icon;
    for (const int size : arrow.sizes) {
        QImageReader reader{QString{":/qt-project.org/styles/commonstyle/images/%1%2.png"}.arg(arrow.stem).arg(size),
                            "png"};
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (picture.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

/// Qt's Fusion look. Only the toolbars' extension arrows come from here: Qt would read them afresh for each toolbar
/// that is made, and find the format of each of their files by asking every image format plug-in whether it reads
/// it, which loads all of those plug-ins, and the JPEG library, before the first window can show. Here each arrow is
/// read once, and as PNG.
class Look : public QProxyStyle {
public:
    Look() : QProxyStyle{"Fusion"} {}

    QIcon standardIcon(StandardPixmap kind, const QStyleOption* option, const QWidget* widget) const override
    {
        const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
        for (std::size_t i = 0; i < std::size(extensionArrows); ++i) {
            if (extensionArrows[i].kind != kind || extensionArrows[i].direction != direction)
                continue;
            if (!arrows_[i])
                arrows_[i] = readArrow(extensionArrows[i]);
            if (!arrows_[i]->isNull())
                return *arrows_[i];
        }
        return QProxyStyle::standardIcon(kind, option, widget);
    }

private:
    mutable std::array<std::optional<QIcon>, std::size(extensionArrows)> arrows_;
};

void setUpLook()
{
    QApplication::setStyle(new Look);

    QFont font = QApplication::font();
    font.setPointSize(std::max(font.pointSize(), 10));
    QApplication::setFont(font);

    // The current row of a grid stays easy to see while the focus is in the box that searches it.
    QPalette palette = QApplication::palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setBrush(QPalette::Inactive, role, palette.brush(QPalette::Active, role));
    // A register form shows its record in disabled boxes, which must be read.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor{70, 70, 70});
    QApplication::setPalette(palette);
}

void setUpLanguage()
{
    const QLocale brazil{QLocale::Portuguese, QLocale::Brazil};
    QLocale::setDefault(brazil);
    QApplication::installTranslator(new StandardTexts{qApp});

    auto* complete = new QTranslator{qApp};
    if (complete->load(brazil, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(complete);
}

} // namespace

std::jthread readFontsInAdvance()
{
    return std::jthread{[] { QFontDatabase::families(); }};
}

void setUpApplication()
{
    // Between two forms no window may be open.
    QApplication::setQuitOnLastWindowClosed(false);
    if (QApplication::platformName() == "offscreen")
        qInstallMessageHandler(printUnlessAboutWindows);
    setUpLook();
    setUpLanguage();
}

} // namespace korvel
