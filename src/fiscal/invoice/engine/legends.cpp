/*
 * Builds the texts that the body and the output code print: the discount legend, the freight
 * lines, the legal messages and the page labels. The functions only read the run and return
 * strings, and their callers choose the place and count the lines. An empty result means that
 * there is nothing to print, so callers need no test of their own for whether a text applies.
 */
#include "fiscal/invoice/engine/legends.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/operation_types.h"
#include "fiscal/rules/legal_messages.h"
#include "platform/value/text.h"

namespace korvel::invoice {
namespace {

// The attributes of an operation type that name the messages of its freight.
constexpr Oid senderFreightMessage{27693}, recipientFreightMessage{27694};

QString freightMessage(const PrintRun& run, Oid attribute)
{
    // A negative length would make left() return the whole text, so the width is raised to 0,
    // which gives an empty message.
    const Oid type = operationType(run.ws, run.invoice.NFSaida.trimmed("TPO")).integer("OID");
    return messageText(run.ws, fObterValorTpo(run.ws, type, attribute)).left(std::max(run.form.ntamdesccm, 0));
}

} // namespace

QStringList suframaLegend(const PrintRun& run)
{
    const Cursor& header = run.invoice.NFSaida;
    const Decimal discount = run.invoice.discount();
    // The discount is added back to get the price before it. With goods and services of 1030,
    // services of 100 and a discount of 70, the products come to 1000 and the percentage to 7.
    const Decimal products = run.invoice.goodsAndServices() - header.number("VALSERVICO") + discount;
    const Decimal percentage = (ratioOrZero(discount, products) * 100).rounded();
    const auto money = [&](Decimal amount) {
        return run.ws.masks.currency().msimbmoe.trimmed() + ' ' + run.formatted(amount, run.places.mmascdes).trimmed();
    };
    return {"Subtotal dos precos S/ desconto do ICMS " + money(products) + " / (-) ICMS " + money(discount) + '.',
            "Total dos precos liquidos deduzido " + run.formatted(percentage, "999.99") +
                " % Ref. ICMS = " + money(header.number("VALCONTAB")) + '.'};
}

QStringList freightHighlight(const PrintRun& run)
{
    const std::optional<FreightHighlight>& freight = run.invoice.options.freightHighlight;
    if (!freight || freight->gnValorFreteDestacado <= 0)
        return {};

    const auto amount = [&](Decimal value) { return PontVirg(value, run.ws.masks.currency().submask(4)).trimmed(); };
    const QString value = amount(freight->gnValorFreteDestacado);
    // The base is a percentage of the freight: 200 at 80 gives 160.
    const QString base = amount(freight->gnValorFreteDestacado * freight->gnBaseICMDestacado / 100);
    const QString tax = amount(freight->gnValorICMFrete);

    QStringList lines;
    if (freight->gcTipoFrete == "1")
        lines << freightMessage(run, senderFreightMessage)
              << "Frete: " + value + " Base ICMS s/Frete: " + base +
                     " Aliq: " + PontVirg(freight->gnPercICMDestacado, mmascper1).trimmed() + " ICMS s/Frete: " + tax;
    else
        lines << freightMessage(run, recipientFreightMessage)
              << "Frete FOB: " + value + " Base ICMS s/Frete FOB: " + base + " ICMS s/Frete FOB: " + tax;
    // A missing operation message would otherwise take up a blank line in the body, since each
    // entry is printed and counted as one.
    lines.removeAll(QString{});
    return lines;
}

QString freightTaxLine(const PrintRun& run)
{
    const Cursor& complement = run.invoice.ComplNF;
    if (complement.number("VALICMS").isZero())
        return {};
    const auto amount = [&](const char* column) {
        return PontVirg(complement.number(column), run.ws.masks.currency().submask(6));
    };
    // The padding puts the four parts at offsets 0, 23, 51 and 69 as long as each fits its width.
    return ("Vr.Frete " + amount("VALFRETAU")).leftJustified(23) +
           ("Base Calculo " + amount("VALFRETAU")).leftJustified(28) +
           ("Aliquota " + run.formatted(complement["PERICMS"], "999 %")).leftJustified(18) + "Vr.ICMS " +
           amount("VALICMS");
}

QString messageMarker(const QString& code)
{
    // Digits sort before letters, so "5" is filled up to "[05]" while a code such as "B" stays as
    // it is.
    return '[' + (code < "A" ? StrZero(code, 2) : code) + ']';
}

QStringList messageLines(const PrintRun& run)
{
    QStringList lines;
    for (const QString& code : run.material.mitemmens) {
        const QString text = trimRight(messageMarker(code) + ' ' + messageText(run.ws, code));
        // Without a width the message stays whole, because piecesOf would return nothing for it.
        lines += run.form.ntamdesccm > 0 ? piecesOf(text, run.form.ntamdesccm) : QStringList{text};
    }
    return lines;
}

QString pageLabel(const PrintRun& run)
{
    return "Folha " + pageOfPages(run) + (run.isLastPlannedPage() ? "" : " - Continua");
}

QString pageOfPages(const PrintRun& run)
{
    const auto twoDigits = [](int number) { return StrZero(QString::number(number), 2); };
    return twoDigits(run.mnumpag) + '/' + twoDigits(run.mtotpag);
}

QStringList piecesOf(const QString& text, int width)
{
    QStringList pieces;
    // Ten characters at a width of 4 give pieces of 4, 4 and 2. The test of the width also keeps
    // the loop from standing still at 0.
    for (qsizetype start = 0; width > 0 && start < text.size(); start += width)
        pieces << text.mid(start, width);
    return pieces;
}

} // namespace korvel::invoice
