#pragma once

// Where a finished text report is shown. The programs install screens that draw; tests may install their own.

#include "datalayer/workstation.h"

namespace korvel {

/// The page layouts of a report that is drawn rather than sent as text.
enum class PageLayout {
    Portrait80,  ///< lines of up to 80 characters
    Portrait132, ///< of 81 to 132
    Landscape,   ///< landscape, or longer lines
};

/// A report cut into pages, each a list of lines.
struct ReportPages {
    PageLayout layout = PageLayout::Portrait80;
    std::vector<QStringList> pages;
};

class ReportScreens {
public:
    virtual ~ReportScreens() = default;

    /// The viewer of a text report; returns when the user closes it.
    virtual void view(const QString& text) = 0;
    /// A preview, from which the user may print: on the named printer unless another is chosen; on the system's
    /// default one when the name is blank or names no printer.
    virtual void preview(const ReportPages& report, const QString& title, const QString& printer) = 0;
    virtual void print(const ReportPages& report, const QString& printer) = 0;
    /// A word-processor document, one page per page.
    virtual void writeDocument(const ReportPages& report, const QString& file) = 0;
};

/// The run's screens: `ws.component<ReportScreenSet>().screens`.
struct ReportScreenSet {
    std::shared_ptr<ReportScreens> screens;
};

} // namespace korvel
