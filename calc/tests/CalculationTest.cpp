#include "AnnuityCalculation.h"
#include "DifferentiatedCalculation.h"
#include "ExpectVbError.h"
#include <PavoraCore/NumberText.h>

#include <PavoraCore/VbError.h>
#include "LoanFixture.h"

#include <gtest/gtest.h>

namespace {

double Payment(const LoanTerms& t) { return NumberFromText(AnnuityPayment(t)); }

TEST(AnnuityPayment, TermModeFormula) {
    LoanTerms t = Loan("1000", "12", "12");
    const std::string text = AnnuityPayment(t);
    EXPECT_EQ(text, "88,8487886783417");  // unrounded, 15 significant digits
    EXPECT_EQ(Round2(NumberFromText(text)), 88.85);

    LoanTerms oneOff = t;
    oneOff.commissionMode = CommissionMode::FirstPayment;
    oneOff.oneOffCommission = "120";
    EXPECT_NEAR(Payment(oneOff) - Payment(t), 10, 1e-9);

    LoanTerms yearly = Loan("1000", "24", "12");
    const double base = Payment(yearly);
    yearly.commissionMode = CommissionMode::Yearly;
    yearly.firstYearCommission = "100";
    yearly.laterYearsCommission = "50";
    EXPECT_NEAR(Payment(yearly) - base, 196.0 / 24, 1e-9);  // 100 + 1.92 x 50

    // One month: (1 + i) x P plus the commissions and the fee amount.
    LoanTerms single = Loan("1000", "1", "12");
    single.monthlyFeePercent1 = "0,5";
    single.commissionMode = CommissionMode::Yearly;
    single.firstYearCommission = "30";
    single.laterYearsCommission = "70";
    EXPECT_NEAR(Payment(single), 1010 + 30 + 5, 1e-9);
}

TEST(AnnuityPayment, UnusedCommissionFieldsCountZero) {
    LoanTerms t = Loan("1000", "12", "12");
    const double base = Payment(t);
    t.oneOffCommission = "500";
    t.firstYearCommission = "500";
    t.laterYearsCommission = "500";
    EXPECT_EQ(Payment(t), base);  // mode None
    t.commissionMode = CommissionMode::FirstPayment;
    t.oneOffCommission = "10000";
    EXPECT_NEAR(Payment(t) - base, 10000.0 / 12, 1e-9);
}

TEST(AnnuityPayment, ZeroAndVanishingRatesTakeThePlainShare) {
    LoanTerms t = Loan("1200", "12", "0");
    t.monthlyFeePercent1 = "1";
    EXPECT_EQ(AnnuityPayment(t), "112");  // 100 plus the monthly fee of 12
    t.yearlyRatePercent = "0,00000000000001";  // 1 - 1/(1+i)^n is 0 in doubles
    EXPECT_EQ(AnnuityPayment(t), "112");
}

TEST(AnnuityPayment, PaymentModeCopiesTheText) {
    LoanTerms t = Loan("1000", "12", "12");
    t.paymentMode = PaymentMode::Payment;
    t.desiredPayment = "5000";
    EXPECT_EQ(AnnuityPayment(t), "5000");
}

TEST(AnnuityPayment, CommissionOutsideSixteenBitsOverflows) {
    LoanTerms t = Loan("1000", "12", "12");
    t.commissionMode = CommissionMode::FirstPayment;
    t.oneOffCommission = "40000";
    EXPECT_TRUE(ExpectVbError(VbError::Overflow, [&] { AnnuityPayment(t); }));
}

TEST(DifferentiatedCalculation, TotalsIncomeAndVerdict) {
    const struct {
        const char *amount, *months, *rate, *fee1, *income;
        int koff;
        const char *monthlyFee, *interest, *all, *minimum;
        Verdict verdict;
    } cases[] = {
        {"600", "12", "12", "0", "200", 40, "0", "39", "639", "140", Verdict::Give},
        {"600", "12", "12", "0,5", "200", 40, "3", "75", "675", "147,5", Verdict::Give},
        {"600", "12", "12", "0,5", "100", 40, "3", "75", "675", "147,5", Verdict::Refuse},
        {"600", "12", "12,4", "0", "0", 40, "0", "40,3", "640,3", "140,5", Verdict::Refuse},
        // allowed equals the first payment exactly: 140 x 40 % = 56
        {"600", "12", "12", "0", "140", 40, "0", "39", "639", "140", Verdict::Give},
    };
    for (const auto& c : cases) {
        LoanTerms t = Loan(c.amount, c.months, c.rate);
        t.monthlyFeePercent1 = c.fee1;
        t.income = c.income;
        t.incomeRatioPercent = c.koff;
        const DifferentiatedResults r = CalculateDifferentiated(t);
        EXPECT_EQ(r.monthlyFee, c.monthlyFee) << c.rate << ' ' << c.fee1;
        EXPECT_EQ(r.interestAndFees, c.interest);
        EXPECT_EQ(r.totalPaid, c.all);
        EXPECT_EQ(r.minimumIncome, c.minimum);
        EXPECT_EQ(r.verdict, c.verdict) << c.income;
        EXPECT_EQ(r.verdictText, VerdictText(c.verdict));
    }
}

}  // namespace
