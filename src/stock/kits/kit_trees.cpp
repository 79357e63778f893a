/*
 * Flattens kit structures into cursors, one row per product, and decides from them whether an
 * order's stock suffices. Links are read sorted, grouped in memory by kit or by order item, and
 * walked depth first, so a kit's row stands directly before the rows of its parts. The column
 * nivel holds the depth, and the stock check finds the parts without components by comparing it
 * between neighbouring rows. Both walks stop at the level limit, which also ends the recursion on
 * a structure that loops.
 */
#include "stock/kits/kit_trees.h"

#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "stock/movement/note_type.h"

namespace korvel {
namespace {

/// Only a kit that holds itself gets this deep.
constexpr int levelLimit = 99;

using Rows = std::vector<Row>;

// Returns false whatever the message, so a caller can return it directly or put it behind a
// condition with ||.
bool refuse(Workstation& ws, const QString& message)
{
    programmerBox(ws, message);
    return false;
}

// Runs before anything is read, so a refused alias costs no query and leaves the cursor already
// open under it untouched.
bool isFreeAlias(Workstation& ws, const QString& alias)
{
    if (isBlank(alias))
        return refuse(ws, "Não foi passado o Nome do Cursor a ser criado.");
    return !ws.areas.isOpen(alias) || refuse(ws, "Já existe um cursor chamado \"" + alias + "\".");
}

/// Shows a product by the key that the company works with.
class DisplayKey {
public:
    // The parameter is read once per tree and not for each row. Any value other than R, in either
    // case, shows the product code.
    explicit DisplayKey(Workstation& ws)
        : byReference_{fObterValorParametro(ws, "ChaveMovimFL", ws.company.m_rEmpresa).toUpper() == "R"}
    {
    }

    QString indented(int indent, const QString& code, const QString& internalCode) const
    {
        return blanks(indent) + (byReference_ ? internalCode.trimmed() : code);
    }

private:
    bool byReference_;
};

Column internalCodeColumn(const Cursor& source)
{
    return Column::text("codinterno", source.text("CODINTERNO").size());
}

// The structure as registered

/// The rows of each kit, by component.
using Structures = std::map<QString, Rows>;

// The condition sits inside the derived table, where PRODCONEST stands alone, so it can name
// columns without a prefix. PRODUTOCAD is joined twice, for the kit's description and the
// component's, and the left joins keep links whose product is not registered.
Cursor readStructures(Workstation& ws, const Statement& condition)
{
    Statement statement{"select e.*, k.DESCR as KITDESCR, c.DESCR from (select * from PRODCONEST"};
    if (!isBlank(condition.text())) {
        statement += " where ";
        statement += condition;
    }
    statement += ") e left join PRODUTOCAD k on k.CODPRO = e.CODPRO left join PRODUTOCAD c on c.CODPRO = e.CODCOMP"
                 " order by e.CODPRO, e.CODCOMP";
    return query(ws, ws.nhEmpresa, statement);
}

// Each entry is created by its first row, so no list is empty, and the rows keep the query's order
// by component.
Structures byKit(const Cursor& rows)
{
    Structures structures;
    for (const Row& row : rows)
        structures[row.text("CODPRO")].push_back(row);
    return structures;
}

struct StructureWalk {
    Cursor tree;
    // Holds only kits that are a component somewhere; finding a component here is what marks it as
    // a kit.
    Structures subKits;
    DisplayKey key;
    bool showsKit;

    void addRow(const Row& link, const QString& code, const QString& internalCode, int indent, const ColumnValues& own)
    {
        // In a link CODPRO is the parent kit, so the row's own code has to be set after the link
        // is copied. The values in own come last because they may replace a copied one, as the
        // kit's DESCR does.
        tree.appendFrom(link);
        tree.set({{"codpro", code},
                  {"codinterno", internalCode},
                  {"Alinhamento", key.indented(indent, code, internalCode)}});
        tree.set(own);
    }

    /// False once the limit has ended the walk.
    bool addKit(const Rows& links)
    {
        // Any link can supply the kit's own code and description, since the query repeats them on
        // each, so the first one serves.
        if (const Row& first = links.front(); showsKit)
            addRow(first, first.text("CODPRO"), first.text("CODINTERNO"), 0,
                   {{"DESCR", first["KITDESCR"]}, {"Conjunto", true}, {"Mostra", true}, {"nivel", 1}});
        return addComponents(links, 1);
    }

    // With the kit shown, A holding B holding C gives A at nivel 1 with indent 0, B at 2 with
    // indent 2 and C at 3 with indent 4. Without it B moves to indent 0, while C stays at 4.
    bool addComponents(const Rows& links, int depth)
    {
        // Components at depth 98 get nivel 99, the largest that the two-digit column takes, so the
        // walk ends before it would write 100.
        if (depth == levelLimit)
            return false;
        for (const Row& link : links) {
            const auto subKit = subKits.find(link.text("CODCOMP"));
            const bool isKit = subKit != subKits.end();
            addRow(link, link.text("CODCOMP"), link.text("CODINTCOMP"), depth == 1 && !showsKit ? 0 : 2 * depth,
                   {{"Conjunto", isKit}, {"Mostra", depth == 1}, {"nivel", depth + 1}});
            if (isKit && !addComponents(subKit->second, depth + 1))
                return false;
        }
        return true;
    }
};

Columns structureColumns(const Cursor& source)
{
    return {Column::text("codpro", 5),          internalCodeColumn(source),    Column::number("quant", 13, 3),
            Column::number("percentual", 6, 2), Column::number("NaoMonta", 1), Column::text("Especifica", 254),
            Column::text("Alinhamento", 37),    Column::logical("Conjunto"),   Column::text("DESCR", 35),
            Column::logical("Mostra"),          Column::number("nivel", 2),    Column::text("Arvore", 1),
            Column::number("RegConj", 5)};
}

// The structure as reserved for an order

Statement reservationsOf(const ReservedTreeRequest& request)
{
    // Item 0 stands for the whole order. The columns carry the prefix r, so each statement using
    // this condition must give RESERVAITEMCONJUNTO that alias.
    Statement condition{"r.FILIAL = ? and r.NUMPED = ?", request.filial, request.numPed};
    if (request.item != 0)
        condition += {" and r.ITEM = ?", request.item};
    return condition;
}

Cursor readReservations(Workstation& ws, const ReservedTreeRequest& request)
{
    Statement statement{"select r.* from RESERVAITEMCONJUNTO r where "};
    statement += reservationsOf(request);
    statement += " order by r.ITEM, r.CODPRO, r.CODPROCONJ";
    return query(ws, ws.nhEmpresa, statement);
}

/// Every kit and component of those rows, under the tree's column names.
Cursor readReservedProducts(Workstation& ws, const ReservedTreeRequest& request)
{
    // The left join keeps products that have no stock row at the branch. Placeholders are filled
    // in the order of the text: for item 3 that is the branch for the stock, then branch, order
    // and 3 for the kits, and the same three again for the components.
    Statement statement{"select p.CODPRO, p.CODINTERNO, p.DESCR, p.STATUS as STATUSP, p.UNID1 as UNID, s.QUANT"
                        " from PRODUTOCAD p left join ITEMFILEST s on s.CODPRO = p.CODPRO and s.FILIAL = ?"
                        " where p.CODPRO in (select r.CODPRO from RESERVAITEMCONJUNTO r where ",
                        request.filial};
    statement += reservationsOf(request);
    statement += ") or p.CODPRO in (select r.CODPROCONJ from RESERVAITEMCONJUNTO r where ";
    statement += reservationsOf(request);
    statement += ")";
    return query(ws, ws.nhEmpresa, statement);
}

/// A product that takes part as itself has a row of its own, and is not its own component.
bool linksTwoProducts(const Row& row)
{
    return !row.is("CODPROCONJ", row.text("CODPRO"));
}

// Walks one item at a time, while the product cursor and the growing tree are shared by all items
// of the request.
struct ReservedWalk {
    const ReservedTreeRequest& request;
    Cursor products;
    Cursor tree;
    DisplayKey key;

    void addRow(const Row& link, const QString& code, int level)
    {
        // Positions the shared product cursor, from which the key, the stock and the descriptive
        // columns below are read, so it has to come first.
        products.locate("CODPRO", code);
        tree.appendFrom(link);
        tree.set({{"codpro", code},
                  {"Alinhamento", key.indented(level == 1 ? 0 : 2 * level, code, products.text("CODINTERNO"))},
                  {"nivel", level},
                  {"QuantEst", request.plSelQuantEst ? products.number("QUANT") : Decimal{}}});
        for (const char* column : {"codinterno", "DESCR", "StatusP", "unid"})
            tree.set(column, products.text(column));
    }

    /// From the item's first kit that no other holds. False once the limit has ended the walk.
    bool addItem(const Rows& links)
    {
        // The root is a kit that appears as component in no row linking two products. With rows
        // A-B and B-C, B is held by A, so A is the root. A row of a product with itself is ignored
        // here, or that product could never be a root.
        const auto root = std::ranges::find_if(links, [&](const Row& link) {
            return std::ranges::none_of(links, [&](const Row& other) {
                return linksTwoProducts(other) && other.is("CODPROCONJ", link.text("CODPRO"));
            });
        });
        // When each kit is held by another, as with A-B and B-A, there is no place to start; the
        // item adds no rows and the walk goes on with the next.
        if (root == links.end())
            return true;
        if (request.plMostra || request.item == 0) {
            addRow(*root, root->text("CODPRO"), 1);
            // The copied link describes the first component's quantities, which must not appear as
            // the kit's own.
            tree.set({{"QuantConj", 0}, {"QuantReserv", 0}, {"QuantDisp", 0}, {"QuantPed", 0}});
        }
        return addComponents(links, root->text("CODPRO"), 2);
    }

    bool addComponents(const Rows& links, const QString& kit, int level)
    {
        // The list holds all links of the item, so each call picks out those of its kit. A
        // product's row with itself is skipped, because following it would lead back to the same
        // kit.
        for (const Row& link : links) {
            if (!link.is("CODPRO", kit) || !linksTwoProducts(link))
                continue;
            // Tested only once a component is found, so a branch that ends at level 98 does not
            // count as reaching the limit.
            if (level == levelLimit)
                return false;
            addRow(link, link.text("CODPROCONJ"), level);
            if (!addComponents(links, link.text("CODPROCONJ"), level + 1))
                return false;
        }
        return true;
    }
};

Columns reservedColumns(const Cursor& products)
{
    return {Column::text("Filial", 2),
            Column::integer("numped"),
            Column::text("codpro", 5),
            internalCodeColumn(products),
            Column::text("DESCR", 35),
            Column::number("QuantConj", 15, 3),
            Column::number("QuantReserv", 15, 3),
            Column::number("QuantDisp", 13, 3),
            Column::number("QuantPed", 13, 3),
            Column::integer("ITEM"),
            Column::number("NaoMonta", 1),
            Column::text("Alinhamento", 37),
            Column::text("StatusP", 2),
            Column::text("unid", 3),
            Column::number("nivel", 2),
            Column::number("QuantEst", 13, 3)};
}

Cursor reservedTree(Workstation& ws, const ReservedTreeRequest& request)
{
    const Cursor reservations = readReservations(ws, request);
    // Grouping by item keeps apart two items that sell the same kit, and the map returns them in
    // ascending order.
    std::map<std::int64_t, Rows> items;
    for (const Row& link : reservations)
        items[link.integer("ITEM")].push_back(link);

    const Cursor products = readReservedProducts(ws, request);
    ReservedWalk walk{request, products, Cursor{reservedColumns(products)}, DisplayKey{ws}};
    // all_of stops at the first item that reaches the limit; the tree keeps the rows written so
    // far and the user is warned.
    if (!std::ranges::all_of(items, [&](const auto& item) { return walk.addItem(item.second); }))
        aviso(ws, "Favor conferir a estrutura(s) do(s) Conjunto(s) e de seus Componentes, pois já chegamos ao "
                  "Subconjunto de Nível 99.");
    walk.tree.goTop();
    // The tree is a member of a local object, which a return does not move by itself.
    return std::move(walk.tree);
}

// Availability

bool passes(AssemblyFilter filter, const Record& part)
{
    // Loose asks for NAOMONTA 1, and a filter other than All and Loose asks for 0.
    return filter == AssemblyFilter::All || part.integer("NAOMONTA") == (filter == AssemblyFilter::Loose ? 1 : 0);
}

bool hasPlainProduct(Workstation& ws, const QString& filial, std::int64_t numPed, const QString& product,
                     Decimal quantity, AssemblyFilter filter)
{
    const Cursor part =
        query(ws, ws.nhEmpresa,
              {"select NAOMONTA from RESERVAITEMCONJUNTO where FILIAL = ? and NUMPED = ? and CODPRO = ?", filial,
               numPed, product});
    // A reserved product that the filter leaves out counts as available, without a look at its
    // stock.
    if (!part.isEmpty() && !passes(filter, part))
        return true;

    const Cursor order = query(ws, ws.nhEmpresa,
                               {"select p.TPO, s.QUANT, s.ESTESTRATE from PEDICLICAD p"
                                " left join ITEMFILEST s on s.FILIAL = p.FILIAL and s.CODPRO = ?"
                                " where p.FILIAL = ? and p.NUMPED = ?",
                                product, filial, numPed});
    const StockRule rule = noteType(ws, order.text("TPO")).rule;
    // The order type's rule decides which stocks count, and each flagged one must cover the
    // quantity. With both flags set, a quantity of 5 against QUANT 8 and ESTESTRATE 3 is short. If
    // est is off, a shortage does not matter.
    const bool isShort = (rule.flagestnor && order.number("QUANT") < quantity) ||
                         (rule.flagestpro && order.number("ESTESTRATE") < quantity);
    return !rule.est || !isShort;
}

bool hasComponents(Workstation& ws, const QString& filial, std::int64_t numPed, const QString& kit,
                   AssemblyFilter filter, std::int64_t item)
{
    // Without an item, the lowest one of the order that sells this kit is taken.
    if (item == 0)
        item = query(ws, ws.nhEmpresa,
                     {"select min(ITEM) as ITEM from ITEMCLICAD where FILIAL = ? and NUMPED = ? and CODPRO = ?", filial,
                      numPed, kit})
                   .integer("ITEM");

    // The stock has to be requested here, since QuantEst is otherwise zero in each row.
    const Cursor tree = reservedTree(ws, {.filial = filial, .numPed = numPed, .item = item, .plSelQuantEst = true});
    return std::ranges::none_of(tree, [&](const Row& part) {
        // Row numbers count from 1, and a part is a leaf when the next row is not deeper. For the
        // levels 2, 3, 3, 2 the first row is a subkit and the other three are leaves. Only leaves
        // are compared with the stock, so a subkit's own stock plays no part.
        const bool isLeaf = part.rowNumber() == tree.rowCount() ||
                            tree.row(part.rowNumber() + 1).integer("nivel") <= part.integer("nivel");
        return isLeaf && passes(filter, part) && part.number("QuantEst") < part.number("QuantConj");
    });
}

} // namespace

bool GeraConjunto(Workstation& ws, const QString& alias, const Statement& condition, bool plMostra)
{
    if (!isFreeAlias(ws, alias))
        return false;

    const Cursor kits = readStructures(ws, condition);
    const Cursor subKits = readStructures(ws, "CODPRO in (select h.CODCOMP from PRODCONEST h)");
    // Without a condition each kit is listed, so their own rows are shown whatever plMostra says,
    // to head the components.
    StructureWalk walk{Cursor{structureColumns(kits)}, byKit(subKits), DisplayKey{ws},
                       plMostra || isBlank(condition.text())};
    for (const auto& [kit, links] : byKit(kits))
        if (!walk.addKit(links))
            break;
    ws.areas.open(alias, std::move(walk.tree)).goTop();
    // Only the two reads decide the result; the alias is open in either case.
    return !kits.failed() && !subKits.failed();
}

bool GeraConjuntoReserva(Workstation& ws, const QString& alias, const ReservedTreeRequest& request)
{
    if (!isFreeAlias(ws, alias))
        return false;
    if (isBlank(request.filial))
        return refuse(ws, "Não foi passado a Filial.");
    if (request.numPed == 0)
        return refuse(ws, "Não foi passado o Número do Pedido.");
    // reservedTree hands back only a cursor, so the watch has to exist before its reads for a
    // failure to be seen. The alias is opened even then, and false tells the caller.
    const FailureWatch watch{ws};
    ws.areas.open(alias, reservedTree(ws, request));
    return !watch.sawFailure();
}

bool ConfirmaEstoqueDisponivel(Workstation& ws, const QString& filial, std::int64_t numPed, const QString& product,
                               Decimal quantity, AssemblyFilter filter, std::int64_t item)
{
    if (isBlank(filial))
        return refuse(ws, "Filial inválida.");
    if (numPed == 0)
        return refuse(ws, "Orçamento inválido.");
    if (isBlank(product))
        return refuse(ws, "Produto inválido.");
    // A kit is judged by the quantities reserved for its item, so this value is compared with
    // stock only for a product without a structure.
    if (quantity.isZero())
        return refuse(ws, "Quantidade inválida.");

    const FailureWatch watch{ws};
    const bool isKit = !query(ws, ws.nhEmpresa, {"select CODCOMP from PRODCONEST where CODPRO = ?", product}).isEmpty();
    const bool isThere = isKit ? hasComponents(ws, filial, numPed, product, filter, item)
                               : hasPlainProduct(ws, filial, numPed, product, quantity, filter);
    // hasComponents answers true for a tree without rows, so its answer counts only if no read
    // failed.
    return isThere && !watch.sawFailure();
}

} // namespace korvel
