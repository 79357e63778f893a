/*
 * Lets the user pick units of measure and asset categories from search windows, and looks up
 * category names. Both pickers run a query and hand its cursor to `Procura`; after a pick they
 * read the result from that same cursor.
 */
#include "fiscal/ui/pick_lists.h"

#include "datalayer/sql/sql.h"
#include "framework/procura/procura.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr int nameWidth = 40;

struct CategoryTree {
    Oid root;
    const char* columnTitle;
    const char* windowTitle;
};

// Stands in the order of `AssetCategory`, whose values start at 1: `Property` is 2 and takes index
// 1. A new category needs its row at the matching place.
constexpr std::array<CategoryTree, 3> assetTrees{{
    {24134, "Local Físico", "Procura Local Físico"},
    {24144, "Propriedade", "Procura Propriedades"},
    {24154, "Tipos de Bens", "Procura Tipos de Bens"},
}};

} // namespace

QString fApresentarUnidade(Workstation& ws)
{
    Cursor units = query(ws, ws.nhHv,
                         {"select OID, substring(SIMBOLO, 1, 20) as SIMBOLO, substring(NOME, 1, 40) as NOME "
                          "from UNIDADE_R where OID <> ?",
                          oid::none});
    const bool picked = Procura(ws, units, "Procurar", {{"SIMBOLO", "Símbolo"}, {"NOME", "Descrição"}});
    return picked ? units.trimmed("SIMBOLO") : QString{};
}

NamedCategory NomesCategoriaATF(Workstation& ws, AssetCategory tree)
{
    const auto& [root, columnTitle, windowTitle] = assetTrees.at(static_cast<int>(tree) - 1);
    // The condition on RSUB leaves out the root itself, so only categories below it are offered.
    Cursor categories = query(ws, ws.nhHv,
                              {"select substring(c.NOME, 1, 40) as NOME, c.OID from DESCENDENCIA d "
                               "join CATEGORIA_R c on c.OID = d.RSUB where d.RSUPER = ? and d.RSUB <> d.RSUPER "
                               "order by c.NOME",
                               root});
    // Without a pick the name is still 40 wide, so callers get the same width either way.
    if (!Procura(ws, categories, windowTitle, {{"NOME", columnTitle}}))
        return {blanks(nameWidth)};
    return {padRight(categories.text("NOME"), nameWidth), categories.integer("OID")};
}

QString NomesCategoriaATF(Workstation& ws, Oid category)
{
    const Cursor found = query(ws, ws.nhHv, {"select NOME from CATEGORIA_R where OID = ?", category});
    return padRight(found.text("NOME"), nameWidth);
}

} // namespace korvel
