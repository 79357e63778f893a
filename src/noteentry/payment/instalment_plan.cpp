/*
 * Builds the instalments by which a note is paid and turns them into its managerial cost,
 * `mcusparger`. `vcacupart` leads: it takes a plan from `conditionPlan`, replaces a declined one
 * through `spreadMonthly`, lets `correctInstalments` change the amounts, and ends with
 * `presentValue`, which discounts by means of `dailyFactor` and `power`. The plan is a single
 * vector that these steps change in place. Both ways of building it let the first instalment
 * absorb what rounding leaves, so that the amounts add up exactly to the sum given.
 */
#include "noteentry/payment/instalment_plan.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "framework/framework.h"
#include "noteentry/header/general_checks.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr int numberedInstalments = 9;
constexpr int daysInMonth = 30;
constexpr auto amountPicture = "999,999,999.99";

Decimal sumOf(const InstalmentPlan& plan)
{
    Decimal sum;
    for (const Instalment& instalment : plan)
        sum += instalment.amount;
    return sum;
}

// Works on the caller's own plan: `take()` writes the amount both there and into the grid's row,
// so closing the form undoes nothing already taken. `nitem_` counts from 1 like the cursor's rows,
// hence `plan_[nitem_ - 1]`. The plan must hold an instalment, as the constructor goes to the
// first.
class InstalmentCorrection : public tform {
public:
    InstalmentCorrection(Workstation& ws, InstalmentPlan& plan, Decimal due)
        : tform{ws, "Parcelas", "KorwParc"}, plan_{plan}, due_{due}, lines_{{Column::text("PARCELA", 2),
                                                                             Column::date("VENCTO"),
                                                                             Column::number("VALOR", 15, 2)}}
    {
        for (std::size_t place = 0; place < plan.size(); ++place)
            lines_.append({{"PARCELA", StrZero(Decimal{static_cast<int>(place + 1)}, 2)},
                           {"VENCTO", plan[place].due},
                           {"VALOR", plan[place].amount}});
        grid_.setCursor(lines_,
                        {{"PARCELA", "Parcela"}, {"VENCTO", "Vencimento"}, {"VALOR", "Valor", amountPicture, 12}});
        // Eleven is the longest plan `conditionPlan` builds: one at emission, one further and nine
        // numbered.
        grid_.setLines(std::min<int>(plan.size(), 11));
        grid_.tabStop = false;
        close_.isCancel = true;
        close_.onClick = [this] { release(); };
        amount_.bind(amountInHand_);
        amount_.onKey = [this](QKeyCombination key) { return andapag(key); };
        amount_.onValid = [this] {
            take();
            if (nitem_ == static_cast<int>(plan_.size()))
                release();
            else
                moveTo(nitem_ + 1);
            return Verdict::Accept;
        };
        // What the lines add up to, beside what they must come to.
        sum_.onRefresh = [this] {
            sum_.setText(QString{"Soma %1 de %2"}.arg(PontVirg(sumOf(plan_), amountPicture).trimmed(),
                                                      PontVirg(due_, amountPicture).trimmed()));
        };
        arrange(*this, vertical({grid_, horizontal({"Valor da parcela", amount_, stretch(), sum_, close_})}));
        // Comes last, since `moveTo()` refreshes and focuses controls that must already have their
        // handlers and places.
        moveTo(1);
    }

private:
    /// The up and down keys move between the lines, keeping what was typed on the line left.
    bool andapag(QKeyCombination key)
    {
        if (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down)
            return false;
        // Must precede the move, because `moveTo()` overwrites `amountInHand_` with the other
        // line's amount. Up on the first line and Down on the last still take the amount, and
        // count as handled.
        take();
        if (key.key() == Qt::Key_Up && nitem_ > 1)
            moveTo(nitem_ - 1);
        else if (key.key() == Qt::Key_Down && nitem_ < static_cast<int>(plan_.size()))
            moveTo(nitem_ + 1);
        return true;
    }

    void take()
    {
        amountInHand_ = amount_.value().number();
        plan_[nitem_ - 1].amount = amountInHand_;
        lines_.setAt(nitem_, "VALOR", amountInHand_);
    }

    void moveTo(int line)
    {
        nitem_ = line;
        lines_.goTo(line);
        amountInHand_ = plan_[line - 1].amount;
        refresh();
        amount_.focus();
        amount_.selectAll();
    }

    InstalmentPlan& plan_;
    Decimal due_;
    Cursor lines_;
    int nitem_ = 1;
    Decimal amountInHand_;
    Grid grid_{ws};
    Editor amount_{ws, 0, amountPicture};
    tlabel sum_;
    tbutton close_{ws, "\\<Fechar"};
};

} // namespace

InstalmentPlan conditionPlan(const Cursor& condition, Date emission, Decimal amount, int decimals)
{
    InstalmentPlan plan;
    if (condition.atEnd())
        return plan;
    if (!condition.number("PERCENTR").isZero())
        plan.push_back({emission, 0, condition.number("PERCENTR")});
    // Either field is enough here: a percent with 0 days falls due at emission. The numbered
    // instalments below go by their days alone, so one with a percent but 0 days is passed over.
    if (condition.integer("PRAZOCAP") != 0 || !condition.number("PERCCAPR").isZero())
        plan.push_back({emission + static_cast<int>(condition.integer("PRAZOCAP")), 0, condition.number("PERCCAPR")});
    for (int k = 1; k <= numberedInstalments; ++k)
        if (const std::int64_t days = condition.integer(QString{"PRAZOPA%1"}.arg(k)); days != 0)
            plan.push_back({emission + static_cast<int>(days), 0, condition.number(QString{"PERCPAR%1"}.arg(k))});

    Decimal rest = amount;
    for (std::size_t place = 0; place < plan.size(); ++place) {
        Instalment& instalment = plan[place];
        const auto left = static_cast<int>(plan.size() - place);
        // A percent is of the whole amount; a share divides what is left by the places still to
        // fill, this one included. 100.00 at two decimals over three instalments without percents
        // gives 33.33, then 66.67 / 2 cut to 33.33, then the remaining 33.34.
        instalment.amount = instalment.percent > 0 ? TRUNCA(amount * instalment.percent / 100, decimals)
                                                   : TRUNCA(rest / left, decimals);
        rest -= instalment.amount;
    }
    // Truncated percents, or percents that do not make 100, leave a rest: 100.01 at 50 and 50
    // percent gives 50.00 twice, and the first becomes 50.01.
    if (!plan.empty() && !rest.isZero())
        plan.front().amount += rest;
    return plan;
}

void spreadMonthly(InstalmentPlan& plan, Date emission, Decimal amount)
{
    if (plan.empty())
        return;
    const auto count = static_cast<int>(plan.size());
    const Decimal each = (amount / count).rounded(2);
    Date due = emission;
    for (Instalment& instalment : plan) {
        // Each date follows from the one before it, the first from emission.
        due = proxdata(due);
        instalment = {due, each, 0};
    }
    // The first may come out below the others: 200.00 in three makes each 66.67, and the first
    // 200.00 - 133.34 = 66.66.
    plan.front().amount = amount - each * (count - 1);
}

Decimal power(Decimal base, int exponent)
{
    Decimal result = 1;
    // Squares the base at each halving and multiplies in the powers whose bit is set: for exponent
    // 5 these are the first and the fourth. Exponent 0 skips the loop and gives 1.
    for (; exponent > 0; exponent /= 2, base *= base)
        if (exponent % 2 == 1)
            result *= base;
    return result;
}

/// The factor of one day, whose thirtieth power is the month's: Newton's steps from 1 reach it to the last digit.
Decimal dailyFactor(Decimal monthlyRate)
{
    const Decimal monthly = 1 + monthlyRate / 100;
    Decimal factor = 1;
    // At 3 percent the first step gives 1 + 0.03 / 30 = 1.001, and the next ones close in. At 0
    // percent the first step changes nothing and the factor is 1. The limit ends the loop even if
    // the last digit keeps alternating.
    for (int step = 0; step < 40; ++step) {
        const Decimal next =
            factor - (power(factor, daysInMonth) - monthly) / (daysInMonth * power(factor, daysInMonth - 1));
        if (next == factor)
            break;
        factor = next;
    }
    return factor;
}

Decimal presentValue(const InstalmentPlan& plan, Date emission, Decimal monthlyRate)
{
    const Decimal daily = dailyFactor(monthlyRate);
    Decimal value;
    // An instalment due on or before emission counts in full, as its days are held at 0. At 3
    // percent, 103.00 due after 30 days is worth 100.00.
    for (const Instalment& instalment : plan)
        value += instalment.amount / power(daily, std::max(instalment.due - emission, 0));
    return value;
}

void correctInstalments(Workstation& ws, InstalmentPlan& plan, Decimal due)
{
    // The form reads the first instalment as it opens, so an empty plan must not reach it.
    if (!plan.empty())
        InstalmentCorrection{ws, plan, due}.run();
}

bool vcacupart(Workstation& ws, NoteScreen& note, Decimal pvalentrad)
{
    const KeepSelection keep{ws.areas};
    // A table that cannot be read has said so, and offers no condition.
    abrearq(ws, "TabVenc.cad");
    // Closes the table at whichever return is taken.
    const auto closed = qScopeGuard([&ws] { ws.areas.close("TabVenc"); });

    const Decimal due = note.mpessoafo == "F" ? note.mvalcontab : note.mvalcontab - note.mtotirrf;
    // Without valuation by terms the cost is simply what is due, and nothing is asked.
    if (note.mconprapgto != "S") {
        note.mcusparger = due;
        return true;
    }

    InstalmentPlan plan;
    bool accepted = false;
    // Only a filled-in condition with no down payment yields a plan. Otherwise, or when `TabVenc`
    // has no such condition, the plan stays empty and the function ends in the false return below.
    if (!note.mcondpag.trimmed().isEmpty() && pvalentrad.isZero()) {
        if (Cursor* conditions = ws.areas.find("TabVenc");
            conditions && conditions->locate("CONDPAG", leadingInteger(note.mcondpag)))
            plan = conditionPlan(*conditions, note.mdtemis, due, amountDecimals(ws));
        accepted = Confirme(ws, "S") != "N";
    }
    if (!plan.empty() && !accepted)
        spreadMonthly(plan, note.mdtemis, due - pvalentrad);

    // A plan without instalments has nothing to correct.
    if (!accepted && !plan.empty() && Confirme(ws, "S") == "N") {
        // Left only when the sum agrees to the cent and the user confirms; any other answer opens
        // the form again with the amounts as last changed.
        while (true) {
            correctInstalments(ws, plan, due - pvalentrad);
            if (sumOf(plan).rounded(2) != (due - pvalentrad).rounded(2))
                aviso(ws, "Soma dos pagamentos difere do valor da nota");
            else if (Confirme(ws, "S") == "S")
                break;
        }
    } else if (!accepted && plan.empty())
        Confirme(ws, "S");

    // The whole `mvalcontab` is taken here, not `due`, which may have `mtotirrf` deducted.
    if (plan.empty()) {
        note.mcusparger = note.mvalcontab;
        return false;
    }
    note.mcusparger = (pvalentrad + presentValue(plan, note.mdtemis, note.mtaxdef)).rounded(amountDecimals(ws));
    return true;
}

} // namespace korvel
