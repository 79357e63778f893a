#pragma once

// The formatter table FornFisFat holds, per branch, one row for each printed field of an invoice.

#include "datalayer/workstation.h"

namespace korvel {

enum class InvoiceKind { Goods, Service };

/// When a field prints on an invoice of several pages: `PriPag`.
enum class PageCondition : char {
    Always = ' ',
    LastPage = 'N',
    ContinuedPage = 'S',
    AsterisksUntilLast = '*',
};

/// One printed field. Texts are as stored, without their trailing blanks.
struct FormatterRow {
    QString campo;   ///< an expression or a fixed text, as the calculation code has it
    int codCalc = 0; ///< what gives the field its value
    int codInst = 0; ///< what is done before that
    int coluna = 0;
    int linha = 0;
    QString mascara;
    int tamImpr = 0;
    int decimais = 0;
    PageCondition priPag = PageCondition::Always;
};

/// `formata`: the rows in the order in which the engine walks them.
using Formatter = std::vector<FormatterRow>;

/// The layout of the working branch, or else of the blank one. A service invoice without a layout of its own takes
/// that of the goods. Empty when there is none or it could not be read.
Formatter readFormatter(Workstation& ws, InvoiceKind kind);

/// A row of FornFisFat as the record of 144 characters in which the suite's programs hand it to each other.
QString packFormatterRow(const Record& row);
FormatterRow unpackFormatterRow(const QString& record);

/// The whole table in stored order, as the checkout holds it from its start. `qtdereg` is the size of either list.
struct PackedFormatter {
    QStringList formata;
    QStringList formataux; ///< the `Linha` text of each record
};
PackedFormatter packFormatter(const Cursor& fornfis);

} // namespace korvel
