/*
 * Turns the `codCalc` of a layout row into the value to print. `calculate` finds the code in one
 * table of functions with a common signature; `runRow` stores the result in `run.mcampo` and
 * prints it if the row's fate is still `Printed`. The functions read the invoice, its lookups and
 * the current item through `PrintRun`, and may change the row's mask or fate. Some leave state for
 * later rows: the net total records the column that the discount line uses, and an amount in words
 * fills `exten`.
 */
#include "fiscal/invoice/engine/calculations.h"

#include "datalayer/format/amount_in_words.h"
#include "datalayer/sql/sql.h"
#include "fiscal/invoice/engine/field_names.h"
#include "fiscal/invoice/engine/item_amounts.h"
#include "fiscal/invoice/engine/plain_field.h"
#include "fiscal/invoice/engine/text_blocks.h"
#include "fiscal/rules/legal_messages.h"
#include "fiscal/rules/tax_totals.h"
#include "platform/value/text.h"

namespace korvel::invoice {
namespace {

Value fieldValue(PrintRun& run, Field& field)
{
    return evaluate(run, field.campo);
}

Decimal header(const PrintRun& run, const char* column)
{
    return run.invoice.NFSaida.number(column);
}

int currencyDecimals(const PrintRun& run)
{
    return run.ws.masks.currency().mNDecMas;
}

// The current item

ItemAmounts itemAmounts(const PrintRun& run)
{
    const Row& item = run.item().row;
    ItemAmounts amounts = amountsOf(item, currencyDecimals(run));
    // A commitment order prints its own quantity and price, while the other amounts stay as
    // `amountsOf` gave them.
    if (run.items.isCommitment()) {
        amounts.quantity = item.number("QUANTNF");
        amounts.price = item.number("PRECOUNITNF");
    }
    return amounts;
}

Value itemGrossTotal(PrintRun& run, Field&)
{
    const ItemAmounts amounts = itemAmounts(run);
    // Without a quantity, `PRECO` stands for the whole item; multiplying would give zero.
    return amounts.quantity.isZero() ? run.item().row.number("PRECO") : amounts.gross();
}

Value itemDiscountRate(PrintRun& run, Field& field)
{
    const ItemAmounts amounts = itemAmounts(run);
    const Decimal stored = run.item().row.number("PERDESC");
    // The mask of the row is replaced by this one, cut to the print width: a width of 2 leaves
    // "99".
    field.mascara = QString{"99.99"}.left(field.tamImpr);
    // A stored rate wins. Otherwise a unit discount of 1 on a price of 3 gives 33.33 after
    // truncation, which is then rounded to the decimals of the row. `ratioOrZero` covers a price
    // of zero.
    const Decimal rate = stored.isZero() ? TRUNCA(ratioOrZero(amounts.unitDiscount * 100, amounts.price), 2) : stored;
    return rate.rounded(field.decimais);
}

Value itemNetPrice(PrintRun& run, Field&)
{
    const ItemAmounts amounts = itemAmounts(run);
    return amounts.quantity.isZero() ? Value{" "} : Value{amounts.price - amounts.unitDiscount};
}

Value itemNetTotal(PrintRun& run, Field& field)
{
    // Code 53 places the discount by this column, so a row with code 4 has to run before it.
    run.places.mcoldesc = field.coluna;
    run.places.mmascdes = field.mascara;
    return itemAmounts(run).net();
}

Value itemIpi(PrintRun& run, Field& field)
{
    const ItemAmounts amounts = itemAmounts(run);
    const Decimal value = amounts.price * amounts.quantity;
    const Decimal taxedShare = header(run, "PERIPI");
    // `PERIPI` is the percentage of the value that is taxed, and zero stands for all of it. For 10
    // units at 25.00 the value is 250; with 50 the base is 125, and a rate of 10 then gives 12.50.
    // The item's discount is not taken off.
    const Decimal base = taxedShare.isZero() ? TRUNCA(value, amounts.decimals) : value * taxedShare / 100;
    return TRUNCA(run.item().row.number("ALIQIPI") / 100 * base, field.decimais);
}

Value itemWeight(PrintRun& run, Field& field)
{
    const Item& item = run.item();
    if (item.kind != ItemKind::Catalogue)
        return 0;
    return TRUNCA(item.product.number("PESOUNIT") * item.row.number("QUANT"), field.decimais);
}

Value catalogueField(PrintRun& run, Field& field)
{
    // For other kinds of item the expression is not even evaluated.
    return run.item().kind == ItemKind::Catalogue ? fieldValue(run, field) : " ";
}

// Fiscal classifications

/// The entry whose number stands at that place of the field's text, as in "mcf( 2)"; empty beyond the list.
QString listedCode(const PrintRun& run, const Field& field, int position)
{
    // In "mcf( 2)" the number starts at the fifth character, so `mid(4, 2)` gives " 2" and the
    // index is 1. `value` returns an empty string for an index outside the list, -1 included, and
    // a list that has not been made counts as empty.
    return run.material.mcf.value_or(QStringList{}).value(leadingInteger(field.campo.mid(position - 1, 2)) - 1);
}

Value listedClassificationCode(PrintRun& run, Field& field)
{
    return listedCode(run, field, 5);
}

Value listedClassification(PrintRun& run, Field& field)
{
    const QString code = listedCode(run, field, 11);
    return code.isEmpty() ? code : classificationNumber(run.ws, code);
}

Value itemClassification(PrintRun& run, Field&)
{
    return classificationNumber(run.ws, run.item().row.text("CF"));
}

/// From 1; 0 when it is not listed.
Decimal placeInClassifications(PrintRun& run)
{
    return run.classifications().indexOf(run.item().row.text("CF")) + 1;
}

// 1 is A and 26 is Z. Whatever lies outside prints as a blank, including the 0 of a classification
// that is not listed.
QString letterOf(Decimal number)
{
    return number >= 1 && number < 27 ? QString{QChar{'A' + number.toInt() - 1}} : " ";
}

Value itemClassificationLetter(PrintRun& run, Field&)
{
    return letterOf(placeInClassifications(run));
}

Value itemClassificationPlace(PrintRun& run, Field& field)
{
    const Decimal place = placeInClassifications(run);
    return place.isZero() ? " " : numberText(place, field.tamImpr);
}

// Totals

Decimal sumOfItems(const PrintRun& run, const std::function<Decimal(const Item&, Decimal value)>& share)
{
    Decimal sum;
    // `share` receives the item's price times its quantity and returns the part that counts, or 0
    // to leave the item out.
    for (const Item& item : run.items.all())
        sum += share(item, item.row.number("PRECO") * item.row.number("QUANT"));
    return sum;
}

Value goodsNetOfSubstitution(PrintRun& run, Field&)
{
    return run.invoice.goodsAndServices() - header(run, "VALSERVICO");
}

Value goodsWithSubstitution(PrintRun& run, Field& field)
{
    return goodsNetOfSubstitution(run, field).number() + header(run, "VALSUBSTRI");
}

/// The invoice charges the ICMS of an unregistered carrier whom the recipient pays.
Decimal chargedFreightTax(const PrintRun& run)
{
    const std::optional<FreightHighlight>& freight = run.invoice.options.freightHighlight;
    const bool isCharged =
        freight && freight->gnValorFreteDestacado > 0 && freight->gcTipoFrete == "2" && freight->glTranspAutonomoNInscr;
    return isCharged ? freight->gnValorICMFrete : Decimal{};
}

Value goodsTotal(PrintRun& run, Field& field)
{
    // The order of the cases matters. Under Suframa the total is `VALCONTAB`, whatever the
    // discount. Without a discount, `VALSERVICO` and the charged freight tax are taken off. With
    // one, the services are summed from the items instead, the freight tax plays no part, and the
    // discount is added.
    if (run.material.msuframa)
        return header(run, "VALCONTAB");
    if (run.invoice.discount().isZero())
        return goodsNetOfSubstitution(run, field).number() - chargedFreightTax(run);
    const Decimal services =
        sumOfItems(run, [](const Item& item, Decimal value) { return item.kind == ItemKind::Service ? value : 0; });
    return run.invoice.goodsAndServices() - services + run.invoice.discount();
}

Value sumOfGoodsItems(PrintRun& run, Field&)
{
    return sumOfItems(run, [&](const Item& item, Decimal value) {
        const bool isGoods = item.kind == ItemKind::Catalogue || item.kind == ItemKind::Loose;
        // Each item is truncated before it is added, so the sum agrees with truncated lines: with
        // two decimals, 1.005 twice gives 2.00 and not 2.01.
        return isGoods ? TRUNCA(value, currencyDecimals(run)) : 0;
    });
}

Value totalWithoutIpi(PrintRun& run, Field&)
{
    return header(run, "VALCONTAB") - header(run, "VALIPI");
}

Value taxedGoods(PrintRun& run, Field& field)
{
    return totalWithoutIpi(run, field).number() - header(run, "VALSERVICO") - header(run, "VALSEMICM");
}

Value totalBeforeDiscount(PrintRun& run, Field& field)
{
    return totalWithoutIpi(run, field).number() + run.invoice.discount();
}

Value freightAndInsurance(PrintRun& run, Field&)
{
    return header(run, "VALFRETE") + header(run, "VALSEGURO");
}

Value discountRate(PrintRun& run, Field&)
{
    // The discount is added to the total to get the base of the rate: 10 off with 90 left to pay
    // is 10%.
    return ratioOrZero(run.invoice.discount() * 100, header(run, "VALCONTAB") + run.invoice.discount());
}

/// The rate is worked back from rounded amounts, so one that is next to a whole number is that number.
Value issRate(PrintRun& run, Field& field)
{
    // This also keeps a zero base away from the division below.
    if (header(run, "BASEISS") <= 0)
        return 0;
    const Decimal rate = (header(run, "VALISS") * 100 / header(run, "BASEISS")).rounded(field.decimais);
    // A rate up to 0.07 above a whole number drops to it, and one that 0.01 lifts to the next
    // whole number moves up. With two decimals, 5.07 becomes 5, 4.99 becomes 5.00 and 2.50 stays.
    if (rate - rate.truncated() <= 0.07_d)
        return rate.truncated();
    return (rate + 0.01_d).truncated() == rate.truncated() ? rate : rate + 0.01_d;
}

Value bookedAsUntaxed(PrintRun& run, Field&)
{
    Decimal sum;
    for (const Row& row : run.material.lookups[Lookup::CfoSaid])
        sum += row.number("VALSEMICM") + row.number("OUTRICM");
    return sum;
}

// The member pointer selects the amount to add from each slot, so that base and value share one
// loop. Codes 35 and 36 are its two uses.
template<Decimal IcmsSlot::*amount>
Value bookedIcms(PrintRun& run, Field&)
{
    Decimal sum;
    for (const Row& row : run.material.lookups[Lookup::CfoSaid])
        for (const IcmsSlot& slot : taxTotalsOf(row).icms)
            sum += slot.*amount;
    return sum;
}

/// "3,000PAL / 120,000CX" for an invoice whose items all have one unit.
Value quantitiesInOtherUnits(PrintRun& run, Field& field)
{
    Decimal second, third;
    QString secondUnit, thirdUnit;
    for (const Item& item : run.items.all()) {
        const Row& product = item.product;
        const QString unit = item.row.text("UNIDADE");
        // Quantities in different units cannot be added up, so one item whose unit differs from
        // the first item's blanks the field, whatever was summed before it.
        if (!run.items.all().front().row.is("UNIDADE", unit))
            return "";
        if (item.kind != ItemKind::Catalogue || product["UNID3"].isEmpty())
            continue;

        const Decimal quantity = item.row.number("QUANT");
        thirdUnit = product.text("UNID3");
        // `FACONV` leads from `UNID1` to `UNID2`, and `FACONV3` from `UNID2` to `UNID3`. With
        // factors of 12 and 0.025, 10 of `UNID1` are 120 of `UNID2` and 3 of `UNID3`; starting
        // from 120 of `UNID2`, the division gives 10 of `UNID1` and the same 3 of `UNID3`.
        if (product.is("UNID1", unit)) {
            secondUnit = product.text("UNID2");
            second += quantity * product.number("FACONV");
            third += quantity * product.number("FACONV") * product.number("FACONV3");
        } else if (product.is("UNID2", unit)) {
            secondUnit = product.text("UNID1");
            second += ratioOrZero(quantity, product.number("FACONV"));
            third += quantity * product.number("FACONV3");
        }
    }
    if (second.isZero() && third.isZero())
        return "";
    return PontVirg(third, field.mascara).trimmed() + thirdUnit + " / " + PontVirg(second, field.mascara).trimmed() +
           secondUnit;
}

Value discountLine(PrintRun& run, Field& field)
{
    // The discount follows the last item, so nothing is placed while there is a current one. The
    // label starts ten columns to the left of the amount, and the line is counted as used on the
    // page.
    if (!run.hasItem() && !run.invoice.discount().isZero()) {
        run.printOnNextLine(run.places.mcoldesc - 10, "Desconto");
        run.print(run.headLine, run.places.mcoldesc, run.formatted(run.invoice.discount(), field.mascara));
        ++run.page.mquantlin;
    }
    // The texts are placed by now, so the row must not print as well; `runRow` looks at its fate
    // again after the calculation. It also assigns the result to `mcampo`, which is why that value
    // is handed back unchanged.
    field.skip();
    return run.mcampo;
}

// Payment

Value inWords(PrintRun& run, const Field& field, Decimal amount)
{
    // The field's width sets the length of the lines. This row prints the first, and `exten2` to
    // `exten5` read the others, so their rows must come later in the layout.
    run.exten = Extenso(amount, field.tamImpr);
    return run.exten.front();
}

Value totalInWords(PrintRun& run, Field& field)
{
    return inWords(run, field, header(run, "VALCONTAB"));
}

Value billedInWords(PrintRun& run, Field& field)
{
    return run.ws.company.mnffat ? inWords(run, field, run.mvaldup) : totalInWords(run, field);
}

Value onlyReceivableField(PrintRun& run, Field& field)
{
    return run.page.qtnumdup > 1 ? "Diversos" : fieldValue(run, field);
}

Value dueDate(PrintRun& run, Field& field)
{
    const Oid kind = run.receivable().integer("RTIPODEVENCIMENTO");
    // Without the `isSet` test, a receivable with no kind would match an option that is not set
    // either. Any other kind prints the row's own field.
    if (isSet(kind) && kind == run.invoice.options.noidcontraapresentacao)
        return "C/ Apres";
    return isSet(kind) && kind == run.invoice.options.noidavista ? "A Vista" : fieldValue(run, field);
}

Value paymentTerms(PrintRun& run, Field&)
{
    return queryOnce(run.ws, run.ws.nhHv, run.invoice.paymentTermsSearch()).trimmed("NOME");
}

Value paymentDocuments(PrintRun& run, Field&)
{
    return run.material.lookups.paymentDocuments();
}

// The issuer

Value issuerField(PrintRun& run, Field& field)
{
    return evaluateOnIssuer(run, field.campo);
}

Value branchAddressPart(PrintRun& run, Field& field)
{
    // The row's text begins with one of these names, which selects the member to read. No name is
    // the beginning of another, so their order is free; a new one that breaks this would have to
    // come before the shorter name. A text that matches none leaves `mcampo` as it is.
    constexpr std::pair<const char*, QString Address::*> parts[]{
        {"ENDERECO", &Address::street}, {"NUMERO", &Address::number},    {"COMPLEMENTO", &Address::complement},
        {"BAIRRO", &Address::district}, {"CEP", &Address::cep},          {"CIDADE", &Address::city},
        {"ESTADO", &Address::state},    {"PAIS", &Address::countryCode},
    };
    for (const auto& [name, part] : parts)
        if (field.beginsWith(name))
            return run.material.lookups.branchAddress().*part;
    return run.mcampo;
}

Value branchPhone(PrintRun& run, Field&)
{
    return run.material.lookups.phone(run.invoice.branch());
}

Value branchRegistration(PrintRun& run, Field&)
{
    return run.material.lookups.stateRegistration(run.invoice.branch());
}

// The recipient and the delivery

Value taxpayerNumber(PrintRun& run, Field& field)
{
    const Value number = fieldValue(run, field);
    if (number.isEmpty())
        return "";
    // A CPF has 11 digits and a CNPJ 14, so fewer than 12 means a CPF. Since the digits are
    // returned bare, the mask is set to suit them.
    const QString digits = ExclMasc(number, ".-/", ' ', Justify::Left, 18);
    field.mascara = digits.trimmed().size() < 12 ? "@R 999.999.999-99" : "@R 99.999.999/9999-99";
    return digits;
}

Value recipientPhone(PrintRun& run, Field& field)
{
    // A phone entered on the invoice takes precedence; the customer's own is looked up when that
    // one is empty or the row reads another source.
    if (const Value typed = field.mentions("COMPLNF->FONE") ? fieldValue(run, field) : Value{}; !typed.isEmpty())
        return typed;
    const Oid customer = run.invoice.customer();
    return field.mentions("FONE") && isSet(customer) ? run.material.lookups.phone(customer).trimmed() : " ";
}

Oid deliveryAddressOf(const PrintRun& run)
{
    return run.invoice.ComplNF.integer("CODENDENT");
}

Value deliveryField(PrintRun& run, Field& field)
{
    // The text must start with a source name of seven letters. "Cliente->BAIRRO" reads the
    // variable `mBAIRRO` when there is a delivery address, and "ComplNF->BAIRRO" when there is
    // none.
    return isSet(deliveryAddressOf(run)) ? variableNamedBy(run, field.campo)
                                         : evaluate(run, "ComplNF" + field.campo.mid(7, 20));
}

/// The delivery address's own, or else the recipient's.
Value deliveryDocument(PrintRun& run, const char* type, const char* recipientColumn)
{
    // This stays empty without a delivery address, and the recipient's column is then used, as it
    // is for an address that lacks the document. Of several, the one with the lowest `OID` counts.
    Cursor own;
    if (isSet(deliveryAddressOf(run)))
        own = queryOnce(run.ws, run.ws.nhHv,
                        {"select m.VALOR from COMUNICACAO m join CATEGORIA c on c.OID = m.RTIPO"
                         " where m.RENDERECO = ? and c.NOMEINTERNO = ? order by m.OID",
                         deliveryAddressOf(run), type});
    return own.isEmpty() ? run.invoice.ComplNF.text(recipientColumn) : own.trimmed("VALOR");
}

Value deliveryCnpj(PrintRun& run, Field&)
{
    return deliveryDocument(run, "CNPJENTREGA", "CGC");
}

Value deliveryRegistration(PrintRun& run, Field&)
{
    return deliveryDocument(run, "INSCESTENTREGA", "INSCREST");
}

Value exitDate(PrintRun& run, Field& field)
{
    return field.mentions("dtsai") && run.invoice.ComplNF.is("IMPDTSAI", "N") ? " " : fieldValue(run, field);
}

Value freightPayer(PrintRun& run, Field&)
{
    // Both texts are 35 characters long, the first one through its trailing blanks.
    if (run.invoice.ComplNF.is("TIPOFRETE", "1"))
        return "1 - Frete por conta do emitente    ";
    return run.invoice.ComplNF.is("TIPOFRETE", "2") ? "2 - Frete por conta do destinatário" : "";
}

// Any text

Value lastCharacters(PrintRun& run, Field& field)
{
    // The end of the text is kept: a width of 4 turns "001234" into "1234".
    return textOperand(fieldValue(run, field)).right(field.tamImpr);
}

Value numberAsLetter(PrintRun& run, Field& field)
{
    return letterOf(leadingNumber(textOperand(fieldValue(run, field))));
}

// Stored layouts refer to these numbers, so an entry must keep its code. Several codes may share a
// function, as 44 and 46 do.
const QHash<int, Value (*)(PrintRun&, Field&)> calculations{
    {0, plainField},
    {1, itemGrossTotal},
    {2, itemDiscountRate},
    {3, itemNetPrice},
    {4, itemNetTotal},
    {5, itemIpi},
    {6, goodsTotal},
    {7, taxedGoods},
    {8, freightAndInsurance},
    {9, discountRate},
    {10, totalBeforeDiscount},
    {11, totalWithoutIpi},
    {12, issRate},
    {15, billedInWords},
    {16, exitDate},
    {17, description},
    {18, taxpayerNumber},
    {19, listedClassificationCode},
    {20, listedClassification},
    {21, onlyReceivableField},
    {23, issuerField},
    {24, deliveryField},
    {30, lastCharacters},
    {31, numberAsLetter},
    {32, itemClassification},
    {33, recipientPhone},
    {34, bookedAsUntaxed},
    {35, bookedIcms<&IcmsSlot::base>},
    {36, bookedIcms<&IcmsSlot::value>},
    {37, goodsWithSubstitution},
    {39, itemClassificationLetter},
    {40, itemClassificationPlace},
    {41, catalogueField},
    {43, totalInWords},
    {44, dueDate},
    {45, fieldValue},
    {46, dueDate},
    {47, itemWeight},
    {48, freightPayer},
    {49, freeText},
    {50, serviceBlock},
    {51, quantitiesInOtherUnits},
    {52, goodsNetOfSubstitution},
    {53, discountLine},
    {56, paymentTerms},
    {57, deliveryCnpj},
    {58, deliveryRegistration},
    {59, paymentDocuments},
    {60, branchAddressPart},
    {61, branchPhone},
    {62, branchRegistration},
    {63, descriptionWithLots},
    {64, sumOfGoodsItems},
};

} // namespace

Value calculate(PrintRun& run, Field& field)
{
    // A code that is not in the table gives a null pointer here.
    const auto calculation = calculations.value(field.codCalc);
    return calculation ? calculation(run, field) : run.mcampo;
}

} // namespace korvel::invoice
