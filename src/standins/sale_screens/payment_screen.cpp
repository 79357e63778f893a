/*
 * Takes payments against the total in `nvalavista` one at a time until nothing is left to pay.
 * Each change to the list ends in showState(), which works out the open amount from the payment
 * rows, resets the entry boxes and switches between two states: open, where the boxes take a
 * payment, and covered, where the confirmation is enabled instead. The chosen row of `offered_`
 * decides which boxes are enabled and which checks addPayment() makes. `DOCUMEN` must be open
 * before the screen is built, because the constructor filters it.
 */
#include "standins/sale_screens/payment_screen.h"

#include "datalayer/messages.h"

namespace korvel {
namespace {

/// The other kinds need a registered customer, or a note of returned goods.
constexpr Oid counterKinds[] = {oid_tipo_din, oid_tipo_car, oid_tipo_che, oid_tipo_fin};

// The outer loop runs over the kinds, so the result is grouped in the order of `counterKinds` and
// keeps the order of `DOCUMEN` within a kind. The first row is the one that showState()
// preselects: a cash type whenever there is one.
Cursor counterDocuments(const Cursor& documen)
{
    Cursor offered{documen.columns()};
    for (const Oid kind : counterKinds)
        for (const Row& document : documen)
            if (document.integer("TIPO") == kind)
                offered.appendFrom(document);
    return offered;
}

} // namespace

PaymentScreen::PaymentScreen(Workstation& ws, Customer& customer)
    : SaleScreen{ws, "Pagamento", "ckoPaga"}, customer_{customer}, payments_{ws.areas["ItensaVista"]},
      offered_{counterDocuments(ws.areas["DOCUMEN"])}
{
    // The goods may have changed since an earlier visit.
    payments_.clear();
    paid_.show(payments_,
               {{"descr", "Documento", {}, 20},
                {"numdoc", "Número"},
                {"numparc", "Parcelas", "@Z 99"},
                {"valor", "Valor", "999,999,999.99", 12}},
               0);

    documents_.setChoices(choicesOf(offered_, "DOCUMEN"));
    documents_.tabStop = false;
    documents_.onChange = [this] { chooseDocument(documents_.currentRow()); };
    enlarge(documents_, 140);
    number_.setLength(11);
    for (Editor* box : {&value_, &instalments_, &number_})
        enlarge(*box, 160);
    bindKey(Qt::Key_F2, confirmation_);
    enlarge(confirmation_, 110, true);
    onOtherKey = [this](QKeyCombination key) { return takeKey(key); };

    const Layout entry = horizontal({
        growing(vertical({"Forma de pagamento (↑ ↓)", documents_})),
        vertical({"Valor recebido (Enter inclui)", growing(value_, 0),
                  table({{"Parcelas  ", "Número do documento"}, {instalments_, growing(number_)}}), stretch()}),
    });
    place(horizontal(
              {growing(vertical({entry, growing(paid_)}), 7), growing(vertical({stretch(), figures_, balance_}), 3)}),
          {action(Qt::Key_Escape, "Voltar às mercadorias", [this] { goBack(); }),
           action(Qt::Key_F8, "Excluir o último pagamento", [this] { removeLastPayment(); }), stretch(),
           confirmation_});
    showState();
}

Decimal PaymentScreen::remaining() const
{
    Decimal open = customer_.nvalavista;
    for (const Row& payment : payments_)
        open -= payment.number("valor");
    return open;
}

Oid PaymentScreen::chosenKind() const
{
    return offered_.integer("TIPO");
}

bool PaymentScreen::takeKey(QKeyCombination key)
{
    if (!value_.isEnabled())
        return false;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        chooseDocument(documents_.currentRow() + (key == Qt::Key_Up ? -1 : 1));
        value_.focus();
        return true;
    }

    // Enter adds the payment only from the last enabled box: the number where the kind asks for
    // one, the value for cash. In an earlier box the key is reported as not taken.
    const Editor& lastBox = number_.isEnabled() ? number_ : value_;
    if (key != Qt::Key_Return || !lastBox.isCurrent())
        return false;
    if (validateCurrent())
        addPayment();
    return true;
}

void PaymentScreen::chooseDocument(int index)
{
    if (index < 0 || index >= offered_.rowCount())
        return;
    // List indexes start at 0 and cursor rows at 1. The choices were made from `offered_` in the
    // same order, so index 2 is row 3.
    offered_.goTo(index + 1);
    documents_.setValue(documents_.choices()[index].value);
    instalments_.setEnabled(chosenKind() == oid_tipo_car || chosenKind() == oid_tipo_fin);
    number_.setEnabled(chosenKind() != oid_tipo_din);
}

void PaymentScreen::addPayment()
{
    const auto refuse = [this](const QString& reason, Field& field) {
        aviso(ws, reason);
        field.focus();
    };
    const Decimal handed = value_.value().number();
    const Decimal count = instalments_.isEnabled() ? instalments_.value().number() : 0;
    if (offered_.isEmpty())
        return refuse("Nenhuma forma de pagamento está cadastrada para a venda.", value_);
    if (handed <= 0)
        return refuse("O valor deve ser maior que zero.", value_);
    if (handed > remaining() && chosenKind() != oid_tipo_din)
        return refuse("Só há troco para pagamento em dinheiro.\rFalta pagar R$ " + moneyText(remaining()) + '.',
                      value_);
    if (instalments_.isEnabled() && count < 1)
        return refuse("Informe o número de parcelas.", instalments_);

    // Change is split off before the payment is stored, so the payments cannot add up to more than
    // the total. With 80.00 open and 100.00 handed over in cash, 80.00 is stored and 20.00 becomes
    // change. showState() displays `change_`, so it must be set first.
    const Decimal kept = std::min(handed, remaining());
    change_ = handed - kept;
    payments_.append({{"descr", offered_["DOCUMEN"]},
                      {"numdoc", number_.isEnabled() ? number_.trimmed() : QString{}},
                      {"valor", kept},
                      {"numparc", count}});
    showState();
}

void PaymentScreen::goBack()
{
    // The goods may change there, so the payments cannot wait for the way back.
    if (payments_.isEmpty() || SimNao(ws, "Descartar os pagamentos informados e voltar às mercadorias?"))
        release();
}

void PaymentScreen::removeLastPayment()
{
    if (payments_.goBottom())
        payments_.markDeleted();
    payments_.goBottom();
    // Only the last payment can have had change.
    change_ = 0;
    showState();
}

void PaymentScreen::showState()
{
    // A total of zero counts as covered at once, so such a sale goes straight to the confirmation
    // without a payment.
    const bool isCovered = remaining() <= 0;
    balance_.setTone(isCovered ? AmountPanel::Tone::Settled : AmountPanel::Tone::Open);
    balance_.display(isCovered ? "TROCO" : "FALTA PAGAR", isCovered ? change_ : remaining());
    paid_.refresh();

    // This sets the boxes for the first kind and may enable them, so the covered case below has to
    // disable them afterwards.
    chooseDocument(0);
    value_.setValue(remaining());
    instalments_.setValue(1);
    number_.setValue("");
    documents_.setEnabled(!isCovered);
    value_.setEnabled(!isCovered);
    confirmation_.setEnabled(isCovered);
    if (!isCovered)
        return value_.focus();
    instalments_.setEnabled(false);
    number_.setEnabled(false);
    confirmation_.focus();
}

} // namespace korvel
