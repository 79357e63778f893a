/*
 * Runs the dialog around one work area, `curItensConjunto`. Text typed, passed in or looked up
 * goes through checkSet, which either refuses it or has showTree rebuild the area and attach the
 * grid. Clicks and buttons then change flags on the area's rows, and the grid's filter, computed
 * columns and colours follow those flags. The form owns the area: it closes it before each rebuild
 * and on destruction.
 */
#include "comum/set_items_form.h"

#include "comum/branch_stock_form.h"
#include "comum/product_query.h"
#include "comum/product_query_form.h"
#include "comum/set_items.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/framework.h"
#include "stock/kits/kit_trees.h"

namespace korvel {
namespace {

constexpr auto treeAlias = "curItensConjunto";
const CellColors highlighted{Qt::white, QColor{0, 128, 128}};

class SetItemsForm : public frmdlg {
public:
    SetItemsForm(Workstation& ws, const QString& set, bool canChooseAnother, int salesArea);
    // The destructor body runs while the members still exist, so closeTree can still detach the
    // grid.
    ~SetItemsForm() override { closeTree(); }

private:
    bool byReference() const { return ws.company.mChaveMovimFl == "R"; }
    // Null until a first set has been accepted. Looked up on each call, because showTree replaces
    // the area.
    Cursor* tree() const { return ws.areas.isOpen(treeAlias) ? &ws.areas[treeAlias] : nullptr; }

    /// The grid lets go of the tree first.
    void closeTree();
    Verdict checkSet();
    void showTree(const Record& product);
    void lookUp();
    void toggleAll();
    void showStock();

    const int salesArea_;
    // The last accepted entry as typed, code or reference; it is put back after a blank or refused
    // one.
    QString conjunto_;
    bool showsAll_ = false;
    // Gives the grid something to hold while no tree is open. Declared before the grid, it is
    // destroyed after it.
    Cursor noTree_;

    txt txtConjunto_{ws};
    lbl lblDescricaoConjunto_;
    grd grdItensConjunto_{ws};
    cbo cboFormat_{ws, cbo::Style::List};
    cmd cmdSubconjuntos_{ws, "\\<Subconjuntos"};
    cmd cmdquantidade_{ws, "\\<Quantidades"};
    cmdcancelar cmdsair_{ws, "Sai\\<r"};
};

SetItemsForm::SetItemsForm(Workstation& ws, const QString& set, bool canChooseAnother, int salesArea)
    : frmdlg{ws, "Itens do Conjunto", "KorItConj"}, salesArea_{salesArea}
{
    setClosable(false);
    txtConjunto_.setLength(byReference() ? 16 : 5);
    txtConjunto_.setToolTip(byReference() ? "Referência do Produto" : "Código do Produto");
    txtConjunto_.onValid = [this] { return checkSet(); };
    txtConjunto_.onKey = [this](QKeyCombination key) {
        if (key != QKeyCombination{Qt::Key_F3})
            return false;
        lookUp();
        return true;
    };
    txtConjunto_.onDoubleClick = [this] { lookUp(); };
    lblDescricaoConjunto_.setColumns(35);

    // The value of chosen() is cast straight to SetHighlight, so these entries must keep the
    // enum's order.
    cboFormat_.setChoices(QStringList{"Nenhum", "Formulário Continuo", "Destacar: Produtos com mais de 1 Quantidade",
                                      "Destacar: Itens da Montagem", "Destacar: Itens Fora da Montagem"});
    cboFormat_.choose(1);
    cboFormat_.onChange = [this] { grdItensConjunto_.refresh(); };
    grdItensConjunto_.colors = [this](const Row& row, int) {
        return isHighlighted(row, static_cast<SetHighlight>(cboFormat_.chosen())) ? highlighted
                                                                                  : CellColors{Qt::black, Qt::white};
    };
    grdItensConjunto_.onCellClick = [this](int column) {
        if (column != 0 || !tree())
            return;
        // The row number is taken before toggling so that the same row can be made current again.
        const int clicked = tree()->rowNumber();
        toggleFold(*tree(), clicked);
        tree()->goTo(clicked);
        grdItensConjunto_.refresh();
    };
    cmdSubconjuntos_.onClick = [this] { toggleAll(); };
    cmdquantidade_.onClick = [this] { showStock(); };

    arrange(*this, vertical({horizontal({"\\<Conjunto:", txtConjunto_, lblDescricaoConjunto_, stretch()}),
                             growing(grdItensConjunto_),
                             horizontal({"\\<Aparência da Planilha:", cboFormat_, stretch(), cmdSubconjuntos_,
                                         cmdquantidade_, cmdsair_})}));

    // The field is filled first because checkSet reads it. A refused set leaves the field blank
    // and no tree open; a blank one passes without a warning.
    txtConjunto_.setValue(set);
    checkSet();
    txtConjunto_.setEnabled(canChooseAnother);
    if (!canChooseAnother)
        grdItensConjunto_.focus();
}

Verdict SetItemsForm::checkSet()
{
    const QString typed = txtConjunto_.trimmed();
    // Entering the same text again skips the rebuild, which would lose the folds. The comparison
    // is textual: by code, "10" after "00010" loads the same product again.
    if (typed.isEmpty() || typed == conjunto_) {
        txtConjunto_.setValue(conjunto_);
        return Verdict::Accept;
    }
    Cursor product;
    if (const QString refusal = refusalOfSet(ws, typed, salesArea_, product); !refusal.isEmpty()) {
        aviso(ws, refusal);
        txtConjunto_.setValue(conjunto_);
        return Verdict::Refuse;
    }
    // Changed after acceptance, so a refusal leaves the tree on display and its entry as they
    // were.
    conjunto_ = typed;
    showTree(product);
    return Verdict::Accept;
}

void SetItemsForm::closeTree()
{
    grdItensConjunto_.setCursor(noTree_, {});
    ws.areas.close(treeAlias);
}

void SetItemsForm::showTree(const Record& product)
{
    closeTree();
    lblDescricaoConjunto_.setText(product.trimmed("DESCR"));
    const KeepSelection keep{ws.areas};
    GeraConjunto(ws, treeAlias, {"CodPro = ?", product.text("CODPRO")});
    Cursor& items = ws.areas[treeAlias];
    // Folded rows stay in the area; the filter reads `Mostra`, so changing that flag is enough to
    // show or hide a row. It must be set before goTop, which is to land on a visible row.
    items.setFilter([](const Record& row) { return row.flag("Mostra"); });
    numberVisibleRows(items);
    items.goTop();
    grdItensConjunto_.setCursor(items, {{.title = "", .width = 2, .compute = foldSign},
                                        {.field = "Alinhamento", .title = "Produto", .width = 18},
                                        {.field = "DESCR", .title = "Descrição", .width = 35},
                                        {"quant", "Quantidade", "999,999.999", 10},
                                        {"percentual", "Percentual", "999.99", 8},
                                        {.title = "Participa da Montagem", .width = 8, .compute = [](const Row& row) {
                                             return Value{row.integer("NaoMonta") == 1 ? "Não" : "Sim"};
                                         }}});
}

void SetItemsForm::lookUp()
{
    const QString code = KorCsEst(ws, {.piAreaVenda = salesArea_, .callingForm = "frmItensConjunto"});
    if (code.trimmed().isEmpty())
        return;
    const Cursor product =
        query(ws, ws.nhEmpresa, {"select CODPRO, CODINTERNO from PRODUTOCAD where CODPRO = ?", code});
    // KorCsEst returns a code, but the field and checkSet work with the reference where the
    // company uses references. The product taken need not be a set, so it passes the same check as
    // typed text.
    txtConjunto_.setValue(product.trimmed(byReference() ? "CODINTERNO" : "CODPRO"));
    if (checkSet() == Verdict::Accept)
        grdItensConjunto_.focus();
}

void SetItemsForm::toggleAll()
{
    if (!tree())
        return aviso(ws, "Você tem que escolher primeiro um conjunto.");
    showsAll_ = !showsAll_;
    unfoldAll(*tree(), showsAll_);
    cmdSubconjuntos_.setCaption(showsAll_ ? "C\\<onjuntos" : "\\<Subconjuntos");
    // Folding may have hidden the current row, so the first visible one becomes current.
    tree()->goTop();
    grdItensConjunto_.refresh();
}

void SetItemsForm::showStock()
{
    if (!tree() || tree()->atEnd() || tree()->trimmed("codpro").isEmpty()) {
        aviso(ws, "Você deve selecionar um produto antes.");
        return tree() ? grdItensConjunto_.focus() : txtConjunto_.focus();
    }
    const Cursor product = query(ws, ws.nhEmpresa,
                                 {QString{"select CODPRO, CODINTERNO, DESCR from PRODUTOCAD where %1 = ?"}.arg(
                                      byReference() ? "CODINTERNO" : "CODPRO"),
                                  tree()->text(byReference() ? "codinterno" : "codpro")});

    // KorCsEst leaves `CurProd` open, so after a lookup its list is borrowed here; otherwise a
    // temporary one is opened and closed again.
    const bool isShared = ws.areas.isOpen("CurProd");
    if (!isShared)
        ws.areas.open("CurProd", emptyProductList());
    Cursor& list = ws.areas["CurProd"];
    const int remembered = list.rowNumber();
    list.appendFrom(product);
    const int added = list.rowNumber();

    KorQuant(ws);

    if (!isShared)
        return ws.areas.close("CurProd");
    // With three rows and row 2 current, the product is appended as row 4; afterwards row 4 is
    // marked deleted and row 2 is current again. The explicit goTo keeps the mark on the appended
    // row even if the current row has moved meanwhile.
    list.goTo(added);
    list.markDeleted();
    list.goTo(remembered);
}

} // namespace

void KorItConj(Workstation& ws, const QString& pcCodConj, bool plListarOutroConjunto, int piAreaVenda)
{
    SetItemsForm form{ws, pcCodConj, plListarOutroConjunto, piAreaVenda};
    form.run();
}

} // namespace korvel
