#include "PrepaidAnnuitySchedule.h"

#include "AnnuityCalculation.h"
#include "GuardedStep.h"

#include <PavoraCore/NumberText.h>

#include <algorithm>
#include <vector>

namespace {

using namespace AnnuityColumns;

// The end of each month of a build with prepayments (AnnuityMonthEnd).
class PrepaymentPass {
public:
    PrepaymentPass(const PrepaymentPlan& plan, double monthlyRate, double lastMonth)
        : plan_(plan), monthlyRate_(monthlyRate), lastMonth_(lastMonth) {}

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
        // A debt paid off is written 0, not the difference's rounding dust,
        // so that the next month's step ends the schedule here.
        const double left = paid < debt ? debt - paid : 0;
        t.setCellText(month, Debt, TextFromNumber(left));
        effect_.paidAny = true;
        if (!prepayment.lowersPayment || !(left > 0)) return payment;

        const double monthsLeft = lastMonth_ - month;
        if (monthsLeft < 1) return payment;
        const double recomputed = AnnuityFormulaPayment(left, monthlyRate_, monthsLeft) + FeesAfter(t, month) / monthsLeft;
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

    // The commissions and fees of the months after `month` up to the last
    // month of the term. They do not depend on the debt, so they are read
    // once, at the first recomputed payment, while the table still has every
    // month.
    double FeesAfter(ScheduleTable& t, std::int32_t month) {
        if (feesFrom_.empty()) {
            const std::int32_t rows = std::min(t.rowCount(), ScheduleTable::MaxMonths + 1);
            feesFrom_.assign(std::size_t(rows) + 1, 0.0);
            for (std::int32_t row = rows - 1; row >= 1; --row)
                feesFrom_[std::size_t(row)] = feesFrom_[std::size_t(row) + 1] + NumberFromText(t.cellText(row, Fees));
        }
        const auto last = std::int32_t(std::min<double>(lastMonth_, double(feesFrom_.size() - 2)));
        if (month >= last) return 0;
        return feesFrom_[std::size_t(month) + 1] - feesFrom_[std::size_t(last) + 1];
    }

    const PrepaymentPlan& plan_;
    const double monthlyRate_;
    const double lastMonth_;
    std::vector<double> feesFrom_;  // [m]: the fees of months m onwards
    std::string paymentText_;       // the payment text last read, and its value
    double paymentValue_ = 0;
    PrepaymentEffect effect_;
};

}  // namespace

PrepaymentEffect BuildPrepaidAnnuitySchedule(ScheduleTable& table, const LoanTerms& terms, const std::string& payment,
                                             const PrepaymentPlan& plan, std::int32_t monthsWithout) {
    if (plan.empty()) {
        BuildAnnuitySchedule(table, terms, payment);
        return {};
    }
    // Read as the build reads them: an unreadable rate counts 0 %, and an
    // unreadable term leaves no months to spread a lowered payment over.
    double yearlyRate = 0;
    Guarded([&] { yearlyRate = NumberFromText(terms.yearlyRatePercent); });
    double lastMonth = monthsWithout;
    if (terms.paymentMode == PaymentMode::Term) {
        lastMonth = 0;
        Guarded([&] { lastMonth = NumberFromText(terms.termMonths); });
    }
    PrepaymentPass pass(plan, yearlyRate / 100 / 12, lastMonth);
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
        BuildPrepaidAnnuitySchedule(table, terms, payment, PrepaymentPlan(prepayments), without.rowCount() - 1);
    PrepaidAnnuity r;
    r.totals = PrepaidAnnuityTotals(table, terms, withoutTotals);
    r.savings = ComparePrepaidSchedule(without, withoutTotals.interestAndFees, table, r.totals.interestAndFees, effect,
                                       Payment);
    return r;
}
