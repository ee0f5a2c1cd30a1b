#include "AnnuityCalculation.h"
#include "AnnuitySchedule.h"
#include <PavoraCore/NumberText.h>
#include "PlainTable.h"

#include "LoanFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Row = std::vector<std::string>;

Row Cells(PlainTable& t, int row, int from = 2, int to = 6) {
    Row cells;
    for (int c = from; c <= to; ++c) cells.push_back(t.cellText(row, c));
    return cells;
}

struct Built {
    PlainTable table;
    AnnuityTotals totals;
};

Built Build(LoanTerms terms, const char* income = "0", int koff = 40) {
    terms.firstPaymentDate = Date{std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{5}};
    Built b;
    BuildAnnuitySchedule(b.table, terms, AnnuityPayment(terms));
    b.totals = ComputeAnnuityTotals(b.table, income, koff);
    return b;
}

TEST(AnnuitySchedule, TwelveMonthLoan) {
    Built b = Build(Loan("1000", "12", "12"));
    ASSERT_EQ(b.table.rowCount(), 13);
    EXPECT_EQ(Cells(b.table, 0, 0, 6),
              (Row{"Месяц", "Дата платежа", "Платеж", "Годовые проценты", "Размер кредита", "Комиссии и %", "Остаток кредита"}));
    EXPECT_EQ(Cells(b.table, 1, 0, 6), (Row{"1", "05.03.2026", "88,85", "9,86", "78,99", "0", "921,01"}));
    EXPECT_EQ(Cells(b.table, 12, 0, 6), (Row{"12", "29.01.2027", "87,87", "0,86", "87,02", "0", "0"}));
    EXPECT_EQ(b.table.cellText(2, 1), "04.04.2026");
    EXPECT_EQ(b.totals.termText, "Кредит на 12 мес.");
    EXPECT_FALSE(b.totals.negativeRepayment);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(b.table.cellAlignment(0, c), 3);
    EXPECT_EQ(b.table.columnWidth(3), 1600);
    // Minimum income: the whole part of the first payment x 100 / incomeRatioPercent.
    EXPECT_EQ(b.totals.minimumIncome, "220");
}

TEST(AnnuitySchedule, YearlyCommissionsAndFees) {
    LoanTerms t = Loan("1000", "24", "12");
    t.commissionMode = CommissionMode::Yearly;
    t.firstYearCommission = "100";
    t.laterYearsCommission = "50";
    t.monthlyFeePercent1 = "0,5";
    Built b = Build(t);
    ASSERT_EQ(b.table.rowCount(), 25);
    EXPECT_EQ(b.table.cellText(1, 5), "105");
    for (int r = 2; r <= 24; ++r) EXPECT_EQ(b.table.cellText(r, 5), r == 13 ? "55" : "5") << r;
}

TEST(AnnuitySchedule, PaymentModeRunsUntilRepaid) {
    LoanTerms t = Loan("1000", "12", "12");
    t.paymentMode = PaymentMode::Payment;
    t.desiredPayment = "50";
    Built b = Build(t);
    ASSERT_EQ(b.table.rowCount(), 24);
    EXPECT_EQ(Cells(b.table, 1), (Row{"50", "9,86", "40,14", "0", "959,86"}));
    EXPECT_EQ(b.table.cellText(23, 2), "19,42");
    EXPECT_EQ(b.table.cellText(23, 6), "0");
}

TEST(AnnuitySchedule, NegativeFirstRepaymentShowsTheMessage) {
    LoanTerms small = Loan("1000", "12", "12");
    small.paymentMode = PaymentMode::Payment;
    small.desiredPayment = "5";
    Built b = Build(small);
    EXPECT_EQ(b.table.cellText(1, 4), "-4,86");
    EXPECT_TRUE(b.totals.negativeRepayment);
    EXPECT_EQ(b.totals.negativeMessage, NegativeScheduleMessage);
    EXPECT_EQ(b.table.rowCount(), 601);  // the debt grows for all 600 months
    EXPECT_GT(NumberFromText(b.table.cellText(600, 6)), 1000);

    LoanTerms oneOff = Loan("1000", "12", "12");
    oneOff.commissionMode = CommissionMode::FirstPayment;
    oneOff.oneOffCommission = "500";
    Built c = Build(oneOff);
    EXPECT_EQ(c.table.cellText(1, 5), "500");
    EXPECT_EQ(c.table.cellText(1, 4), "-379,35");
    EXPECT_TRUE(c.totals.negativeRepayment);
}

TEST(AnnuitySchedule, LongTermsEndEarly) {
    EXPECT_EQ(Build(Loan("100000", "600", "12")).table.rowCount() - 1, 420);
    EXPECT_EQ(Build(Loan("100000", "240", "25")).table.rowCount() - 1, 191);
}

TEST(AnnuitySchedule, ZeroRateRunsUntilTheDebtIsCleared) {
    LoanTerms t = Loan("1000", "12", "0");
    t.paymentMode = PaymentMode::Payment;
    t.desiredPayment = "100";
    Built b = Build(t);
    ASSERT_EQ(b.table.rowCount() - 1, 10);
    EXPECT_EQ(b.table.cellText(10, 6), "0");
    EXPECT_EQ(b.totals.totalPaidUnrounded, "1000");

    // A one-month loan clears its debt with its first payment.
    Built oneMonth = Build(Loan("1000", "1", "0"));
    ASSERT_EQ(oneMonth.table.rowCount() - 1, 1);
    EXPECT_EQ(Cells(oneMonth.table, 1), (Row{"1000", "0", "1000", "0", "0"}));

    Built term = Build(Loan("1200", "12", "0"));
    ASSERT_EQ(term.table.rowCount() - 1, 12);
    EXPECT_EQ(Cells(term.table, 12), (Row{"100", "0", "100", "0", "0"}));
}

// The month that ends a schedule pays what is owed, never more: a
// one-month loan's payment follows the rate / 12 while its interest runs at
// the rate x 30 / 365, and a desired payment may exceed the loan; both left
// a negative debt. A 0 % loan cut by the rule of whole roubles left part
// of a rouble unpaid. Each row: the last month's payment, repayment and
// debt, and the total paid.
TEST(AnnuitySchedule, LastMonthPaysWhatIsOwed) {
    LoanTerms desiredAboveLoan = Loan("1000", "12", "12");
    desiredAboveLoan.paymentMode = PaymentMode::Payment;
    desiredAboveLoan.desiredPayment = "5000";
    LoanTerms zeroRateCut = Loan("1000", "12", "0");
    zeroRateCut.paymentMode = PaymentMode::Payment;
    // Month 3 owes 333,4 and repays 333,3: the same whole roubles end the
    // schedule there, with 0,1 left.
    zeroRateCut.desiredPayment = "333,3";
    const struct {
        const char* name;
        LoanTerms terms;
        int months;
        Row last;  // payment, interest, repayment, fees, debt
        const char* totalPaid;
    } cases[] = {
        {"one month", Loan("50000", "1", "12"), 1, {"50493,15", "493,15", "50000", "0", "0"}, "50493,15"},
        {"desired payment above the loan", desiredAboveLoan, 1, {"1009,86", "9,86", "1000", "0", "0"}, "1009,86"},
        {"zero rate", zeroRateCut, 3, {"333,4", "0", "333,4", "0", "0"}, "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Built b = Build(c.terms);
        ASSERT_EQ(b.table.rowCount() - 1, c.months);
        EXPECT_EQ(Cells(b.table, c.months), c.last);
        EXPECT_EQ(TextFromNumber(Round2(b.totals.totalPaid)), c.totalPaid);
    }
}

TEST(AnnuitySchedule, TotalsAndVerdict) {
    Built b = Build(Loan("1000", "12", "12"), "219", 40);
    // Eleven payments of 88,85 and a last one of 87,87; the interest column
    // of the same table (as a spreadsheet sums the shown cells); no
    // commissions.
    EXPECT_EQ(b.totals.totalPaidUnrounded, "1065,22");
    EXPECT_EQ(b.totals.totalPaidText, "Вся сумма выплат банку 1065,22");
    EXPECT_EQ(b.totals.interestAndFeesText, "Все выплаченные проценты и комиссии 65,21");
    EXPECT_EQ(b.totals.minimumIncomeUnrounded, "220");
    EXPECT_EQ(b.totals.verdict, Verdict::Refuse);  // 220 > 219
    EXPECT_EQ(Build(Loan("1000", "12", "12"), "220", 40).totals.verdict, Verdict::Give);
}

}  // namespace
