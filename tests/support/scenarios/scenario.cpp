/*
 * Puts budgets into the store straight through SQL and makes the sample sales that scenarios start
 * from. A `Budget` works out its own goods and freight, and the header and the payment plan both
 * build on those sums, so the order's value and its payments agree.
 */
#include "support/scenarios/scenario.h"

namespace korvel::test {
namespace {

constexpr Oid cashBox{50031};

void addHeader(Store& store, std::int64_t numPed, const Budget& budget)
{
    const QString copied = "FILIAL, CODCLIE, TPO, CODVEND, RFORMADEPAGAR, DTPEDIDO, DTVALIDADE, MOEDCOR, TIPOFRETE,"
                           " RESERVACONJUNTO, RAZAOCLI, CGCCLI, ENDERCLI, BAIRRCLI, CIDADCLI, CEPCLI, ESTCLI";
    store.run({"insert into PEDICLICAD (NUMPED, SITVEN, VALPED, DESCONTO, FRETEORC, " + copied +
                   ") select ?, '1', ?, ?, ?, " + copied + " from PEDICLICAD where NUMPED = ?",
               numPed, budget.goods() - budget.discount + budget.freight(), budget.discount, budget.freight(),
               budget.model});
}

void addPayments(Store& store, std::int64_t numPed, const Budget& budget)
{
    // The first payment is due today and each further one 30 days later. Goods of 114.97, less
    // 4.97, plus freight of 15 make 125; with two duplicatas of 50, that plans 25 in cash today
    // and 50 after 30 and 60 days. Without a cash part the first duplicata is due today.
    Date due{store.clock->now().date()};
    const auto plan = [&](Decimal value, const char* kind, Oid document) {
        store.run({"insert into PREVCLICAD (FILIAL, NUMPED, DTPREV, VALPREV, TIPOPAR, TIPODOC, LOCALPORTA, CONTAPORTA)"
                   " values ('01', ?, ?, ?, ?, ?, ?, 7)",
                   numPed, due, value, kind, document, cashBox});
        due = due + 30;
    };

    Decimal cash = budget.goods() - budget.discount + budget.freight();
    for (const Decimal value : budget.duplicatas)
        cash -= value;
    if (!cash.isZero())
        plan(cash, "0", oid_tipo_din);
    for (const Decimal value : budget.duplicatas)
        plan(value, "2", oid_tipo_dup);
}

Ticket sampleAtCounter(Cashier& cashier)
{
    Ticket ticket = cashier.sell({{"00011", 2}, {"00014", 1.5_d}});
    ticket.discount(1.98_d).freight(12).payCash(20);
    // The card pays what the cash leaves, so discount and freight have to be set before the total
    // is read.
    return ticket.pay("Cartão Sabiá", ticket.customer.total() - 20, 2);
}

} // namespace

int sweepSize(int quick, int full)
{
    // A variable that is set but empty counts as not set; any other text, even "0", gives the full
    // size.
    return qEnvironmentVariableIsEmpty("KORVEL_FULL_SWEEPS") ? quick : full;
}

Decimal Budget::goods() const
{
    Decimal sum;
    // Price and discount are rounded apart: 0.3 at 1.01 less 0.02 gives 0.30 - 0.01 = 0.29, where
    // rounding once would give 0.30.
    for (const Item& item : items)
        sum += (item.price * item.quantity).rounded(2) - (item.unitDiscount * item.quantity).rounded(2);
    return sum;
}

Decimal Budget::freight() const
{
    Decimal sum;
    for (const auto& [load, value] : freightOfLoads)
        sum += value;
    return sum;
}

void addBudget(Store& store, std::int64_t numPed, const Budget& budget)
{
    addHeader(store, numPed, budget);
    // The product has to exist in PRODUTOCAD, or the select yields no line.
    for (const Budget::Item& item : budget.items)
        store.run(
            {"insert into ITEMCLICAD (FILIAL, NUMPED, CODPRO, DV, UNID, QUANT, PRECO, DESCUNIT, TIPOENTR, NUMCARGA)"
             " select '01', ?, CODPRO, DV, UNID1, ?, ?, ?, ?, ? from PRODUTOCAD where CODPRO = ?",
             numPed, item.quantity, item.price, item.unitDiscount, item.delivery, item.load, item.product});
    for (const auto& [load, value] : budget.freightOfLoads)
        store.run(
            {"insert into FRETPEDCAD (FILIAL, NUMPED, NUMCARGA, VALOR) values ('01', ?, ?, ?)", numPed, load, value});
    addPayments(store, numPed, budget);
}

Receipt sellSample(Cashier& cashier, SaleKind kind, const std::function<void()>& beforeConfirming)
{
    Ticket ticket = kind == SaleKind::Budget ? cashier.sellBudget(1002) : sampleAtCounter(cashier);
    beforeConfirming();
    return ticket.confirm();
}

void PrintTo(SaleKind kind, std::ostream* out)
{
    *out << (kind == SaleKind::Counter ? "counter sale" : "budget sale");
}

} // namespace korvel::test
