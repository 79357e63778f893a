#include "standins/sale_screens/goods_screen.h"

#include "comum/product_query_form.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "noteentry/release/sale_cancel.h"
#include "platform/value/text.h"
#include "standins/sale_screens/sale_data.h"

namespace korvel {
namespace {

constexpr auto entryHint = "Digite o código do produto, ou pesquise-o com F3.";
constexpr int longestBarCode = 20;
constexpr auto tooLargeDiscount = "O desconto deve ser menor que o valor das mercadorias.";

Choices sellersOf(Workstation& ws)
{
    Choices sellers{{"(nenhum)", ""}};
    for (const Row& seller : legacyTable(ws, "vendedo.cad"))
        sellers.push_back({seller.trimmed("NOME"), seller.trimmed("CODVEND"), seller.trimmed("CODVEND")});
    return sellers;
}

} // namespace

void showGoods(ListGrid& grid, Cursor& goods)
{
    grid.show(goods,
              {{"codinterno", "Código", {}, grid.ws.company.mChaveMovimFl == "C" ? 6 : 12},
               {"descr", "Descrição", {}, 20},
               {"qtd", "Qtde.", "999,999.999", 11},
               {"precounit", "Preço", moneyPicture, 10},
               {"precotot", "Total", "999,999,999.99", 12}},
              1);
}

GoodsScreen::GoodsScreen(Workstation& ws, Customer& customer)
    : SaleScreen{ws, "Venda de balcão", "CkoMerc"}, customer_{customer}, goods_{ws.areas["ItensConf"]}
{
    customer.nvalavista = 0;
    setUpEntry();
    showGoods(lines_, goods_);
    seller_.setChoices(sellersOf(ws));
    seller_.bind(customer.cCodVen);
    setUpAdjustment(discount_, customer.nvaldesc);
    setUpAdjustment(freight_, customer.nvalfrete);

    onOtherKey = [this](QKeyCombination key) { return takeKey(key); };
    showTotals();

    const Layout entry = table({{"Produto", "Quantidade"}, {code_, horizontal({quantity_})}, {description_}});
    const Layout side = vertical(
        {"Vendedor (F5)", growing(seller_, 0), stretch(),
         table(
             {{"Mercadorias", goodsValue_}, {"Desconto (F6)", growing(discount_)}, {"Frete (F7)", growing(freight_)}}),
         total_});
    tbutton& payment = action(Qt::Key_F2, "Pagamento", [this] { conclude(); });
    enlarge(payment, 110, true);
    place(horizontal({growing(vertical({entry, growing(lines_)}), 7), growing(side, 3)}),
          {action(Qt::Key_Escape, "Cancelar a venda", [this] { giveUp(); }),
           action(Qt::Key_F3, "Pesquisar", [this] { search(); }),
           action(Qt::Key_F8, "Excluir o item", [this] { removeLine(); }), stretch(), payment});
}

void GoodsScreen::setUpEntry()
{
    code_.setLength(longestBarCode);
    code_.onChange = [this] {
        product_ = {};
        description_.setText(entryHint);
    };
    enlarge(code_, 160);
    enlarge(quantity_, 160);
    enlarge(description_, 120, true);
    // A long description must not widen the column.
    description_.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    description_.setText(entryHint);
}

void GoodsScreen::setUpAdjustment(Editor& box, Decimal& amount)
{
    enlarge(box, 130);
    box.bind(amount);
    box.onChange = [this] { showTotals(); };
    box.onValid = [this, &amount] {
        const QString refusal = refusalOf(amount);
        if (!refusal.isEmpty())
            aviso(ws, refusal);
        return acceptIf(refusal.isEmpty());
    };
}

QString GoodsScreen::refusalOf(const Decimal& adjustment) const
{
    if (adjustment < 0)
        return "O valor não pode ser negativo.";
    if (&adjustment == &customer_.nvaldesc && isDiscountTooLarge())
        return tooLargeDiscount;
    return {};
}

bool GoodsScreen::takeKey(QKeyCombination key)
{
    const std::pair<Qt::Key, Field*> shortcuts[] = {
        {Qt::Key_F5, &seller_}, {Qt::Key_F6, &discount_}, {Qt::Key_F7, &freight_}};
    for (const auto& [shortcut, field] : shortcuts)
        if (key == shortcut) {
            moveTo(*field);
            return true;
        }
    if (key != Qt::Key_Return)
        return code_.isCurrent() && lines_.takeArrow(key);

    if (quantity_.isCurrent())
        addLine();
    else if (!code_.isCurrent())
        moveTo(code_);
    else if (!code_.isEmpty())
        takeCode();
    return true;
}

void GoodsScreen::takeCode()
{
    if (!identify())
        return;
    // A bar code goes in at once, or the scanner's next one would be read as a quantity.
    if (product_.trimmed(productKey(ws)).endsWith(code_.trimmed(), Qt::CaseInsensitive))
        quantity_.focus();
    else
        addLine();
}

bool GoodsScreen::identify()
{
    if (product_.isEmpty())
        product_ = findProduct(ws, code_.trimmed());
    const Decimal price = product_.isEmpty() ? 0 : unitPrice(ws, product_);
    if (price > 0) {
        description_.setText(
            QString{"%1  ·  R$ %2 / %3"}.arg(product_.trimmed("DESCR"), moneyText(price), product_.trimmed("UNID1")));
        return true;
    }

    if (!product_.failed())
        aviso(ws, "Produto " + code_.trimmed() + (product_.isEmpty() ? " não cadastrado." : " sem preço de venda."));
    clearEntry();
    return false;
}

void GoodsScreen::search()
{
    const QString chosen = KorCsEst(ws);
    code_.focus();
    if (chosen.trimmed().isEmpty())
        return;

    code_.setValue(ws.areas["CurProd"].trimmed(productKey(ws)));
    product_ = {};
    takeCode();
}

void GoodsScreen::addLine()
{
    if (code_.isEmpty())
        return code_.focus();
    if (!validateCurrent() || !identify())
        return;
    const Decimal quantity = quantity_.value().number();
    if (quantity <= 0) {
        aviso(ws, "A quantidade deve ser maior que zero.");
        return quantity_.focus();
    }

    addGoods(ws, customer_, product_, quantity);
    clearEntry();
    showTotals();
}

void GoodsScreen::removeLine()
{
    if (!goods_.isEmpty())
        removeGoods(ws, customer_);
    showTotals();
    code_.focus();
}

void GoodsScreen::clearEntry()
{
    product_ = {};
    code_.setValue("");
    quantity_.setValue(1);
    description_.setText(entryHint);
    code_.focus();
}

void GoodsScreen::showTotals()
{
    lines_.refresh();
    goodsValue_.display(customer_.nvalmerc);
    // A discount or freight that its box is going to refuse stays out of the total, which says so: the cashier
    // never reads a total that the sale cannot have, such as one below zero.
    const bool takesDiscount = refusalOf(customer_.nvaldesc).isEmpty();
    const bool takesFreight = refusalOf(customer_.nvalfrete).isEmpty();
    const Decimal total =
        customer_.nvalmerc - (takesDiscount ? customer_.nvaldesc : 0) + (takesFreight ? customer_.nvalfrete : 0);
    QStringList leftOut;
    if (!takesDiscount)
        leftOut << "O DESCONTO";
    if (!takesFreight)
        leftOut << "O FRETE";
    const int count = goods_.visibleCount();
    total_.setTone(leftOut.isEmpty() ? AmountPanel::Tone::Total : AmountPanel::Tone::Open);
    total_.display(leftOut.isEmpty() ? QString{"TOTAL  ·  %1 %2"}.arg(count).arg(count == 1 ? "item" : "itens")
                                     : "TOTAL SEM " + leftOut.join(" E "),
                   total);
}

void GoodsScreen::conclude()
{
    const auto refuse = [this](const QString& reason, Field& field) {
        aviso(ws, reason);
        field.focus();
    };
    if (!code_.isEmpty())
        return refuse("O produto digitado ainda não foi incluído.\rTecle Enter na quantidade, ou apague o código.",
                      product_.isEmpty() ? code_ : quantity_);
    if (goods_.isEmpty())
        return refuse("A venda não tem nenhum item.", code_);
    if (isDiscountTooLarge())
        return refuse(tooLargeDiscount, discount_);

    customer_.nvalavista = customer_.total();
    release();
}

bool GoodsScreen::isDiscountTooLarge() const
{
    return customer_.nvaldesc > 0 && customer_.nvaldesc >= customer_.nvalmerc;
}

void GoodsScreen::giveUp()
{
    // Esc first takes back a line that is half typed.
    if (!code_.isEmpty() && keyboard.lastKeyWas(Qt::Key_Escape))
        return clearEntry();
    if (goods_.isEmpty())
        return release();
    // The company may want a supervisor to let a sale go, the fiscal printer's open coupon above all.
    const CancelledSale sale{.filial = ws.branch.mFilUsua,
                             .numPed = customer_.hasBudget() ? customer_.nNumPed : 0,
                             .value = customer_.total(),
                             .module = ws.ecf.glECF ? "ECF" : "CKO"};
    if (SimNao(ws, "Cancelar esta venda?") && fPermitirCancelarVenda(ws, sale))
        release();
}

} // namespace korvel
