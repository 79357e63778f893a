/*
 * Lets the user type the description lines of a note's item and stores them in `FORAESTFAT`, one
 * row a line. `vdescitem` reads the stored rows, works out how many lines fit and how wide they
 * are, fills `DescriptionLines` with a starting text, runs the form and writes the result back.
 * The form's boxes are bound to that same structure, so what is typed is there once the form
 * closes. `EscEdit` decides, as each box is left, whether typing goes on, stays or ends.
 */
#include "noteentry/lines/description_lines.h"

#include "datalayer/format/formatting.h"
#include "datalayer/sql/sql.h"
#include "framework/forms/dialogs.h"
#include "sales/invoicing/items/technical_text.h"

namespace korvel {
namespace {

// Both the boxes and the entries of `MTexto` are walked up to this count, so `MTexto` must hold at
// least as many.
constexpr int mostLines = 15;

bool isServiceLine(const Workstation& ws, const NoteScreen& note)
{
    return ws.branch.mServDifE == "S" && !note.isBillingNote() &&
           (note.mcodpro == "00000" || (note.isTextCode() && note.mtextiss));
}

int linesOffered(Workstation& ws, const NoteScreen& note, const QString& item)
{
    int offered = mostLines;
    if (isServiceLine(ws, note)) {
        const int block = ws.branch.mLinServ.trimmed().toInt();
        // With a block of 10 lines and 4 already used, 6 are offered. Outside insertion the stored
        // rows of the order's other items are counted instead, so that the item's own lines do not
        // use up its room.
        offered = block - note.mqtdeserv;
        if (note.funcao != "I") {
            const Cursor others =
                query(ws, ws.nhEmpresa,
                      {"select count(*) as LINHAS from FORAESTFAT where NUMORD = ? and ITEM <> ?", note.mnumord, item});
            offered = block - others.number("LINHAS").toInt();
        }
    } else if (ws.branch.mPaginaNF != "S")
        offered = (note.isBillingNote() ? ws.branch.mQuantItem : ws.branch.mDescMerc) - note.mqtdeitem;
    // The result may be negative when the note is full; `vdescitem` raises it to zero.
    return std::min(offered, mostLines);
}

int lineWidth(const Workstation& ws, const NoteScreen& note, int columnWidth)
{
    // A blank or non-numeric service width becomes 0 and gives way to the product width. A
    // `columnWidth` of 0 means unknown and sets no limit.
    const int service = ws.branch.mColServ.trimmed().toInt();
    const int width = isServiceLine(ws, note) && service != 0 ? service : ws.branch.mTamDesPro;
    return columnWidth > 0 ? std::min(width, columnWidth) : width;
}

/// Cuts a text into lines of that width, the last as long as what is left.
QStringList piecesOf(const QString& text, int width)
{
    QStringList pieces;
    // 25 characters at width 10 give pieces of 10, 10 and 5. The test on the width keeps a width
    // of 0 from looping for ever.
    for (qsizetype start = 0; width > 0 && start < text.size(); start += width)
        pieces << text.mid(start, width);
    return pieces;
}

QString technicalText(Workstation& ws, const NoteScreen& note)
{
    const Cursor texts = query(ws, ws.nhEmpresa, {"select * from PRODGESCAD where CODPRO = ?", note.mcodpro.trimmed()});
    QString text;
    for (int field = 1; field <= 10; ++field) {
        const QString line = texts.text(QString{"TEXTO%1"}.arg(field, 2, 10, QChar{'0'}));
        if (!line.trimmed().isEmpty())
            text += line;
        // Blank fields count here too: with `mDescMerc` 20 and 17 lines used, reading stops after
        // `TEXTO03`.
        if (ws.branch.mPaginaNF != "S" && note.mqtdeitem + field >= ws.branch.mDescMerc)
            break;
    }
    return text + TextoTecHexa(ws, {note.mcodpro.trimmed(), note.mfilial, note.mnumped});
}

QStringList startingLines(Workstation& ws, const NoteScreen& note, int width)
{
    // Lines already stored win over any text from the product, each row staying a line of its own,
    // cut to the present width.
    if (!note.foraest.isEmpty()) {
        QStringList stored;
        for (const Row& row : note.foraest)
            stored << row.text("DESCR").left(width);
        return stored;
    }
    if (note.isTextCode()) {
        QString text;
        for (const char* column : {"DESCR", "DESCTEXT2", "DESCTEXT3", "DESCTEXT4", "DESCTEXT5"})
            text += note.produto.text(column);
        return piecesOf(text, width);
    }
    const QString& sistema = ws.program.sistema;
    if (note.mtextonf == "S" && (sistema == "sis" || sistema == "kor") && !note.isBillingNote()) {
        QStringList pieces = piecesOf(technicalText(ws, note), ws.branch.mTamDesPro);
        if (!pieces.isEmpty())
            pieces.last() = pieces.last().leftJustified(ws.branch.mTamDesPro);
        return pieces;
    }
    return {};
}

// Holds a reference to the caller's `DescriptionLines`, which must therefore outlive the form.
class vdescite : public tformmov {
public:
    vdescite(Workstation& ws, const NoteScreen& note, DescriptionLines& lines)
        : tformmov{ws, "Descrição", "vdescite"}, lines_{lines}
    {
        std::vector<Layout> rows{"Descrição do Produto:"};
        const bool edits = note.opcao == "I" || note.opcao == "A";
        for (int line = 0; line < mostLines; ++line) {
            // Each editor is held by pointer, so `box` stays valid when `boxes_` grows.
            Editor& box = *boxes_.emplace_back(std::make_unique<Editor>(ws));
            box.setLength(lines.mmaxlen);
            box.setColumns(std::min(lines.mmaxlen, 70));
            box.bind(lines.MTexto[line]);
            // All the boxes are shown, but those beyond the lines offered, or on a note only being
            // viewed, cannot be typed in.
            box.setEnabled(edits && line < lines.mlinhas);
            box.onValid = [this, line] { return leave(line); };
            rows.push_back(box);
        }
        Tbuttonok1.onClick = [this] { release(); };
        Tbuttoncancel1.setShown(false);
        // Escape keeps what was typed, as OK does.
        onKey = [this](QKeyCombination key) {
            if (key != Qt::Key_Escape)
                return false;
            release();
            return true;
        };
        rows.push_back(buttons());
        arrange(*this, vertical(rows));
    }

private:
    Verdict leave(int line)
    {
        const LineVerdict verdict = EscEdit(ws, lines_, lines_.MTexto[line]);
        if (verdict.ends)
            release();
        return acceptIf(verdict.leaves);
    }

    DescriptionLines& lines_;
    std::vector<std::unique_ptr<Editor>> boxes_;
};

void storeLines(Workstation& ws, NoteScreen& note, const QString& item, const DescriptionLines& lines,
                const Cursor& stored)
{
    // The item's rows are replaced as a whole. `stored` was fetched before this, and is where the
    // lines not offered are taken from: with 6 offered, its rows from 7 on are written back.
    execute(ws, ws.nhEmpresa, {"delete from FORAESTFAT where NUMORD = ? and ITEM = ?", note.mnumord, item});
    QStringList written;
    for (int line = 0; line < lines.mlinhas; ++line)
        written << lines.MTexto[line];
    // Lines beyond those offered were stored by others, and stay after them.
    for (int row = lines.mlinhas + 1; row <= stored.rowCount(); ++row)
        written << stored.row(row).text("DESCR");
    // Blank lines are not stored, so the later ones move up when next read; `count` holds the rows
    // really inserted.
    int count = 0;
    for (const QString& text : written)
        if (!text.trimmed().isEmpty() &&
            insert(ws, ws.nhEmpresa, "FORAESTFAT", {{"NUMORD", note.mnumord}, {"DESCR", text}, {"ITEM", item}}))
            ++count;
    // The counts kept on the note are updated only if they belong to this order.
    if (note.itemFacts.numOrd == note.mnumord)
        note.itemFacts.descriptionLines.insert(item, count);
}

} // namespace

void vdescitem(Workstation& ws, NoteScreen& note)
{
    const QString item = StrZero(Decimal{note.nitem}, 5);
    note.foraest = query(ws, ws.nhEmpresa,
                         {"select * from FORAESTFAT where NUMORD = ? and ITEM = ? order by OID", note.mnumord, item});
    // `find` gives a negative index where the column is absent, and 0 then stands for no limit.
    const int columnWidth = note.foraest.columns().find("DESCR") < 0
                                ? 0
                                : note.foraest.columns()[note.foraest.columns().find("DESCR")].width;

    DescriptionLines lines;
    lines.mlinhas = std::max(linesOffered(ws, note, item), 0);
    lines.mmaxlen = lineWidth(ws, note, columnWidth);
    const QStringList start = startingLines(ws, note, lines.mmaxlen);
    for (int line = 0; line < mostLines; ++line)
        lines.MTexto[line] = line < lines.mlinhas && line < start.size() ? start[line] : QString{};

    // A text code takes its lines straight from the product: the form is not shown, but the lines
    // are still stored below.
    if (!note.isTextCode())
        vdescite{ws, note, lines}.run();
    if (note.funcao == "I" || note.funcao == "A")
        storeLines(ws, note, item, lines, note.foraest);
}

LineVerdict EscEdit(Workstation& ws, const DescriptionLines& lines, const QString& ptexto)
{
    // Up must be let through even from a blank line, or the user could not go back to an earlier
    // one. A line with text goes on to the next as usual.
    if (ws.component<Keyboard>().lastKeyWas(Qt::Key_Up) || !ptexto.trimmed().isEmpty())
        return {};
    // A blank line ends the typing only if the first line has text; while the first is blank, the
    // focus stays.
    if (lines.MTexto[0].trimmed().isEmpty())
        return {.leaves = false};
    return {.ends = true};
}

} // namespace korvel
