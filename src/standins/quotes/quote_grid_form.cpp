/*
 * Edits the lines of a quote in a grid, in memory: the form writes nothing back to the database
 * itself. Its lines and the branch's quotes are two work areas opened under fixed aliases, and the
 * form holds references to them. Typing a number runs load(), which fills the lines and finds the
 * quote in the view. The shared quote routines add and remove lines by calling back through
 * QuoteForm. The code box follows the grid's current line, and a new code typed there replaces
 * that line's product. Keys are bound for the whole workstation while the form lives.
 */
#include "standins/quotes/quote_grid_form.h"

#include "comum/product_query_form.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/framework.h"
#include "framework/register/record_relocation.h"
#include "platform/sql/updatable_view.h"
#include "sales/quotes/quote_grid.h"

#include <QScopeGuard>

namespace korvel {
namespace {

constexpr auto linesAlias = "tmpIGrdOrc";
constexpr auto quotesAlias = "pediclicad";
constexpr auto moneyPicture = "9,999,999.99";

// New and stored quotes share this layout, since load() puts either into the same area under the
// same grid.
Cursor emptyLines()
{
    return Cursor{Columns{Column::text("codinterno", 16), Column::text("descr", 35), Column::number("numite", 10),
                          Column::number("qtd", 13, 3), Column::number("precounit", 15, 2),
                          Column::text("tpentrega", 1), Column::number("qtdant", 13, 3), Column::text("filretant", 2),
                          Column::text("flagmostrant", 1), Column::number("numserv", 5), Column::number("prodrelac", 5),
                          Column::text("pendente", 1)}};
}

/// The lines of a stored quote as the form keeps them: a gift points to the line of the item it goes with.
Cursor storedLines(Workstation& ws, const QString& branch, std::int64_t quote)
{
    const Cursor items = query(ws, ws.nhEmpresa,
                               {"select i.ITEM, i.CODPRO, p.CODINTERNO, p.DESCR, i.QUANT, i.PRECO, i.TIPOENTR,"
                                " i.FILIALRETIRADA, i.MOSTRUARIO, i.ITEMRELACIONADO from ITEMCLICAD i"
                                " left join PRODUTOCAD p on p.CODPRO = i.CODPRO"
                                " where i.FILIAL = ? and i.NUMPED = ? order by i.ITEM",
                                branch, quote});
    // The company's setting chooses which code identifies a product. takeCode() and lookUp() make
    // the same choice and must agree with this one, as they compare and write the same column.
    const QString key = ws.company.mChaveMovimFl == "C" ? "CODPRO" : "CODINTERNO";
    Cursor lines = emptyLines();
    // The quantity goes into both qtd and qtdant, so that the stored amount is still known after
    // qtd is edited. A product missing from the register still gives a line, thanks to the left
    // join.
    for (const Row& item : items)
        lines.append({{"codinterno", item[key]},
                      {"descr", item["DESCR"]},
                      {"numite", item["ITEM"]},
                      {"qtd", item["QUANT"]},
                      {"precounit", item.number("PRECO")},
                      {"tpentrega", item["TIPOENTR"]},
                      {"qtdant", item["QUANT"]},
                      {"filretant", item["FILIALRETIRADA"]},
                      {"flagmostrant", item.integer("MOSTRUARIO") == 1 ? "S" : ""}});
    // A second pass, since the related item may come at any place in the quote. It turns an item
    // number into a line's position: with items 1, 3 and 4, where 4 goes with 3, the third line
    // gets the position of the second. The two cursors must therefore keep the same order. A
    // relation to an item not in the quote is left unset.
    for (const Row& item : items)
        if (const std::int64_t related = item.integer("ITEMRELACIONADO");
            related != 0 && lines.locate("numite", related))
            lines.setAt(item.rowNumber(), "prodrelac", lines.rowNumber());
    lines.goTop();
    return lines;
}

/// The quotes of the branch as an updatable view, which the form reads again after a save.
Cursor quotesOf(Workstation& ws, const QString& branch)
{
    const Handle& handle = handleOf(ws, "PEDICLICAD");
    // The branch and the number together are the key by which the view tells its rows apart.
    SqlResult opened = openView(handle, {"PEDICLICAD", {"FILIAL", "NUMPED"}});
    if (opened.error) {
        aviso(ws, opened.error->message);
        return {};
    }
    Cursor quotes = std::move(*opened.rows);
    // The handle and the branch are captured by copy, because the view keeps this function to read
    // itself again after this call has returned. If the first reading fails, the message is shown
    // and the view is still returned.
    if (const std::optional<SqlError> error = requery(quotes, [handle, branch] {
            return handle->execute({"select * from PEDICLICAD where FILIAL = ? order by NUMPED", branch});
        }))
        aviso(ws, error->message);
    return quotes;
}

class QuoteGridForm : public tform, public QuoteForm {
public:
    explicit QuoteGridForm(Workstation& ws);
    // The hot keys call into this form, so they must be gone before it is.
    ~QuoteGridForm() override { bindKeys(false); }

    void cmdaddProduto() override
    {
        // The routine works on the lines through this form. Afterwards the list stands on its last
        // line, and the total is worked out again.
        AddProduto(ws, *this);
        lines_.goBottom();
        grid_.refresh();
        calctotalgeral();
    }
    void refreshItems(bool) override { grid_.refresh(); }
    // QuoteForm requires this and createcondpag, but the form shows neither discounts nor payment
    // terms, so both do nothing.
    void calcdesconto() override {}
    void calctotalgeral() override;
    void createcondpag(bool) override {}
    // Numbers run 1, 2, 3 for as long as the form is open; loading another quote does not start
    // them again.
    std::int64_t geraordemitemempenho(bool) override { return ++lastOrder_; }
    // Tells the quote routines where the user is: in the grid, or else in the code box.
    QString activeColumn() const override { return grid_.isCurrent() ? "colfgrid" : "colfcodigo"; }
    void showCode(const QString& code) override { code_.setValue(code); }
    void validateCode() override { code_.validate(); }

private:
    void bindKeys(bool bound);
    void load();
    Verdict takeCode();
    void lookUp();
    void bringUpToDate();
    void showQuote(bool isFound);

    Cursor& lines_;
    Cursor& quotes_;
    /// The quote as the user was shown it.
    Cursor shownQuote_;
    std::int64_t lastOrder_ = 0;

    Editor number_{ws, 0, "9999999999"};
    Grid grid_{ws};
    Editor code_{ws, "", "@!"};
    tlabel description_;
    tlabel quote_;
    tlabel total_;
    tbutton add_{ws, "\\<Incluir (F2)", [this] { cmdaddProduto(); }};
    tbutton remove_{ws, "\\<Excluir (F4)", [this] { fRetornarProxProduto(this->ws, *this); }};
    tbutton reread_{ws, "\\<Atualizar (F5)", [this] { bringUpToDate(); }};
    tbuttoncancel close_{ws, "\\<Sair"};
};

QuoteGridForm::QuoteGridForm(Workstation& ws)
    : tform{ws, "Itens do Orçamento", "frmorca"}, lines_{ws.areas.open(linesAlias, emptyLines())},
      quotes_{ws.areas.open(quotesAlias, quotesOf(ws, ws.branch.mFilUsua))}
{
    // lookUp() gives this name to the product query as its calling form.
    name = "frmorca";
    number_.onValid = [this] {
        load();
        return Verdict::Accept;
    };
    grid_.setCursor(lines_, {{.field = "codinterno", .title = "Código", .width = 12},
                             {.field = "descr", .title = "Descrição", .width = 30},
                             {"qtd", "Qtde.", "999,999.999", 9},
                             {"precounit", "Preço", moneyPicture, 10},
                             {.title = "Total",
                              .picture = "999,999,999.99",
                              .width = 12,
                              .compute = [](const Row& line) { return line.number("qtd") * line.number("precounit"); }},
                             {.field = "tpentrega", .title = "Entrega", .width = 4}});
    // Keeps the code box on the line the grid stands on, so that takeCode() sees an untouched code
    // as unchanged.
    grid_.onChange = [this] { code_.setValue(lines_.trimmed("codinterno")); };
    code_.setLength(16);
    code_.onValid = [this] { return takeCode(); };
    code_.onKey = [this](QKeyCombination key) {
        if (key != Qt::Key_F3)
            return false;
        lookUp();
        return true;
    };
    description_.setColumns(35);
    arrange(*this, vertical({horizontal({"\\<Orçamento:", number_, quote_, stretch()}), growing(grid_),
                             horizontal({"\\<Código (F3):", code_, description_, stretch()}),
                             horizontal({total_, stretch(), add_, remove_, reread_, close_})}));
    bindKeys(true);
    // The number box starts at 0, so the form opens on a new quote.
    load();
}

// Binding and releasing go through the same list of keys, so that none is left behind. A null
// function releases a key.
void QuoteGridForm::bindKeys(bool bound)
{
    Keyboard& keys = ws.component<Keyboard>();
    const std::function<void()> add = bound ? std::function<void()>{[this] { cmdaddProduto(); }} : nullptr;
    const std::function<void()> remove =
        bound ? std::function<void()>{[this] { fRetornarProxProduto(ws, *this); }} : nullptr;
    keys.setHotKey(Qt::Key_F2, add);
    keys.setHotKey(Qt::CTRL | Qt::Key_Insert, add);
    keys.setHotKey(Qt::Key_F4, remove);
    keys.setHotKey(Qt::CTRL | Qt::Key_Delete, remove);
    keys.setHotKey(Qt::Key_F5, bound ? std::function<void()>{[this] { bringUpToDate(); }} : nullptr);
}

void QuoteGridForm::load()
{
    const std::int64_t quote = number_.value().integer();
    cFilAnt = ws.branch.mFilUsua;
    nNumPed = quote;
    isnew = quote == 0;
    // The rows are assigned into the open area, so the reference, the alias and the grid's binding
    // all stay valid.
    lines_ = isnew ? emptyLines() : storedLines(ws, cFilAnt, quote);
    // A new quote is not searched for. For a stored one, the search leaves the view on the quote's
    // row, which showQuote() then reads.
    showQuote(!isnew && quotes_.locate([&](const Record& row) {
        return row.is("FILIAL", cFilAnt) && row.integer("NUMPED") == quote;
    }));
    // A new quote begins with a line to type on, because takeCode() changes the current line and
    // adds none.
    if (isnew)
        AddProduto(ws, *this);
    // The message does not end the load: the grid, the code and the total are still brought in
    // line with the empty list.
    if (!isnew && lines_.isEmpty())
        aviso(ws, "Este orçamento não contém itens");
    lines_.goTop();
    grid_.refresh();
    code_.setValue(lines_.trimmed("codinterno"));
    calctotalgeral();
}

/// Another workstation may have saved or deleted the quote meanwhile.
void QuoteGridForm::bringUpToDate()
{
    // No copy is held for a new quote or one that was not found, so there is nothing to compare
    // with the database.
    if (shownQuote_.isEmpty())
        return;
    // AtualizaRegistro is given no alias, so the quotes' area is selected for it; the guard
    // selects the earlier area again on return.
    const KeepSelection keep{ws.areas};
    ws.areas.select(quotesAlias);
    // The copy shown is read before showQuote() replaces it, so the comparison is made with what
    // the user last saw.
    showQuote(AtualizaRegistro(ws, shownQuote_));
}

/// Shows the view's current quote and keeps a copy of it, or shows none.
void QuoteGridForm::showQuote(bool isFound)
{
    // Emptied first, so that a quote not found also leaves nothing for bringUpToDate() to work on.
    shownQuote_ = Cursor{quotes_.columns()};
    quote_.setText({});
    if (!isFound)
        return;
    shownQuote_.appendFrom(quotes_.current());
    quote_.setText("Cliente " + QString::number(quotes_.integer("CODCLIE")) + " · " + quotes_.trimmed("RAZAOCLI") +
                   " · R$ " + PontVirg(quotes_.number("VALPED"), moneyPicture).trimmed());
}

// Added up from the lines as they stand, while the heading shows the stored VALPED, so the two can
// differ during editing. Two at 10.50 and one at 5.00 give 26.00.
void QuoteGridForm::calctotalgeral()
{
    Decimal total;
    for (const Row& line : lines_)
        total += line.number("qtd") * line.number("precounit");
    total_.setText("Total do orçamento: R$ " + PontVirg(total, "999,999,999.99").trimmed());
}

Verdict QuoteGridForm::takeCode()
{
    const QString typed = code_.trimmed();
    // An unchanged code must stop here: going on would put the product's current price over the
    // price the quote had. An empty box or a list without a current line leaves nothing to change.
    if (typed.isEmpty() || lines_.atEnd() || typed == lines_.trimmed("codinterno"))
        return Verdict::Accept;
    const bool byCode = ws.company.mChaveMovimFl == "C";
    // Only one of two fixed column names goes into the statement's text; what was typed is passed
    // as a parameter. A CODPRO is padded with zeros to five places, so 42 is looked up as 00042.
    const Cursor product =
        query(ws, ws.nhEmpresa,
              {QString{"select CODPRO, CODINTERNO, DESCR, PRECOVEN from PRODUTOCAD where %1 = ?"}.arg(
                   byCode ? "CODPRO" : "CODINTERNO"),
               byCode ? StrZero(typed, 5) : typed});
    if (product.isEmpty()) {
        aviso(ws, "Produto não cadastrado.");
        return Verdict::Refuse;
    }
    // Only the product's code, description and price change: the line keeps its quantity and its
    // delivery.
    lines_.set({{"codinterno", product[byCode ? "CODPRO" : "CODINTERNO"]},
                {"descr", product["DESCR"]},
                {"precounit", product.number("PRECOVEN")}});
    // Shows the code as stored, so that a short code typed is seen in full and matches the line
    // when the box is checked again.
    code_.setValue(lines_.trimmed("codinterno"));
    grid_.refresh();
    calctotalgeral();
    return Verdict::Accept;
}

void QuoteGridForm::lookUp()
{
    // The query's own keys must not reach the quote's lines.
    bindKeys(false);
    // A guard, so that the keys come back on both ways out, with a product chosen or without.
    const auto bindAgain = qScopeGuard([this] { bindKeys(true); });
    const QString chosen = KorCsEst(ws, {.callingForm = name});
    if (chosen.trimmed().isEmpty())
        return;
    // The code is read from the query's current product rather than from its result, since the
    // company's setting decides which of the two codes the box takes.
    code_.setValue(ws.areas["CurProd"].trimmed(ws.company.mChaveMovimFl == "C" ? "CodPro" : "CodInterno"));
    // Called directly, so that the product chosen goes through the same steps as a typed one; the
    // verdict has no box to hold here.
    takeCode();
}

} // namespace

void openQuoteGrid(Workstation& ws)
{
    QuoteGridForm form{ws};
    form.run();
}

} // namespace korvel
