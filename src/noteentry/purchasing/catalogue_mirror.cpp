/*
 * Copies saved product classes and products into the purchasing tables behind `ws.nhHv`, where an
 * object is an `ITEM` row plus a row of its own table under the same OID.
 * `fGerarClasProdCategoria` has to run for a class before `fGerarProdutoInsumo` can file a product
 * under it, because the product finds its category by the internal name built from the class code.
 * On a station that does not mirror, both functions write nothing and report success. The units
 * are read back from the company's product register, so a product must be saved there before it is
 * mirrored.
 */
#include "noteentry/purchasing/catalogue_mirror.h"

#include "credit/objects.h"
#include "datalayer/services/code_structures.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/sql/connections.h"
#include "datalayer/sql/sql.h"

#include <set>

namespace korvel {
namespace {

/// The category above those of the product classes.
constexpr Oid inputsCategory{21445};
constexpr int inputClass = 245;

// The key that ties a category to its class: class "0102" gives "CATINSUMO0102". Categories are
// looked up by this name, so with another prefix the existing ones would no longer be found and
// would be created again.
QString internalNameOf(const QString& classCode)
{
    return "CATINSUMO" + classCode;
}

/// Writes the object's `ITEM` row and its row of the class table, whether they exist or not. Either way it is stamped
/// as created and updated now, by the user.
void writeObject(Workstation& ws, Oid object, int cid, const QString& name, const QString& classTable,
                 ColumnValues values)
{
    updateOrInsert(ws, ws.nhHv, "ITEM",
                   {{"OID", object},
                    {"CID", cid},
                    {"EXCLUIDO", 0},
                    {"NOME", name.trimmed()},
                    {"RESCOPO", oid::none},
                    {"CRIADOPOR", ws.user.m_rUsuario},
                    {"ATUALIZADOPOR", ws.user.m_rUsuario},
                    {"CODIGO", ""},
                    {"CRIADOEM", ws.program.mDataProc},
                    {"ATUALIZADOEM", ws.program.mDataProc}},
                   {"OID = ?", object});
    // `values` is this function's own copy, so putting OID in front leaves the caller's list
    // alone. The class row needs it to share its key with the `ITEM` row.
    values.insert(values.begin(), {"OID", object});
    updateOrInsert(ws, ws.nhHv, classTable, values, {"OID = ?", object});
}

Oid unitOf(Workstation& ws, const QString& symbol)
{
    // A blank symbol and an unknown one both come back as `oid::none`, which is what the callers
    // test for a missing unit.
    if (symbol.trimmed().isEmpty())
        return oid::none;
    const Oid unit =
        queryOnce(ws, ws.nhHv, {"select OID from UNIDADE_R where SIMBOLO = ?", symbol.trimmed()}).integer("OID");
    return unit != 0 ? unit : oid::none;
}

/// The conversion of the input from `base` to `destination`, other than `besides`; 0 when there is none.
Oid conversionOf(Workstation& ws, Oid input, Oid base, Oid destination, Oid besides = 0)
{
    return query(ws, ws.nhHv,
                 {"select OID from CONVERSAO where RITEM = ? and RBASE = ? and RDESTINO = ? and OID <> ?", input, base,
                  destination, besides})
        .integer("OID");
}

/// Rewrites the conversion found by the former units with the new ones, or adds it; a unit that is gone loses it.
void writeConversion(Workstation& ws, Oid input, Oid formerRow, Oid base, Oid destination, Decimal factor)
{
    // A conversion to `oid::none` is not stored, so a unit that was missing before and still is
    // (`formerRow` 0) writes nothing.
    if (destination == oid::none) {
        if (formerRow != 0)
            execute(ws, ws.nhHv, {"delete from CONVERSAO where OID = ?", formerRow});
        return;
    }
    const Oid row = formerRow != 0 ? formerRow : fObterNovoOID(ws);
    updateOrInsert(ws, ws.nhHv, "CONVERSAO",
                   {{"OID", row}, {"RBASE", base}, {"RDESTINO", destination}, {"RITEM", input}, {"FATOR", factor}},
                   {"OID = ?", row});
}

} // namespace

bool mirrorsPurchasingCatalogue(const Workstation& ws)
{
    constexpr auto absent = "NAOENCONTRADO";
    return readSetting(ws, "Pelmora", "Usuario", absent) != absent;
}

bool fGerarClasProdCategoria(Workstation& ws, const QString& classCode, const QString& description)
{
    if (!mirrorsPurchasingCatalogue(ws))
        return true;

    const QString internalName = internalNameOf(classCode);
    const Cursor existing =
        query(ws, ws.nhHv, {"select OID, RSUPER from CATEGORIA where NOMEINTERNO = ?", internalName});
    const bool isNew = existing.isEmpty();
    Oid category = existing.integer("OID");
    // An existing category keeps the parent it has; the parent class is looked up for a new one
    // only.
    Oid parent = existing.integer("RSUPER");
    if (isNew) {
        parent = inputsCategory;
        const int level = Grau(ws, classCode, Structure::PRO);
        if (level > 1) {
            // `comgra[level - 2]` is the length of the code one level up. With 2 there, class
            // "0102" of level 2 is cut to "01" and its parent sought as "CATINSUMO01". If that
            // category does not exist, the new one goes directly under `inputsCategory`.
            const QString parentClass = classCode.left(structureOf(ws, Structure::PRO).comgra[level - 2]);
            const Oid parentCategory =
                query(ws, ws.nhHv,
                      {"select OID from CATEGORIA where NOMEINTERNO = ?", internalNameOf(parentClass.trimmed())})
                    .integer("OID");
            if (parentCategory != 0)
                parent = parentCategory;
        }
        category = fObterNovoOID(ws);
    }
    writeObject(ws, category, static_cast<int>(ObjectClass::Category), description, "CATEGORIA",
                {{"NOMEINTERNO", internalName}, {"RSUPER", parent}});
    // The parent was written back unchanged, so the category's own ancestor rows need no
    // rewriting.
    if (!isNew)
        return true;

    // The category and each of its ancestors up to the root, which is its own parent.
    std::set<Oid> met;
    // The walk reads `CATEGORIA`, so the category has to be written before it starts. Category 900
    // under a root 800 gets the rows (900, 900) and (900, 800). `met` ends the walk should the
    // parents form a loop.
    for (Oid ancestor = category; met.insert(ancestor).second;) {
        insertDetail(ws, "DESCENDENCIA", {{"RSUB", category}, {"RSUPER", ancestor}});
        const Cursor row = query(ws, ws.nhHv, {"select RSUPER from CATEGORIA where OID = ?", ancestor});
        if (row.isEmpty() || row.integer("RSUPER") == ancestor)
            break;
        ancestor = row.integer("RSUPER");
    }
    return true;
}

bool fGerarProdutoInsumo(Workstation& ws, const QString& product, const QString& description, const QString& classCode,
                         const FormerProduct& former)
{
    if (!mirrorsPurchasingCatalogue(ws))
        return true;

    // The product code identifies the input, so saving a product again updates the same object
    // instead of adding a second one.
    Oid input = query(ws, ws.nhHv, {"select OID from INSUMO where CODIGOEXTERNO = ?", product}).integer("OID");
    if (input == 0)
        input = fObterNovoOID(ws);
    const auto categoryOf = [&](const QString& code) {
        return query(ws, ws.nhHv, {"select OID from CATEGORIA where NOMEINTERNO = ?", internalNameOf(code)})
            .integer("OID");
    };
    const Oid found = categoryOf(classCode);
    const Oid category = found != 0 ? found : oid::none;

    const Cursor units = query(
        ws, ws.nhEmpresa, {"select UNID1, UNID2, UNID3, FACONV, FACONV3 from PRODUTOCAD where CODPRO = ?", product});
    const Oid first = unitOf(ws, units.text("UNID1")), second = unitOf(ws, units.text("UNID2")),
              third = unitOf(ws, units.text("UNID3"));
    // The conversion rows are found by these units and not by the new ones, so `former` must carry
    // the units that the product had when its conversions were last written.
    const Oid formerFirst = unitOf(ws, former.unid1), formerSecond = unitOf(ws, former.unid2),
              formerThird = unitOf(ws, former.unid3);

    writeObject(ws, input, inputClass, description, "INSUMO",
                {{"RCATEGORIA", category}, {"RUNIDADE", first}, {"CODIGOEXTERNO", product}});

    // Without a first unit no conversion has a base, so all of the input's rows go.
    if (first == oid::none) {
        execute(ws, ws.nhHv, {"delete from CONVERSAO where RITEM = ?", input});
    } else {
        // Both found before either is written, so that units that trade places keep one row each.
        const Oid secondRow = conversionOf(ws, input, formerFirst, formerSecond);
        // Leaving out `secondRow` matters when both former units were the same: the search would
        // otherwise give one row twice, and the third unit would overwrite the second.
        const Oid thirdRow = conversionOf(ws, input, formerFirst, formerThird, secondRow);
        writeConversion(ws, input, secondRow, first, second, units.number("FACONV"));
        writeConversion(ws, input, thirdRow, first, third, units.number("FACONV3"));
    }

    // Moves only the rows of this product that still carry the former category. A former class
    // without a category moves nothing, and a new class without one leaves the rows at
    // `oid::none`.
    if (former.clasprod) {
        const Oid formerCategory = categoryOf(*former.clasprod);
        if (formerCategory != 0)
            for (const char* table : {"DETALHESOLICITACAO", "ITEMORCADO"})
                update(ws, ws.nhHv, table, {{"RCATEGORIA", category}},
                       {"RCATEGORIA = ? and RINSUMO in (select OID from INSUMO where CODIGOEXTERNO = ?)",
                        formerCategory, product});
    }
    return true;
}

} // namespace korvel
