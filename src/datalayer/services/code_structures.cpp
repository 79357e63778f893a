/*
 * Turns masks of dotted groups into cumulative code lengths, and finds a code's level by comparing
 * its length with them. The structures live in one workstation component, so montestr() must have
 * set a structure's levels before Grau(), VEstr() or vgrauobr() can tell anything about it.
 * Display masks are filled separately by ConvertMaskTo() and do not affect the levels.
 */
#include "datalayer/services/code_structures.h"

#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {

namespace {

// Looking up a kind for the first time creates its entry with no levels and an empty mask.
struct CodeStructures {
    std::map<Structure, CodeStructure> byKind;
};

// PRO is absent because its mask comes from a parameter and not from a PARAMETCAD column.
constexpr std::pair<Structure, const char*> maskColumns[] = {
    {Structure::CUS, "ESTCENCUS"}, {Structure::LOC, "ESTLOCAL"}, {Structure::LOT, "ESTLOTACAO"},
    {Structure::PLC, "ESTPLACON"}, {Structure::TIP, "ESTTIPO"},  {Structure::LPO, "ESTLOCPOR"},
    {Structure::FAS, "ESTRUFASB"},
};

// Trailing blanks do not count: with lengths 2, 4 and 7, "0102  " is level 2, while "010" has no
// level.
std::optional<int> levelOf(const QString& code, const CodeStructure& structure)
{
    for (int level = 1; level <= structure.numgra; ++level)
        if (structure.comgra[level - 1] == trimRight(code).size())
            return level;
    return {};
}

/// Some screens keep their own module's parameters under the name `paramet`.
Cursor generalParameters(Workstation& ws)
{
    // The open `paramet` is taken for the general parameters only if it has the CARVER column;
    // otherwise the table is read.
    const Cursor* paramet = ws.areas.find("paramet");
    if (paramet && paramet->has("CARVER"))
        return *paramet;
    return query(ws, handleOf(ws, "PARAMETCAD"), "select * from PARAMETCAD");
}

} // namespace

CodeStructure& structureOf(Workstation& ws, Structure structure)
{
    return ws.component<CodeStructures>().byKind[structure];
}

void montestr(Workstation& ws, const QString& mask, Structure structure)
{
    CodeStructure& levels = structureOf(ws, structure);
    const QStringList groups = trimRight(mask).split('.');
    if (isBlank(mask))
        return aviso(ws, "Estrutura Inválida.");
    // Both refusals come before the levels are reset, so a bad mask leaves the earlier ones in
    // force.
    if (groups.size() > std::ssize(levels.comgra))
        return aviso(ws, "O número máximo de Graus é sete. Corrija!");

    levels.numgra = 0;
    levels.comgra = {};
    int length = 0;
    for (const QString& group : groups) {
        // The lengths add up over the groups: 99.99.999 has groups of 2, 2 and 3, which gives 2, 4
        // and 7.
        length += static_cast<int>(group.size());
        levels.comgra[levels.numgra++] = length;
    }
}

int Grau(Workstation& ws, const QString& code, Structure structure)
{
    const CodeStructure& levels = structureOf(ws, structure);
    return levelOf(code, levels).value_or(levels.numgra);
}

bool VEstr(Workstation& ws, const QString& code, Structure structure)
{
    if (isBlank(code) || levelOf(code, structureOf(ws, structure)))
        return true;
    errorBox(ws, "Tamanho inválido!");
    return false;
}

bool vgrauobr(Workstation& ws, Decimal level)
{
    return level >= 1 && level <= structureOf(ws, Structure::PRO).numgra;
}

void ConvertMaskTo(Workstation& ws, MaskStyle style)
{
    const QString prefix = style == MaskStyle::Dos ? "@R " : "";
    const Cursor parameters = generalParameters(ws);
    structureOf(ws, Structure::PRO).displayMask = prefix + fObterValorParametro(ws, "ESTR_CLASSEPRODUTO");
    for (const auto& [structure, column] : maskColumns)
        structureOf(ws, structure).displayMask = prefix + trimRight(parameters.text(column));
}

} // namespace korvel
