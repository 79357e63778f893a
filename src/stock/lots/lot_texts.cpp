/*
 * Puts the lots of a note's items into their FORAESTFAT description lines. The entry function
 * walks a copy of `ItNFSai`, settles for an item whether its stored lines stay or are rebuilt from
 * the product's description, reads the lots from the order or the note, and joins them into one
 * text. `extend` then continues the last stored line with that text. Rebuilding has to come first,
 * because `extend` reads the lines again and starts from what it finds.
 */
#include "stock/lots/lot_texts.h"

#include "datalayer/format/formatting.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "stock/products/prices.h"

namespace korvel {
namespace {

constexpr int mostLinesPerItem = 15;

/// The description lines of one item of a note.
class ItemLines {
public:
    ItemLines(Workstation& ws, const Record& item) : ws_{ws}, numOrd_{item["NUMORD"]}, item_{item["ITEM"]} {}

    Cursor read() const
    {
        return query(ws_, ws_.nhEmpresa,
                     {"select OID, DESCR from FORAESTFAT where NUMORD = ? and ITEM = ? order by OID", numOrd_, item_});
    }
    void clear() const
    {
        execute(ws_, ws_.nhEmpresa, {"delete from FORAESTFAT where NUMORD = ? and ITEM = ?", numOrd_, item_});
    }
    void add(const QString& text) const
    {
        insert(ws_, ws_.nhEmpresa, "FORAESTFAT", {{"NUMORD", numOrd_}, {"ITEM", item_}, {"DESCR", text}});
    }
    void overwrite(const Record& line, const QString& text) const
    {
        update(ws_, ws_.nhEmpresa, "FORAESTFAT", {{"DESCR", text}}, {"OID = ?", line["OID"]});
    }

private:
    Workstation& ws_;
    Value numOrd_;
    Value item_;
};

// The narrower of the branch's setting and the DESCR column: 60 against a column of 40 gives 40.
// Without a known column width the setting decides alone. The result is at least 1, because
// `startWithDescription` advances by it and would not end on 0.
int lineWidth(Workstation& ws)
{
    const Columns columns = emptyCursorOf(ws, ws.nhEmpresa, "FORAESTFAT").columns();
    const int position = columns.find("DESCR");
    const int stored = position < 0 ? 0 : columns[position].width;
    return std::max(1, stored > 0 ? std::min(ws.branch.mTamDesPro, stored) : ws.branch.mTamDesPro);
}

// Each of these gives LOTE, VALIDADE and QUANT.

Cursor lotsOfOrder(Workstation& ws, const QString& filial, std::int64_t numPed, const Record& item)
{
    Cursor typed = query(ws, ws.nhEmpresa,
                         {"select ITEM, LOTENF as LOTE, VALIDADENF as VALIDADE, QUANT from ITEMCLICAD"
                          " where FILIAL = ? and NUMPED = ? and CODPRO = ? order by ITEM",
                          filial, numPed, item["CODPRO"]});
    // Once the first line has a lot, lines without one are filtered out. Otherwise the
    // reservations are looked up by that line's ITEM, since RITEM is matched with the order's item
    // number and not the note's.
    if (!typed["LOTE"].isEmpty()) {
        typed.setFilter([](const Record& line) { return !line["LOTE"].isEmpty(); });
        return typed;
    }
    return query(ws, ws.nhEmpresa,
                 {"select l.LOTE, l.VALIDADE, r.QUANT from RESERVALOTE r"
                  " join LOTE l on l.FILIAL = r.FILIAL and l.CODPRO = r.CODPRO and l.LOTEINTERNO = r.LOTEINTERNO"
                  " where r.FILIAL = ? and r.NUMPED = ? and r.CODPRO = ? and r.RITEM = ? order by l.LOTE",
                  filial, numPed, item["CODPRO"], typed.integer("ITEM")});
}

Cursor lotsOfNote(Workstation& ws, const QString& filial, const Record& item)
{
    // The sign is turned so that an exit booked as -5 reaches `lotsText` as 5; it prints no
    // quantity of 1 or less.
    return query(ws, ws.nhEmpresa,
                 {"select l.LOTE, l.VALIDADE, -m.QUANT as QUANT from SAIDALOTE m"
                  " join LOTE l on l.FILIAL = m.FILIAL and l.CODPRO = m.CODPRO and l.LOTEINTERNO = m.LOTEINTERNO"
                  " where m.FILIAL = ? and m.NUMORD = ? and m.CODPRO = ? and m.RITEM = ? order by l.LOTE",
                  filial, item["NUMORD"], item["CODPRO"], item["ITEM"]});
}

/// " - L:ABC 5 V:03/26, L:DEF  V:12/25"
QString lotsText(const Cursor& lots, LotExpiry expiry)
{
    QString text;
    for (const Row& lot : lots) {
        text += (text.isEmpty() ? " - L:" : ", L:") + lot.trimmed("LOTE") + ' ';
        if (lot.number("QUANT") > 1)
            text += lot.number("QUANT").toString(0);
        if (const Date date = lot.date("VALIDADE"); expiry == LotExpiry::Shown && !date.isEmpty())
            text += " V:" + StrZero(date.month(), 2) + '/' + StrZero(date.year() % 100, 2);
    }
    return text;
}

/// Cuts at blanks where it can. What does not fit in that many pieces is dropped.
QStringList wrapped(QString text, int width, int mostPieces)
{
    QStringList pieces;
    while (!text.isEmpty() && pieces.size() < mostPieces) {
        // With width 12, "PARAFUSO - L:ABC" would break inside the lot, so it is cut after its
        // last blank into "PARAFUSO - " and "L:ABC". With width 10 a blank follows the tenth
        // character, and the piece is the full "PARAFUSO -". A word longer than the width is
        // split.
        const bool endsAtWord = text.size() <= width || text[width] == ' ';
        const qsizetype lastBlank = endsAtWord ? -1 : text.lastIndexOf(' ', width - 1);
        pieces << text.left(lastBlank < 0 ? width : lastBlank + 1);
        text.remove(0, pieces.back().size());
    }
    return pieces;
}

// Unlike `wrapped`, this cuts at the bare width: at 10, "PARAFUSO SEXTAVADO" becomes "PARAFUSO S"
// and "EXTAVADO".
void startWithDescription(Workstation& ws, const ItemLines& lines, const QString& product, int width)
{
    lines.clear();
    const QString description = readProduct(ws, product).trimmed("DESCR");
    for (qsizetype start = 0; start < description.size(); start += width)
        lines.add(description.mid(start, width));
}

void extend(const ItemLines& lines, const QString& addition, int width, int mostLines)
{
    Cursor stored = lines.read();
    bool overwrites = stored.goBottom();
    // With 2 stored lines and room for 5, 5 - 2 + 1 = 4 pieces are allowed: one rewrites the last
    // stored line and three are added. When more lines are stored than allowed, there are no
    // pieces and the lines stay as they are.
    for (const QString& piece : wrapped(stored.trimmed("DESCR") + addition, width, mostLines - stored.rowCount() + 1)) {
        if (std::exchange(overwrites, false))
            lines.overwrite(stored, piece);
        else
            lines.add(piece);
    }
}

Cursor itemsWithTexts(const Cursor& noteItems, LotSource source)
{
    std::vector<Column> columns;
    for (const char* name : {"NUMORD", "CODPRO", "ITEM", "TEXTO"})
        if (const int position = noteItems.columns().find(name); position >= 0)
            columns.push_back(noteItems.columns()[position]);

    Cursor items{columns};
    for (const Row& item : noteItems) {
        items.appendFrom(item);
        if (source == LotSource::ExitNote)
            items.set("TEXTO", 0);
    }
    items.goTop();
    return items;
}

} // namespace

void Acrescenta_Lotes_Texto_Tecnico(Workstation& ws, const QString& filial, std::int64_t numPed, LotSource source,
                                    LotExpiry expiry)
{
    const KeepSelection keep{ws.areas};
    const int width = lineWidth(ws);
    const int mostLines = std::min(ws.branch.mDescMerc, mostLinesPerItem);
    const bool fromNote = source == LotSource::ExitNote;

    for (const Row& item : ws.areas.open("curItensSelTexto", itemsWithTexts(ws.areas["ItNFSai"], source))) {
        const ItemLines lines{ws, item};
        const Cursor own = lines.read();
        // A failed read must not pass for an item without lines, since `startWithDescription`
        // begins by deleting them.
        if (own.failed())
            continue;
        // For an order TEXTO decides, and at zero even lines already stored are replaced.
        if (fromNote ? own.isEmpty() : item.number("TEXTO").isZero())
            startWithDescription(ws, lines, item.text("CODPRO"), width);
        const Cursor lots = fromNote ? lotsOfNote(ws, filial, item) : lotsOfOrder(ws, filial, numPed, item);
        extend(lines, lotsText(lots, expiry), width, mostLines);
    }
}

} // namespace korvel
