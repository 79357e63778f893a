/*
 * Keeps the components of a note's items in the cursor `Composicao` and in the table COMPOSICAO
 * side by side, with `oidcomposicao` naming the table row of a cursor row. Components of an order
 * or a request pass through `copyComponent`; those of an order then go through `convertNote`,
 * which runs the cost agent one item at a time. The agent holds its price and components between
 * calls, so it is cleared before it takes another item. Rows added to the cursor alone reach the
 * table through `recordComposition`, and `fTotalizarCorpoNF` sums the table, not the cursor.
 */
#include "noteentry/purchasing/cost_composition.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/sql/sql.h"
#include "shell/back_office/kvinic.h"
#include "shell/program/cost_agent.h"

#include <QHash>

namespace korvel {
namespace {

// The texts of the cursor's `calculo`, a column 10 wide, which "Percentual" fills exactly.
constexpr auto byPercentage = "Percentual";
constexpr auto byAmount = "Valor";

// Component kinds (RTIPO) whose amounts the cost agent works out, and that the freight and expenses count.
constexpr Oid computedCost{22235}, statedCost{22248};
// The first types of the suite's own; computed costs of those are never copied to a note.
constexpr Oid firstOwnType{100000};
// The body totals (RSINAL) and the types that have one of their own.
constexpr Oid freightTotal{23645}, includedExpenses{23055}, excludedExpenses{23650};
constexpr Oid icmsOnExcludedExpenses{23160}, ipiOnFreight{23504}, taxSubstitution{23157};

bool isCostKind(Oid kind)
{
    return kind == computedCost || kind == statedCost;
}

/// The component types, read once for a piece of work.
class ComponentTypes {
public:
    explicit ComponentTypes(Workstation& ws)
    {
        for (const Row& type : query(ws, ws.nhHv, {"select OID, NOME, RTIPO, RCALCULO from TIPOPESQUISA_R"}))
            types_.insert(type.integer("OID"), {type.trimmed("NOME"), type.integer("RTIPO"), type.integer("RCALCULO")});
    }

    struct Type {
        QString name;
        Oid kind = 0;
        Oid calculation = 0;
    };
    /// An unknown type has no name, kind or calculation.
    Type operator[](Oid type) const { return types_.value(type); }

    // An unknown type has kind 0, so its value is left as it stands.
    bool isConverted(Oid type) const { return isCostKind((*this)[type].kind); }

private:
    QHash<Oid, Type> types_;
};

/// The component's own calculation when it has one, else its type's.
Oid calculationOf(const Record& component, const ComponentTypes::Type& type)
{
    // Any other value of the component, 0 included, gives way to the type's. That one is passed on
    // unchecked, so the result can be neither percentage nor amount.
    const Oid own = component.integer("RCALCULO");
    return own == oid::byPercentage || own == oid::byAmount ? own : type.calculation;
}

bool isCopied(Oid typeOid, const ComponentTypes::Type& type)
{
    // A type 100001 of kind 22235 is left out, while 100001 of kind 22248 is copied, and so is
    // 23504 of either kind.
    return !(typeOid > firstOwnType && type.kind == computedCost);
}

Oid agentCalculation(const Record& row)
{
    // Everything but "Percentual" counts as an amount, an empty `calculo` included.
    return row.trimmed("calculo") == byPercentage ? oid::byPercentage : oid::byAmount;
}

/// Records a component of the note's item under a new OID, and gives that OID.
Oid recordComponent(Workstation& ws, std::int64_t numOrd, const QString& item, Oid type, Oid calculation,
                    const Decimal& value)
{
    // The row belongs to the note through KVNUMORD and KVITEM, the pair by which the totals and
    // the discount shares find it again. It names no order line, so it stays apart from the
    // components of the order that it was copied from.
    const Oid row = fObterNovoOID(ws);
    insert(ws, ws.nhHv, "COMPOSICAO",
           {{"OID", row},
            {"RPESQUISA", oid::none},
            {"RTIPOPESQUISA", type},
            {"RDETALHEORDEM", oid::none},
            {"RFORNECEDORCOLETA", oid::none},
            {"RCALCULO", calculation},
            {"VALOR", value},
            {"KVNUMORD", numOrd},
            {"KVITEM", item}});
    return row;
}

/// Adds the component to the screen's cursor and records it for the note's item. `recorded` is the calculation that
/// the table gets.
void copyComponent(Workstation& ws, NoteComposition& note, const ComponentTypes& types, const Record& component,
                   std::int64_t numOrd, const QString& item, Oid recorded)
{
    const Oid typeOid = component.integer("RTIPOPESQUISA");
    const ComponentTypes::Type type = types[typeOid];
    // The cursor gets the calculation worked out here, while the table gets `recorded`, which the
    // caller may have narrowed to one of the two known ones.
    const Oid calculation = calculationOf(component, type);
    // Recorded before the cursor row is added, because that row carries the new OID and
    // `convertItem` updates the table through it.
    const Oid row = recordComponent(ws, numOrd, item, typeOid, recorded, component.number("VALOR"));
    note.Composicao.append({{"item", item},
                            {"oidcomposicao", row},
                            {"calculo", calculation == oid::byPercentage ? byPercentage : byAmount},
                            {"oidtipopesquisa", typeOid},
                            {"oidcalculo", calculation},
                            {"nome", type.name},
                            {"valor", component.number("VALOR")}});
}

/// Gives the agent the rows (row numbers of `Composicao`) of one item, and turns those of a cost kind into the amounts
/// it works out, in the cursor and in their recorded rows.
void convertItem(Workstation& ws, CostAgent& agent, NoteComposition& note, const ComponentTypes& types,
                 const std::vector<int>& rows)
{
    // The caller must have cleared the agent and set the item's starting price. All the rows go in
    // before `fCalcularPrecos`, and the amounts are read in a second pass after it.
    Cursor& components = note.Composicao;
    for (const int row : rows) {
        const Row component = components.row(row);
        agent.fInserirComposicao(component.integer("oidtipopesquisa"), component.number("valor"),
                                 agentCalculation(component));
    }
    agent.fCalcularPrecos();
    for (const int row : rows) {
        // A component of another kind has been given to the agent as well, but keeps its own value
        // and calculation.
        const Oid type = components.row(row).integer("oidtipopesquisa");
        if (!types.isConverted(type))
            continue;
        const Decimal amount = agent.fBuscarValorComposicaoPercentual(type);
        components.setAt(row, "valor", amount);
        components.setAt(row, "calculo", byAmount);
        // Keeps the recorded row in step with the cursor, since the body's totals are summed from
        // the table.
        update(ws, ws.nhHv, "COMPOSICAO", {{"RCALCULO", oid::byAmount}, {"VALOR", amount}},
               {"OID = ?", components.row(row).integer("oidcomposicao")});
    }
}

/// The cost agent over the whole of `Composicao`, one item's run of rows at a time, each from the item's recorded
/// price.
void convertNote(Workstation& ws, NoteComposition& note, const ComponentTypes& types)
{
    // Without an agent the components stay as they were copied, percentages included.
    CostAgent* agent = oAgCalculoCusto(ws).get();
    if (!agent || note.Composicao.isEmpty())
        return;

    QHash<QString, Row> items;
    // The prices come from the items recorded under `mNumOrd`, so those must be in ITNFENTCAD
    // before the components are converted.
    const Cursor recorded =
        query(ws, ws.nhEmpresa, {"select ITEM, CODPRO, PRECO from ITNFENTCAD where NUMORD = ?", note.mNumOrd});
    for (const Row& item : recorded)
        items.insert(item.trimmed("ITEM"), item);

    std::vector<int> run;
    const auto endRun = [&] {
        if (!run.empty())
            convertItem(ws, *agent, note, types, run);
        run.clear();
    };
    QString runItem;
    for (const Row& component : note.Composicao) {
        const QString item = component.trimmed("item");
        // A change of item closes the run before the agent is cleared, as the agent still holds
        // the price of the item that ends. With rows of items 00001, 00001 and 00002, the third
        // row converts rows 1 and 2, then clears the agent and starts a run of its own. This needs
        // the rows of an item to stand together, as `forEachItemComponent` delivers them.
        if (run.empty() || item != runItem) {
            endRun();
            runItem = item;
            // An item that is not recorded takes the row one past the last, row 4 of 3, which
            // stands for no item.
            const Row recordedItem = items.value(item, recorded.row(recorded.rowCount() + 1));
            agent->fLimpar();
            agent->PrecoInicial = recordedItem.number("PRECO");
            agent->CodPro = recordedItem.text("CODPRO");
        }
        run.push_back(component.rowNumber());
    }
    // No further change of item closes the last run, so it is converted here.
    endRun();
}

/// Takes the order's components by input and unit to the note item that each goes to. The n-th input and unit met opens
/// note item n, and only the components of the first order line of each go: another line of the same input and unit
/// gives nothing, as its item has its components already.
void forEachItemComponent(Workstation& ws, Oid order, const std::function<void(int item, const Row& component)>& take)
{
    // The sort brings the lines of one input and unit together, and within them the components of
    // one line, which the numbering below relies on. The left joins keep components whose input or
    // unit has no row.
    const Cursor components =
        query(ws, ws.nhHv,
              {"select c.RDETALHEORDEM, c.RTIPOPESQUISA, c.RCALCULO, c.VALOR, s.RINSUMO, s.RUNIDADE,"
               " n.CODIGOEXTERNO, u.SIMBOLO from COMPOSICAO c"
               " join DETALHEORDEM o on o.OID = c.RDETALHEORDEM"
               " join DETALHESOLICITACAO s on s.OID = o.RDETALHESOLICITACAO"
               " left join INSUMO n on n.OID = s.RINSUMO left join UNIDADE u on u.OID = s.RUNIDADE"
               " where o.RORDEMDECOMPRA = ? order by s.RINSUMO, s.RUNIDADE, c.RDETALHEORDEM, c.OID",
               order});
    int item = 0;
    Oid line = 0, input = 0, unit = 0;
    for (const Row& component : components) {
        if (component.integer("RDETALHEORDEM") != line) {
            if (item > 0 && component.integer("RINSUMO") == input && component.integer("RUNIDADE") == unit)
                continue;
            ++item;
            line = component.integer("RDETALHEORDEM");
            input = component.integer("RINSUMO");
            unit = component.integer("RUNIDADE");
        }
        take(item, component);
    }
}

Oid orderOid(Workstation& ws, const QString& orderName)
{
    // Gives 0 for an unknown name, which the callers take as an order without components.
    return query(ws, ws.nhHv, {"select OID from ORDEMDECOMPRA_R where NOME = ?", orderName}).integer("OID");
}

} // namespace

NoteComposition::NoteComposition()
    : Composicao{Columns{Column::text("item", 5), Column::integer("oidcomposicao"), Column::text("calculo", 10),
                         Column::integer("oidtipopesquisa"), Column::integer("oidcalculo"), Column::text("nome", 30),
                         Column::number("valor", 17, 4)}}
{
}

bool fGerarComposicaoNFPelaOC(Workstation& ws, NoteComposition& note, std::int64_t, const QString& orderName)
{
    note.mNomeOC = orderName;
    const ComponentTypes types{ws};
    if (const Oid order = orderOid(ws, orderName); order != 0)
        forEachItemComponent(ws, order, [&](int item, const Row& component) {
            const Oid type = component.integer("RTIPOPESQUISA");
            // The item was numbered before this test, so one whose components are all left out
            // still uses up its number. That keeps the numbers in line with `orderedProducts`,
            // which applies no such filter.
            if (!isCopied(type, types[type]))
                return;
            // A calculation that is neither of the two is recorded as an amount, in agreement with
            // the text that the cursor shows.
            const bool isPercentage = calculationOf(component, types[type]) == oid::byPercentage;
            // Item 7 becomes "00007", the form in which it has to match ITNFENTCAD.ITEM for its
            // price and for the totals.
            copyComponent(ws, note, types, component, note.mNumOrd, StrZero(Decimal{item}, 5),
                          isPercentage ? oid::byPercentage : oid::byAmount);
        });
    // Covers whatever rows the cursor holds, also those from before this call, and runs even when
    // the order is unknown.
    convertNote(ws, note, types);
    return true;
}

std::vector<OrderedProduct> orderedProducts(Workstation& ws, const QString& orderName)
{
    std::vector<OrderedProduct> products;
    const Oid order = orderOid(ws, orderName);
    if (order == 0)
        return products;
    forEachItemComponent(ws, order, [&products](int item, const Row& component) {
        // `item` grows by one at a time, so it exceeds the size only at an item's first component.
        // Items 1, 1, 2 add a product at the first and third calls, and product n lands at index n
        // - 1.
        if (item > std::ssize(products))
            products.push_back({component.trimmed("CODIGOEXTERNO"), component.trimmed("SIMBOLO")});
    });
    return products;
}

bool fGerarComposicaoNFPeloPedidoDeCompra(Workstation& ws, NoteComposition& note, std::int64_t numOrd,
                                          std::int64_t request)
{
    const ComponentTypes types{ws};
    const Cursor components = query(
        ws, ws.nhHv,
        {"select KVCODPRO, RTIPOPESQUISA, RCALCULO, VALOR from COMPOSICAO where KVNUMPED = ? order by KVCODPRO, OID",
         request});
    const Cursor items =
        query(ws, ws.nhEmpresa,
              {"select ITEM, CODPRO, NUMORD from ITNFENTCAD where NUMORD = ? order by CODPRO, ITEM", numOrd});
    // Two note items of the same product each get a full set of the request's components, recorded
    // under OIDs of their own. Components of a product that the note lacks are not copied.
    for (const Row& item : items)
        for (const Row& component : components) {
            const Oid type = component.integer("RTIPOPESQUISA");
            if (component.trimmed("KVCODPRO") != item.trimmed("CODPRO") || !isCopied(type, types[type]))
                continue;
            // No agent runs here, so a percentage is recorded as a percentage, and the calculation
            // goes to the table as found.
            copyComponent(ws, note, types, component, numOrd, item.text("ITEM"), calculationOf(component, types[type]));
        }
    return true;
}

bool fTransformarPesquisaPercentualEmValor(Workstation& ws, NoteComposition& note)
{
    Cursor& components = note.Composicao;
    // With no percentage left the agent is not run, so amounts are not worked out again. A single
    // percentage is enough to send all the visible rows through it, those that are amounts already
    // included.
    const bool hasPercentage =
        std::ranges::any_of(components, [](const Row& row) { return row.trimmed("calculo") == byPercentage; });
    CostAgent* agent = oAgCalculoCusto(ws).get();
    if (!hasPercentage || !agent)
        return true;

    agent->fLimpar();
    agent->PrecoInicial = note.nPrecoInicial;
    agent->CodPro = note.MCodPro;
    agent->Filial = note.mFilial;
    // The agent has been given the price, product and branch of the item being edited, so the
    // visible rows must be the rows of that item.
    const std::vector<int> rows = components.visibleRows();
    convertItem(ws, *agent, note, ComponentTypes{ws}, rows);
    return true;
}

bool fRatearDescontoGeralNosItens(Workstation& ws, NoteComposition& note)
{
    Cursor& components = note.Composicao;
    // The component type alone marks a share, whether the row was copied, typed or added here.
    const auto isShare = [](const Record& row) { return row.integer("oidtipopesquisa") == oid::generalDiscountShare; };
    // Without goods there is nothing to divide the discount by: the shares stay as they are.
    if (note.mDesconto > 0 && !note.mTotMerc.isZero()) {
        note.ItNFEnt =
            query(ws, ws.nhEmpresa, {"select * from ITNFENTCAD where NUMORD = ? order by ITEM", note.mNumOrd});
        const QString name = ComponentTypes{ws}[oid::generalDiscountShare].name;
        // Cursor rows count from 1, so 0 means that no item has been met.
        int largest = 0;
        Decimal largestShare;
        for (const Row& item : note.ItNFEnt) {
            // Cutting to cents leaves a remainder instead of overshooting. A discount of 10.00
            // over three items of 100.00 and goods of 300.00 gives 3.33 each, 9.99 in all, and the
            // missing 0.01 is added after the loop.
            const Decimal share = TRUNCA(note.mDesconto * item.number("PRECOTOTAL") / note.mTotMerc, 2);
            const QString number = item.text("ITEM");
            // `locate` leaves the cursor on the item's share, so the values below go to that row
            // or else to the one just added. Reusing the row keeps a repeated call from adding a
            // second share.
            if (!components.locate([&](const Record& row) { return isShare(row) && row.text("item") == number; }))
                components.append({{"item", number}});
            components.set({{"oidtipopesquisa", oid::generalDiscountShare},
                            {"valor", share},
                            {"nome", name},
                            {"calculo", byAmount}});
            // The strict comparison keeps the first of equal shares, so in the example item 1 ends
            // with 3.34.
            if (largest == 0 || share > largestShare) {
                largest = components.rowNumber();
                largestShare = share;
            }
        }
        // Summed over the cursor and not in the loop above, so a share left there by an item that
        // the note no longer has is counted too, and the rows still add up to the discount.
        Decimal shared;
        for (const Row& row : components)
            if (isShare(row))
                shared += row.number("valor");
        if (largest != 0)
            components.setAt(largest, "valor", largestShare + note.mDesconto - shared);
    }

    // Also runs when nothing was divided, and then writes the shares back as they are. A share
    // added above has no table row for this update to meet until `recordComposition` stores it.
    for (const Row& row : components)
        if (isShare(row))
            update(ws, ws.nhHv, "COMPOSICAO", {{"VALOR", row.number("valor")}},
                   {"RTIPOPESQUISA = ? and KVNUMORD = ? and KVITEM = ?", oid::generalDiscountShare, note.mNumOrd,
                    row.text("item")});
    return true;
}

bool fTotalizarCorpoNF(Workstation& ws, NoteComposition& note)
{
    // Each total: the components that it counts, times the quantity of their item.
    const auto total = [](const QString& condition, const QString& name) {
        // VALOR is taken as an amount per unit whatever the row's RCALCULO says, so percentages
        // have to be converted before the totals are asked for. A component of 2.50 on an item
        // with quantity 4 adds 10.00.
        return QString{"sum(case when %1 then c.VALOR * i.QUANT else 0 end) as %2"}.arg(condition, name);
    };
    // The kind and sign conditions and the type conditions are tested independently, so one
    // component can count in two totals, such as the freight and the IPI on it.
    const auto ofCostKindIn = [](Oid sign) {
        return QString{"t.RTIPO in (%1, %2) and t.RSINAL = %3"}.arg(computedCost).arg(statedCost).arg(sign);
    };
    const auto ofType = [](Oid type) { return QString{"c.RTIPOPESQUISA = %1"}.arg(type); };
    // The query runs on `nhHv`, and the prefix from `ws.server` lets it reach the company's
    // ITNFENTCAD. A component whose item is not recorded there drops out through the inner join,
    // while one of an unknown type can still count in a total that goes by type.
    const Cursor totals =
        query(ws, ws.nhHv,
              {QString{"select %1, %2, %3, %4, %5, %6 from COMPOSICAO c"
                       " join %7ITNFENTCAD i on i.NUMORD = c.KVNUMORD and i.ITEM = c.KVITEM"
                       " left join TIPOPESQUISA t on t.OID = c.RTIPOPESQUISA where c.KVNUMORD = ?"}
                   .arg(total(ofCostKindIn(freightTotal), "FRETE"), total(ofCostKindIn(includedExpenses), "DESPINCL"),
                        total(ofCostKindIn(excludedExpenses), "DESPNINCL"),
                        total(ofType(icmsOnExcludedExpenses), "ICMSDESPNI"), total(ofType(ipiOnFreight), "IPIFRETE"),
                        total(ofType(taxSubstitution), "SUBSTRI"), ws.server.ckvsql01dbo),
               note.mNumOrd});
    note.mValFrete = totals.number("FRETE");
    note.mDespIncl = totals.number("DESPINCL");
    note.mDespNIncl = totals.number("DESPNINCL");
    note.mICMSDespNI = totals.number("ICMSDESPNI");
    note.mIPIFrete = totals.number("IPIFRETE");
    note.ValSubsTri = totals.number("SUBSTRI");
    return true;
}

void recordComposition(Workstation& ws, NoteComposition& note)
{
    Cursor& components = note.Composicao;
    for (int row = 1; row <= components.rowCount(); ++row) {
        const Row component = components.row(row);
        // A row that has its OID is in the table already, so a repeated call inserts nothing
        // twice.
        if (component.integer("oidcomposicao") > 0)
            continue;
        // Taken from the text in `calculo`, because a row such as a new discount share has no
        // `oidcalculo` yet.
        const Oid calculation = agentCalculation(component);
        // Storing the new OID in the cursor marks the row as recorded and lets `convertItem`
        // update it later.
        components.setAt(row, "oidcomposicao",
                         recordComponent(ws, note.mNumOrd, component.text("item"), component.integer("oidtipopesquisa"),
                                         calculation, component.number("valor")));
        components.setAt(row, "oidcalculo", calculation);
    }
}

} // namespace korvel
