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

#include <set>

namespace korvel {
namespace {

/// The first payment condition that asks for all at once.
Statement cashPlanSearch()
{
    return {"select min(f.OID) as OID from FORMADEPAGAR_R f, PARCELA p"
            " where p.RFORMADEPAGAR = f.OID and p.DIAS = 0 and p.PERCENTUAL = 100"
            " and p.RTIPO in (select OID from CATEGORIA where NOMEINTERNO = ?)",
            "TIPODEPARCELA_A_VISTA"};
}

QStringList identifiersOf(const Cursor& goods)
{
    QStringList identifiers;
    for (const Row& line : goods)
        identifiers << trimRight(line.text("codinterno"));
    identifiers.removeDuplicates();
    return identifiers;
}

/// Every server takes an `in` list of this length.
constexpr qsizetype longestList = 500;

Statement productSearch(const QString& key, const QStringList& identifiers, qsizetype first)
{
    return {"select CODPRO, CODINTERNO, DV, UNID1 from PRODUTOCAD where " + key + " in (?)",
            ValueList(identifiers.mid(first, longestList))};
}

/// What a counter sale reads before it is recorded, and the reads of its recording that need nothing of the
/// sale's rows, go to each server in one exchange: the columns of the order tables and the products; the branch's
/// address, the cash plan, the parameters of the branch, the company and the customer, the customer and the tree of
/// operation types. What the recording reads again of them it finds kept. None of them can change within the sale
/// by its own hand: it writes no address, plan, person, type or table, and of the parameters only counters, which
/// revise what is kept as they advance.
struct CounterSaleReads {
    QStringList identifiers;
    Cursor products;
    Cursor branchAddress;
    Cursor cashPlan;
    Cursor customer;
};

CounterSaleReads readCounterSale(Workstation& ws, const Oid branch)
{
    CounterSaleReads read{.identifiers = identifiersOf(ws.areas["ItensConf"])};

    Reads company{ws, ws.nhEmpresa};
    readHandOffColumnsAhead(ws, company);
    if (!read.identifiers.isEmpty())
        company.add(productSearch(productKey(ws), read.identifiers, 0), read.products);

    Reads objects{ws, ws.nhHv};
    objects.addOnce(addressSearch(ws, branch), read.branchAddress);
    objects.add(cashPlanSearch(), read.cashPlan);
    // The customer, whose own parameters the recording asks for, is none.
    for (const Oid owner : std::set{branch, ws.company.m_rEmpresa, oid::none})
        objects.addAhead(everyParameterOf(owner));
    objects.add({"select * from CLIENTECAD where OID = ?", oid::none}, read.customer);
    objects.addAhead(operationTypeTree());

    company.run();
    objects.run();
    return read;
}

Missing fillHeader(Workstation& ws, const Customer& customer, const CounterSaleReads& read)
{
    const Oid branch = ws.areas["filiais"].integer("OID");
    const Address address = firstAddressIn(read.branchAddress);
    const Oid plan = read.cashPlan.integer("OID");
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
    ws.areas.open("Cliente", read.customer);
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

/// The products of the goods, by their identifier in capitals: those of the first part of the list as read, then the
/// others.
std::map<QString, Product> readProducts(Workstation& ws, const CounterSaleReads& read)
{
    const QString key = productKey(ws);
    std::map<QString, Product> products;
    for (qsizetype first = 0; first < read.identifiers.size(); first += longestList) {
        const Cursor rows =
            first == 0 ? read.products : query(ws, ws.nhEmpresa, productSearch(key, read.identifiers, first));
        for (const Row& row : rows)
            products.try_emplace(row.trimmed(key).toUpper(), row.text("CODPRO"), row.text("DV"), row.text("UNID1"));
    }
    return products;
}

Missing fillItems(Workstation& ws, const Customer& customer, Confirmation kind, const CounterSaleReads& read)
{
    const Cursor& goods = ws.areas["ItensConf"];
    Cursor& items = ws.areas["ItemCliVen"];
    const bool hasOffers = takesOffers(customer, kind) && goods.has("ItemOferta");
    if (hasOffers && !items.has("ItemOferta"))
        items.addColumns({Column::integer("ItemOferta")});

    const std::map<QString, Product> products = readProducts(ws, read);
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
    const FailureWatch watch{ws};
    const CounterSaleReads read = readCounterSale(ws, ws.areas["filiais"].integer("OID"));
    // What a failed read did not find is not missing: the sale stops where it stopped when each read went alone.
    if (watch.sawFailure())
        return "A venda não pôde ser lida.";
    if (!createHandOffCursors(ws))
        return "As tabelas de pedidos não estão disponíveis.";
    if (Missing missing = fillHeader(ws, customer, read))
        return missing;
    if (Missing missing = fillItems(ws, customer, kind, read))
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
