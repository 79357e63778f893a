/*
 * Reads products, budgets, invoices and payment documents from the database for the sale screens,
 * and keeps the goods lines in step with the customer's running value. addGoods() and
 * removeGoods() change `ItensConf` and `nvalmerc` together, so lines should be added and removed
 * through them. The budget functions build separate cursors and leave the lines of `ItensConf` as
 * they are.
 */
#include "standins/sale_screens/sale_data.h"

#include "credit/objects.h"
#include "datalayer/format/formatting.h"
#include "datalayer/sql/sql.h"
#include "fiscal/invoice/invoice_printing.h"
#include "stock/products/prices.h"

namespace korvel {
namespace {

constexpr int productCodeWidth = 5;

} // namespace

Cursor findProduct(Workstation& ws, const QString& typed)
{
    const QString key = productKey(ws);
    // Only CODPRO is padded with zeros: with a width of 5, "123" is looked up as "00123". The
    // search by reference below uses the text as it was typed.
    const QString identifier = key == "CODPRO" ? StrZero(typed, productCodeWidth) : typed;
    Cursor product = query(ws, ws.nhEmpresa, {"select * from PRODUTOCAD where " + key + " = ?", identifier});
    // A failed read is returned as it is, so that the caller can tell it from an unknown product
    // and no second query follows.
    if (!product.isEmpty() || product.failed())
        return product;
    return query(ws, ws.nhEmpresa,
                 {"select p.* from PRODREFCAD r, PRODUTOCAD p where r.REFERENCIA = ? and p.CODPRO = r.CODPRO", typed});
}

Decimal unitPrice(Workstation& ws, const Record& product)
{
    return salePrice(ws, product).rounded(2);
}

void addGoods(Workstation& ws, Customer& customer, const Record& product, Decimal quantity)
{
    const Decimal price = unitPrice(ws, product);
    Cursor& goods = ws.areas["ItensConf"];
    goods.append({{"codinterno", product[productKey(ws)]},
                  {"descr", product["DESCR"]},
                  {"qtd", quantity},
                  {"precounit", price},
                  {"precotot", price * quantity},
                  {"numcarga", "0"},
                  {"tpentrega", "C"}});
    // The value is read back from the line just appended, so it is the amount that the column
    // holds, and the same that removeGoods() takes off later.
    customer.nvalmerc += goods.number("precotot");
}

void removeGoods(Workstation& ws, Customer& customer)
{
    Cursor& goods = ws.areas["ItensConf"];
    // The value must be taken off while the line is still current, before the deletion and the
    // move. The selection then goes to the next line, or to the last one if none follows.
    customer.nvalmerc -= goods.number("precotot");
    goods.markDeleted();
    if (!goods.skip())
        goods.goBottom();
}

bool openPaymentDocuments(Workstation& ws)
{
    Cursor types, companies;
    Reads reads{ws, ws.nhHv};
    reads.add({"select t.OID, t.NOME, t.RSUPER, d.RSUPER as RAIZ from DESCENDENCIA d, TIPODEDOCUMENTO_R t"
               " where d.RSUPER in (?) and t.OID = d.RSUB and substring(t.CAMPOOBRIGATORIO, 3, 1) = '1'"
               " order by t.NOME",
               ValueList{oid_tipo_din, oid_tipo_che, oid_tipo_aut, oid_tipo_dev, oid_compromisso}},
              types);
    reads.add({"select p.OID, p.NOME, c.RCATEGORIA from CLASSIFICACAO c, PESSOA_R p"
               " where c.RCATEGORIA in (?) and p.OID = c.RITEM order by p.NOME",
               ValueList{oid_tipo_car, oid_tipo_fin}},
              companies);
    reads.run();

    Cursor documen{{Column::integer("OID"), Column::text("DOCUMEN", 30), Column::integer("TIPO")}};
    // `kind` names the column that supplies TIPO: the direct parent for types below
    // oid_compromisso, the root for the other types, and the category for a company.
    const auto add = [&documen](const Row& row, const char* kind) {
        documen.append({{"OID", row["OID"]}, {"DOCUMEN", row["NOME"]}, {"TIPO", row[kind]}});
    };
    // Commitments are too unlike each other to go by their root: a bank slip is a kind of duplicata.
    for (const Row& type : types)
        add(type, type.integer("RAIZ") == oid_compromisso ? "RSUPER" : "RAIZ");
    for (const Row& company : companies)
        add(company, "RCATEGORIA");
    documen.goTop();
    // `DOCUMEN` is opened even after a failed read and may then lack rows, so callers have to
    // check the result.
    ws.areas.open("DOCUMEN", std::move(documen));
    return !types.failed() && !companies.failed();
}

void takeBudgetValues(Workstation& ws, Customer& customer)
{
    const Cursor& budget = ws.areas["PediCli"];
    customer.nvaldesc = budget.number("DESCONTO");
    customer.nvalfrete = budget.number("FRETEORC");
    // VALPED already has the discount taken off and the freight added, so both are undone: 105.00
    // with a discount of 10.00 and a freight of 15.00 gives goods of 100.00.
    customer.nvalmerc = budget.number("VALPED") + customer.nvaldesc - customer.nvalfrete;
}

Cursor budgetGoods(Workstation& ws, const Customer& customer)
{
    // The outer join keeps an item that has no row in PRODUTOCAD. The column that productKey()
    // names has to be among those selected.
    const Cursor items = query(ws, ws.nhEmpresa,
                               {"select i.CODPRO, p.CODINTERNO, p.DESCR, i.QUANT, i.PRECO, i.DESCUNIT from ITEMCLICAD i"
                                " left outer join PRODUTOCAD p on p.CODPRO = i.CODPRO"
                                " where i.FILIAL = ? and i.NUMPED = ? order by i.ITEM",
                                ws.branch.mFilUsua, customer.nNumPed});
    Cursor goods{ws.areas["ItensConf"].columns()};
    for (const Row& item : items) {
        // The discount is per unit: 10.00 less 1.50 is 8.50, and two units make 17.00.
        const Decimal price = item.number("PRECO") - item.number("DESCUNIT");
        goods.append({{"codinterno", item[productKey(ws)]},
                      {"descr", item["DESCR"]},
                      {"qtd", item["QUANT"]},
                      {"precounit", price},
                      {"precotot", price * item.number("QUANT")}});
    }
    goods.goTop();
    return goods;
}

Cursor budgetPayments(Workstation& ws, const Customer& customer)
{
    const Cursor payments = query(ws, ws.nhEmpresa,
                                  {"select DTPREV, TIPODOC, OIDCLIENTE, NUMDOC, VALPREV from PREVCLICAD"
                                   " where FILIAL = ? and NUMPED = ? order by DTPREV, ITEM",
                                   ws.branch.mFilUsua, customer.nNumPed});
    Cursor shown{{Column::date("DTPREV"), Column::text("DOCUMEN", 30), Column::text("NUMDOC", 11),
                  Column::number("VALPREV", 15, 2)}};
    for (const Row& payment : payments) {
        const Oid company = payment.integer("OIDCLIENTE");
        shown.appendFrom(payment);
        shown.set("DOCUMEN", itemName(ws, isSet(company) ? company : payment.integer("TIPODOC")));
    }
    shown.goTop();
    return shown;
}

Cursor saleInvoices(Workstation& ws, std::int64_t numOrd)
{
    return query(ws, ws.nhEmpresa,
                 {"select NUMNOTA, VALCONTAB from NFSAIDACAD where NORDVEN = ? order by NUMORD", numOrd});
}

bool hasUnconfirmedPrint(Workstation& ws, std::int64_t numOrd)
{
    const Cursor invoices = query(ws, ws.nhEmpresa, {"select NUMORD from NFSAIDACAD where NORDVEN = ?", numOrd});
    return std::ranges::any_of(
        invoices, [&ws](const Row& invoice) { return isPrintedUnconfirmed(ws, invoice.integer("NUMORD")); });
}

Cursor unfinishedSales(Workstation& ws)
{
    // A sale without a SITUACAO counts as blank, which sorts before "5", so it is listed too.
    return query(ws, ws.nhEmpresa,
                 {"select NUMORD, SITUACAO from VENDASSCAD where LOCALPORTA = ? and coalesce(SITUACAO, ' ') < ?"
                  " order by NUMORD",
                  ws.user.mLocUsua, "5"});
}

} // namespace korvel
