/*
 * Shows a product's stock per branch in a dialog and, from its buttons, lists of pending documents
 * in further dialogs. BranchStockForm opens the stock under ItemEst and keeps a reference to it. A
 * button reads a list for the branch and product of the current stock row, opens it under an alias
 * and calls a Kor function, which builds a PendingListForm over that alias; the rows thus pass
 * through ws.areas and not through arguments. CurProd has to be open on the wanted product
 * beforehand, because ProductHeader and the stock query read it.
 */
#include "comum/branch_stock_form.h"

#include "datalayer/context/masks.h"
#include "framework/framework.h"

namespace korvel {
namespace {

/// The product under query: its code or reference, as the program names products, and its description.
class ProductHeader {
public:
    explicit ProductHeader(Workstation& ws) : ws_{ws} { code_.setEnabled(false); }

    void show()
    {
        const Cursor& product = ws_.areas["CurProd"];
        // The column name varies with the program and its settings, so CurProd must carry both
        // CodPro and CodInterno.
        code_.setValue(product.trimmed(movementKeyColumn(ws_)));
        description_.setText(product.trimmed("Descr"));
    }
    Layout layout() { return horizontal({"Produto:", code_, description_, stretch()}); }

private:
    Workstation& ws_;
    txt code_{ws_};
    lbl description_;
};

// Does not look after the current row of the cursor; the callers do, one through KeepRow and the
// other through goTop.
Decimal sumOf(const Cursor& rows, const std::function<Decimal(const Row&)>& quantity)
{
    Decimal sum;
    for (const Row& row : rows)
        sum += quantity(row);
    return sum;
}

/// A list of what is still on its way, with the total of its quantity.
struct PendingList {
    const char* caption;
    const char* alias;
    std::vector<GridColumn> columns;
    const char* quantity;
};

class PendingListForm : public frmdlg {
public:
    // The alias must already be open, since rows_ binds to it before the body runs. The columns
    // are moved out of list, but its quantity name is a separate pointer and can still be read
    // below.
    PendingListForm(Workstation& ws, PendingList list) : frmdlg{ws, list.caption}, rows_{ws.areas[list.alias]}
    {
        setClosable(false);
        grid_.setCursor(rows_, std::move(list.columns));
        grid_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        total_.setEnabled(false);
        header_.show();
        total_.setValue(sumOf(rows_, [column = list.quantity](const Row& row) { return row.number(column); }));
        // Comes after the total, so that the pass over the rows does not decide where the grid
        // starts.
        rows_.goTop();
        arrange(*this, vertical({header_.layout(), growing(grid_),
                                 horizontal({stretch(), "Total:", total_, stretch(), retornar_})}));
    }

    // Public so that KorPedCli can change the scroll bar policy after construction.
    grd grid_{ws};

private:
    Cursor& rows_;
    ProductHeader header_{ws};
    txt total_{ws, 0, "999,999.999"};
    cmdcancelar retornar_{ws, "\\<Retornar"};
};

GridColumn quantityColumn(const char* field, const char* title)
{
    return {field, title, "999,999.999", 10};
}

GridColumn dateColumn(const char* field, const char* title)
{
    return {.field = field, .title = title, .width = 10};
}

using BranchList = Cursor (*)(Workstation&, const QString& branch, const QString& product);

// undeliveredInvoices takes the kind as a fourth argument, so this function and the next fix it to
// fit the BranchList pointer.
Cursor expeditionsOf(Workstation& ws, const QString& branch, const QString& product)
{
    return undeliveredInvoices(ws, branch, product, DeliveryKind::Expedition);
}

Cursor futureDeliveriesOf(Workstation& ws, const QString& branch, const QString& product)
{
    return undeliveredInvoices(ws, branch, product, DeliveryKind::Future);
}

class BranchStockForm : public frmdlg {
public:
    BranchStockForm(Workstation& ws, const StockOpening& opening);

private:
    void showTotals();
    /// The button fills the list of the current branch under the alias, selects it and opens its dialog.
    void bindDrillDown(cmd& button, const char* alias, BranchList read, void (*dialog)(Workstation&));

    Cursor& stock_;
    ProductHeader header_{ws};
    grd grid_{ws};
    // The order is that of the grid columns after Filial and of the array in showTotals; the three
    // have to change together.
    std::array<txt, 6> totals_{txt{ws, 0, mmascquan1}, txt{ws, 0, mmascquan1}, txt{ws, 0, mmascquan1},
                               txt{ws, 0, mmascquan1}, txt{ws, 0, mmascquan1}, txt{ws, 0, mmascquan1}};
    cmdcancelar retornar_{ws, "\\<Retornar"};
    cmd pedFornecedor_{ws, "\\<Ped.Fornecedor"};
    cmd orcCliente_{ws, "\\<Orc.Cliente"};
    cmd naoEntrExped_{ws, "Não Entr.\\<Exped."};
    cmd naoEntrFutura_{ws, "Não Entr.F\\<utura"};
};

// Serves both the grid's computed column and its total, so the two agree. 10 in stock with 4
// reserved give 6; 3 with 5 reserved give -2, which is not cut to zero.
Decimal available(const Row& row)
{
    return row.number("Quant") - row.number("QtdeReserv");
}

BranchStockForm::BranchStockForm(Workstation& ws, const StockOpening& opening)
    : frmdlg{ws, "Quantidades", "KorQuant"}, stock_{ws.areas.open(
                                                 "ItemEst",
                                                 branchStock(ws, ws.areas["CurProd"].text("CodPro"), opening))}
{
    setClosable(false);
    grid_.setCursor(stock_, {{"Filial", "Filial", "99", 5},
                             {"Quant", "Quantidade", mmascquan1, 13},
                             {"QtdeReserv", "Reservado", mmascquan1, 13},
                             {.title = "Disponível", .picture = mmascquan1, .width = 13, .compute = available},
                             {.field = "QtdePed",
                              .title = "Ped.Forn.",
                              .picture = mmascquan1,
                              .width = 13,
                              .toolTip = "Quantidade pedida ao Fornecedor."},
                             {.field = "EntrExp",
                              .title = "Qt.não E.Exp.",
                              .picture = mmascquan1,
                              .width = 13,
                              .toolTip = "Quantidade não entregue a Expedição."},
                             {.field = "EntrFut",
                              .title = "Qt.não E.Fut.",
                              .picture = mmascquan1,
                              .width = 13,
                              .toolTip = "Quantidade não entregue na Futura."}});
    for (txt& total : totals_)
        total.setEnabled(false);

    bindDrillDown(pedFornecedor_, "cPedFor", supplierOrders, KorPedFor);
    bindDrillDown(orcCliente_, "cPedCli", reservingBudgets, KorPedCli);
    // Both kinds of invoices share the alias cexped and the dialog KorExpEnt, so opening one list
    // replaces the other.
    bindDrillDown(naoEntrExped_, "cexped", expeditionsOf, KorExpEnt);
    bindDrillDown(naoEntrFutura_, "cexped", futureDeliveriesOf, KorExpEnt);

    const Layout legend = group("Legenda", vertical({"Ped.Forn. - Quantidade pedida aos fornecedores",
                                                     "Qt.não E.Exp. - Quantidade não entregue na Expedição",
                                                     "Qt.não E.Fut. - Quantidade não entregue na Futura"}));
    arrange(*this,
            vertical({header_.layout(), growing(grid_),
                      horizontal({"Totais:", totals_[0], totals_[1], totals_[2], totals_[3], totals_[4], totals_[5]}),
                      horizontal({legend, stretch(),
                                  vertical({horizontal({pedFornecedor_, orcCliente_}),
                                            horizontal({naoEntrExped_, naoEntrFutura_}), retornar_})})}));
    header_.show();
    showTotals();
    grid_.focus();
}

void BranchStockForm::showTotals()
{
    // The passes below run over the cursor that the grid shows and that the buttons take their
    // branch from. Keeping the row stops a new calculation of the totals from changing the chosen
    // branch.
    const KeepRow keep{stock_};
    const std::array<std::function<Decimal(const Row&)>, 6> columns{
        [](const Row& row) { return row.number("Quant"); },
        [](const Row& row) { return row.number("QtdeReserv"); },
        available,
        [](const Row& row) { return row.number("QtdePed"); },
        [](const Row& row) { return row.number("EntrExp"); },
        [](const Row& row) { return row.number("EntrFut"); }};
    for (std::size_t column = 0; column < columns.size(); ++column)
        totals_[column].setValue(sumOf(stock_, columns[column]));
}

void BranchStockForm::bindDrillDown(cmd& button, const char* alias, BranchList read, void (*dialog)(Workstation&))
{
    // The parameters are captured by value because they end with bindDrillDown, while the handler
    // runs later, on a click.
    button.onClick = [this, alias, read, dialog] {
        // The list must be in place before dialog runs, which finds it by its alias. Afterwards
        // only the display is renewed: stock_ is not queried again, so its figures remain those
        // read when the form was opened.
        ws.areas.open(alias, read(ws, stock_.text("Filial"), stock_.text("CodPro")));
        dialog(ws);
        header_.show();
        showTotals();
        grid_.refresh();
    };
}

} // namespace

void KorQuant(Workstation& ws, const StockOpening& opening)
{
    // Declared before the form and so destroyed after it: the selection is restored last, once the
    // form and the areas selected by its buttons are done with.
    const KeepSelection keep{ws.areas};
    BranchStockForm form{ws, opening};
    form.run();
}

void KorPedFor(Workstation& ws)
{
    PendingListForm form{ws,
                         {"Pedidos de Fornecedores não Entregues",
                          "cPedFor",
                          {{.field = "Nome", .title = "Fornecedor", .width = 30},
                           {.field = "NumPed", .title = "Pedido", .width = 8},
                           dateColumn("DtPedido", "Data Pedido"),
                           quantityColumn("NaoEntr", "Quant.não Entr."),
                           dateColumn("DtPrevRec", "Prev.Entr.")},
                          "NaoEntr"}};
    form.run();
}

void KorPedCli(Workstation& ws)
{
    const bool hidesCustomers = ws.user.mcliberaorccliente == "N";
    std::vector<GridColumn> columns{{.field = "NOME", .title = "Cliente", .width = 30},
                                    {.field = "Numped", .title = "Pedido", .width = 8},
                                    dateColumn("DtPedido", "Data Pedido"),
                                    quantityColumn("NaoEntr", "Quant.não Entr."),
                                    dateColumn("DtPrevent", "Prev.Entr."),
                                    {.field = "Vendedor", .title = "Vendedor", .width = hidesCustomers ? 45 : 20}};
    // Removes NOME, which must therefore stay the first column. Vendedor gets 45 instead of 20 and
    // so takes up part of the freed 30.
    if (hidesCustomers)
        columns.erase(columns.begin());
    PendingListForm form{ws, {"Orçamentos de Clientes não Faturados", "cPedCli", std::move(columns), "NaoEntr"}};
    // With the customer the widths add up to 88 (30 + 8 + 10 + 10 + 10 + 20) against 68 in
    // KorPedFor, so this list may need the scroll bar that the constructor turned off.
    if (!hidesCustomers)
        form.grid_.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    form.run();
}

void KorExpEnt(Workstation& ws)
{
    PendingListForm form{ws,
                         {"Notas Fiscais ainda não Entregues",
                          "cexped",
                          {{.field = "numnota", .title = "Nota Fiscal", .width = 10},
                           {.field = "serie", .title = "Série", .width = 4},
                           quantityColumn("quant", "Quant."),
                           dateColumn("dtprevent", "Data Prev.Entr."),
                           {.field = "nome", .title = "Cliente", .width = 30}},
                          "quant"}};
    form.run();
}

} // namespace korvel
