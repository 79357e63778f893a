/*
 * Builds and prices the rows of the product query and serves its side dialogs. findProducts reads
 * the rows with one statement; once the caller has put them into the list, priceProducts works out
 * the prices in memory through ListedProducts and writes them back in one pass. Its steps run in a
 * fixed order, and a later step replaces or starts from the price that an earlier one left. Both
 * functions ask restrictsToArea, so that an area price comes either from the join or from a
 * separate read.
 */
#include "comum/product_query.h"

#include "datalayer/services/parameters.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "sales/invoicing/items/icms_rules.h"

namespace korvel {
namespace {

/// The availability of products that are bought but not sold.
constexpr Oid notForSale{21085};

// True when the area narrows the list itself. Area 5 with the company switch at "S" lists that
// area's products; with another switch value the other products stay listed too, and setAreaPrices
// replaces the prices it finds.
bool restrictsToArea(const Workstation& ws, const ProductQuery& opening)
{
    return opening.piAreaVenda != 0 && !opening.pTransfOutras && ws.company.mParAreaVen == "S";
}

// A missing exit kind counts as a sale, so the limit applies; kinds "4" and "5" lift it.
bool limitsToSale(const ProductQuery& opening)
{
    const std::optional<QString>& exit = opening.TipoSaida;
    return opening.pProdutoVenda && (!exit || (*exit != "4" && *exit != "5"));
}

// Wildcards in the typed text are escaped and match themselves; the one added here makes it a
// search by beginning, so "AB " becomes "AB%". The condition that uses it must name the same
// escape character.
QString startOf(const QString& typed)
{
    return escapeLike(typed.trimmed()) + '%';
}

Statement conditionsOf(const Workstation& ws, const ProductQuery& opening, const ProductFilter& filter)
{
    Statement where{" where p.CODPRO is not null"};
    if (!filter.code.isEmpty())
        where += {" and p.CODPRO = ?", filter.code};
    if (!isBlank(filter.reference))
        where += {" and p.CODINTERNO like ? escape '\\'", startOf(filter.reference)};
    if (isSet(filter.supplier))
        where += {" and p.CODFOR = ?", filter.supplier};
    if (!isBlank(filter.productClass))
        where += {" and p.CLASPROD like ? escape '\\'", startOf(filter.productClass)};
    if (!isBlank(filter.description)) {
        if (ws.server.isOracle())
            where += {" and upper(p.DESCR) like ? escape '\\'", startOf(filter.description.toUpper())};
        else
            where += {" and p.DESCR like ? escape '\\'", startOf(filter.description)};
    }
    // In SQL a null is neither equal nor unequal to a value, so products without an availability
    // need their own test or they would drop out.
    if (limitsToSale(opening))
        where += {" and (p.DISPONIBILIDADE <> ? or p.DISPONIBILIDADE is null)", notForSale};
    return where;
}

QString orderOf(const Workstation& ws, ProductOrder order)
{
    switch (order) {
    case ProductOrder::Code: return isKeyedByCode(ws) ? "p.CODPRO" : "p.CODINTERNO";
    case ProductOrder::Supplier: return "isnull(i.NOME, ' ')";
    case ProductOrder::Class: return "p.CLASPROD";
    case ProductOrder::Alphabetical: break;
    }
    return "p.DESCR";
}

/// The rows of the list with their product codes, read once for all the prices, and the prices and offer marks
/// that the steps work out for them, which the list gets at the end. They are taken in the order of their numbers,
/// which the prices do not need sorted.
struct ListedProducts {
    // rows, codes and prices run in parallel: the same index means the same product. Deleted rows
    // are left out, so with row 2 of 3 deleted, rows holds 1 and 3, and index 1 means row 3. Codes
    // are trimmed to match the keys of pricesOf.
    explicit ListedProducts(const Cursor& list)
        : codeColumn{list.columns().find("CodPro")}, priceColumn{list.columns().find("PrecoVen")},
          costColumn{list.columns().find("PrecoComp")}, markColumn{list.columns().find("EstaEmOferta")}
    {
        rows.reserve(list.rowCount());
        codes.reserve(list.rowCount());
        prices.reserve(list.rowCount());
        for (int number = 1; number <= list.rowCount(); ++number) {
            if (const Row row = list.row(number); !row.isDeleted()) {
                rows.push_back(number);
                codes.emplace_back(row.at(codeColumn).text().trimmed());
                prices.push_back(row.at(priceColumn).number());
            }
        }
        isRepriced.assign(rows.size(), false);
        onOffer.assign(rows.size(), false);
        priceDecimals = list.columns()[priceColumn].decimals;
    }

    /// A price as the list holds it, which is what the next step works on.
    void setPrice(std::size_t at, Decimal price)
    {
        // Rounding here and not at the end keeps a later step from working with digits the list
        // would not hold: at two decimals 10.004 goes on as 10.00.
        prices[at] = price.rounded(priceDecimals);
        isRepriced[at] = true;
    }

    /// Gives the list the prices that a step set, and every offer mark.
    void writeTo(Cursor& list) const
    {
        // Rows are found by number, so they must keep their numbers between the constructor and
        // this call. Marks are written even when false, which removes those of an earlier pricing.
        for (std::size_t at = 0; at < rows.size(); ++at) {
            if (isRepriced[at])
                list.setAt(rows[at], priceColumn, prices[at]);
            list.setAt(rows[at], markColumn, onOffer[at] != 0);
        }
    }

    int codeColumn, priceColumn, costColumn, markColumn;
    int priceDecimals = 0;
    std::vector<int> rows;
    std::vector<Value> codes;
    std::vector<Decimal> prices;
    std::vector<char> isRepriced;
    std::vector<char> onOffer;
};

using Prices = std::unordered_map<QString, Decimal>;

/// Each product's price where the table gives it one; a failed read gives none.
Prices pricesOf(const Cursor& table, const char* column)
{
    Prices prices;
    // try_emplace keeps the first row of a product and ignores later ones, so the order of the
    // read decides: offers of 9.90 and 12.50, sorted by price, give 9.90.
    for (const Row& row : table)
        prices.try_emplace(row.trimmed("CODPRO"), row.number(column));
    return prices;
}

/// A read of a price table for the listed products: its columns and table, its own conditions, and its order.
struct PriceRead {
    Statement select;
    Statement conditions;
    QString order;

    Statement whole() const
    {
        Statement read = select;
        if (!conditions.text().isEmpty()) {
            read += " where ";
            read += conditions;
        }
        read += Statement{order};
        return read;
    }

    Statement byCode() const
    {
        Statement read = select;
        read += " where ";
        if (!conditions.text().isEmpty()) {
            read += conditions;
            read += " and ";
        }
        // The single placeholder stands for the codes that queryByList fills in, so it comes after
        // the values of the conditions.
        read += "CODPRO in (?)";
        read += Statement{order};
        return read;
    }
};

/// The rows of a price table that the listed products may need. A table with no more rows than the list (offers and
/// area prices mostly have few) is read whole, in one small statement; a larger one is read by the listed codes,
/// which for a search of many thousand products takes many statements.
Cursor rowsForListed(Workstation& ws, const PriceRead& read, const ListedProducts& listed)
{
    const auto listSize = static_cast<int>(listed.codes.size());
    // One row more than the list has tells the sizes apart: for 20 products up to 21 rows are
    // asked for; 20 or fewer are the whole table, while 21 mean that it is larger and must be read
    // by code. A failed read is returned as it is, without a second try.
    Cursor rows = query(ws, ws.nhEmpresa, SqlSintaxeNRegistros(ws, read.whole(), listSize + 1));
    if (rows.failed() || rows.rowCount() <= listSize)
        return rows;
    return queryByList(ws, ws.nhEmpresa, read.byCode(), listed.codes);
}

void setAreaPrices(Workstation& ws, const ProductQuery& opening, ListedProducts& listed)
{
    const Cursor area = rowsForListed(
        ws, {"select CODPRO, PRECOVEN from AREAPRECAD", {"AREAVEND = ?", opening.piAreaVenda}, {}}, listed);
    const Prices prices = pricesOf(area, "PRECOVEN");
    for (std::size_t at = 0; at < listed.rows.size(); ++at)
        if (const auto price = prices.find(listed.codes[at].text()); price != prices.end())
            listed.setPrice(at, price->second);
}

// Applies to calling forms whose name starts with FRMORCA, in capitals or not: access "TRA" is
// enough, while "OUT" also needs the company's area switch at "S".
bool sellsAtCost(const Workstation& ws, const ProductQuery& opening)
{
    return opening.callingForm.toUpper().startsWith("FRMORCA") &&
           (opening.cAcesso == "TRA" || (opening.cAcesso == "OUT" && ws.company.mParAreaVen == "S"));
}

void setCostPrices(const Cursor& list, ListedProducts& listed)
{
    for (std::size_t at = 0; at < listed.rows.size(); ++at)
        listed.setPrice(at, list.row(listed.rows[at]).at(listed.costColumn).number());
}

void setStatePrices(Workstation& ws, const ProductQuery& opening, ListedProducts& listed)
{
    const SalePricing& sale = opening.pricing;
    QStringList products;
    for (const Value& code : listed.codes)
        products << code.text();
    const StatePrices prices{ws,
                             {.branchState = sale.cEstadoFil,
                              .customerState = sale.cEstadoClie,
                              .isContributor = sale.lContrib,
                              .defaultRate = sale.nAliqICMS,
                              .tpo = sale.mTPOOrc,
                              .lPrecoPorEstado = sale.lPrecoPorEstado},
                             products};
    for (std::size_t at = 0; at < listed.rows.size(); ++at)
        listed.setPrice(at, prices.of(products[static_cast<qsizetype>(at)], listed.prices[at]));
}

/// The products on offer; in offer mode "S" only those with an offer in force today, at its price.
Prices offersOf(Workstation& ws, const QString& offerMode, const ListedProducts& listed)
{
    // Outside mode "S" the offer's dates and price play no part: a row in the table is enough for
    // the mark, and the zero is a filler that markOffers does not use as a price.
    if (offerMode.toUpper() != "S")
        return pricesOf(rowsForListed(ws, {"select CODPRO, 0 as PRECOUNIT from OFERTASEST", {}, {}}, listed),
                        "PRECOUNIT");
    // Where several offers are in force, the customer gets the lowest price.
    const Date today = ws.program.mDataProc;
    // today fills both placeholders, so the first and the last day of an offer count as in force.
    return pricesOf(rowsForListed(ws,
                                  {"select CODPRO, PRECOUNIT from OFERTASEST",
                                   {"PRECOUNIT > 0 and DTVALIDINI <= ? and DTVALIDFIN >= ?", today, today},
                                   " order by CODPRO, PRECOUNIT"},
                                  listed),
                    "PRECOUNIT");
}

void markOffers(Workstation& ws, const QString& offerMode, ListedProducts& listed)
{
    const Prices offers = offersOf(ws, offerMode, listed);
    const bool showsOfferPrice = offerMode.toUpper() == "S";
    for (std::size_t at = 0; at < listed.rows.size(); ++at) {
        const QString code = listed.codes[at].text();
        // Codes that start with T are treated as not on offer even if the table has them, and so
        // keep their price.
        const auto offer = code.startsWith('T') ? offers.end() : offers.find(code);
        listed.onOffer[at] = offer != offers.end();
        if (offer != offers.end() && showsOfferPrice)
            listed.setPrice(at, offer->second);
    }
}

/// A technical text has ten pieces of 35 characters.
constexpr int technicalTextWidth = 350;
constexpr int technicalTextPieces = 10;
constexpr int mostTechnicalTextLines = 15;

} // namespace

bool ProductFilter::isEmpty() const
{
    return isBlank(code) && isBlank(reference) && !isSet(supplier) && isBlank(productClass) && isBlank(description);
}

bool isKeyedByCode(const Workstation& ws)
{
    return ws.company.mChaveMovimFl == "C";
}

QString productKeyOf(const Workstation& ws)
{
    return isKeyedByCode(ws) ? "CodPro" : "CodInterno";
}

Cursor emptyProductList()
{
    // The two decimals of PrecoVen are also the rounding that ListedProducts applies after each
    // price step.
    return Cursor{Columns{Column::text("CodInterno", 16), Column::text("Descr", 35), Column::text("CodPro", 5),
                          Column::text("NomeFor", 30), Column::text("ClasProd", 14), Column::number("PrecoVen", 15, 2),
                          Column::text("Status", 2), Column::text("Unid1", 3), Column::text("Unid2", 3),
                          Column::number("FaConv", 10, 4), Column::number("PrecoComp", 15, 2),
                          Column::number("Seleciona", 1), Column::number("Quantidade", 13, 3),
                          Column::logical("EstaEmOferta")}};
}

void indexProductList(const Workstation& ws, Cursor& list, ProductOrder order)
{
    // The position in this list is the number of the order: the first key belongs to
    // ProductOrder::Alphabetical, which is 1, and to tag CurProd1. The second key changes with the
    // company's way of naming products, and then the tags are built anew.
    const QStringList keys{"Descr", productKeyOf(ws), "NomeFor", "ClasProd"};
    // The tags of an earlier opening keep the orders that they have worked out.
    const auto sameKey = [](const IndexTag& tag, const QString& key) { return tag.keyText == key.toUpper(); };
    if (!std::ranges::equal(list.indexes(), keys, sameKey)) {
        list.removeIndexes();
        for (int tag = 0; tag < keys.size(); ++tag)
            list.addIndex(QString{"CurProd%1"}.arg(tag + 1), {keys[tag]});
    }
    list.setOrder(static_cast<int>(order));
    list.goTop();
}

Cursor findProducts(Workstation& ws, const ProductQuery& opening, const ProductFilter& filter, ProductOrder order,
                    const QString& branch)
{
    const bool isRestricted = restrictsToArea(ws, opening);
    Statement select{QString{"select p.CODINTERNO, p.DESCR, p.UNID1, %1.PRECOVEN, p.CODFOR, p.CLASPROD, p.STATUS,"
                             " p.CODPRO, p.PRECOCOMP, p.UNID2, p.FACONV"}
                         .arg(isRestricted ? "a" : "p")};
    // Without a stock row the left join gives nulls, and isnull turns the difference into 0.
    if (!branch.isEmpty())
        select += " , isnull(e.QUANT - e.QTDERESERV, 0) as QUANTIDADE";
    select += " , 0 as SELECIONA, isnull(i.NOME, ' ') as NOMEFOR from PRODUTOCAD p";
    // An inner join, so products without a row for the area drop out. Placeholder values must be
    // added in the order in which they stand in the text: area, branch, then filters.
    if (isRestricted)
        select += {" join AREAPRECAD a on a.CODPRO = p.CODPRO and a.AREAVEND = ?", opening.piAreaVenda};
    if (!branch.isEmpty())
        select += {" left join ITEMFILEST e on e.CODPRO = p.CODPRO and e.FILIAL = ?", branch};
    select += " left join " + ws.server.rorozurirovu + "ITEM i on i.OID = p.CODFOR";
    select += conditionsOf(ws, opening, filter);
    select += " order by " + orderOf(ws, order);
    return query(ws, ws.nhEmpresa, select);
}

void priceProducts(Workstation& ws, const ProductQuery& opening, const QString& offerMode, Cursor& list)
{
    ListedProducts listed{list};
    // Restricted lists already carry the area price from findProducts, so a second read would add
    // nothing.
    if (opening.piAreaVenda != 0 && !opening.pTransfOutras && !restrictsToArea(ws, opening))
        setAreaPrices(ws, opening, listed);

    // Cost and state price exclude each other; the parameter is not even looked up for a sale at
    // cost.
    if (sellsAtCost(ws, opening))
        setCostPrices(list, listed);
    else if (fObterValorParametro(ws, "PRECO_POR_ESTADO_DESTINO", ws.company.m_rEmpresa).toUpper() == "S")
        setStatePrices(ws, opening, listed);
    // Offers come last so that their price, in mode "S", replaces the others.
    markOffers(ws, offerMode, listed);
    listed.writeTo(list);
}

// Reference, supplier and class of the filter are ignored, and an order by supplier or class falls
// back to the description.
Cursor findStandardTexts(Workstation& ws, const ProductFilter& filter, ProductOrder order)
{
    Statement select{"select CODPRO, DESCR, UNID1, PRECOVEN from CADTEXTCAD where UTIVENDA = 'S'"};
    if (!filter.code.isEmpty())
        select += {" and CODPRO = ?", filter.code};
    if (!isBlank(filter.description))
        select += {" and DESCR like ? escape '\\'", startOf(filter.description)};
    select += order == ProductOrder::Code ? " order by CODPRO" : " order by DESCR";
    return query(ws, ws.nh, select);
}

Cursor similarProducts(Workstation& ws, const QString& product)
{
    const Cursor found = query(ws, ws.nhEmpresa,
                               {"select CODPRO, CODINTERNO, DESCR, UNID1, PRECOVEN from PRODUTOCAD where CODPRO in"
                                " (select CODPROSIM from SIMILARCAD where CODPRO = ?)",
                                product});
    Cursor similar{Columns{Column::text("Produto", 16), Column::text("Descr", 35), Column::text("CodPro", 5),
                           Column::text("Und", 3), Column::number("Preco", 15, 2)}};
    for (const Row& each : found)
        similar.append({{"Produto", each[productKeyOf(ws)]},
                        {"Descr", each["DESCR"]},
                        {"CodPro", each["CODPRO"]},
                        {"Und", each["UNID1"]},
                        {"Preco", each.number("PRECOVEN")}});
    similar.goTop();
    return similar;
}

void goToProduct(Workstation& ws, Cursor& list, const QString& product)
{
    if (list.locate("CodPro", product))
        return;
    // The list is searched first, so a product already there keeps its price and mark. One read
    // from here has gone through no pricing step and carries the plain PRECOVEN.
    const Cursor found = query(ws, ws.nhEmpresa,
                               {"select p.CODINTERNO, p.DESCR, p.CODPRO, p.CLASPROD, p.PRECOVEN, p.STATUS, p.UNID1,"
                                " isnull(f.NOME, ' ') as NOMEFOR from PRODUTOCAD p left join " +
                                    ws.server.rorozurirovu + "FORNECECAD f on f.OID = p.CODFOR where p.CODPRO = ?",
                                product});
    if (!found.isEmpty())
        list.appendFrom(found);
}

QString storedTechnicalText(Workstation& ws, const QString& product)
{
    const Cursor stored = query(ws, ws.nhEmpresa, {"select * from PRODGESCAD where CODPRO = ?", product});
    if (stored.isEmpty())
        return QString{technicalTextWidth, ' '};
    QString text;
    // The columns are TEXTO01 to TEXTO10. Empty pieces add nothing, so the text may be shorter
    // than 350 characters, and the next filled piece moves up.
    for (int piece = 1; piece <= technicalTextPieces; ++piece)
        if (const Value& each = stored[QString{"TEXTO%1"}.arg(piece, 2, 10, QChar{'0'})]; !each.isEmpty())
            text += each.text();
    return text;
}

QStringList technicalTextLines(const QString& text, int width)
{
    // A branch that has set no width must not stop the dialog.
    width = std::max(width, 1);
    QStringList lines;
    // At width 40 the ninth line starts at 320 and has room for 30; a tenth would start at 360,
    // past the end, so the loop stops. At width 20 the limit of 15 lines ends it after 300
    // characters.
    for (int line = 1; line <= mostTechnicalTextLines && (line - 1) * width < technicalTextWidth; ++line) {
        const int room = std::min(width, technicalTextWidth - (line - 1) * width);
        lines << text.mid((line - 1) * width, width).leftJustified(width).left(room);
    }
    return lines;
}

} // namespace korvel
