#include "standins/drawn_reports.h"

#include "datalayer/messages.h"
#include "datalayer/printers.h"
#include "framework/forms/dialogs.h"
#include "search/ui/report_viewer.h"
#include "shell/context/legacy_parameters.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace korvel {
namespace {

/// Room for the lines of a form of continuous paper, at least.
constexpr int linesPerPage = 66;

QFont reportFont()
{
    QFont font{"DejaVu Sans Mono"};
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

bool isLandscape(const ReportPages& report)
{
    return report.layout == PageLayout::Landscape;
}

/// The named printer, when there is one by that name; the system's default one otherwise.
void choosePrinter(QPrinter& device, const QString& printer)
{
    if (const QPrinterInfo named = QPrinterInfo::printerInfo(printer.trimmed()); !named.isNull())
        device.setPrinterName(named.printerName());
}

/// A window over the main one, in which the report is seen page by page before it is printed.
class ReportPreview : public tform {
public:
    ReportPreview(Workstation& ws, const ReportPages& report, const QString& title, const QString& printer)
        : tform{ws, title, "VisualizaRelatorio"}, report_{report}, printer_{QPrinter::HighResolution}
    {
        choosePrinter(printer_, printer);
        printer_.setPageOrientation(isLandscape(report) ? QPageLayout::Landscape : QPageLayout::Portrait);
        preview_ = new QPrintPreviewWidget{&printer_, this};
        preview_->setObjectName("Páginas");
        connect(preview_, &QPrintPreviewWidget::paintRequested, this,
                [this](QPrinter* printer) { drawReport(*printer, report_); });
        cmdImprimir.onClick = [this] { printAfterChoosing(); };
        setClosable(true);
        arrange(*this, vertical({growing(Layout{*preview_}), horizontal({stretch(), cmdImprimir, cmdFechar})}));
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            resize(screen->availableSize() * 9 / 10);
        preview_->fitInView();
    }

    tbutton cmdImprimir{ws, "\\<Imprimir"};
    tbuttoncancel cmdFechar{ws, "\\<Fechar"};

private:
    void printAfterChoosing()
    {
        QPrintDialog choice{&printer_, this};
        if (choice.exec() == QDialog::Accepted)
            drawReport(printer_, report_);
    }

    const ReportPages& report_;
    QPrinter printer_;
    QPrintPreviewWidget* preview_;
};

} // namespace

int columnsOf(const ReportPages& report)
{
    switch (report.layout) {
    case PageLayout::Portrait80: return 80;
    case PageLayout::Portrait132: return 132;
    case PageLayout::Landscape: break;
    }
    qsizetype widest = 132;
    for (const QStringList& page : report.pages)
        for (const QString& line : page)
            widest = std::max(widest, line.size());
    return static_cast<int>(widest);
}

void drawReport(QPrinter& printer, const ReportPages& report)
{
    printer.setPageOrientation(isLandscape(report) ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter{&printer};
    const QRect area = painter.viewport();

    qsizetype longestPage = linesPerPage;
    for (const QStringList& page : report.pages)
        longestPage = std::max(longestPage, page.size());
    QFont font = reportFont();
    font.setPixelSize(100);
    const QFontMetricsF unit{font, &printer};
    const double scale = std::min(area.width() / (unit.horizontalAdvance('M') * columnsOf(report)),
                                  area.height() / (unit.lineSpacing() * static_cast<double>(longestPage)));
    font.setPixelSize(std::max(1, static_cast<int>(100 * scale)));
    painter.setFont(font);
    const QFontMetricsF metrics{font, &printer};

    for (std::size_t number = 0; number < report.pages.size(); ++number) {
        if (number > 0)
            printer.newPage();
        double baseline = metrics.ascent();
        for (const QString& line : report.pages[number]) {
            painter.drawText(QPointF{0, baseline}, line);
            baseline += metrics.lineSpacing();
        }
    }
}

QString reportWindowTitle(Workstation& ws, const QString& title)
{
    return title.trimmed().isEmpty() ? "Relatório - " + ws.component<ModuleDefaults>().nomesistema : title;
}

void DrawnReports::view(const QString& text)
{
    FRMEDITREL{ws_, text}.run();
}

void DrawnReports::preview(const ReportPages& report, const QString& title, const QString& printer)
{
    // Qt's printer support is not to be used on two threads at once: a listing of the printers under way ends first.
    ws_.component<Printers>().installed();
    ReportPreview{ws_, report, reportWindowTitle(ws_, title), printer}.run();
}

void DrawnReports::print(const ReportPages& report, const QString& printer)
{
    ws_.component<Printers>().installed();
    QPrinter device{QPrinter::HighResolution};
    choosePrinter(device, printer);
    drawReport(device, report);
}

void DrawnReports::writeDocument(const ReportPages& report, const QString& file)
{
    QTextDocument document;
    QFont font = reportFont();
    font.setPointSizeF(columnsOf(report) > 80 ? 7 : 10);
    document.setDefaultFont(font);
    // The document keeps only the fonts of its text, and columns aligned with blanks need one of fixed pitch.
    QTextCharFormat text;
    text.setFont(font);
    // The writer of OpenDocument reads the family under its older name.
    text.setProperty(QTextFormat::OldFontFamily, font.family());

    QTextCursor cursor{&document};
    bool isFirstLine = true;
    for (std::size_t number = 0; number < report.pages.size(); ++number)
        for (qsizetype line = 0; line < report.pages[number].size(); ++line) {
            QTextBlockFormat format;
            if (number > 0 && line == 0)
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            if (isFirstLine)
                cursor.setBlockFormat(format);
            else
                cursor.insertBlock(format);
            cursor.insertText(report.pages[number][line], text);
            isFirstLine = false;
        }
    // The writer itself says nothing of a folder that is not there or of a file that it may not replace, and keeps
    // what it made for a file that it could not open; so the file is opened here first.
    QFile written{file};
    if (!written.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !QTextDocumentWriter{&written, "odf"}.write(&document))
        aviso(ws_, "Não foi possível gravar o documento " + QDir::toNativeSeparators(file) + ".");
}

void useDrawnReports(Workstation& ws)
{
    ws.component<ReportScreenSet>().screens = std::make_shared<DrawnReports>(ws);
}

} // namespace korvel
