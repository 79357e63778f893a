/*
 * Turns typed product codes into stored codes and fetches the rows behind them. The check digit
 * test works on the leading number of the typed text, and the search by reference ends in the
 * search by code. Products and their references are read over `ws.nhEmpresa`, standard texts over
 * `ws.nh`. A code that is not found gives an empty optional or a cursor without rows, so a caller
 * has to test before reading.
 */
#include "noteentry/lines/product_code.h"

#include "datalayer/format/check_digits.h"
#include "datalayer/format/formatting.h"
#include "datalayer/sql/sql.h"
#include "framework/procura/procura.h"

namespace korvel {

Decimal leadingNumber(const QString& code)
{
    const QString trimmed = code.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits].isDigit())
        ++digits;
    return Decimal::parse(trimmed.left(digits)).value_or(Decimal{});
}

std::optional<QString> withoutCheckDigit(const QString& typed)
{
    // Padding comes first, so a short entry also ends in its check digit: 123 becomes 000123, the
    // code is 00012 and its digit must be 3.
    const QString padded = StrZero(leadingNumber(typed), 6);
    const QString code = padded.left(5);
    if (code == "00000" || Dig(code) != padded.right(1))
        return {};
    return code;
}

std::optional<QString> chooseStandardText(Workstation& ws, const QString& typed)
{
    QString start = typed.trimmed();
    start.remove('*');
    // On Oracle each part loses its blanks, and the text is cut to what that server returns. The concatenation of
    // columns is written in its own form, which the rewriting does not give. Its LIKE tells the letters apart, so
    // "t1" is sought there in capitals.
    const bool oracle = ws.server.isOracle();
    const QString description =
        oracle
            ? "substr(rtrim(DESCR) || rtrim(DESCTEXT2) || rtrim(DESCTEXT3) || rtrim(DESCTEXT4) || rtrim(DESCTEXT5), 1, 254)"
            : "DESCR + DESCTEXT2 + DESCTEXT3 + DESCTEXT4 + DESCTEXT5";
    const QString code = oracle ? "upper(CODPRO)" : "CODPRO";
    // A % or _ in the typed text is escaped and stands for itself; only the % appended here is a
    // wildcard. A blank entry therefore offers all the texts.
    Cursor texts = query(ws, ws.nh,
                         {"select CODPRO, " + description + " as DESCR, UNID1, PRECOVEN from CADTEXTCAD where " + code +
                              " like ? escape '\\' order by CODPRO",
                          escapeLike(oracle ? start.toUpper() : start) + '%'});
    if (texts.failed())
        return {};
    const SearchColumns columns{{"CODPRO", "Texto"},
                                {"DESCR", "Descrição"},
                                {"UNID1", "Unidade"},
                                {"PRECOVEN", "Preço Unitario", false, "999,999,999.99"}};
    if (!Procura(ws, texts, "Texto Livre", columns))
        return {};
    return texts.trimmed("CODPRO");
}

int productCodeWidth(const Cursor& produto)
{
    const int position = produto.columns().find("CODPRO");
    return position < 0 ? 5 : produto.columns()[position].width;
}

int standardTextLines(const Record& text, int lines)
{
    int counted = 0;
    for (const char* column : {"DESCR", "DESCTEXT2", "DESCTEXT3", "DESCTEXT4", "DESCTEXT5"}) {
        // A gap ends the count: with DESCR and DESCTEXT2 filled, DESCTEXT3 blank and DESCTEXT4
        // filled, the result is 2.
        if (counted == lines || !text.has(column) || text.trimmed(column).isEmpty())
            break;
        ++counted;
    }
    return counted;
}

Cursor productByCode(Workstation& ws, const QString& code)
{
    return query(ws, ws.nhEmpresa, {"select * from PRODUTOCAD where CODPRO = ?", code});
}

Cursor productByReference(Workstation& ws, const QString& code)
{
    Cursor found = query(ws, ws.nhEmpresa, {"select * from PRODUTOCAD where CODINTERNO = ?", code});
    // A failed query goes back as it is, so that the caller can still see the failure. When the
    // reference is unknown too, the empty product cursor is returned.
    if (!found.isEmpty() || found.failed())
        return found;
    const Cursor reference =
        query(ws, ws.nhEmpresa, {"select CODPRO from PRODREFCAD where REFERENCIA = ?", code.trimmed()});
    return reference.isEmpty() ? found : productByCode(ws, reference.text("CODPRO"));
}

Cursor standardText(Workstation& ws, const QString& code)
{
    return query(ws, ws.nh, {"select * from CADTEXTCAD where CODPRO = ?", code});
}

Cursor noProduct(Workstation& ws)
{
    Cursor blank = emptyCursorOf(ws, ws.nhEmpresa, "PRODUTOCAD");
    // Without this row the cursor would have the product's columns but no record to read blanks
    // from.
    blank.append();
    return blank;
}

} // namespace korvel
