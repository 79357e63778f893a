/*
 * Gathers the technical text of a product or of a commitment item, adds where its coded units came
 * from, and stores it in FORAESTFAT. Between these steps the text is one unbroken string.
 * Measuring and storing both cut it with linesOf, so for a text that is not blank the line count
 * in TechnicalText equals the rows that GravarTextoTecnico writes, as long as the branch's width
 * stays the same.
 */
#include "sales/invoicing/items/technical_text.h"

#include "credit/persons/getters.h"
#include "datalayer/format/formatting.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr int textPieces = 10;

// A width of 40 cuts 100 characters into 40, 40 and 20, without regard to words. Without a width
// the whole text is one line. For an empty text the step would be 0, but the loop is then never
// entered.
QStringList linesOf(const Workstation& ws, const QString& text)
{
    const qsizetype width = ws.branch.mTamDesPro > 0 ? ws.branch.mTamDesPro : text.size();
    QStringList lines;
    for (qsizetype start = 0; start < text.size(); start += width)
        lines << text.mid(start, width);
    return lines;
}

// An empty text has no lines, yet the item itself takes one on the form, hence the minimum of 1.
TechnicalText measured(const Workstation& ws, const QString& text)
{
    return {text, std::max(1, static_cast<int>(linesOf(ws, text).size()))};
}

// The OID is looked for among the suppliers first and then among the customers. When neither has
// it, the registration is not asked for and the heading keeps its labels.
QString supplierHeading(Workstation& ws, Oid supplier)
{
    Cursor person = query(ws, ws.nhHv, {"select NOME, CGC from FORNECECAD where OID = ?", supplier});
    if (person.isEmpty())
        person = query(ws, ws.nhHv, {"select NOME, CGC from CLIENTECAD where OID = ?", supplier});
    const QString registration = person.isEmpty() ? QString{} : fObterInscrEst(ws, supplier);
    return "| " + trimRight(person.text("NOME")) + " - CNPJ:" + trimRight(person.text("CGC")) +
           " - I.E.:" + registration + " NF. Aquis.:";
}

// Units bought on the same invoice give one entry through the distinct. The sort by FORNENT keeps
// a supplier's invoices together, which the single heading for each supplier relies on.
QString purchasesOf(Workstation& ws, const OrderedProduct& ordered)
{
    const Cursor purchases =
        query(ws, ws.nhEmpresa,
              {"select distinct NOTAENT, SERIEENT, FORNENT from ITEMHEXCAD"
               " where FILIAL = ? and NUMPED = ? and CODPRO = ? order by FORNENT, NOTAENT, SERIEENT",
               ordered.filial, ordered.numPed, ordered.product});

    QString text;
    std::optional<Oid> supplier;
    for (const Row& purchase : purchases) {
        // The exchange stores the new supplier and returns the previous one. It starts without a
        // value, so the first row always gets a heading: suppliers 5, 5, 8 give headings at the
        // first and third rows.
        if (std::exchange(supplier, purchase.integer("FORNENT")) != purchase.integer("FORNENT"))
            text += supplierHeading(ws, *supplier);
        const Cursor note =
            query(ws, ws.nhEmpresa,
                  {"select NUMNOTA, DTCHEG from NFENTRACAD where NUMNOTA = ? and SERIE = ? and CODFOR = ?",
                   purchase["NOTAENT"], purchase["SERIEENT"], *supplier});
        // An invoice that is not found still has its place, with neither number nor date.
        const Date arrived = note.date("DTCHEG");
        text += " - " + note.trimmed("NUMNOTA") + " de " + (arrived.isEmpty() ? QString{} : arrived.toShortText());
    }
    return text;
}

QString unitCodesOf(Workstation& ws, const OrderedProduct& ordered)
{
    const Cursor units = query(ws, ws.nhEmpresa,
                               {"select CODHEXA from ITEMHEXCAD where FILIAL = ? and NUMPED = ? and CODPRO = ?",
                                ordered.filial, ordered.numPed, ordered.product});
    QString text;
    for (const Row& unit : units)
        text += " - " + unit.trimmed("CODHEXA");
    return text;
}

} // namespace

TechnicalText LinhasTextoTecnico(Workstation& ws, const OrderedProduct& ordered)
{
    const Cursor product =
        query(ws, ws.nhEmpresa, {"select TEXTONF from PRODUTOCAD where CODPRO = ?", ordered.product});
    // Tested here too, for callers that have not looked at the product's flag.
    if (!product.is("TEXTONF", "S"))
        return {};

    const Cursor stored =
        query(ws, handleOf(ws, "PRODGESCAD"), {"select * from PRODGESCAD where CODPRO = ?", ordered.product});
    QString text;
    // The pieces are the columns TEXTO01 to TEXTO10.
    for (int piece = 1; piece <= textPieces; ++piece)
        text += stored.trimmed(QString{"TEXTO" + StrZero(piece, 2)});
    // The origin of the units only follows a stored text. Without one it is left out as well, and
    // the item takes a single line.
    return text.isEmpty() ? TechnicalText{} : measured(ws, text + TextoTecHexa(ws, ordered));
}

TechnicalText LinhasTextoTecnico(Workstation& ws, std::int64_t commitmentItem)
{
    QString stored = query(ws, ws.nhEmpresa, {"select TEXTOTECNICO from ITEMCLIEMPENHO where ITEM = ?", commitmentItem})
                         .text("TEXTOTECNICO");
    QString text;
    // Line breaks are dropped, since the text is cut anew to the branch's width. "A\r\nB" becomes
    // A, an empty line and B, which join to "AB".
    for (const QString& line : stored.replace('\r', '\n').split('\n'))
        text += line.trimmed();
    return measured(ws, text);
}

QString TextoTecHexa(Workstation& ws, const OrderedProduct& ordered)
{
    // The tests run from left to right, so the parameter is read only when the branch and order
    // are known.
    if (isBlank(ordered.filial) || !isSet(ordered.numPed) ||
        fObterValorParametro(ws, "TRATAR_CODIGO_HEXA", ws.company.m_rEmpresa).toUpper() != "S")
        return {};

    const Cursor product =
        query(ws, ws.nhEmpresa, {"select MENSORIGEM from PRODUTOCAD where CODPRO = ?", ordered.product});
    // The purchases depend on the product and the unit codes on the order's wish, so either can
    // appear without the other.
    const QString origin = product.integer("MENSORIGEM") == 1 ? purchasesOf(ws, ordered) : QString{};
    return ordered.lImprimeCodHexa ? origin + unitCodesOf(ws, ordered) : origin;
}

void GravarTextoTecnico(Workstation& ws, std::int64_t numOrd, const QString& text, QString item)
{
    if (isBlank(text))
        return;
    // Counts the rows already there, so a caller without a number must store the text before it
    // writes the item: with four rows the text goes under 00005.
    if (isBlank(item)) {
        const Cursor items = query(ws, ws.nhEmpresa, {"select count(*) as N from ITNFSAICAD where NUMORD = ?", numOrd});
        item = StrZero(items.number("N") + 1, 5);
    }
    // The rows bear the item's number but none of their own, so they are inserted in reading
    // order.
    for (const QString& line : linesOf(ws, text))
        insert(ws, ws.nhEmpresa, "FORAESTFAT", {{"NUMORD", numOrd}, {"DESCR", line}, {"ITEM", item}});
}

} // namespace korvel
