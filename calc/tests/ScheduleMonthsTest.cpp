// The months read back from built schedules: every amount in its place, the
// differentiated interest column split into interest and fees, the debt
// after each month, and whole months only.
#include "AnnuityCalculation.h"
#include "AnnuitySchedule.h"
#include "DifferentiatedCalculation.h"
#include "DifferentiatedSchedule.h"
#include "LoanFixture.h"
#include "PlainTable.h"

#include <PavoraCore/NumberText.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::chrono;

constexpr Date March5{year{2026}, month{3}, day{5}};

double Cell(PlainTable& t, int row, int col) { return NumberFromText(t.cellText(row, col)); }

// Every amount column holds other numbers than its neighbours: a monthly fee
// and yearly commissions (300 with month 1, 200 with month 13) make the
// commission column differ from month to month too.
TEST(AnnuityScheduleMonths, ReadEveryColumnOfEveryMonthAsTheTableShowsIt) {
    LoanTerms terms = Loan("100000", "24", "12");
    terms.monthlyFeePercent1 = "0,5";
    terms.commissionMode = CommissionMode::Yearly;
    terms.firstYearCommission = "300";
    terms.laterYearsCommission = "200";
    terms.firstPaymentDate = March5;
    PlainTable t;
    BuildAnnuitySchedule(t, terms, AnnuityPayment(terms));
    const std::vector<ScheduleMonth> months = AnnuityScheduleMonths(t);
    ASSERT_EQ(int(months.size()), t.rowCount() - 1);
    for (int r = 1; r < t.rowCount(); ++r) {
        SCOPED_TRACE(r);
        const ScheduleMonth& m = months[std::size_t(r - 1)];
        EXPECT_EQ(m.month, r);
        EXPECT_EQ(m.date, t.cellText(r, 1));
        EXPECT_EQ(m.payment, Cell(t, r, 2));
        EXPECT_EQ(m.interest, Cell(t, r, 3));
        EXPECT_EQ(m.principal, Cell(t, r, 4));
        EXPECT_EQ(m.commissions, Cell(t, r, 5));
        EXPECT_EQ(m.debtAfter, Cell(t, r, 6));
    }
    EXPECT_EQ(months[0].date, "05.03.2026");
    EXPECT_EQ(months[0].interest, 986.3);
    EXPECT_EQ(months[0].commissions, 800);   // the monthly 500 and the first year's 300
    EXPECT_EQ(months[1].commissions, 500);
    EXPECT_EQ(months[12].commissions, 700);  // month 13: the later years' 200
}

// 100 000 over 12 months at 12 % with a monthly fee of 0,5 %: 500 a month.
TEST(DifferentiatedScheduleMonths, SplitInterestFromFeesAndTakeTheDebtFromTheNextRow) {
    LoanTerms terms = Loan("100000", "12", "12");
    terms.monthlyFeePercent1 = "0,5";
    const DifferentiatedResults results = CalculateDifferentiated(terms);
    ASSERT_EQ(results.monthlyFee, "500");
    PlainTable t;
    t.setCellText(1, 1, "05.03.2026");
    BuildDifferentiatedSchedule(t, terms, results.monthlyFee, results.totalPaid);
    DateDifferentiatedSchedule(t, terms);
    RoundDifferentiatedSchedule(t, terms);

    const std::vector<ScheduleMonth> months = DifferentiatedScheduleMonths(t, results.monthlyFee);
    ASSERT_EQ(months.size(), 12u);
    for (int r = 1; r <= 12; ++r) {
        SCOPED_TRACE(r);
        const ScheduleMonth& m = months[std::size_t(r - 1)];
        EXPECT_EQ(m.month, r);
        EXPECT_EQ(m.date, t.cellText(r, 1));
        EXPECT_EQ(m.principal, Cell(t, r, 4));
        EXPECT_EQ(m.commissions, 500);
        EXPECT_EQ(m.interest, Round2(Cell(t, r, 5) - 500));
        EXPECT_EQ(m.payment, Cell(t, r, 6));
        EXPECT_EQ(m.debtAfter, r < 12 ? Cell(t, r + 1, 3) : Round2(Cell(t, 12, 3) - Cell(t, 12, 4)));
    }
    EXPECT_EQ(months[0].interest, 1000);
    EXPECT_EQ(months[0].debtAfter, 91666.67);
    EXPECT_EQ(months[1].date, "04.04.2026");
    EXPECT_EQ(months[11].interest, 83.33);
    EXPECT_EQ(months[11].debtAfter, 0);

    // A fee text that is not a number leaves the whole column to the interest.
    const std::vector<ScheduleMonth> noFee = DifferentiatedScheduleMonths(t, "");
    ASSERT_EQ(noFee.size(), 12u);
    EXPECT_EQ(noFee[0].commissions, 0);
    EXPECT_EQ(noFee[0].interest, Cell(t, 1, 5));
}

// A month that a failed step left incomplete ends the months read: the rows
// after it are not read, whatever they hold.
TEST(ScheduleMonths, StopAtTheFirstIncompleteMonth) {
    const struct {
        const char* name;
        int emptyColumn;  // of row 3
        std::function<std::vector<ScheduleMonth>(PlainTable&)> read;
    } cases[] = {
        {"annuity payment", 2, [](PlainTable& t) { return AnnuityScheduleMonths(t); }},
        {"annuity debt", 6, [](PlainTable& t) { return AnnuityScheduleMonths(t); }},
        {"differentiated whole payment", 6, [](PlainTable& t) { return DifferentiatedScheduleMonths(t, "0"); }},
        {"differentiated debt", 3, [](PlainTable& t) { return DifferentiatedScheduleMonths(t, "0"); }},
        {"month number", 0, [](PlainTable& t) { return AnnuityScheduleMonths(t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlainTable t(6);
        for (int r = 1; r <= 5; ++r) {
            t.setCellText(r, 0, std::to_string(r));
            t.setCellText(r, 1, "05.03.2026");
            for (int col = 2; col <= 6; ++col) t.setCellText(r, col, "1");
        }
        t.setCellText(3, c.emptyColumn, "");
        EXPECT_EQ(c.read(t).size(), 2u);
    }
}

}  // namespace
