#include "FullCreditCost.h"
#include "FullCreditCostLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Flows = std::vector<CreditFlow>;

constexpr double PeriodsPerYear = 365.0 / 30;

// The law's percent of a rate i per 30-day period, rounded to 3 decimals.
double PercentOfPeriodRate(double i) { return std::round(i * PeriodsPerYear * 100 * 1000) / 1000; }

// The equation's sum written out straight from its definition, for a rate i
// per base period of `base` days.
double Sum(const Flows& flows, double i, double base = 30) {
    double sum = 0;
    for (const CreditFlow& f : flows) {
        const double q = std::floor(f.days / base);
        const double e = f.days / base - q;
        sum += f.amount / ((1 + e * i) * std::pow(1 + i, q));
    }
    return sum;
}

// A loan of `amount` paid out on day 0 and repaid by `payments` every 30 days.
Flows MonthlyLoan(double amount, const std::vector<double>& payments) {
    Flows flows{{-amount, 0}};
    for (std::size_t k = 0; k < payments.size(); ++k) flows.push_back({payments[k], 30.0 * double(k + 1)});
    return flows;
}

// 600 equal payments of the classical annuity at `i` per period: the ПСК must
// give back i.
Flows Annuity600(double amount, double i) {
    const double payment = amount * i / (1 - std::pow(1 + i, -600));
    return MonthlyLoan(amount, std::vector<double>(600, payment));
}

// Two payments a and b after 1000 paid out: 1000 = a·u + b·u² with
// u = 1 / (1 + i), solved in closed form (in the form that does not cancel
// for large payments).
double TwoPaymentRate(double a, double b) {
    const double u = 2 * 1000 / (a + std::sqrt(a * a + 4 * b * 1000));
    return 1 / u - 1;
}

// One payment of 1100 after 45 days: 1100 = 1000 (1 + i/2)(1 + i), i.e.
// i²/2 + 3i/2 - 1/10 = 0.
const double GapRate = (-1.5 + std::sqrt(2.25 + 0.2)) / 1.0;

struct Case {
    std::string name;
    Flows flows;
    std::optional<double> percent;
    double basePeriodDays = 30;
};

TEST(FullCreditCost, Table) {
    const std::vector<Case> cases = {
        {"one month at 1 % a period", MonthlyLoan(1000, {1010}), 12.167},
        {"zero cost: the payments add up to the loan", MonthlyLoan(1000, {333.33, 333.33, 333.34}), 0.0},
        {"zero cost in a single payment", MonthlyLoan(1000, {1000}), 0.0},
        {"a 600-month annuity at 1 % a period", Annuity600(300000, 0.01), PercentOfPeriodRate(0.01)},
        {"a 600-month annuity at 0,05 % a period", Annuity600(1000000, 0.0005), PercentOfPeriodRate(0.0005)},
        // 1000 over 2 months with 100 000 a month: well above 100 000 % a year.
        {"an extreme short loan", MonthlyLoan(1000, {100000, 100000}), PercentOfPeriodRate(TwoPaymentRate(1e5, 1e5))},
        // An ordinary loan, about 279 % a year, whose first Newton step
        // leaves the bracket: the halving that catches it decides the figure.
        {"a Newton step that leaves the bracket", MonthlyLoan(1000, {1080, 183}),
         PercentOfPeriodRate(TwoPaymentRate(1080, 183))},
        // e = 1/2: 45 days are one whole period and a half.
        {"a payment 45 days after the payout", {{-1000, 0}, {1100, 45}}, PercentOfPeriodRate(GapRate)},
        // A year as the base period: ЧБП = 1, the percent is the yearly rate.
        {"a yearly base period", {{-1000, 0}, {1100, 365}}, 10.0, 365},
        // Two roots, i = 0,1 and 0,2 per period: the smaller one counts.
        {"the smallest of two roots", MonthlyLoan(1000, {2300, -1320}), PercentOfPeriodRate(0.1)},
        {"paid back less than the loan", MonthlyLoan(1000, {500, 499.99}), std::nullopt},
        // A 0 % loan of 100 000 over 12 months: its payments rounded to
        // kopecks pay 4 kopecks less than the loan, less than half a kopeck
        // each; it costs nothing. Five kopecks short on 10 payments is not
        // rounding.
        {"short only by rounding to kopecks", MonthlyLoan(100000, std::vector<double>(12, 8333.33)), 0.0},
        {"short by half a kopeck a payment", MonthlyLoan(1000, {100, 100, 100, 100, 100, 100, 100, 100, 100, 99.95}),
         std::nullopt},
        {"nothing paid out", {{100, 30}, {100, 60}}, std::nullopt},
        {"no flows", {}, std::nullopt},
        // Repaid on the day of the payout, and 10 more later: the sum stays
        // above 0 at every rate, up to the top of the bracket.
        {"a cost that no rate discounts away", {{-1000, 0}, {1000, 0}, {10, 30}}, std::nullopt},
        {"only zero amounts", {{0, 0}, {0, 30}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> percent = FullCreditCostPercent(c.flows, c.basePeriodDays);
        ASSERT_EQ(percent.has_value(), c.percent.has_value()) << c.name;
        if (c.percent) {
            EXPECT_DOUBLE_EQ(*percent, *c.percent) << c.name;
        }
    }
    EXPECT_GT(*FullCreditCostPercent(MonthlyLoan(1000, {100000, 100000})), 100000);

    // About 1,2E+09 % a year: right to 12 significant digits, where a double
    // has no third decimal left to compare.
    const double dear = TwoPaymentRate(1e9, 1e9) * PeriodsPerYear * 100;
    EXPECT_NEAR(*FullCreditCostPercent(MonthlyLoan(1000, {1e9, 1e9})), dear, dear * 1e-12);
    // Far beyond any loan, still no overflow: a root near the top of the
    // bracket.
    EXPECT_GT(*FullCreditCostPercent(MonthlyLoan(1e-290, {1, 1})), 1e290);
}

// The figure is the root to its third decimal: the sum changes sign between
// the percent less and more half a thousandth. Flows with gaps of whole and
// part periods, an uneven schedule and commissions at odd days.
TEST(FullCreditCost, RoundedRootBracketsTheSignChange) {
    const std::vector<Flows> cases = {
        {{-1000, 0}, {200, 30}, {200, 75}, {200, 150}, {250, 200}, {250, 365}},
        {{-50000, 0}, {1500, 10}, {9000, 31}, {9000, 59}, {9000, 90}, {9000, 120}, {9000, 151}, {9000, 181}},
        {{-1000, 0}, {-500, 45}, {900, 90}, {700, 100}},
    };
    for (const Flows& flows : cases) {
        const std::optional<double> percent = FullCreditCostPercent(flows);
        ASSERT_TRUE(percent);
        const auto rate = [](double p) { return p / 100 / PeriodsPerYear; };
        EXPECT_GT(Sum(flows, rate(*percent - 0.0005)), 0) << *percent;
        EXPECT_LT(Sum(flows, rate(*percent + 0.0005)), 0) << *percent;
    }
}

TEST(FullCreditCost, OrderAndScaleOfTheFlowsDoNotMatter) {
    Flows flows = {{-1000, 0}, {200, 30}, {200, 75}, {-300, 90}, {500, 150}, {600, 365}};
    const std::optional<double> percent = FullCreditCostPercent(flows);
    ASSERT_TRUE(percent);
    std::reverse(flows.begin(), flows.end());
    EXPECT_EQ(FullCreditCostPercent(flows), percent);
    for (CreditFlow& f : flows) f.amount *= 1e-6;
    EXPECT_EQ(FullCreditCostPercent(flows), percent);
    for (CreditFlow& f : flows) f.amount *= 1e12;
    EXPECT_EQ(FullCreditCostPercent(flows), percent);
}

TEST(FullCreditCost, RefusesFlowsItCannotDate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Flows> bad = {
        {{-1000, 0}, {1100, -1}},
        {{-1000, 0}, {1100, nan}},
        {{-1000, 0}, {1100, inf}},
        {{-1000, 0}, {nan, 30}},
        {{-inf, 0}, {1100, 30}},
    };
    for (const Flows& flows : bad) EXPECT_THROW(FullCreditCostPercent(flows), std::invalid_argument);
    const Flows good = MonthlyLoan(1000, {1010});
    for (double base : {0.0, -30.0, nan, inf}) EXPECT_THROW(FullCreditCostPercent(good, base), std::invalid_argument) << base;
}

TEST(FullCreditCost, AmountIsWhatIsPaidLessTheLoan) {
    EXPECT_DOUBLE_EQ(FullCreditCostAmount(MonthlyLoan(1000, {600, 500.5})), 100.5);
    EXPECT_DOUBLE_EQ(FullCreditCostAmount(MonthlyLoan(1000, {400})), -600);
    EXPECT_EQ(FullCreditCostAmount({}), 0);
}

// Three decimals always, as the law rounds and a contract prints it; where
// there is no figure the tooltip says why.
TEST(FullCreditCost, LineShowsThreeDecimalsOrThatThereIsNone) {
    EXPECT_EQ(FullCreditCostLine(22.687), "Полная стоимость кредита (ПСК): 22,687 % годовых");
    EXPECT_EQ(FullCreditCostLine(12.0), "Полная стоимость кредита (ПСК): 12,000 % годовых");
    EXPECT_EQ(FullCreditCostLine(0.0), "Полная стоимость кредита (ПСК): 0,000 % годовых");
    EXPECT_EQ(FullCreditCostLine(std::nullopt), "Полная стоимость кредита (ПСК): не определена");
    EXPECT_EQ(FullCreditCostShortLine(22.687), "ПСК: 22,687 % годовых");
    EXPECT_EQ(FullCreditCostShortLine(std::nullopt), "ПСК: не определена");
    EXPECT_EQ(FullCreditCostTooltip(std::nullopt).rfind(FullCreditCostTooltip(12.0), 0), 0u);
    EXPECT_NE(FullCreditCostTooltip(std::nullopt).find("выплаты по графику меньше суммы кредита"), std::string::npos);
    EXPECT_EQ(FullCreditCostTooltip(12.0).find("меньше"), std::string::npos);
}

}  // namespace
