#include "checkout/confirmation/order_cursors.h"

#include "checkout/start/work_cursors.h"
#include "credit/objects.h"
#include "credit/persons/getters.h"
#include "datalayer/format/formatting.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "sales/hand_off.h"

namespace korvel {
namespace {

/// Every server takes an `in` list of this length.
constexpr qsizetype longestList = 500;

/// The first payment condition that asks for all at once.
Oid cashPlan(Workstation& ws)
{
    return query(ws, ws.nhHv,
                 {"select min(f.OID) as OID from FORMADEPAGAR_R f, PARCELA p"
                  " where p.RFORMADEPAGAR = f.OID and p.DIAS = 0 and p.PERCENTUAL = 100 and p.RTIPO = ?",
                  categoryNamed(ws, "TIPODEPARCELA_A_VISTA")})
        .integer("OID");
}

Missing fillHeader(Workstation& ws, const Customer& customer)
{
    const Oid branch = ws.areas["filiais"].integer("OID");
    const Address address = firstAddress(ws, branch);
    const Oid plan = cashPlan(ws);
    const Cursor& type = operationType(ws, leadingInteger(fObterValorParametro(ws, "TPOAVISTA", branch)));
    if (type.atEnd())
        return "O tipo de operação da venda à vista (parâmetro TPOAVISTA) não foi encontrado.";

    ws.areas["PediCliVen"].set({{"FILIAL", ws.branch.mFilUsua},
                                {"TPO", type["tpo"]},
                                {"VALPED", customer.total()},
                                {"DESCONTO", customer.nvaldesc},
                                {"FRETEORC", customer.nvalfrete},
                                {"RFORMADEPAGAR", plan},
                                {"DTPEDIDO", ws.program.mDataProc},
                                {"DATAATU", ws.program.mDataProc},
                                {"MOEDCOR", 1},
                                {"CIDADCLI", address.city},
                                {"ESTCLI", address.state},
                                {"CODVEND", customer.cCodVen},
                                {"CODCLIE", oid::none}});
    return std::nullopt;
}

/// The variant with transfers knows no offers by payment condition.
bool takesOffers(const Customer& customer, Confirmation kind)
{
    return kind == Confirmation::Standard && customer.glTrataOfertaProdutosPorCondPagto;
}

struct Product {
    QString codPro;
    QString dv;
    QString unit;
};

/// The products of the goods, by their identifier in capitals.
std::map<QString, Product> readProducts(Workstation& ws, const Cursor& goods)
{
    QStringList identifiers;
    for (const Row& line : goods)
        identifiers << trimRight(line.text("codinterno"));
    identifiers.removeDuplicates();

    const QString key = productKey(ws);
    std::map<QString, Product> products;
    for (qsizetype first = 0; first < identifiers.size(); first += longestList) {
        const Cursor rows = query(ws, ws.nhEmpresa,
                                  {"select CODPRO, CODINTERNO, DV, UNID1 from PRODUTOCAD where " + key + " in (?)",
                                   ValueList(identifiers.mid(first, longestList))});
        for (const Row& row : rows)
            products.try_emplace(row.trimmed(key).toUpper(), row.text("CODPRO"), row.text("DV"), row.text("UNID1"));
    }
    return products;
}

Missing fillItems(Workstation& ws, const Customer& customer, Confirmation kind)
{
    const Cursor& goods = ws.areas["ItensConf"];
    Cursor& items = ws.areas["ItemCliVen"];
    const bool hasOffers = takesOffers(customer, kind) && goods.has("ItemOferta");
    if (hasOffers && !items.has("ItemOferta"))
        items.addColumns({Column::integer("ItemOferta")});

    const std::map<QString, Product> products = readProducts(ws, goods);
    for (const Row& line : goods) {
        const auto found = products.find(line.trimmed("codinterno").toUpper());
        if (found == products.end())
            return "Produto " + line.trimmed("codinterno") + " não foi encontrado.";

        const Product& product = found->second;
        items.append({{"FILIAL", ws.branch.mFilUsua},
                      {"CODPRO", product.codPro},
                      {"DV", product.dv},
                      {"UNID", product.unit},
                      {"QUANT", line["qtd"]},
                      {"PRECO", line["precounit"]},
                      {"DTPREVENT", ws.program.mDataProc},
                      {"TIPOENTR", "C"},
                      {"NUMCARGA", "0"},
                      {"RESERVA", "S"}});
        if (hasOffers && line.number("ItemOferta") > 0 && !line.flag("OfertaInvalida"))
            items.set("ItemOferta", line["ItemOferta"]);
    }
    items.goTop();
    return std::nullopt;
}

Missing fillPayments(Workstation& ws)
{
    Cursor& documen = ws.areas["DOCUMEN"];
    Cursor& planned = ws.areas["PrevCliVen"];
    for (const Row& payment : ws.areas["ItensaVista"]) {
        if (!documen.locate("DOCUMEN", payment["descr"]))
            return "Documento de pagamento " + payment.trimmed("descr") + " não foi encontrado.";

        // Cards and financing are listed by the company that pays them.
        const Oid root = documen.integer("TIPO");
        const bool isOfCompany = root == oid_tipo_car || root == oid_tipo_fin;
        planned.append({{"FILIAL", ws.branch.mFilUsua},
                        {"DTPREV", ws.program.mDataProc},
                        {"VALPREV", payment["valor"]},
                        {"TIPOPAR", "0"},
                        {"LOCALPORTA", ws.user.mLocUsua},
                        {"TIPODOC", isOfCompany ? root : documen.integer("OID")},
                        {"OIDCLIENTE", isOfCompany ? documen.integer("OID") : oid::none},
                        {"NUMDOC", payment["numdoc"]},
                        {"COMPLDOC", payment["compldoc"]}});
        if (const Decimal count = payment.number("numparc"); !count.isZero())
            planned.set({{"NUMPARC", count},
                         {"VALPARC", TRUNCA(payment.number("valor") / count, ws.masks.currency().mNDecMas)}});
    }
    planned.goTop();
    return std::nullopt;
}

/// The statement up to the budget's own condition, in which the items are `i`.
QString itemSelection(const Record& budget, const Customer& customer, Confirmation kind)
{
    if (kind == Confirmation::WithTransfers)
        return "select i.* from ITEMCLICAD i where i.QUANT > 0 and";
    if (budget.has("EMPENHO") && budget.integer("EMPENHO") == 1)
        return "select i.*, e.UNIDADENF, e.QUANTNF, e.PRECOUNITNF, e.ORDEM, e.TEXTOTECNICO"
               " from ITEMCLICAD i, ITEMCLIEMPENHO e where e.ITEM = i.ITEM and e.COTACAOPERDIDA = 0 and";
    if (takesOffers(customer, kind))
        return "select i.*, c.ITEMOFERTA from ITEMCLICAD i"
               " left outer join ITEMCLICOMPLEMENTO c on c.NUMPED = i.NUMPED and c.RITEM = i.ITEM where";
    return "select i.* from ITEMCLICAD i where";
}

} // namespace

Missing fillCounterSale(Workstation& ws, const Customer& customer, Confirmation kind)
{
    if (!createHandOffCursors(ws))
        return "As tabelas de pedidos não estão disponíveis.";
    if (Missing missing = fillHeader(ws, customer))
        return missing;
    if (Missing missing = fillItems(ws, customer, kind))
        return missing;
    return fillPayments(ws);
}

Missing readBudget(Workstation& ws, Customer& customer, Confirmation kind)
{
    const auto read = [&](const char* alias, const QString& select) -> Cursor& {
        return ws.areas.open(alias, query(ws, ws.nhEmpresa, {select, ws.branch.mFilUsua, customer.nNumPed}));
    };
    const QString budgetName = "Orçamento " + QString::number(customer.nNumPed);

    Cursor& budget = read("PediCliVen", "select * from PEDICLICAD where FILIAL = ? and NUMPED = ?");
    if (budget.isEmpty())
        return budgetName + " não foi encontrado.";
    // The screens' choice serves this sale once, and no later one.
    if (customer.psTPONManual && kind == Confirmation::Standard)
        budget.set("TPO", *std::exchange(customer.psTPONManual, std::nullopt));

    if (read("ItemCliVen", itemSelection(budget, customer, kind) + " i.FILIAL = ? and i.NUMPED = ? order by i.ITEM")
            .isEmpty())
        return budgetName + " não contém itens a faturar.";
    read("PrevCliVen", "select * from PREVCLICAD where FILIAL = ? and NUMPED = ? order by DTPREV, ITEM");
    return std::nullopt;
}

} // namespace korvel
