/*
 * Runs the product query dialog: the user fills in filters, search() reads the matching rows into
 * the shared `CurProd` list, and the grid shows that list directly. KorCsEst sets the stock
 * branch, runs the form and asks it for the result. The form has two modes, products and standard
 * texts, which share the list and the grid; isOutOfStock_ tells them apart, and the list is
 * cleared when it changes. The list outlives the form in the work areas, so an opening can start
 * with the rows of the last one.
 */
#include "comum/product_query_form.h"

#include "comum/branch_stock_form.h"
#include "comum/product_dialogs.h"
#include "comum/set_items_form.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "framework/framework.h"
#include "lookups/persons/person_lookups.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr auto listAlias = "CurProd";
constexpr auto selectionAlias = "ProdSelecionados";
const QColor offerColour{0, 0, 255};

// The start must be given in capitals, because the form name alone is converted.
bool startsWith(const QString& formName, const char* start)
{
    return formName.toUpper().startsWith(start);
}

/// The class table, ordered by class; a failed one when it cannot be read.
Cursor& classTable(Workstation& ws)
{
    Cursor& classes = legacyTable(ws, "classif.cad");
    if (!classes.failed())
        classes.addIndex("Classif1", {"ClasProd"});
    return classes;
}

/// The list of the last opening, unless goods out of stock are sold: texts and products must not mix.
Cursor& productList(Workstation& ws, ProductOrder order)
{
    // An empty or missing list is opened anew, while a filled one is kept with its rows. The
    // reference is taken after that, since open may put another cursor under the alias.
    if (!ws.areas.isOpen(listAlias) || ws.areas[listAlias].isEmpty())
        ws.areas.open(listAlias, emptyProductList());
    Cursor& list = ws.areas[listAlias];
    if (ws.company.cProd_Fora_Est == "S")
        list.clear();
    indexProductList(ws, list, order);
    return list;
}

class ProductQueryForm : public frmdlg {
public:
    ProductQueryForm(Workstation& ws, const ProductQuery& opening, Cursor& classes);

    /// What the dialog hands back.
    QString result() const;

private:
    /// Standard texts are listed, under which goods out of stock are sold; the toggle's caption reads "Produto".
    bool isOutOfStockMode() const { return isOutOfStock_; }
    // The option numbers of sgfOrdem_ are the values of ProductOrder, so its captions must stay in
    // the order of the enum: "Fornecedor" is option 3, Supplier.
    ProductOrder order() const { return static_cast<ProductOrder>(sgfOrdem_.chosen()); }
    ProductFilter filter() const;

    void setUpFilters(Cursor& classes);
    void setUpGrid();
    void setUpButtons();
    void arrangeControls();
    void start();

    void makeDefault(tbutton& button);
    void search();
    /// Whether the list was replaced.
    bool searchProducts();
    bool searchTexts();
    void showFound(Cursor found);
    void reorder();
    void toggleOutOfStock();
    void markAll(bool marked);
    void toggleMark();
    void confirm();
    /// Opens a dialog for the current row, and then gives the list the focus.
    void openForRow(const std::function<void()>& dialog);
    void showSet();
    void showTechnicalText();

    // Held by reference: the caller's ProductQuery must outlive the form, as it does in KorCsEst.
    const ProductQuery& opening_;
    Cursor& list_;
    const QString offerMode_ = fObterValorParametro(ws, "PRECO_LISTA_OFERTA", ws.company.m_rEmpresa);
    // Uses opening_ and so must be declared after it. A caller whose name starts with
    // FRMITENSCONJUNTO gets no button for sets.
    const bool hasSets_ =
        ws.company.mOrcConjunto.toUpper() == "S" && !startsWith(opening_.callingForm, "FRMITENSCONJUNTO");
    bool isConfirmed_ = false;
    bool isOutOfStock_ = false;
    /// Where the user goes back to when a search finds nothing.
    Field* lastFilter_ = &txtfDescricao_;
    /// Standard texts have no reference.
    bool showsCodes_ = isKeyedByCode(ws);

    txt txtCodpro_{ws};
    txt txtCodinterno_{ws};
    tfornecedor Tfornecedor1_{ws};
    cbo cbofClasse_{ws, cbo::Style::Typed};
    lbl labfDescClasse_;
    txt txtfDescricao_{ws};
    lbl lblCodinterno_{"\\<Referência:"};
    lbl lblClasse_{"Cl\\<asse:"};
    opg sgfOrdem_{ws, {"Alfabética", "Código", "Fornecedor", "Classe"}, Qt::Horizontal};
    grd gridfProdutos_{ws};
    lbl legend_{"Produto em Oferta"};
    cmd cmdProcura_{ws, "\\<Procurar"};
    cmd cmdOK_{ws, "\\<Ok"};
    cmdcancelar cancel_{ws, "Ca\\<ncelar"};
    cmd cmdSimilar_{ws, "\\<Similares"};
    cmd cmdQuantidade_{ws, "\\<Quantidades"};
    cmd cmdConjuntos_{ws, "Con\\<juntos"};
    cmd cmdTextoTecnico_{ws, "Te\\<xto Técnico"};
    cmd cmdDentroForaEstoque_{ws, "Fora do \\<Estoque"};
    opg Optiongroup1_{ws, {"Desmarcar \\<Todos", "\\<Marcar Todos"}, Qt::Horizontal};
};

// The order passed to productList and the option that start() selects follow the same test on
// "COMPRAS" and must change together. start() comes last because it fills in and focuses controls
// that the steps before it have set up.
ProductQueryForm::ProductQueryForm(Workstation& ws, const ProductQuery& opening, Cursor& classes)
    : frmdlg{ws, "Consulta de Produtos", "KorCsEst"}, opening_{opening},
      list_{productList(ws, opening.cFormCall == "COMPRAS" ? ProductOrder::Code : ProductOrder::Alphabetical)}
{
    setClosable(false);
    setUpFilters(classes);
    setUpGrid();
    setUpButtons();
    arrangeControls();
    start();
}

void ProductQueryForm::setUpFilters(Cursor& classes)
{
    txtCodpro_.setLength(5);
    // A typed 12 becomes 00012, the form in which findProducts compares codes. Codes of standard
    // texts are left as typed.
    txtCodpro_.onValid = [this] {
        if (!txtCodpro_.isEmpty() && !isOutOfStockMode())
            txtCodpro_.setValue(StrZero(txtCodpro_.trimmed(), 5));
        return Verdict::Accept;
    };
    txtCodinterno_.setLength(17);
    Tfornecedor1_.Label1.setCaption("\\<Fornecedor:");
    Tfornecedor1_.txtCodFor.oid = 0;

    const QString structure = legacyTable(ws, "paramet.cad").trimmed("ESTPRODUTO");
    if (!structure.isEmpty())
        cbofClasse_.setPicture("@R " + structure);
    cbofClasse_.setChoices(choicesOf(classes, "ClasProd", "ClasProd", "Descr"));
    cbofClasse_.setColumns(16);
    // locate moves the table to the class, and the description is read from that row. An unknown
    // class clears the description but is accepted, because the search also takes the beginning of
    // a class.
    cbofClasse_.onValid = [this, &classes] {
        const QString chosen = cbofClasse_.value().text().trimmed();
        labfDescClasse_.setText(chosen.isEmpty() || !classes.locate("ClasProd", chosen) ? ""
                                                                                        : classes.trimmed("Descr"));
        return Verdict::Accept;
    };
    labfDescClasse_.setColumns(30);

    // Whatever the user starts to ask for, Enter asks the server again.
    for (Field* box : std::initializer_list<Field*>{&txtCodpro_, &txtCodinterno_, &Tfornecedor1_.txtCodFor,
                                                    &cbofClasse_, &txtfDescricao_}) {
        // lastFilter_ follows the focus so that a search without result can send the user back to
        // the same field.
        box->onGotFocus = [this, box] {
            lastFilter_ = box;
            makeDefault(cmdProcura_);
        };
        box->onChange = [this] { makeDefault(cmdProcura_); };
    }
}

void ProductQueryForm::setUpGrid()
{
    const bool keyedByCode = isKeyedByCode(ws);
    const QString key = productKeyOf(ws);
    std::vector<GridColumn> columns;
    // The mark column comes first, and onCellClick below counts on that by testing for column 0.
    if (opening_.tlSelecaoMultipla)
        columns.push_back(
            {.title = "", .width = 2, .compute = [](const Row& row) { return Value{row.integer("Seleciona") == 1}; }});
    // The code column is computed for each row, because showsCodes_ can change while the form is
    // open: standard texts show CodPro even where products go by reference.
    columns.insert(columns.end(),
                   {{.title = "Código",
                     .width = keyedByCode ? 6 : 12,
                     .compute = [this, key](const Row& row) { return row[showsCodes_ ? "CodPro" : key]; }},
                    {.field = "Descr", .title = "Descrição", .width = 28, .yields = true},
                    {.field = "Unid1", .title = "Unid.", .width = 5},
                    {"PrecoVen", "Preço Unitário", ws.masks.mmascprunit, 10},
                    {.field = "NomeFor", .title = "Fornecedor", .width = 18, .yields = true}});
    // An empty branch also brings this column, as the test is whether tcFilial was given, not what
    // it holds.
    if (opening_.tcFilial)
        columns.push_back({"Quantidade", "Qtde Disp.", "999,999,999.999", 10});
    columns.insert(columns.end(), {{.field = "ClasProd", .title = "Classe", .width = 8},
                                   {.field = "Unid2", .title = "2ª Unid.", .width = 6},
                                   {"FaConv", "Fator Conversão", "9999.9999", 9},
                                   {.field = "Status", .title = "St.", .width = 3}});
    // The columns are moved into setCursor, so this copy is what picks is built from.
    const std::vector<GridColumn> gridColumns = columns;
    gridfProdutos_.setCursor(list_, std::move(columns));
    gridfProdutos_.setLines(14);
    if (opening_.tcFilial)
        gridfProdutos_.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    gridfProdutos_.colors = [](const Row& row, int) {
        return row.flag("EstaEmOferta") ? CellColors{offerColour, {}} : CellColors{Qt::black, {}};
    };

    // The mark, the free stock, the second unit and its factor are not what the user picks a product by.
    std::vector<bool> picks;
    // The code column has no field but a title, so it counts as a pick; the mark column has no
    // title and does not. With multiple selection picks therefore begins with false, true.
    for (const GridColumn& column : gridColumns)
        picks.push_back(!column.title.isEmpty() && column.field != "Quantidade" && column.field != "Unid2" &&
                        column.field != "FaConv");
    gridfProdutos_.onDoubleClick = [this, picks] {
        const int column = gridfProdutos_.currentColumn();
        if (column >= 0 && column < std::ssize(picks) && picks[column])
            confirm();
    };
    if (opening_.tlSelecaoMultipla) {
        gridfProdutos_.onKey = [this](QKeyCombination key) {
            if (key != QKeyCombination{Qt::Key_Space})
                return false;
            toggleMark();
            return true;
        };
        gridfProdutos_.onCellClick = [this](int column) {
            if (column == 0)
                toggleMark();
        };
    }
}

void ProductQueryForm::setUpButtons()
{
    cmdProcura_.onClick = [this] { search(); };
    cmdOK_.onClick = [this] { confirm(); };
    cmdDentroForaEstoque_.onClick = [this] { toggleOutOfStock(); };
    cmdSimilar_.onClick = [this] { openForRow([this] { KorCSimi(ws); }); };
    cmdQuantidade_.onClick = [this] { openForRow([this] { KorQuant(ws); }); };
    cmdConjuntos_.onClick = [this] { showSet(); };
    cmdConjuntos_.setToolTip("Exibe os itens do conjunto");
    cmdTextoTecnico_.onClick = [this] { showTechnicalText(); };
    Optiongroup1_.onChange = [this] { markAll(Optiongroup1_.chosen() == 2); };
    sgfOrdem_.onChange = [this] { reorder(); };
    legend_.setColor(offerColour);
}

void ProductQueryForm::arrangeControls()
{
    txtCodpro_.setColumns(7);
    txtCodinterno_.setColumns(18);
    txtfDescricao_.setColumns(35);
    const Layout filters = table({{"\\<Código:", horizontal({txtCodpro_, lblCodinterno_, txtCodinterno_, stretch()})},
                                  {Tfornecedor1_.Label1, Tfornecedor1_},
                                  {lblClasse_, horizontal({cbofClasse_, labfDescClasse_, stretch()})},
                                  {"\\<Descrição:", horizontal({txtfDescricao_, stretch()})}});
    const Layout side = vertical({cmdProcura_, cmdOK_, cancel_, stretch()});
    std::vector<Layout> bottom{group(" Legenda ", horizontal({legend_})),
                               stretch(),
                               cmdSimilar_,
                               cmdQuantidade_,
                               cmdConjuntos_,
                               cmdTextoTecnico_,
                               cmdDentroForaEstoque_};
    if (opening_.tlSelecaoMultipla)
        bottom.insert(bottom.begin() + 1, Optiongroup1_);
    arrange(*this, vertical({horizontal({growing(filters), side}), group("Ordem", horizontal({sgfOrdem_, stretch()})),
                             growing(gridfProdutos_), horizontal(bottom)}));
}

void ProductQueryForm::start()
{
    cmdConjuntos_.setShown(hasSets_);
    // Standard texts need both the company's switch and a calling form whose name starts with
    // FRMORCAVASK.
    cmdDentroForaEstoque_.setShown(ws.company.cProd_Fora_Est == "S" && startsWith(opening_.callingForm, "FRMORCAVASK"));
    if (opening_.cFormCall == "COMPRAS") {
        // The supplier becomes an ordinary filter that the user can change; start() itself runs no
        // search.
        Tfornecedor1_.txtCodFor.oid = opening_.cCodFor;
        Tfornecedor1_.refresh();
        sgfOrdem_.setValue(static_cast<int>(ProductOrder::Code));
    } else {
        sgfOrdem_.setValue(static_cast<int>(ProductOrder::Alphabetical));
    }
    // Rows kept from the last opening may still carry their marks, which would otherwise be
    // returned with the new selection.
    if (opening_.tlSelecaoMultipla)
        for (list_.goTop(); !list_.atEnd(); list_.skip())
            list_.set("Seleciona", 0);
    list_.goTop();
    Optiongroup1_.setShown(opening_.tlSelecaoMultipla);
    makeDefault(cmdProcura_);
    txtfDescricao_.focus();
}

// A cleared supplier field counts as no supplier even if its oid still holds a number.
ProductFilter ProductQueryForm::filter() const
{
    return {.code = txtCodpro_.trimmed(),
            .reference = txtCodinterno_.trimmed(),
            .supplier = Tfornecedor1_.txtCodFor.isEmpty() ? 0 : Tfornecedor1_.txtCodFor.oid,
            .productClass = cbofClasse_.value().text().trimmed(),
            .description = txtfDescricao_.trimmed()};
}

void ProductQueryForm::makeDefault(tbutton& button)
{
    cmdProcura_.setDefault(&button == &cmdProcura_);
    cmdOK_.setDefault(&button == &cmdOK_);
}

// After a successful search the grid has the focus, so the function returns early; a refused or
// fruitless one goes back to the last filter field.
void ProductQueryForm::search()
{
    if (filter().isEmpty())
        aviso(ws, "Pesquisa não será realizada.\rPreencha pelo menos um filtro.");
    else if (isOutOfStockMode() ? searchTexts() : searchProducts())
        return;
    lastFilter_->focus();
}

bool ProductQueryForm::searchProducts()
{
    // The watch is set up before the query so that a failed read is not reported as an empty
    // result. With nothing found the list keeps its old rows.
    const FailureWatch watch{ws};
    Cursor found = findProducts(ws, opening_, filter(), order(), ws.component<ProductQueryState>().gcFilial);
    if (!watch.sawFailure() && found.isEmpty())
        aviso(ws, "Não foi Encontrado Nenhum Produto com esta Seleção.\r\rVerifique as Informações Digitadas ou a "
                  "Disponibilidade\rDeste Produto para Venda");
    if (found.isEmpty())
        return false;
    showsCodes_ = isKeyedByCode(ws);
    showFound(std::move(found));
    return true;
}

bool ProductQueryForm::searchTexts()
{
    const FailureWatch watch{ws};
    Cursor found = findStandardTexts(ws, filter(), order());
    if (!watch.sawFailure() && found.isEmpty())
        aviso(ws, "Não foi encontrado nenhum produto fora de estoque com essa seleção");
    if (found.isEmpty())
        return false;
    showsCodes_ = true;
    showFound(std::move(found));
    return true;
}

void ProductQueryForm::showFound(Cursor found)
{
    list_.clear();
    list_.appendRows(std::move(found));
    // Pricing follows the append because priceProducts works on the rows of the list; standard
    // texts keep the price they were read with.
    if (!isOutOfStockMode())
        priceProducts(ws, opening_, offerMode_, list_);
    makeDefault(cmdOK_);
    list_.goTop();
    gridfProdutos_.refresh();
    gridfProdutos_.focus();
}

// Changes the index tag and reads nothing from the server; the first row of the new order becomes
// the current one.
void ProductQueryForm::reorder()
{
    list_.setOrder(static_cast<int>(order()));
    list_.goTop();
    gridfProdutos_.refresh();
}

void ProductQueryForm::toggleOutOfStock()
{
    const bool entering = !isOutOfStockMode();
    isOutOfStock_ = entering;
    cmdDentroForaEstoque_.setCaption(entering ? "P\\<roduto" : "Fora do \\<Estoque");
    // Texts have no similar products, stock, parts or technical text, nor a reference, supplier or class.
    for (Element* hidden : std::initializer_list<Element*>{
             &cmdSimilar_, &cmdQuantidade_, &cmdTextoTecnico_, &Tfornecedor1_, &Tfornecedor1_.Label1, &lblCodinterno_,
             &txtCodinterno_, &lblClasse_, &cbofClasse_, &labfDescClasse_})
        hidden->setShown(!entering);
    cmdConjuntos_.setShown(!entering && hasSets_);
    for (const int option : {3, 4})
        sgfOrdem_.option(option).setVisible(!entering);
    // Options 3 and 4 have just been hidden, so a choice of supplier or class moves to a visible
    // one.
    if (entering && order() != ProductOrder::Alphabetical && order() != ProductOrder::Code)
        sgfOrdem_.setValue(static_cast<int>(ProductOrder::Alphabetical));
    list_.clear();
    gridfProdutos_.refresh();
}

void ProductQueryForm::markAll(bool marked)
{
    for (list_.goTop(); !list_.atEnd(); list_.skip())
        list_.set("Seleciona", marked ? 1 : 0);
    list_.goTop();
    gridfProdutos_.refresh();
}

void ProductQueryForm::toggleMark()
{
    // An empty list has no row to mark.
    if (list_.atEnd())
        return;
    list_.set("Seleciona", list_.integer("Seleciona") == 1 ? 0 : 1);
    gridfProdutos_.refresh();
}

void ProductQueryForm::confirm()
{
    // With a single selection the current row is the choice, and no mark is needed.
    if (opening_.tlSelecaoMultipla &&
        !std::ranges::any_of(list_, [](const Row& row) { return row.integer("Seleciona") == 1; }))
        return aviso(ws, "Selecione pelo menos um produto");
    isConfirmed_ = true;
    release();
}

// The dialog may move the list or add a row, as KorCSimi does, so the grid is drawn again once it
// returns.
void ProductQueryForm::openForRow(const std::function<void()>& dialog)
{
    dialog();
    gridfProdutos_.refresh();
    gridfProdutos_.focus();
}

void ProductQueryForm::showSet()
{
    const auto refuse = [this](const char* message) {
        aviso(ws, message);
        gridfProdutos_.focus();
    };
    // The same switch picks the column of the list and the column of PRODCONEST, so that value and
    // column match: a reference is compared with CODINTERNO, a code with CODPRO.
    const bool byReference = ws.company.mChaveMovimFl == "R";
    if (list_.trimmed("CodPro").isEmpty())
        return refuse("Informe primeiro o produto para depois vizualizar o seus componentes.");
    const QString set = list_.text(byReference ? "CodInterno" : "CodPro");
    const Cursor links = query(
        ws, ws.nhEmpresa,
        {QString{"select count(*) as LINKS from PRODCONEST where %1 = ?"}.arg(byReference ? "CODINTERNO" : "CODPRO"),
         set});
    if (links.integer("LINKS") == 0)
        return refuse("O produto informado não é um conjunto.");
    openForRow([this, set] { KorItConj(ws, set.trimmed(), false); });
}

void ProductQueryForm::showTechnicalText()
{
    if (list_.trimmed("CodPro").isEmpty()) {
        aviso(ws, "Informe primeiro o Produto para depois vizualizar seu Texto Técnico.");
        return gridfProdutos_.focus();
    }
    openForRow([this] { KorTextoTecnico(ws, list_.text("CodPro")); });
}

// Call it after run(), while the list is still as the user left it. Unconfirmed, it gives an empty
// string; with single selection, the code of the current row; with multiple selection, the name of
// the work area that it opens here. Three marked rows give "ProdSelecionados" with three rows of
// CodPro and CodInterno.
QString ProductQueryForm::result() const
{
    if (!isConfirmed_)
        return {};
    if (!opening_.tlSelecaoMultipla)
        return list_.text("CodPro");

    Cursor marked{Columns{Column::text("CodPro", 5), Column::text("CodInterno", 16)}};
    for (const Row& row : list_)
        if (row.integer("Seleciona") == 1)
            marked.appendFrom(row);
    marked.goTop();
    ws.areas.open(selectionAlias, std::move(marked));
    return selectionAlias;
}

} // namespace

QString KorCsEst(Workstation& ws, const ProductQuery& opening)
{
    // The classes are checked first, since the form's class filter is filled from them; without
    // them the caller gets an empty result, the same as for a cancelled query.
    Cursor& classes = classTable(ws);
    if (classes.failed()) {
        aviso(ws, "Tabela de classificação fiscal não está diponível");
        return {};
    }
    // Must come before run(), because each product search takes its branch from here. No branch
    // and an empty one both store an empty string and read no stock; they differ in whether the
    // grid has the column.
    ws.component<ProductQueryState>().gcFilial = opening.tcFilial.value_or("");

    ProductQueryForm form{ws, opening, classes};
    form.run();
    return form.result();
}

} // namespace korvel
