#pragma once

// What a text report calls while it writes and when it has written. The report opens its output with `fimpressao`,
// prints `EspFiltr` at the head of a page while `filter.mrepindfil` holds, polls `AbortaImp` so that Esc stops it,
// and ends with `Finalizar_Relatorio` and then `fEdit`, which shows a report that went to the screen.

#include "search/filter.h"
#include "search/report_screens.h"

namespace korvel {

/// Prints the filter's first `count` rows that have a value, as lines of a report `width` columns wide: two rows a
/// line from 132 columns on, one otherwise, and a rule under them. Branches are never printed.
void EspFiltr(Workstation& ws, Filter& filter, int count, int width);

/// The lines that `EspFiltr` prints, without the printer.
QStringList filterHeading(const Workstation& ws, const Filter& filter, int count, int width);

/// The texts that a report prints in its header to describe its filter: `cFiltro1`, `cFiltro2`...
struct FilterDescription {
    explicit FilterDescription(int texts = 1) : cFiltro(std::max(texts, 1)) {}

    std::vector<QString> cFiltro;
    /// The one that the next description goes to, from 1.
    int nQualVarFil = 1;
};

/// Adds a description to the next text, after a line break when that text has one already; they take turns. An empty
/// description adds nothing.
void PreencheFiltro(FilterDescription& description, const QString& text);

enum class CodeKind { CUS, LOC, LOT, CLA, PRO, PLC, LPO, FAS };

/// A hierarchical code with a point after each of its levels, padded for the report's column: with levels 1, 3 and
/// 6, 101002 gives "1.01.002" and twelve blanks.
QString FazEstr(Workstation& ws, const QString& code, CodeKind kind);

/// Takes a key, if one waits. When it is Esc, stops the print, tells the user, erases the report's file and returns
/// true.
bool AbortaImp(Workstation& ws);

/// Ends the print, and gives the amounts back the masks that the report had changed.
void Finalizar_Relatorio(Workstation& ws);

/// Shows or draws the report that went to the screen file, and erases the file. False when there was nothing to show,
/// and for a report that went to a file or a printer, which it leaves alone.
bool fEdit(Workstation& ws);

/// The pages of a drawn report, from the lines of its file: a line that holds the maker's letter-spaced name ends a
/// page, and so does a form feed; blank lines at the head of a page are dropped.
std::vector<QStringList> reportPages(const QStringList& lines);

/// The layout that fits the first line and the orientation, 1 portrait or 2 landscape.
PageLayout layoutFor(const QString& firstLine, int orientation);

} // namespace korvel
