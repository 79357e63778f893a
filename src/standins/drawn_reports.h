#pragma once

// The least working form of the graphic report layouts and of the converter to a word-processor document: each page
// of a report is drawn in a fixed-pitch font, as wide as its layout, one printed page per page.

#include "search/report_screens.h"

#include <QPagedPaintDevice>

class QPrinter;

namespace korvel {

/// Views text reports, and previews, prints and saves drawn ones.
class DrawnReports : public ReportScreens {
public:
    explicit DrawnReports(Workstation& ws) : ws_{ws} {}

    void view(const QString& text) override;
    void preview(const ReportPages& report, const QString& title, const QString& printer) override;
    void print(const ReportPages& report, const QString& printer) override;
    void writeDocument(const ReportPages& report, const QString& file) override;

private:
    Workstation& ws_;
};

/// Installs them for the run.
void useDrawnReports(Workstation& ws);

/// Draws the pages on a printer, a preview or a PDF file, in the layout's orientation.
void drawReport(QPrinter& printer, const ReportPages& report);

/// The characters a line of the layout holds.
int columnsOf(const ReportPages& report);

/// The title of the window that previews a report: the one given, or "Relatório - " and the system's name.
QString reportWindowTitle(Workstation& ws, const QString& title);

} // namespace korvel
