#include "framework/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

#include <iostream>
#include <map>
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

void setUpLook()
{
    QApplication::setStyle("Fusion");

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
