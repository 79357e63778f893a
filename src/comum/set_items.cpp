/*
 * Folds and unfolds a product set held as a flat, depth-first list of rows, where `nivel` gives
 * the depth and `Mostra` the visibility. Folding adds and removes no rows: it rewrites `Mostra`
 * and `Arvore`, then renumbers, since `RegConj` drives the alternating colours. Apart from the
 * tree, refusalOfSet decides whether a typed product may be shown as a set at all.
 */
#include "comum/set_items.h"

#include "datalayer/format/formatting.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

constexpr int directComponents = 2;

// Set rows above level `directComponents` cannot be folded: they get a blank sign, and toggleFold
// leaves them alone.
bool isFoldable(const Record& row)
{
    return row.flag("Conjunto") && row.integer("nivel") >= directComponents;
}

/// The rows under a set: those that follow it down to the next of its level or a shallower one.
std::vector<int> descendantsOf(const Cursor& tree, int rowNumber)
{
    // With levels 2, 3, 4, 3, 2, row 1 yields rows 2 to 4; row 5 ends the walk.
    const std::int64_t level = tree.row(rowNumber).integer("nivel");
    std::vector<int> rows;
    for (int next = rowNumber + 1; next <= tree.rowCount() && tree.row(next).integer("nivel") > level; ++next)
        rows.push_back(next);
    return rows;
}

} // namespace

QString foldSign(const Record& row)
{
    if (!isFoldable(row))
        return " ";
    return row.is("Arvore", "-") ? "-" : "+";
}

void toggleFold(Cursor& tree, int rowNumber)
{
    if (!isFoldable(tree.row(rowNumber)))
        return;
    const bool unfolding = !tree.row(rowNumber).is("Arvore", "-");
    const std::int64_t level = tree.row(rowNumber).integer("nivel");
    tree.setAt(rowNumber, "Arvore", unfolding ? "-" : " ");
    for (const int descendant : descendantsOf(tree, rowNumber)) {
        // Unfolding reveals one level, while folding hides every depth and clears the nested
        // signs, so a set opened again shows its inner sets folded.
        if (unfolding) {
            if (tree.row(descendant).integer("nivel") == level + 1)
                tree.setAt(descendant, "Mostra", true);
        } else {
            tree.setAt(descendant, "Mostra", false);
            tree.setAt(descendant, "Arvore", " ");
        }
    }
    numberVisibleRows(tree);
}

void unfoldAll(Cursor& tree, bool unfolded)
{
    for (int row = 1; row <= tree.rowCount(); ++row) {
        tree.setAt(row, "Mostra", unfolded || tree.row(row).integer("nivel") <= directComponents);
        tree.setAt(row, "Arvore", unfolded && isFoldable(tree.row(row)) ? "-" : " ");
    }
    numberVisibleRows(tree);
}

void numberVisibleRows(Cursor& tree)
{
    // Hidden rows get 0: visible, hidden, visible becomes 1, 0, 2.
    int number = 0;
    for (int row = 1; row <= tree.rowCount(); ++row)
        tree.setAt(row, "RegConj", tree.row(row).flag("Mostra") ? ++number : 0);
}

bool isHighlighted(const Record& row, SetHighlight scheme)
{
    switch (scheme) {
    case SetHighlight::Alternate: return row.integer("RegConj") % 2 == 0;
    case SetHighlight::MoreThanOne: return row.number("quant") > 1;
    case SetHighlight::Assembled: return row.integer("NaoMonta") == 0;
    case SetHighlight::Loose: return row.integer("NaoMonta") == 1;
    case SetHighlight::None: break;
    }
    return false;
}

QString refusalOfSet(Workstation& ws, const QString& typed, int salesArea, Cursor& product)
{
    const bool byReference = ws.company.mChaveMovimFl == "R";
    // Codes are padded to five digits, so "42" is sought as "00042"; references are compared as
    // typed.
    product = query(ws, ws.nhEmpresa,
                    {QString{"select CODPRO, CODINTERNO, DESCR from PRODUTOCAD where %1 = ?"}.arg(
                         byReference ? "CODINTERNO" : "CODPRO"),
                     byReference ? typed : StrZero(typed, 5)});
    if (product.isEmpty())
        return "Produto não cadastrado.";
    const QString code = product.text("CODPRO");
    // An area of 0 lifts the restriction. A product outside the area gets the same message as an
    // unknown one, but `product` is already filled by then.
    if (ws.company.mParAreaVen == "S" && salesArea != 0 &&
        query(ws, ws.nhEmpresa,
              {"select 1 as FOUND from AREAPRECAD where CODPRO = ? and AREAVEND = ?", code, salesArea})
            .isEmpty())
        return "Produto não cadastrado.";
    if (query(ws, ws.nhEmpresa, {"select count(*) as LINKS from PRODCONEST where CODPRO = ?", code}).integer("LINKS") ==
        0)
        return "O produto informado não é um conjunto.";
    return {};
}

} // namespace korvel
