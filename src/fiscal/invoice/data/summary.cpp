/*
 * Reduces an invoice's items to results for the whole invoice: message codes, a line estimate, the
 * Suframa answer and a list of classifications. The codes from `messageCodes` are the `messages`
 * that `bodyLineCount` takes, and `layOut` divides that count by the lines per page to plan the
 * pages. Nothing is kept between calls.
 */
#include "fiscal/invoice/data/summary.h"

#include "datalayer/services/operation_types.h"
#include "fiscal/invoice/invoice_helpers.h"
#include "fiscal/rules/legal_messages.h"
#include "platform/value/text.h"

namespace korvel::invoice {

QString classificationMessageOf(const Invoice& invoice, const Item& item)
{
    return sameText(invoice.ws.company.mnovalegis, "S") ? classificationMessage(invoice.ws, item.row.text("CF"))
                                                        : QString{};
}

QStringList messageCodes(const Invoice& invoice, const Items& items)
{
    if (!invoice.form.issuesAtOnce || !operationType(invoice.ws, invoice.NFSaida.trimmed("TPO")).is("fat", "S"))
        return {};
    QStringList codes;
    for (const Item& item : items.all())
        for (const QString& code : {item.row.trimmed("CM"), classificationMessageOf(invoice, item)})
            if (!code.isEmpty() && !codes.contains(code) && codes.size() < invoice.form.mdescmerc)
                codes << code;
    return codes;
}

int bodyLineCount(const Invoice& invoice, const Items& items, const QStringList& messages)
{
    // An item counts its text lines but at least one, so texts of 3 and 0 lines make 3 + 1 = 4.
    qsizetype lines = 0;
    for (const Item& item : items.all())
        lines += std::max<qsizetype>(item.showsText ? items.textLines(item.row.text("ITEM")).size() : 0, 1);
    if (!invoice.form.menlocdif)
        for (const QString& code : messages)
            lines += LinMens(invoice.ws, code, invoice.form.ntamdesccm);
    return static_cast<int>(lines);
}

bool getsSuframaTreatment(const Invoice& invoice, const Items& items)
{
    return invoice.options.msuframa && std::ranges::any_of(items.all(), [](const Item& item) {
               return !QStringList{"G", "H", "I"}.contains(item.product.trimmed("ORIGEM"));
           });
}

QStringList PreencheCF(const Invoice& invoice, const Items& items)
{
    constexpr int listLength = 20;
    // With "5" as the last pre-printed number, the codes 3, 7, 5, 7 leave only 7.
    const Decimal lastPrePrinted = leadingNumber(invoice.parameter(invoice.ws.branch.mMaiCFPImp, "MAICFPIMP"));

    QStringList codes;
    for (const Item& item : items.all()) {
        const QString code = item.row.text("CF");
        if (leadingNumber(code) > std::max(lastPrePrinted, Decimal{}) && !codes.contains(code) &&
            codes.size() < listLength)
            codes << code;
    }
    // The list is full at twenty before it is sorted, so it holds the first codes met, not the
    // lowest.
    codes.sort();
    return codes;
}

} // namespace korvel::invoice
