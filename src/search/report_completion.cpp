/*
 * Serves a text report while it prints and once it has ended. During printing it writes the
 * filter's criteria at the head of a page, gathers descriptive texts, formats hierarchical codes
 * and handles an abort; at the end it stops the printer, then reads the screen file back and hands
 * it to the installed screens. The printing settings in the workstation are the state these steps
 * share: they name the output file, its device and whether the report is drawn.
 */
#include "search/report_completion.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/printers.h"
#include "datalayer/services/code_structures.h"
#include "fiscal/expression/expression.h"
#include "fiscal/printing/form_printing.h"
#include "fiscal/printing/report_masks.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"

#include <QFile>

namespace korvel {
namespace {

// Entries of 55 characters fit their places: in a wide line one from column 10 ends before the
// next at 74, which ends at 129, inside the edge of a 132-column line.
constexpr int entryWidth = 55;
constexpr int wideReport = 132;
/// A drawn report keeps this much of each line.
constexpr int longestLine = 254;

QString rule(int width)
{
    // The two plus signs count in the width, which must be at least 2.
    return '+' + QString{width - 2, '='} + '+';
}

/// The value of a heading entry as the report shows it; empty when the row has none.
QString shownValue(const FilterRow& row)
{
    // The last character decides, so "*S" is shown like "S" and "*9" like "9", though the starred
    // kinds make no condition.
    const QChar kind = row.pTrata.isEmpty() ? QChar{} : row.pTrata.back();
    if (kind == 'D')
        return row.pValor.date().isEmpty() ? QString{} : row.pValor.date().toLongText();
    if (kind == '9' || kind == '%') {
        if (row.pValor.number().isZero())
            return {};
        try {
            // The mask is stored as a quoted expression, so it is evaluated to get the bare mask.
            // One that fails to evaluate leaves the number shown plainly.
            ExpressionScope none;
            return formatPicture(row.pValor, textOperand(Expression{row.pPictur}.evaluate(none)), ',');
        } catch (const ExpressionError&) {
            return row.pValor.number().toString();
        }
    }
    const QString text = row.pValor.text();
    if (isBlank(text))
        return {};
    if (kind == 'S')
        return StrZero(leadingWholeNumber(text), static_cast<int>(text.size()));
    return text;
}

/// Puts a text over a line from a column on.
void overlay(QString& line, int column, const QString& text)
{
    // The line is lengthened first, so that the replacement covers existing characters and what
    // follows the text keeps its column.
    if (line.size() < column + text.size())
        line = padRight(line, column + static_cast<int>(text.size()));
    line.replace(column, text.size(), text);
}

Structure structureOf(CodeKind kind)
{
    switch (kind) {
    case CodeKind::CUS: return Structure::CUS;
    case CodeKind::LOC: return Structure::LOC;
    case CodeKind::LOT: return Structure::LOT;
    case CodeKind::CLA: return Structure::CLA;
    case CodeKind::PRO: return Structure::PRO;
    case CodeKind::PLC: return Structure::PLC;
    case CodeKind::LPO: return Structure::LPO;
    case CodeKind::FAS: return Structure::FAS;
    }
    // Reached just by a value outside the enumerators, as each of them returns above.
    return Structure::CLA;
}

bool endsPage(const QString& line)
{
    return line.toLower().contains("v a n t r e l");
}

QStringList linesOf(const QByteArray& bytes)
{
    QString text = fromWindows1252(bytes);
    text.remove('\r');
    // The last line break ends a line and starts none: "a\nb\n" gives two lines, not three.
    if (text.endsWith('\n'))
        text.chop(1);
    return text.split('\n');
}

} // namespace

QStringList filterHeading(const Workstation& ws, const Filter& filter, int count, int width)
{
    const bool isWide = width >= wideReport;
    const int perLine = isWide ? 2 : 1;
    const int mostLines = isWide ? 3 : 5;
    const QString edge = ws.printing.mcarver;

    QStringList lines;
    int shown = 0;
    // A count above the number of rows is cut to it, as row() throws past the end.
    for (int number = 1; number <= std::min<int>(count, std::ssize(filter.rows)); ++number) {
        const FilterRow& row = filter.row(number);
        if (row.pCampo.startsWith("Filial", Qt::CaseInsensitive))
            continue;
        const QString value = shownValue(row);
        if (value.isEmpty())
            continue;
        // The limit is 6 entries on a wide report, 3 lines of 2, and 5 on a narrow one. Skipped
        // branches and rows without a value use up no place.
        if (shown / perLine >= mostLines)
            break;
        // On a wide report entries 0, 2 and 4 open a line and take its left place; 1, 3 and 5 go
        // to the right of the same line.
        if (shown % perLine == 0)
            lines << edge + blanks((isWide ? width : 80) - 2) + edge;
        const QString entry = padRight((row.pNomCampo + ": " + row.pOper + " " + value).trimmed(), entryWidth);
        overlay(lines.back(), isWide ? (shown % 2 == 0 ? 10 : 74) : 15, entry);
        ++shown;
    }
    if (shown > 0)
        lines << rule(width >= wideReport ? width : 80);
    return lines;
}

void EspFiltr(Workstation& ws, Filter& filter, int count, int width)
{
    CharacterPrinter& printer = ws.component<Printers>().printer();
    for (const QString& line : filterHeading(ws, filter, count, width)) {
        printer.newLine();
        printer.print(line);
    }
    // Clearing the flag keeps the criteria off later pages. The flag is not tested here, so the
    // caller must check it before the call.
    if (ws.printing.mrepespec == "N")
        filter.mrepindfil = false;
}

void PreencheFiltro(FilterDescription& description, const QString& text)
{
    if (text.isEmpty())
        return;
    const int count = static_cast<int>(description.cFiltro.size());
    // The index is a public field, so one out of range goes back to the first text. There must be
    // at least one text, as the constructor provides.
    if (description.nQualVarFil < 1 || description.nQualVarFil > count)
        description.nQualVarFil = 1;
    QString& target = description.cFiltro[description.nQualVarFil - 1];
    target += (target.isEmpty() ? "" : "\r") + text;
    // With two texts, the descriptions A, B and C leave "A\rC" in the first and "B" in the second.
    description.nQualVarFil = description.nQualVarFil % count + 1;
}

QString FazEstr(Workstation& ws, const QString& code, CodeKind kind)
{
    const CodeStructure& levels = korvel::structureOf(ws, structureOf(kind));
    QString digits = code.trimmed();
    if (digits.isEmpty())
        digits = " ";
    // One less than the length, so that a level which ends exactly where the code ends gets no
    // point after it.
    const int n = static_cast<int>(digits.size()) - 1;

    QString result = digits;
    int level = 1;
    int length = 0;
    for (; level <= levels.numgra; ++level) {
        length = levels.comgra.at(level - 1);
        if (length > n)
            break;
        // The lengths in comgra count from the start of the code, and level - 1 allows for the
        // points already inserted: with levels 1, 3 and 6, 101002 gets points at 1 and 4.
        result.insert(length + level - 1, '.');
    }
    // A loop that runs out of levels leaves the counter one too high, which would cost a blank
    // below.
    level = std::min(level, levels.numgra);
    // A code that ends at a level's end fills 20 columns: 101002 takes 8 and 12 blanks, 101 gives
    // "1.01" and 16.
    if (length < 14)
        result += blanks((14 - length) + (7 - level));
    return result;
}

bool AbortaImp(Workstation& ws)
{
    if (!abortapro(ws))
        return false;
    ws.prompts.ask({"Impressão abortada!!!", "Informação!", MessageBox::Icon::Information});
    // A blank name is passed over, as it names no file to erase.
    if (const QString file = ws.printing.marqsaida.trimmed(); !file.isEmpty() && QFile::exists(ws.path(file)))
        QFile::remove(ws.path(file));
    return true;
}

void Finalizar_Relatorio(Workstation& ws)
{
    Printers& printers = ws.component<Printers>();
    // The print is stopped before the output is turned back to the default printer.
    printers.stop();
    printers.directTo(PrintTarget::defaultPrinter());
    if (ws.printing.mimpcent == "N" || ws.printing.mimpmasc == "N")
        trocamoe(ws, MaskSwap::Restore);
}

std::vector<QStringList> reportPages(const QStringList& lines)
{
    std::vector<QStringList> pages{{}};
    bool hasEnded = true; // blank lines before the first text are dropped too
    const auto endPage = [&] {
        // A new page opens just when the last one has lines, so a form feed right after a
        // page-ending line makes no empty page.
        if (!pages.back().isEmpty())
            pages.emplace_back();
        hasEnded = true;
    };

    for (QString line : lines) {
        line.truncate(longestLine);
        // A form feed breaks the page when nothing but blanks precede it; one further along the
        // line is merely removed.
        if (trimLeft(line).startsWith('\f')) {
            endPage();
            line = trimLeft(line).mid(1);
        }
        line.remove('\f');
        if (hasEnded && isBlank(line))
            continue;
        hasEnded = false;
        pages.back() << line;
        if (endsPage(line))
            endPage();
    }
    // Takes off the page opened after the last ending. For a file without text this leaves no
    // pages, which fEdit tests for.
    if (pages.back().isEmpty())
        pages.pop_back();
    return pages;
}

PageLayout layoutFor(const QString& firstLine, int orientation)
{
    const qsizetype length = firstLine.trimmed().size();
    // Orientation 2 wins over the length. Otherwise 80 characters still give Portrait80, 81 to 132
    // Portrait132, and 133 Landscape.
    if (orientation == 2 || length > wideReport)
        return PageLayout::Landscape;
    return length <= 80 ? PageLayout::Portrait80 : PageLayout::Portrait132;
}

bool fEdit(Workstation& ws)
{
    PrintContext& print = ws.printing;
    QFile file{ws.path(print.marqsaida.trimmed())};
    // A report that went to a file or a printer is the user's: only the screen file is shown and erased.
    if (print.mdisp != "V" || print.marqsaida.trimmed().isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    // The content is held in memory and the file erased before anything is shown, so it is gone
    // even when the report proves blank.
    const QByteArray bytes = file.readAll();
    file.close();
    file.remove();

    ReportScreens* screens = ws.component<ReportScreenSet>().screens.get();
    if (!print.glFormulario_Report) {
        const QString text = fromWindows1252(bytes).remove('\r');
        if (isBlank(text))
            return false;
        if (screens)
            screens->view(text);
        return true;
    }

    // Taking the setting out clears it, so the next report is drawn only if the setting is made
    // again.
    const GraphicReport graphic = *std::exchange(print.glFormulario_Report, std::nullopt);
    ReportPages report{.pages = reportPages(linesOf(bytes))};
    if (report.pages.empty())
        return false;
    // Both front() calls need the test above: a page that reportPages returns has at least one
    // line.
    report.layout = layoutFor(report.pages.front().front(), graphic.orientation);
    if (!screens)
        return true;
    // Device "A" with a blank output name does not write a document; it goes on to the last branch
    // and prints.
    if (graphic.device == "A" && !isBlank(graphic.output))
        screens->writeDocument(report, ws.path(graphic.output.trimmed()));
    else if (graphic.device == "V")
        screens->preview(report, "Vantrel Informática - Relatório em Vídeo", print.mimpsaida);
    else
        screens->print(report, print.mimpsaida);
    return true;
}

} // namespace korvel
