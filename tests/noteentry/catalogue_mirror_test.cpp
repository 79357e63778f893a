/*
 * Checks how the product register is mirrored into the purchasing catalogue.
 * fGerarClasProdCategoria turns a product class into a category with its place in the tree, and
 * fGerarProdutoInsumo turns a product into an input with its category and unit conversions. The
 * tests call these and then read the purchasing tables straight from the store. Classes are
 * mirrored before the products that name them, because a product can only be tied to a category
 * that exists. Repeated calls must update the rows, not double them.
 */
#include "datalayer/services/code_structures.h"
#include "noteentry/purchasing/catalogue_mirror.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Product classes of two digits a level. The inputs' category 21445 lies under 21000, under the root 40000.
class CatalogueMirrorTest : public StoreTest {
protected:
    // The mask makes "01" the parent class of "0101". The setting switches mirroring on, the user
    // number reappears as the creator of the rows, and the two categories give new classes a chain
    // of ancestors to join.
    CatalogueMirrorTest()
    {
        montestr(ws, "99.99.99", Structure::PRO);
        ws.user.m_rUsuario = 4242;
        store.setSetting("Pelmora", "Usuario", "compras");
        store.run("insert into CATEGORIA (OID, RSUPER) values (21445, 21000), (21000, 40000)");
    }

    // A category is found again by its internal name, the prefix CATINSUMO followed by the class
    // code.
    Oid category(const QString& classCode)
    {
        return store.value({"select OID from CATEGORIA where NOMEINTERNO = ?", "CATINSUMO" + classCode}).integer();
    }
    // DESCENDENCIA holds one row for each ancestor, not only the direct parent, and counts a
    // category as its own ancestor.
    std::vector<std::string> ancestors(Oid of)
    {
        return lines(store.rows({"select RSUPER from DESCENDENCIA where RSUB = ?", of}));
    }
    /// The lamp's conversions: the unit it goes to, its factor.
    std::vector<std::string> conversions()
    {
        // Only conversions that start from unit 42101, the lamp's first unit, are listed.
        return lines(
            store.rows("select u.SIMBOLO, c.FATOR from CONVERSAO c join UNIDADE u on u.OID = c.RDESTINO"
                       " join INSUMO i on i.OID = c.RITEM where i.CODIGOEXTERNO = '00029' and c.RBASE = 42101"));
    }
};

TEST_F(CatalogueMirrorTest, OnlyAStationWithTheKeyMirrorsEvenAnEmptyOne)
{
    const std::pair<std::optional<QString>, int> settings[]{{std::nullopt, 0}, {"", 1}, {"compras", 1}};
    for (const auto& [setting, written] : settings) {
        // Each round needs a store of its own, since the fixture's already has the setting. It is
        // written before the desk opens on that store.
        Store own;
        if (setting)
            own.setSetting("Pelmora", "Usuario", *setting);
        Desk desk{own};
        fGerarClasProdCategoria(desk.ws, "03", "Elétrica");
        fGerarProdutoInsumo(desk.ws, "00029", "Lâmpada LED 9 W", "03");
        EXPECT_EQ(own.value("select count(*) from CATEGORIA where NOMEINTERNO = 'CATINSUMO03'").integer(), written);
        EXPECT_EQ(own.value("select count(*) from INSUMO where CODIGOEXTERNO = '00029'").integer(), written);
    }
}

TEST_F(CatalogueMirrorTest, AClassFindsItsPlaceInTheTreeOnceAndIsRewrittenAfter)
{
    // The blanks around the name are dropped, and a first-level class hangs under 21445.
    fGerarClasProdCategoria(ws, "01", "  Material básico ");
    const Oid top = category("01");
    EXPECT_THAT(lines(store.rows({"select i.CID, i.NOME, i.CRIADOPOR, i.CRIADOEM, c.RSUPER from ITEM i join CATEGORIA c"
                                  " on c.OID = i.OID where i.OID = ?",
                                  top})),
                ElementsAre("18|Material básico|4242|10/03/25|21445"));
    // Four ancestors: the category itself, 21445, 21000 and 40000. Each further level adds one,
    // giving five for "0101" and six for "010101".
    EXPECT_THAT(ancestors(top), UnorderedElementsAre(std::to_string(top), "21445", "21000", "40000"));

    fGerarClasProdCategoria(ws, "0101", "Aglomerantes");
    const Oid second = category("0101");
    EXPECT_EQ(store.value({"select RSUPER from CATEGORIA where OID = ?", second}).integer(), top);
    EXPECT_THAT(ancestors(second),
                UnorderedElementsAre(std::to_string(second), std::to_string(top), "21445", "21000", "40000"));

    fGerarClasProdCategoria(ws, "010101", "Cimentos");
    EXPECT_EQ(store.value({"select RSUPER from CATEGORIA where OID = ?", category("010101")}).integer(), second)
        << "the parent of a third level is the class of its first four characters";
    EXPECT_EQ(ancestors(category("010101")).size(), 6);

    // Class "02" was never mirrored, so "0201" goes directly under 21445 and is not refused.
    fGerarClasProdCategoria(ws, "0201", "Pisos");
    EXPECT_EQ(store.value({"select RSUPER from CATEGORIA where OID = ?", category("0201")}).integer(), 21445)
        << "its parent class has no category";

    // A second call for the same class keeps the OID, the parent and the four ancestor rows, and
    // replaces the name and the user.
    ws.user.m_rUsuario = 4343;
    fGerarClasProdCategoria(ws, "01", "Básicos");
    EXPECT_EQ(category("01"), top);
    EXPECT_THAT(lines(store.rows({"select i.NOME, i.CRIADOPOR, c.RSUPER from ITEM i join CATEGORIA c on c.OID = i.OID"
                                  " where i.OID = ?",
                                  top})),
                ElementsAre("Básicos|4343|21445"));
    EXPECT_EQ(ancestors(top).size(), 4);
}

TEST_F(CatalogueMirrorTest, AProductKeepsOneConversionForEachFurtherUnitAsItsUnitsChange)
{
    // The lamp starts with UN and CX in the register, so one conversion is expected, to CX by 12.
    fGerarClasProdCategoria(ws, "030201", "Lâmpadas");
    fGerarProdutoInsumo(ws, "00029", " Lâmpada LED 9 W ", "030201");
    EXPECT_THAT(
        lines(store.rows("select i.CID, i.NOME, s.RCATEGORIA, s.RUNIDADE from INSUMO s join ITEM i on i.OID = s.OID"
                         " where s.CODIGOEXTERNO = '00029'")),
        ElementsAre("245|Lâmpada LED 9 W|" + std::to_string(category("030201")) + "|42101"));
    EXPECT_THAT(conversions(), ElementsAre("CX|12"));

    // The register is changed first: the call reads the new units there, while its last argument
    // names the units as they were before. Each step below therefore passes the state that the
    // step before it left.
    store.run("update PRODUTOCAD set UNID3 = 'PC', FACONV3 = 4 where CODPRO = '00029'");
    fGerarProdutoInsumo(ws, "00029", "Lâmpada LED 9 W", "030201", {"UN", "CX", ""});
    EXPECT_THAT(conversions(), UnorderedElementsAre("CX|12", "PC|4"));

    // CX and PC swap positions and factors together. Handling one position at a time could
    // overwrite or drop the unit that has merely moved, so both rows must survive.
    store.run("update PRODUTOCAD set UNID2 = 'PC', FACONV = 4, UNID3 = 'CX', FACONV3 = 12 where CODPRO = '00029'");
    fGerarProdutoInsumo(ws, "00029", "Lâmpada LED 9 W", "030201", {"UN", "CX", "PC"});
    EXPECT_THAT(conversions(), UnorderedElementsAre("PC|4", "CX|12")) << "the two units traded places";

    // PC is gone and CX moves up into its place; removing the old third unit must not take the CX
    // row along.
    store.run("update PRODUTOCAD set UNID2 = 'CX', FACONV = 12, UNID3 = ' ' where CODPRO = '00029'");
    fGerarProdutoInsumo(ws, "00029", "Lâmpada LED 9 W", "030201", {"UN", "PC", "CX"});
    EXPECT_THAT(conversions(), ElementsAre("CX|12")) << "the third unit became the second";

    // The second unit is blank while the third is filled: the gap must not stop KG from getting
    // its conversion.
    store.run("update PRODUTOCAD set UNID2 = ' ', UNID3 = 'KG', FACONV3 = 3 where CODPRO = '00029'");
    fGerarProdutoInsumo(ws, "00029", "Lâmpada LED 9 W", "030201", {"UN", "CX", ""});
    EXPECT_THAT(conversions(), ElementsAre("KG|3"));

    // Without a first unit there is nothing to convert from, so no conversion remains, yet the
    // input itself keeps its category.
    store.run("update PRODUTOCAD set UNID1 = ' ' where CODPRO = '00029'");
    fGerarProdutoInsumo(ws, "00029", "Lâmpada LED 9 W", "030201", {"UN", "", "KG"});
    EXPECT_EQ(store.value("select count(*) from CONVERSAO").integer(), 0);
    EXPECT_EQ(store.value("select RCATEGORIA from INSUMO where CODIGOEXTERNO = '00029'").integer(), category("030201"));
}

TEST_F(CatalogueMirrorTest, AProductThatChangesClassTakesItsPurchasingRowsAlong)
{
    fGerarClasProdCategoria(ws, "03", "Elétrica");
    fGerarClasProdCategoria(ws, "04", "Hidráulica");
    fGerarProdutoInsumo(ws, "00029", "Lâmpada LED 9 W", "03");
    fGerarProdutoInsumo(ws, "00012", "Rejunte", "03");
    const Oid lamp = store.value("select OID from INSUMO where CODIGOEXTERNO = '00029'").integer();
    const Oid grout = store.value("select OID from INSUMO where CODIGOEXTERNO = '00012'").integer();
    // The lamp has a request line and a quotation line, the grout a request line in the same
    // class. The grout's row shows whether rows are chosen by input or merely by category.
    store.run({"insert into DETALHESOLICITACAO (OID, RINSUMO, RCATEGORIA) values (94001, ?, ?), (94002, ?, ?)", lamp,
               category("03"), grout, category("03")});
    store.run({"insert into ITEMORCADO (OID, RINSUMO, RCATEGORIA) values (94003, ?, ?)", lamp, category("03")});
    // Sorting by OID across both tables fixes the order: 94001 and 94002 are request lines, 94003
    // is the quotation line.
    const auto purchasing = [&] {
        return lines(store.rows("select OID, RCATEGORIA from DETALHESOLICITACAO union all"
                                " select OID, RCATEGORIA from ITEMORCADO order by 1"));
    };
    const std::string electric = std::to_string(category("03")), plumbing = std::to_string(category("04"));

    // The fourth entry of the last argument is the class the product had before. Here it equals
    // the new one, so nothing moves.
    fGerarProdutoInsumo(ws, "00029", "Lâmpada LED 9 W", "03", {"UN", "CX", "", "03"});
    EXPECT_THAT(purchasing(), ElementsAre("94001|" + electric, "94002|" + electric, "94003|" + electric));

    // From "03" to "04" the lamp's two rows follow, while 94002 stays in the old category because
    // it belongs to the grout.
    fGerarProdutoInsumo(ws, "00029", "Lâmpada LED 9 W", "04", {"UN", "CX", "", "03"});
    EXPECT_THAT(purchasing(), ElementsAre("94001|" + plumbing, "94002|" + electric, "94003|" + plumbing));

    // Class "05" was never mirrored, so the lamp's rows get 7 and do not keep the category they
    // had.
    fGerarProdutoInsumo(ws, "00029", "Lâmpada LED 9 W", "05", {"UN", "CX", "", "04"});
    EXPECT_THAT(purchasing(), ElementsAre("94001|7", "94002|" + electric, "94003|7")) << "a class without a category";

    // Without the former units and class the call changes no purchasing rows, although the grout
    // goes from "03" to "04".
    fGerarProdutoInsumo(ws, "00012", "Rejunte", "04");
    EXPECT_THAT(purchasing(), ElementsAre("94001|7", "94002|" + electric, "94003|7")) << "not from the register";
}

} // namespace
} // namespace korvel::test
