/*
 * Lists the serial-numbered units of an order, deletes movements of units that have gone no
 * further, writes RMA history and puts movement codes into words. For the list, the order's items
 * and their components are read first, then `SerialList` loads the movements of the units involved
 * and deals those units out row by row. It remembers which units are used up, so the order in
 * which rows are made decides which row gets which serial number. The finished rows become the
 * work area `CurNumerosSerie`.
 */
#include "stock/lots/serial_numbers.h"

#include "datalayer/services/identifiers.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

// The OPERACAO that ends an order's hold on a unit; it is the seventh operation in
// `Descricao_Operação_Motivo`.
constexpr auto cancellation = "7";

/// The kinds of numbering under which a product's units are followed one by one.
ValueList serialKinds(Workstation& ws)
{
    std::vector<Oid> kinds;
    for (const Row& kind : queryOnce(ws, ws.nhHv,
                                     "select OID from CATEGORIA"
                                     " where NOMEINTERNO in ('TIPO_NUM_SERIAL_INTERNO', 'TIPO_NUM_SERIAL_FABRICANTE')"))
        kinds.push_back(kind.integer("OID"));
    return ValueList(kinds);
}

Cursor readItems(Workstation& ws, const SerialListRequest& request, const ValueList& kinds)
{
    // PARTS counts the components in the kit's register, whatever their numbering; `addItem` needs
    // it for `conjuntosemconf`.
    Statement items{"select i.ITEM, i.CODPRO, i.QUANT, p.DESCR,"
                    " (select count(*) from PRODCONEST e where e.CODPRO = i.CODPRO) as PARTS"
                    " from ITEMCLICAD i join PRODUTOCAD p on p.CODPRO = i.CODPRO"
                    " where i.NUMPED = ? and p.NUMERACAOSERIAL in (?)",
                    request.numPed, kinds};
    // An item goes through assembly when at least one of its reserved components is not marked
    // NAOMONTA.
    if (request.assembly)
        items += " and exists (select 1 from RESERVAITEMCONJUNTO r"
                 " where r.NUMPED = i.NUMPED and r.CODPRO = i.CODPRO and r.NAOMONTA = 0)";
    if (request.assembly && request.withoutPreAssembled)
        items += " and not exists (select 1 from PRODCONEST e where e.CODPRO = i.CODPRO and e.PREMONTADO = 'S')";
    items += " order by i.ITEM";
    return query(ws, ws.nhEmpresa, items);
}

/// The serial-numbered components of each order item. UNITS of them go into KITS units of the item.
Cursor readComponents(Workstation& ws, const SerialListRequest& request, const ValueList& kinds)
{
    // The reservation holds the total for the whole order line, so KITS is the ordered quantity
    // there. The register holds the quantity for one kit, so KITS is 1. `addItem` divides the two
    // and need not know the source.
    const bool asReserved = request.glConfereComponentesDoOrcamento;
    Statement components =
        asReserved ? "select i.ITEM, p.CODPRO, p.DESCR, c.QUANTCONJ as UNITS, i.QUANT as KITS from ITEMCLICAD i"
                     " join RESERVAITEMCONJUNTO c on c.NUMPED = i.NUMPED and c.ITEM = i.ITEM and c.CODPRO = i.CODPRO"
                     " join PRODUTOCAD p on p.CODPRO = c.CODPROCONJ"
                   : "select i.ITEM, p.CODPRO, p.DESCR, c.QUANT as UNITS, 1 as KITS from ITEMCLICAD i"
                     " join PRODCONEST c on c.CODPRO = i.CODPRO join PRODUTOCAD p on p.CODPRO = c.CODCOMP";
    // A product that stands in its own structure is left out, or it would be listed as a component
    // of itself.
    components += {" where i.NUMPED = ? and p.CODPRO <> i.CODPRO and p.NUMERACAOSERIAL in (?)", request.numPed, kinds};
    if (request.assembly)
        components += asReserved ? " and c.NAOMONTA = 0"
                                 : " and exists (select 1 from RESERVAITEMCONJUNTO r"
                                   " where r.NUMPED = i.NUMPED and r.CODPROCONJ = p.CODPRO and r.NAOMONTA = 0)";
    components += " order by i.ITEM, p.CODPRO";
    return query(ws, ws.nhEmpresa, components);
}

/// The whole life of every unit that the order has touched, newest movement first.
Cursor readMovements(Workstation& ws, std::int64_t numPed)
{
    // The inner select finds the units by the order, and the join brings back their movements
    // under other orders too. Without those, a unit that has since gone elsewhere would still look
    // like this order's. OPERACAO settles the order of movements with the same DATA.
    return query(ws, ws.nhEmpresa,
                 {"select m.* from (select distinct CODPRO, NUMEROSERIAL from CONTROLESERIAL where NUMPED = ?) u"
                  " join CONTROLESERIAL m on m.CODPRO = u.CODPRO and m.NUMEROSERIAL = u.NUMEROSERIAL"
                  " order by m.DATA desc, m.OPERACAO desc, m.NUMEROSERIAL",
                  numPed});
}

Columns listColumns()
{
    return {Column::text("produto", 5),         Column::text("descricao", 40),       Column::text("numeroserial", 16),
            Column::text("prodpai", 5),         Column::text("numeroserialpai", 16), Column::integer("oid"),
            Column::logical("temconjunto"),     Column::text("operacao", 1),         Column::integer("ordem"),
            Column::logical("conjuntosemconf"), Column::number("numord", 10)};
}

/// Hands the order's units out to the rows of the list, each unit once.
class SerialList {
public:
    SerialList(Workstation& ws, const SerialListRequest& request)
        : request_{request}, movements_{readMovements(ws, request.numPed)}
    {
        // `try_emplace` keeps the first movement it meets for a unit, which is the newest because
        // of the sort in `readMovements`.
        for (const Row& movement : movements_)
            latest_.try_emplace(unitOf(movement), movement);
    }
    Q_DISABLE_COPY_MOVE(SerialList)

    void addItem(const Record& item, const Cursor& allComponents)
    {
        std::vector<Component> components;
        for (const Row& row : allComponents) {
            if (row["ITEM"] != item["ITEM"])
                continue;
            // With 6 units reserved for 3 kits, 2 go into one kit, and up to 3 * 2 = 6 units are
            // looked for.
            const Decimal perKit = ratioOrZero(row.number("UNITS"), row.number("KITS"));
            components.push_back(
                {row, perKit, freeUnits(row.text("CODPRO"), item.text("CODPRO"), item.number("QUANT") * perKit)});
        }

        const std::vector<Row> units = freeUnits(item.text("CODPRO"), {}, item.number("QUANT"));
        // Whole units make rows: a quantity of 2.5 gives two, since 3 <= 2.5 fails.
        for (std::size_t unit = 0; unit + 1 <= item.number("QUANT"); ++unit) {
            // The row has to be there before `take`, which writes to the current row. It stays
            // without a serial number when the units run out or when the unit is no longer the
            // order's.
            rows.append({{"produto", item["CODPRO"]},
                         {"descricao", item["DESCR"]},
                         {"temconjunto", !components.empty()},
                         {"conjuntosemconf", !request_.glConfereComponentesDoOrcamento || item.integer("PARTS") > 0}});
            if (const Row* state = unit < units.size() ? take(units[unit]) : nullptr)
                rows.set({{"prodpai", (*state)["CODPROPAI"]}, {"numeroserialpai", (*state)["NUMEROSERIALPAI"]}});

            // Read now, because the component rows appended next become the current row. It is
            // empty when the kit got no serial number.
            const QString kitSerial = rows.text("numeroserial");
            for (const Component& component : components)
                for (int count = 1; count <= component.perKit; ++count)
                    addComponentUnit(component, item.text("CODPRO"), kitSerial);
        }
    }

    Cursor rows{listColumns()};

private:
    /// A product and a serial number.
    using Unit = std::pair<QString, QString>;

    struct Component {
        Row product;
        Decimal perKit;
        std::vector<Row> units;
    };

    static Unit unitOf(const Record& movement) { return {movement.text("CODPRO"), movement.text("NUMEROSERIAL")}; }

    /// The order's newest movement of each unit that no row has yet, at most that many; with a kit, those inside it.
    std::vector<Row> freeUnits(const QString& product, const QString& kit, Decimal most) const
    {
        // `seen` starts with the units already used and then also keeps out older movements of a
        // unit just found. The insertion comes last in the condition, so that a movement of
        // another order or product does not mark the unit as seen.
        std::vector<Row> units;
        std::set<Unit> seen = taken_;
        for (const Row& movement : movements_)
            if (units.size() < most && movement.integer("NUMPED") == request_.numPed &&
                movement.is("CODPRO", product) && (kit.isEmpty() || movement.is("CODPROPAI", kit)) &&
                seen.insert(unitOf(movement)).second)
                units.push_back(movement);
        return units;
    }

    /// Uses a unit up. When it is still the order's, puts it on the current row and gives its state.
    const Row* take(const Record& movement)
    {
        // Marked as used even when it is then turned down, so that no later row tries it again.
        taken_.insert(unitOf(movement));
        // The unit comes from `movements_`, so `latest_` has it. The map does not change after the
        // constructor, which keeps the returned pointer valid as long as the list lives.
        const Row& state = latest_.at(unitOf(movement));
        if (state.integer("NUMPED") != request_.numPed || state.is("OPERACAO", cancellation))
            return nullptr;
        rows.set(
            {{"numeroserial", state["NUMEROSERIAL"]}, {"operacao", state["OPERACAO"]}, {"numord", state["NUMORD"]}});
        return &state;
    }

    /// A unit that is built into this very kit comes before one that is in none yet.
    void addComponentUnit(const Component& component, const QString& kit, const QString& kitSerial)
    {
        rows.append({{"produto", component.product["CODPRO"]},
                     {"descricao", blanks(5) + component.product.text("DESCR")},
                     {"prodpai", kit}});
        // For a kit with serial S1, a unit whose parent is S1 is tried first, then one with an
        // empty parent. A unit built into another kit, say S2, is passed over. `taken_` is asked
        // again because `component.units` was collected before the item's rows began to use units
        // up.
        for (const QString& parent : {kitSerial, QString{}}) {
            const auto unit = std::ranges::find_if(component.units, [&](const Row& movement) {
                return movement.is("NUMEROSERIALPAI", parent) && !taken_.contains(unitOf(movement));
            });
            if (unit == component.units.end())
                continue;
            if (take(*unit))
                rows.set("numeroserialpai", parent);
            // The search ends with the first unit found, also when `take` turns it down.
            return;
        }
    }

    // Held by reference, so the request has to outlive the list.
    const SerialListRequest& request_;
    const Cursor movements_;
    std::map<Unit, Row> latest_;
    std::set<Unit> taken_;
};

} // namespace

QString fObterNumerosSerie(Workstation& ws, const SerialListRequest& request)
{
    const ValueList kinds = serialKinds(ws);
    const Cursor components = readComponents(ws, request, kinds);
    SerialList list{ws, request};
    for (const Row& item : readItems(ws, request, kinds))
        list.addItem(item, components);

    // The text is built before the rows are moved into the work area. Repeated products stay
    // repeated, and quotes inside a code are doubled so that the list remains valid SQL. Without
    // rows it is empty.
    QStringList quoted;
    for (const Row& row : list.rows)
        quoted << '\'' + row.text("produto").replace("'", "''") + '\'';
    ws.areas.open("CurNumerosSerie", std::move(list.rows)).goTop();
    return quoted.join(',');
}

bool fExcluirSerialPedido(Workstation& ws, const Statement& condition)
{
    // The condition completes a "where" in both statements below, so a blank one is refused before
    // either is built.
    if (isBlank(condition.text()))
        return false;
    // The condition stands in an inner select, where its column names can mean nothing but
    // CONTROLESERIAL. MOVEMENTS includes the movement itself, so 1 means that the unit has no
    // other. Two movements of one unit that both meet the condition therefore block the deletion.
    Statement search{"select s.NUMORD, (select count(*) from CONTROLESERIAL m"
                     " where m.CODPRO = s.CODPRO and m.NUMEROSERIAL = s.NUMEROSERIAL) as MOVEMENTS"
                     " from (select * from CONTROLESERIAL where "};
    search += condition;
    search += ") s";
    const Cursor units = query(ws, ws.nhEmpresa, search);
    const auto hasMovedOn = [](const Row& unit) {
        return unit.integer("MOVEMENTS") > 1 || isSet(unit.integer("NUMORD"));
    };
    if (units.isEmpty() || std::ranges::any_of(units, hasMovedOn))
        return false;

    Statement deletion{"delete from CONTROLESERIAL where "};
    deletion += condition;
    return execute(ws, ws.nhEmpresa, deletion).ok;
}

Oid GravarHistoricoRMA(Workstation& ws, const QString& filial, const QString& product, const QString& serial,
                       const QString& history, std::int64_t controlItem)
{
    // The OID is drawn before the insert, so that it can be returned without reading the row back.
    const Oid entry = fObterNovoOID(ws);
    const Written written = insert(ws, ws.nhEmpresa, "HISTORICORMA",
                                   {{"OID", entry},
                                    {"DATA", fObterDataHora(ws)},
                                    {"FILIAL", filial},
                                    {"CODPRO", product},
                                    {"NUMSERIAL", serial},
                                    {"HISTORICO", history},
                                    {"USUARIO", ws.user.m_rUsuario},
                                    {"ITEMCONTROLERMA", controlItem == 0 ? Value{} : controlItem}});
    return written ? entry : oid::none;
}

QString Descricao_Operação_Motivo(const QString& code, const QString& kind)
{
    static constexpr std::pair<const char*, const char*> operationAndReason[]{
        {"Entrada no Estoque", "Compra"},
        {"Entrada na Pré-Montagem", "Venda"},
        {"Entrada na Montagem", "Devolução de Venda"},
        {"Saída da Montagem", "Devolução de Compra"},
        {"Faturamento", "RMA"},
        {"Saída do Caixa/Expedição", "Transferência"},
        {"Cancelamento", "Cancelamento"},
        {"Transferência", "Outras Entradas"},
        {"", "Outras Saídas"},
    };
    // The first character alone counts: "5" gives "Faturamento" as an operation and "RMA" as a
    // reason. Letters and an empty code give 0, and 1 to 9 match the nine entries exactly, so the
    // index stays in range.
    const int digit = code.left(1).toInt();
    if (digit == 0)
        return {};
    const auto& [operation, reason] = operationAndReason[digit - 1];
    return kind.startsWith("OPE", Qt::CaseInsensitive) ? operation : reason;
}

} // namespace korvel
