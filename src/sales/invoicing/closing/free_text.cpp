/*
 * Fills the free-text area of an invoice in TEXLIVRFAT from the lines typed for the sale, the
 * coupon's reference, the order's observation or the legal messages of the items. Longer texts are
 * first cut to the width of a line, and `storeLines` then writes the pieces in the way the kind of
 * run asks for. `listMessages` chooses which legal codes appear and in what order.
 */
#include "sales/invoicing/closing/free_text.h"

#include "fiscal/rules/legal_messages.h"
#include "platform/value/text.h"

#include <span>

namespace korvel {
namespace {

using Lines = decltype(Sale::mtexto);

/// Only the checkout breaks a line that holds line breaks.
void storeLines(const InvoiceRun& run, const Invoice& invoice, std::span<const QString> lines)
{
    // The carry passes from one line to the next: "a", a carriage return and "b", followed by the
    // line "c", give the rows "a" and "bc".
    QString carry;
    for (const QString& line : lines) {
        if (run.isCheckout())
            fGravar_Texto_Livre(run.ws, invoice.numOrd, line, carry);
        else if (!isBlank(line))
            insertFreeTextLine(run.ws, invoice.numOrd, line);
    }
}

Lines cutIntoLines(const QString& text, std::int64_t width)
{
    Lines lines;
    // A width of zero or less leaves all lines empty. Text beyond the last place of `Lines` is
    // dropped.
    for (qsizetype line = 0; width > 0 && line < std::ssize(lines); ++line)
        lines[line] = text.mid(line * width, width);
    return lines;
}

int lineWidth(const Workstation& ws)
{
    // At least 1, because `messagesText` divides by the width and `writeLegalMessages` steps by
    // it.
    return std::max(1, leadingNumber(ws.branch.mNCTexLiv).toInt());
}

/// Each message starts on a line of its own.
QString messagesText(const InvoiceRun& run, const Cursor& items)
{
    Workstation& ws = run.ws;
    std::vector<ItemMessages> messages;
    for (const Row& item : items) {
        if (item.is("CODPRO", "00000"))
            continue;
        // A product without a classification has no message of one, whatever a blank row of the table says.
        const QString cf = item.text("CF");
        messages.push_back({item.trimmed("CM"), isBlank(cf) ? QString{} : classificationMessage(ws, cf)});
    }

    const int width = lineWidth(ws);
    QString text;
    for (const QString& code : listMessages(messages, run.mdescmerc)) {
        const QString entry = '[' + code + "] " + messageText(ws, code);
        // Padding to whole lines makes the later cut fall between messages: with a width of 40, 45
        // characters are padded to 80. Exactly 40 also become 80, and the blank piece is not
        // stored.
        text += padRight(entry, (static_cast<int>(entry.size()) / width + 1) * width);
    }
    return text;
}

} // namespace

void insertFreeTextLine(Workstation& ws, std::int64_t numOrd, const QString& line)
{
    insert(ws, ws.nhEmpresa, "TEXLIVRFAT", {{"NUMORD", numOrd}, {"TEXTO", line}});
}

void fGravar_Texto_Livre(Workstation& ws, std::int64_t numOrd, const QString& line, QString& lcTextNextLine)
{
    const QString text = lcTextNextLine + line;
    if (isBlank(text))
        return;

    // Only the first carriage return splits the text, and a line feed right after it goes with it.
    // Further breaks stay in the carry for later calls.
    lcTextNextLine = text.section('\r', 1);
    if (lcTextNextLine.startsWith('\n'))
        lcTextNextLine.remove(0, 1);
    insertFreeTextLine(ws, numOrd, text.section('\r', 0, 0));
}

void writeFreeText(const InvoiceRun& run, const Invoice& invoice, WhenNothingTyped fallback)
{
    constexpr int linesOnScreen = 20;

    Lines lines = run.sale.mtexto;
    // The coupon's line replaces whatever was typed. If NCTEXLIV reads as zero, no line comes out
    // of the cut.
    if (run.isCoupon())
        lines = cutIntoLines("Tributacao feita pelo Cupom Fiscal No." + couponName(run.ws.areas["Requisicao"]),
                             leadingInteger(run.branchParameter("NCTEXLIV")));
    if (fallback == WhenNothingTyped::UseOrderObservation &&
        std::ranges::all_of(lines | std::views::take(linesOnScreen), isBlank))
        lines = cutIntoLines(trimRight(run.order.text("OBSERV")), lineWidth(run.ws));
    storeLines(run, invoice, lines);
}

void writeLegalMessages(const InvoiceRun& run, const Invoice& invoice, const Cursor& items)
{
    if (run.branchParameter("MENLOCDIF") != "S")
        return;

    const int width = lineWidth(run.ws);
    // NLTEXLIV limits the number of lines: 3 lines of 40 keep the first 120 characters.
    const QString text = messagesText(run, items).left(leadingInteger(run.branchParameter("NLTEXLIV")) * width);
    for (qsizetype start = 0; start < text.size(); start += width)
        storeLines(run, invoice, std::array{text.mid(start, width)});
}

QStringList listMessages(const std::vector<ItemMessages>& items, int places)
{
    QStringList listed;
    while (listed.size() < places) {
        // Each pass finds one code. For items (A, B) and (C, A) the codes are met as A, B, C, A,
        // so the passes give A, then C, then B. An empty `last` means that no code is left.
        QString last;
        for (const auto& [own, ofClass] : items)
            for (const QString& code : {own, ofClass})
                if (!code.isEmpty() && !listed.contains(code))
                    last = code;
        if (last.isEmpty())
            break;
        listed << last;
    }
    return listed;
}

QString couponName(const Record& coupon)
{
    return coupon.trimmed("CUPOM") + '/' + coupon.trimmed("SERIE");
}

} // namespace korvel
