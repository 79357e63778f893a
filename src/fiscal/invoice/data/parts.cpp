/*
 * Reads the rows that belong to one invoice in a single batch, for Items and Lookups to take over.
 * Whether it is a commitment is asked beforehand, because the answer decides the columns, joins
 * and order of the item query.
 */
#include "fiscal/invoice/data/parts.h"

#include "fiscal/invoice/data/lot_lines.h"
#include "platform/value/text.h"

namespace korvel::invoice {
namespace {

/// A read of its own, as whether the item rows are read as a commitment's depends on it.
bool hasCommitmentRows(const Invoice& invoice)
{
    Workstation& ws = invoice.ws;
    // The cheap tests come first, so the server is asked only for an order marked with EMPENHO =
    // 1.
    return invoice.curPedicli.has("EMPENHO") && invoice.curPedicli.integer("EMPENHO") == 1 &&
           !query(ws, ws.nhEmpresa, {"select ITEM from ITNFSAIEMPENHO where NUMORD = ?", invoice.numOrd}).isEmpty();
}

/// In print order.
Statement itemRowsOf(const Invoice& invoice, bool isCommitment)
{
    const Workstation& ws = invoice.ws;
    QString columns = "i.*";
    QString joins;
    QString order = "i.ITEM";
    if (isCommitment) {
        // An item without a commitment row still comes, with its own values: QUANT 10 and no
        // QUANTNF give 10. Its COTACAOPERDIDA becomes 1, and Items leaves out whatever is not 0
        // there.
        columns += ", coalesce(e.UNIDADENF, i.UNIDADE) as UNIDADENF, coalesce(e.QUANTNF, i.QUANT) as QUANTNF,"
                   " coalesce(e.PRECOUNITNF, i.PRECO) as PRECOUNITNF, e.ORDEM, c.TEXTOTECNICO,"
                   " coalesce(c.COTACAOPERDIDA, 1) as COTACAOPERDIDA";
        joins = " left join ITNFSAIEMPENHO e on e.NUMORD = i.NUMORD and e.ITEM = i.ITEM"
                " left join ITEMCLIEMPENHO c on c.ITEM = e.RITEMCLI";
        order = "e.ORDEM, i.ITEM";
    }
    // The company's order replaces that of the commitment, while the joins add up, so each needs
    // an alias of its own. They are left joins, so that an item without a match is still printed.
    if (sameText(ws.company.gcOrdenacaoItemNF, "L")) {
        joins += " left join ITEMFILEST s on s.CODPRO = i.CODPRO and s.FILIAL = i.FILIAL";
        order = "s.LOCALIZ, i.ITEM";
    } else if (sameText(ws.company.gcOrdenacaoItemNF, "CL")) {
        joins += " left join PRODUTOCAD p on p.CODPRO = i.CODPRO";
        order = "p.CLASPROD, i.ITEM";
    }
    return {"select " + columns + " from ITNFSAICAD i" + joins + " where i.NUMORD = ? order by " + order,
            invoice.numOrd};
}

} // namespace

Parts::Parts(const Invoice& invoice) : isCommitment{hasCommitmentRows(invoice)}
{
    const std::int64_t numOrd = invoice.numOrd;
    Reads company{invoice.ws, invoice.ws.nhEmpresa};
    company.add(itemRowsOf(invoice, isCommitment), items);
    company.add(ofProducts("PRODUTOCAD", numOrd), products);
    company.add({"select * from FORAESTFAT where NUMORD = ? order by OID", numOrd}, texts);
    company.add(lotExitsOf(numOrd), lotExits);
    company.add(lotsOfExits(numOrd), lots);
    company.add({"select * from CFOSAIDCAD where NUMORD = ? order by CFO", numOrd}, cfos);
    company.add({"select * from CARVOLUFAT where NUMORD = ? order by ITEM", numOrd}, volumes);
    company.add({"select TEXTO from TEXLIVRFAT where NUMORD = ? order by ITEM", numOrd}, freeText);
    // The cursors are filled here; nothing above may read from them.
    company.run();
}

Statement ofProducts(const QString& table, std::int64_t numOrd)
{
    // A table name cannot be bound like the invoice number, so it is joined into the text. The
    // subselect keeps a product that stands on several items from coming more than once.
    return {"select * from " + table + " where CODPRO in (select CODPRO from ITNFSAICAD where NUMORD = ?)", numOrd};
}

} // namespace korvel::invoice
