#include "PrepaidAnnuitySchedule.h"

#include "GuardedStep.h"
#include "ScheduleFlows.h"

#include <PavoraCore/NumberText.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace AnnuityColumns;

// The end of each month of a build with prepayments (AnnuityMonthEnd).
class PrepaymentPass {
public:
    PrepaymentPass(const PrepaymentPlan& plan, double yearlyRate) : plan_(plan), yearlyRate_(yearlyRate) {}

    // `payment` is the month's own payment, the text its "Платеж" holds.
    std::string operator()(ScheduleTable& t, std::int32_t month, const std::string& payment) {
        const PrepaymentMonth prepayment = plan_.at(month);
        const bool prepays = prepayment.amount > 0;
        if (!effect_.paidAny && !prepays) return payment;
        const double debt = NumberFromText(t.cellText(month, Debt));
        // The last-payment rules compare whole roubles, so a month whose debt
        // has the whole roubles of its payment pays the payment and may pass
        // the debt by less than a rouble. After a prepayment such a month
        // pays just the debt; it is the last.
        if (effect_.paidAny && debt < 0) {
            AddToMonth(t, month, payment, debt);
            t.setCellText(month, Debt, "0");
            return payment;
        }
        if (!prepays || !(debt >= HalfKopeck)) return payment;
        const double paid = debt - prepayment.amount < HalfKopeck ? debt : prepayment.amount;
        AddToMonth(t, month, payment, paid);
        effect_.paid.push_back({month, paid, prepayment.lowersPayment});
        if (!prepayment.lowersPayment) endKnown_ = 0;
        // A debt paid off is written 0, not the difference's rounding dust,
        // so that the next month's step ends the schedule here.
        const double left = paid < debt ? debt - paid : 0;
        t.setCellText(month, Debt, TextFromNumber(left));
        effect_.paidAny = true;
        if (!prepayment.lowersPayment || !(left > 0)) return payment;

        // The payment falls by the prepaid amount spread as an annuity over
        // the months up to the one the schedule as it stands ends in (the
        // debt before this prepayment, at the payment in force): the debt
        // then stays below the one without this prepayment in every month
        // and reaches 0 in that month, or sooner, never later. That month is
        // found once and kept while only lowerings follow, as each keeps it
        // (or ends sooner, which only spreads the next prepayment over more
        // months and lowers the payment less); a shortened term forgets it.
        if (endKnown_ == 0) endKnown_ = EndMonth(t, month, debt, ValueOf(payment));
        const std::int32_t lastMonth = endKnown_;
        if (lastMonth <= month) return payment;
        const double recomputed = ValueOf(payment) - SpreadOver(paid, lastMonth - month);
        const std::string continued = recomputed < ValueOf(payment) ? TextFromNumber(recomputed) : payment;
        if (effect_.loweredMonth == 0) {
            effect_.loweredMonth = month;
            effect_.loweredPayment = Round2(ValueOf(continued));
        }
        return continued;
    }

    const PrepaymentEffect& effect() const { return effect_; }

private:
    // The month's payment and repayment with `amount` more.
    void AddToMonth(ScheduleTable& t, std::int32_t month, const std::string& payment, double amount) {
        t.setCellText(month, Payment, TextFromNumber(ValueOf(payment) + amount));
        t.setCellText(month, Repayment, TextFromNumber(NumberFromText(t.cellText(month, Repayment)) + amount));
    }

    // A payment text's value. Month after month it is the same text, read
    // once.
    double ValueOf(const std::string& payment) {
        if (payment != paymentText_) {
            paymentValue_ = NumberFromText(payment);
            paymentText_ = payment;
        }
        return paymentValue_;
    }

    // The commissions and fees of month `month`. They do not depend on the
    // debt, so they are read once, at the first recomputed payment, while
    // the table still has every month.
    double FeeOf(ScheduleTable& t, std::int32_t month) {
        if (fees_.empty()) {
            const std::int32_t rows = std::min(t.rowCount(), ScheduleTable::MaxMonths + 1);
            fees_.assign(std::size_t(ScheduleTable::MaxMonths) + 1, 0.0);
            for (std::int32_t row = 1; row < rows; ++row)
                Guarded([&] { fees_[std::size_t(row)] = NumberFromText(t.cellText(row, Fees)); });
        }
        return month >= 1 && month <= ScheduleTable::MaxMonths ? fees_[std::size_t(month)] : 0;
    }

    // The month in which the schedule ends when month `month` leaves `debt`
    // and later months pay `payment`, by the build's own rules: each month
    // charges its interest and fees; the month whose debt before it has
    // fewer whole roubles than the payment is the last (it pays the rest),
    // and so is the one whose repayment has the whole roubles of that debt.
    // A payment that never clears the debt runs to the 600th month.
    std::int32_t EndMonth(ScheduleTable& t, std::int32_t month, double debt, double payment) {
        for (std::int32_t j = month + 1; j <= ScheduleTable::MaxMonths; ++j) {
            if (!(debt > 0)) return j - 1;
            if (std::trunc(payment) > std::trunc(debt)) return j;
            const double repayment = payment - PeriodInterest(debt) - FeeOf(t, j);
            if (std::trunc(debt) == std::trunc(repayment)) return j;
            debt -= repayment;
        }
        return ScheduleTable::MaxMonths;
    }

    // The part of each of `months` payments that repays `amount` with the
    // schedule's interest: with g = 1 + the period's rate,
    // amount × gⁿ × (g − 1) / (gⁿ − 1), or amount / n at 0 %.
    double SpreadOver(double amount, std::int32_t months) const {
        const double rate = PeriodInterest(1);
        if (!(rate > 0)) return amount / months;
        const double grownLess1 = std::expm1(months * std::log1p(rate));
        return amount * (grownLess1 + 1) * rate / grownLess1;
    }

    // A month's interest on `debt`, as the build computes it.
    double PeriodInterest(double debt) const { return debt * (yearlyRate_ / 100) / 365 * 30; }

    const PrepaymentPlan& plan_;
    const double yearlyRate_;  // in percent
    std::vector<double> fees_;  // [m]: the commissions and fees of month m
    std::int32_t endKnown_ = 0;  // the month the schedule ends in, where known; 0: to be found
    std::string paymentText_;       // the payment text last read, and its value
    double paymentValue_ = 0;
    PrepaymentEffect effect_;
};

}  // namespace

PrepaymentEffect BuildPrepaidAnnuitySchedule(ScheduleTable& table, const LoanTerms& terms, const std::string& payment,
                                             const PrepaymentPlan& plan) {
    if (plan.empty()) {
        BuildAnnuitySchedule(table, terms, payment);
        return {};
    }
    // Read as the build reads it: an unreadable rate counts 0 %.
    double yearlyRate = 0;
    Guarded([&] { yearlyRate = NumberFromText(terms.yearlyRatePercent); });
    PrepaymentPass pass(plan, yearlyRate);
    BuildAnnuitySchedule(table, terms, payment, std::ref(pass));
    return pass.effect();
}

AnnuityTotals PrepaidAnnuityTotals(ScheduleTable& table, const LoanTerms& terms, const AnnuityTotals& without) {
    AnnuityTotals totals = ComputeAnnuityTotals(table, terms.income, terms.incomeRatioPercent);
    totals.incomeRead = without.incomeRead;
    totals.minimumIncomeUnrounded = without.minimumIncomeUnrounded;
    totals.minimumIncome = without.minimumIncome;
    totals.verdict = without.verdict;
    totals.verdictText = without.verdictText;
    totals.negativeRepayment = without.negativeRepayment;
    totals.negativeMessage = without.negativeMessage;
    return totals;
}

PrepaidAnnuity BuildPrepaidAnnuity(ScheduleTable& table, const LoanTerms& terms, const std::string& payment,
                                   const std::vector<Prepayment>& prepayments, ScheduleTable& without,
                                   const AnnuityTotals& withoutTotals) {
    const PrepaymentEffect effect =
        BuildPrepaidAnnuitySchedule(table, terms, payment, PrepaymentPlan(prepayments));
    PrepaidAnnuity r;
    r.totals = PrepaidAnnuityTotals(table, terms, withoutTotals);
    // The borrower pays the schedule: what each one pays beyond the loan.
    const double amount = NumberFromText(terms.amount);
    r.savings = ComparePrepaidSchedule(without, AnnuityOverpayment(without, amount), table,
                                       AnnuityOverpayment(table, amount), effect, Payment);
    return r;
}
