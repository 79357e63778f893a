/*
 * Looks up products, product classes, supplier categories and standard texts, and leaves the rows
 * read in cursors with fixed aliases that the host can read too. In `tproduto` and `tclasse`,
 * take() judges an entry, showReference() describes a text already in the box, and the pick
 * methods put a chosen code there. The supplier lists differ in caption, alias, root and closing,
 * and share one statement in `SupplierCategories`. The category combos fill themselves once,
 * through categoryChoices(). Because aliases are shared, opening one replaces the rows that
 * another control left there.
 */
#include "lookups/products/product_lookups.h"

#include "datalayer/format/check_digits.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/code_structures.h"
#include "datalayer/sql/sql.h"
#include "framework/forms/tree_picker.h"
#include "framework/procura/procura.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr auto products = "Produto";

/// `Produto` with the columns of the products and no row.
void openNoProduct(Workstation& ws)
{
    // Opening the alias again also discards the product read before, which is what take() relies
    // on when a check digit is wrong.
    ws.areas.open(products, query(ws, ws.nhEmpresa, "select * from PRODUTOCAD where CODPRO = 'ZZZZZ'"));
}

/// A class code with the separators of the product-class structure between its levels.
QString withLevels(Workstation& ws, const QString& code)
{
    const CodeStructure& structure = structureOf(ws, Structure::PRO);
    QStringList levels;
    // `comgra` holds the position where each level ends, counted from the start of the code, not
    // the level's own length. With ends 2, 4 and 7, "0102003" becomes "01.02.003" and "01" stays
    // one level.
    int start = 0;
    for (int level = 0; level < structure.numgra && start < code.size(); ++level) {
        levels << code.mid(start, structure.comgra[level] - start);
        start = structure.comgra[level];
    }
    if (start < code.size())
        levels << code.mid(start);
    return levels.join('.');
}

} // namespace

tproduto::tproduto(Workstation& ws, bool lVerChaveMovim)
    : Lookup{ws, {.caption = "Produto:", .movesOn = true, .restoresSelection = true}}, lVerChaveMovim_{lVerChaveMovim}
{
    const Cursor* open = ws.areas.find(products);
    // A `Produto` that is already open is kept with its current row. It is replaced only if it
    // failed, or lacks the column needed to go by reference.
    if (!open || open->failed() || (isByReference() && !open->has("CODINTERNO"))) {
        const KeepSelection keep{ws.areas};
        openNoProduct(ws);
    }
    if (isByReference()) {
        const Cursor& rows = ws.areas[products];
        // The box takes the width of the column, or 16 when the cursor does not have it.
        TxtCodPro.setLength(rows.has("CODINTERNO") ? rows.columns()[rows.columns().find("CODINTERNO")].width : 16);
    } else {
        // The sixth position is for the check digit.
        TxtCodPro.setPicture(ws.company.mDvProduto == "S" ? "999999" : "99999");
    }
    TxtCodPro.onKey = [this](QKeyCombination key) {
        // Both keys work only on an empty box; with text in it they are left unhandled here.
        if (!entry().isEmpty())
            return false;
        return (key == Qt::Key_F3 && pickInRegister()) || (key == Qt::Key_F4 && pickInQuery());
    };
    lblDescr.setColumns(35);
    place(TxtCodPro, {lblDescr});
}

// The host's flag and the company's setting must both agree. The key column, the zero padding and
// the messages all follow this answer.
bool tproduto::isByReference() const
{
    return lVerChaveMovim_ && ws.company.mChaveMovim == "R";
}

bool tproduto::read(const QString& key)
{
    // Joining the column name into the text is possible because keyColumn() returns one of two
    // constants; the key itself goes as a parameter. The result replaces `Produto` even when it
    // has no row.
    const Cursor& found = ws.areas.open(
        products, query(ws, ws.nhEmpresa, {"select * from PRODUTOCAD where " + keyColumn() + " = ?", key}));
    lblDescr.setText(found.trimmed("DESCR"));
    return !found.atEnd();
}

// A reference is sought as typed. A code is padded, so "123" becomes "00123". With check digits,
// "123456" is split into "12345" and "6", and Dig("12345") must give "6"; five digits or fewer are
// taken without that test.
bool tproduto::take(const QString& text)
{
    QString key = text;
    bool hasRightDigit = true;
    if (!isByReference()) {
        // With check digits a sixth digit follows the code, and must be its own.
        const bool hasCheckDigit = ws.company.mDvProduto == "S" && text.size() == 6;
        key = StrZero(hasCheckDigit ? text.left(5) : text, 5);
        hasRightDigit = !hasCheckDigit || Dig(key) == text.right(1);
    }
    value = key;
    TxtCodPro.setValue(key);
    // A wrong digit skips the search and empties `Produto`, so the host does not go on reading the
    // previous product.
    if (!hasRightDigit)
        openNoProduct(ws);
    else if (read(key))
        return true;
    lblDescr.clear();
    aviso(ws, isByReference() ? "Referência de Produto inválida." : "Código de Produto inválido.");
    return false;
}

// The cursor `Produto` is not touched here.
void tproduto::forget()
{
    value.clear();
    lblDescr.clear();
}

// Unlike take(), this neither pads the text nor tests a digit nor warns, so the box must already
// hold the full key. It does replace `Produto`.
void tproduto::showReference()
{
    if (entry().isEmpty())
        return lblDescr.clear();
    value = entry();
    read(value);
}

bool tproduto::pickInRegister()
{
    const auto selection = borrowSelection();
    // With the alias closed first, a `Produto` found afterwards is the one that CadwProd() left.
    ws.areas.close(products);
    // CadwProd() sets the menu option to "C" and does not put it back, so it is saved around the
    // call.
    const QString opcao = ws.menu.opcao;
    CadwProd(ws);
    ws.menu.opcao = opcao;
    // After a cancel the cursor stands past its last row, and the box keeps its text.
    if (const Cursor* chosen = ws.areas.find(products); chosen && !chosen->atEnd())
        TxtCodPro.setValue(chosen->trimmed(keyColumn()));
    return true;
}

bool tproduto::pickInQuery()
{
    const auto selection = borrowSelection();
    // The host may leave the query unset, and calling an empty std::function throws.
    const QString code = KorCsEst ? KorCsEst() : QString{};
    if (code.isEmpty())
        return true;
    // The query answers with a code even when the box goes by reference. The product is therefore
    // read by `CODPRO`, and the box then gets whichever column it works with.
    const Cursor& chosen =
        ws.areas.open(products, query(ws, ws.nhEmpresa, {"select * from PRODUTOCAD where CODPRO = ?", code}));
    TxtCodPro.setValue(chosen.trimmed(keyColumn()));
    return true;
}

bool CadwProd(Workstation& ws)
{
    Cursor& every = ws.areas.open(
        products, query(ws, ws.nhEmpresa, "select * from PRODUTOCAD where CODPRO <> 'ZZZZZ' order by DESCR"));
    ws.menu.opcao = "C";
    if (Procura(ws, every, "Cadastro de Produtos", {{"CODPRO", "Código", true}, {"DESCR", "Descrição"}}))
        return true;
    // The bottom row plus one step is past the end, which tells pickInRegister() that nothing was
    // chosen. Staying on a row would pass for a choice.
    every.goBottom();
    every.skip();
    return false;
}

tclasse::tclasse(Workstation& ws, ClassKinds ClasseAnaliticaSintetica)
    : Lookup{ws, {.caption = "Classe:", .miss = "Classe inválida.", .acceptsEsc = true, .restoresSelection = true}},
      kinds_{ClasseAnaliticaSintetica}
{
    txtClasse.setPicture(structureOf(ws, Structure::PRO).displayMask);
    txtClasse.onKey = [this](QKeyCombination key) { return key == Qt::Key_F3 && pickInTree(); };
    TlabelClasse.setColumns(35);
    place(txtClasse, {TlabelClasse});
}

// Analytic adds "ANAL = 1" and Synthetic "ANAL = 0"; Both adds no condition. The rows go to the
// common alias `SqlResult`, and the caller gets a cursor of its own.
Cursor tclasse::read(const QString& code, bool ofKind)
{
    Statement rows{"select * from CLASSIFCAD where CLASPROD = ?", code};
    if (ofKind && kinds_ != ClassKinds::Both)
        rows += {" and ANAL = ?", kinds_ == ClassKinds::Analytic ? 1 : 0};
    return ws.areas.open("SqlResult", query(ws, ws.nhEmpresa, rows));
}

// The code must match in full; the start of one is not enough.
bool tclasse::take(const QString& text)
{
    const Cursor found = read(text, true);
    TlabelClasse.setText(found.trimmed("DESCR"));
    return !found.atEnd();
}

// The box is emptied as well, which the product lookup does not do.
void tclasse::forget()
{
    TlabelClasse.clear();
    txtClasse.setValue("");
}

void tclasse::showReference()
{
    // The kind is left out, so a class already stored is described even if take() would refuse it.
    TlabelClasse.setText(entry().isEmpty() ? QString{} : read(entry(), false).trimmed("DESCR"));
}

bool tclasse::pickInTree()
{
    const auto selection = borrowSelection();
    // `HierarquiaMascara` and `Nivel` are only placeholders here; the loop below fills them in.
    // "0102003" gets the mask "01.02.003", whose two dots make it level 3.
    Cursor classes = query(ws, ws.nhEmpresa,
                           "select CLASPROD as HierarquiaMascara, 1 as Nivel, substring(DESCR, 1, 30) as Nome,"
                           " CLASPROD, 0 as Atualizado from CLASSIFCAD order by CLASPROD");
    for (const Row& row : classes) {
        const QString mask = withLevels(ws, row.trimmed("CLASPROD"));
        classes.setAt(row.rowNumber(), "HierarquiaMascara", mask);
        classes.setAt(row.rowNumber(), "Nivel", mask.count('.') + 1);
    }
    Cursor& tree = ws.areas.open("ClassifProd", classes);
    tree.goTop();
    // The tree works with masked codes while the box holds them without separators, so the dots
    // are removed.
    const QString picked = tformtreeview{ws, tree, "Classes de Produto"}.pick().remove('.');
    if (picked.isEmpty())
        return true;
    txtClasse.setValue(picked);
    // Rows are ordered by code, so a class comes before those whose codes extend it: picking "01"
    // stops there and not on "0102". The kind of the class is not tested here.
    if (tree.locate([&](const Record& row) { return row.trimmed("CLASPROD").startsWith(picked); }))
        TlabelClasse.setText(tree.trimmed("Nome"));
    return true;
}

// The parameters follow the order of the marks: the supplier in the join, then the root in the
// subquery. A category is listed when the supplier is classified with it and its parent is among
// the root's descendants.
SupplierCategories::SupplierCategories(Workstation& ws, const Kind& kind, Oid supplier)
    : PickList{ws,
               {.caption = kind.caption},
               {.alias = kind.alias,
                .statement = {"select c.OID, substring(c.NOME, 1, 40) as NOME, substring(c.NOME, 1, 40) as Nome"
                              " from CATEGORIA_R c join CLASSIFICACAO cl on cl.RCATEGORIA = c.OID and cl.RITEM = ?"
                              " where c.RSUPER in (select RSUB from DESCENDENCIA where RSUPER = ?)",
                              supplier, kind.root},
                .emptiedByDelete = true,
                .closing = kind.closing}}
{
}

// Being static, it can be called while the base class is still being given its arguments. An
// unknown product gives `oid::none`.
Oid SupplierCategories::supplierOf(Workstation& ws, const QString& product)
{
    const Cursor found = query(ws, ws.nhEmpresa, {"select CODFOR from PRODUTOCAD where CODPRO = ?", product});
    return found.atEnd() ? oid::none : found.integer("CODFOR");
}

tfamilia::tfamilia(Workstation& ws, Oid OIDFornecedor)
    : SupplierCategories{ws, {"Família:", "TmpFamilia", 22950}, OIDFornecedor}
{
    // The combo is a member of this class, built after the base, so it can be placed only in this
    // body. The same holds for the sibling classes.
    place(TcomboFamilia);
}

tlinha::tlinha(Workstation& ws, Oid OIDFornecedor)
    : SupplierCategories{ws, {"Linha:", "TmpLinha", 22945}, OIDFornecedor}
{
    place(TcomboLinha);
}

tmedida::tmedida(Workstation& ws, Oid OIDFornecedor)
    : SupplierCategories{ws, {"Medida:", "TmpMedida", 22955}, OIDFornecedor}
{
    place(TcomboMedida);
}

// The supplier is found through the product first. The list is not closed with the control, unlike
// those of the three classes above.
tbitola::tbitola(Workstation& ws, const QString& CodProFor)
    : SupplierCategories{ws, {"Bitola:", "curtmpBitola", 27611, ListSource::Closing::Never}, supplierOf(ws, CodProFor)}
{
    place(tCboBitola);
}

ttonalidade::ttonalidade(Workstation& ws, const QString& CodProFor)
    : SupplierCategories{
          ws, {"Tonalidade:", "curtmpTonalidade", 27612, ListSource::Closing::Never}, supplierOf(ws, CodProFor)}
{
    place(tCboTonalidade);
}

namespace {

/// One entry for each category, valued by its OID.
Choices categoryChoices(Workstation& ws, const Statement& rows)
{
    // A later combo replaces the rows in `CursorInterno`, but the choices of an earlier one are
    // its own copies and remain.
    const Cursor& listed = ws.areas.open("CursorInterno", query(ws, ws.nhHv, rows));
    Choices choices;
    for (const Row& category : listed)
        choices.push_back({.text = category.trimmed("Nome"), .value = category.integer("OID")});
    return choices;
}

} // namespace

tcategoria::tcategoria(Workstation& ws, Oid OidCategoria, bool Descendentes) : tcombobox{ws, Style::List}
{
    setColumns(30);
    // The descendants are sorted by the second column, the name; the direct children come in no
    // stated order.
    setChoices(categoryChoices(ws, Descendentes
                                       ? Statement{"select d.RSUB as OID, i.NOME as Nome from DESCENDENCIA d"
                                                   " join ITEM i on i.OID = d.RSUB where d.RSUPER = ? order by 2",
                                                   OidCategoria}
                                       : Statement{"select c.OID, substring(i.NOME, 1, 30) as Nome from CATEGORIA c"
                                                   " join ITEM i on i.OID = c.OID where c.RSUPER = ?",
                                                   OidCategoria}));
}

// `oidpai` is the classified object and `oidsub` the root of the categories, in the order of the
// marks.
tcategoriasub::tcategoriasub(Workstation& ws, Oid oidpai, Oid oidsub) : tcombobox{ws, Style::List}
{
    setColumns(30);
    setChoices(categoryChoices(ws, {"select c.OID, substring(c.NOME, 1, 40) as Nome from CATEGORIA_R c"
                                    " join CLASSIFICACAO cl on cl.RCATEGORIA = c.OID where cl.RITEM = ?"
                                    " and c.RSUPER in (select RSUB from DESCENDENCIA where RSUPER = ?)",
                                    oidpai, oidsub}));
}

// `AbertoAqui` is set before the body opens the cursor; tested later, it would always find it
// open.
ttextopadrao::ttextopadrao(Workstation& ws) : Container{ws}, AbertoAqui{!ws.areas.isOpen("TextoPadrao")}
{
    const Cursor& texts =
        ws.areas.open("TextoPadrao", query(ws, ws.nh, "select DESCR, CODPRO from CADTEXTCAD order by DESCR"));
    tcombotextopadrao.setColumns(30);
    tcombotextopadrao.setChoices(choicesOf(texts, "DESCR", "CODPRO"));
    tcombotextopadrao.onRightClick = [] {};
    tcombotextopadrao.onKey = [this](QKeyCombination key) {
        if (key != Qt::Key_Delete)
            return false;
        tcombotextopadrao.setValue("");
        return true;
    };
    arrange(*this, horizontal({TLABEL1, tcombotextopadrao}));
}

// A list that was open before this control came is left to whoever opened it.
ttextopadrao::~ttextopadrao()
{
    if (AbertoAqui)
        ws.areas.close("TextoPadrao");
}

} // namespace korvel
