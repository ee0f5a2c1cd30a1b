// The comparison of the two loans: each computed as its frame's buttons
// compute it, the rows of its table with their differences and mark, and
// the words, in the usual and the degraded cases.
#include "AnnuityCalculation.h"
#include "AnnuitySchedule.h"
#include "DifferentiatedCalculation.h"
#include "LoanComparison.h"
#include "LoanFixture.h"
#include "PlainTable.h"

#include <PavoraCore/NumberText.h>

#include <gtest/gtest.h>

namespace {

const std::string NoBreak = "\xC2\xA0";

// 100 000 over 12 months at 12 %: the annuity costs 6521,12 and pays
// 8884,88 a month (8787,45 last); the differentiated one costs 6500.
LoanTerms Standard() {
    LoanTerms terms = Loan("100000", "12", "12");
    terms.income = "30000";
    return terms;
}

TEST(LoanComparison, FiguresAreThoseOfTheFramesOwnCalculations) {
    const LoanTerms terms = Standard();
    const ComparedLoan annuity = CompareAnnuity(terms);
    ASSERT_TRUE(annuity.scheduled()) << annuity.problem;
    PlainTable table;
    BuildAnnuitySchedule(table, terms, AnnuityPayment(terms));
    const AnnuityTotals totals = ComputeAnnuityTotals(table, terms.income, terms.incomeRatioPercent);
    EXPECT_EQ(annuity.months.size(), 12u);
    EXPECT_EQ(annuity.months.front().payment, 8884.88);
    EXPECT_EQ(annuity.months.back().payment, 8787.45);
    EXPECT_EQ(annuity.totalPaid, Round2(totals.totalPaid));
    EXPECT_EQ(annuity.totalPaid, 106521.13);
    // What the schedule pays beyond the loan; the window's sum of its
    // interest column, each month rounded, is a kopeck less (6 521,12).
    EXPECT_EQ(annuity.interestAndFees, 6521.13);
    EXPECT_EQ(annuity.minimumIncome, NumberFromText(totals.minimumIncome));
    EXPECT_EQ(annuity.verdictText, totals.verdictText);
    EXPECT_EQ(annuity.debtLeft(), 0);

    const ComparedLoan differentiated = CompareDifferentiated(terms);
    ASSERT_TRUE(differentiated.scheduled()) << differentiated.problem;
    const DifferentiatedResults results = CalculateDifferentiated(terms);
    EXPECT_EQ(differentiated.months.size(), 12u);
    EXPECT_EQ(differentiated.months.front().payment, 9333.33);
    EXPECT_EQ(differentiated.months.back().payment, 8416.67);
    EXPECT_EQ(differentiated.totalPaid, NumberFromText(results.totalPaid));
    EXPECT_EQ(differentiated.interestAndFees, 6500);
    EXPECT_EQ(differentiated.minimumIncome, NumberFromText(results.minimumIncome));
    EXPECT_EQ(differentiated.verdictText, results.verdictText);
}

TEST(LoanComparison, RowsGiveBothFiguresTheSignedDifferenceAndMarkTheLargerOverpayment) {
    const LoanTerms terms = Standard();
    LoanTerms longer = terms;
    longer.termMonths = "24";
    const std::vector<ComparisonRow> rows = ComparisonRows(CompareAnnuity(terms), CompareDifferentiated(longer));
    ASSERT_EQ(rows.size(), 8u);
    const struct {
        const char* caption;
        std::string annuity, differentiated, difference;
    } expected[] = {
        {"Срок, мес.", "12", "24", "-12"},
        {"Первый платеж", "8" + NoBreak + "884,88", "5" + NoBreak + "166,67", "+3" + NoBreak + "718,21"},
        {"Последний платеж", "8" + NoBreak + "787,45", "4" + NoBreak + "208,33", "+4" + NoBreak + "579,12"},
        {"Вся сумма выплат банку", "106" + NoBreak + "521,13", "112" + NoBreak + "500,00", "-5" + NoBreak + "978,87"},
        {"Проценты и комиссии", "6" + NoBreak + "521,13", "12" + NoBreak + "500,00", "-5" + NoBreak + "978,87"},
        // Without fees: the annuity's ПСК is its rate, the differentiated
        // loan's the rate x 365/360.
        {"ПСК, % годовых", "12,000 %", "12,167 %", "-0,167 %"},
        {"Минимальный доход", "22" + NoBreak + "210,00", "12" + NoBreak + "916,67", "+9" + NoBreak + "293,33"},
        {"Решение банка", "Эту сумму банк Вам сможет дать", "Эту сумму банк Вам сможет дать", ""},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(rows[i].caption, expected[i].caption);
        EXPECT_EQ(rows[i].annuity, expected[i].annuity);
        EXPECT_EQ(rows[i].differentiated, expected[i].differentiated);
        EXPECT_EQ(rows[i].difference, expected[i].difference);
        EXPECT_EQ(rows[i].marked, i == 4 ? ComparedSide::Differentiated : ComparedSide::None);
    }
}

// Which loan is cheaper, by how much, and the cases where no such answer is
// honest: one loan without a schedule, or one that leaves debt unpaid.
TEST(LoanComparison, WordsAndMarkForEachOutcome) {
    const auto with = [](void (*change)(LoanTerms&)) {
        LoanTerms terms = Standard();
        change(terms);
        return terms;
    };
    const LoanTerms standard = Standard();
    const LoanTerms dearer = with([](LoanTerms& t) { t.yearlyRatePercent = "24"; });  // costs 13 000
    const LoanTerms free = with([](LoanTerms& t) { t.yearlyRatePercent = "0"; });
    const LoanTerms longer = with([](LoanTerms& t) { t.termMonths = "24"; });
    const LoanTerms tooSmallPayment = with([](LoanTerms& t) {
        t.paymentMode = PaymentMode::Payment;
        t.desiredPayment = "5";
    });
    const LoanTerms neverCleared = with([](LoanTerms& t) {
        t.paymentMode = PaymentMode::Payment;
        t.desiredPayment = "987";
    });
    const LoanTerms commissionTooLarge = with([](LoanTerms& t) {
        t.commissionMode = CommissionMode::FirstPayment;
        t.oneOffCommission = "40000";
    });
    const LoanTerms unreadable = with([](LoanTerms& t) { t.amount = ""; });
    const struct {
        const char* name;
        LoanTerms annuity, differentiated;
        std::string words;
        ComparedSide marked;
    } cases[] = {
        // The differentiated loan overpays less, yet its ПСК is the rate x
        // 365/360: the words say why the two figures disagree.
        {"annuity dearer", standard, standard,
         "Дифференцированный дешевле на 21,13 руб. Но ПСК у него выше (12,167 % против 12,000 %): переплата считает "
         "рубли за весь срок, а ПСК — годовую ставку, в которой важно и то, когда выплачены деньги.",
         ComparedSide::Annuity},
        {"differentiated dearer", standard, dearer, "Аннуитетный дешевле на 6" + NoBreak + "478,87 руб.",
         ComparedSide::Differentiated},
        // 12 months against 24: a shorter loan overpays less.
        {"different terms", standard, longer,
         "Аннуитетный дешевле на 5" + NoBreak + "978,87 руб. Сроки разные (12 и 24 мес.): за более короткий срок "
         "переплачивают меньше, поэтому сравнивайте и ПСК.",
         ComparedSide::Differentiated},
        {"both free", free, free, "Оба кредита обходятся одинаково.", ComparedSide::None},
        {"annuity guarded", tooSmallPayment, standard, "Сравнить нельзя: аннуитетный кредит не рассчитан.",
         ComparedSide::None},
        {"annuity failed", commissionTooLarge, standard, "Сравнить нельзя: аннуитетный кредит не рассчитан.",
         ComparedSide::None},
        {"differentiated failed", standard, unreadable, "Сравнить нельзя: дифференцированный кредит не рассчитан.",
         ComparedSide::None},
        {"neither", tooSmallPayment, unreadable, "Сравнить нельзя: ни один кредит не рассчитан.", ComparedSide::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ComparedLoan a = CompareAnnuity(c.annuity), d = CompareDifferentiated(c.differentiated);
        EXPECT_EQ(ComparisonWords(a, d), c.words);
        EXPECT_EQ(ComparisonRows(a, d)[4].marked, c.marked);
    }

    const ComparedLoan unpaid = CompareAnnuity(neverCleared);
    ASSERT_TRUE(unpaid.scheduled());
    EXPECT_EQ(unpaid.months.size(), 600u);
    EXPECT_GT(unpaid.debtLeft(), 0);
    EXPECT_EQ(ComparisonWords(unpaid, CompareDifferentiated(standard)),
              "Аннуитетный кредит не погашается за 600 мес.: остается долг " + MoneyText(unpaid.debtLeft()) + " руб.");
}

// A loan without a schedule says why and has no figures; the other loan's
// column stays whole and no difference is made up.
TEST(LoanComparison, ALoanWithoutScheduleSaysWhyAndLeavesItsCellsEmpty) {
    LoanTerms guarded = Standard();
    guarded.paymentMode = PaymentMode::Payment;
    guarded.desiredPayment = "5";
    const ComparedLoan annuity = CompareAnnuity(guarded);
    EXPECT_EQ(annuity.problem, NegativeScheduleMessage);
    EXPECT_TRUE(annuity.months.empty());

    LoanTerms failing = Standard();
    failing.commissionMode = CommissionMode::FirstPayment;
    failing.oneOffCommission = "40000";
    EXPECT_EQ(CompareAnnuity(failing).problem, "Расчет не удался: Переполнение");

    for (const ComparisonRow& row : ComparisonRows(annuity, CompareDifferentiated(Standard()))) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(row.annuity, "");
        EXPECT_NE(row.differentiated, "");
        EXPECT_EQ(row.difference, "");
    }
}

}  // namespace

namespace {

// A loan that 600 payments do not repay has no full cost: the row says so
// and gives no difference. A differentiated loan at 0 % whose payments,
// rounded to kopecks, fall a kopeck short of the loan (333,33 x 3 on 1000)
// costs 0 %. A difference that is zero in every digit carries no sign.
TEST(LoanComparison, FullCostRowWithoutARootAndWithoutADifference) {
    LoanTerms unpaid = Loan("1000000", "12", "0");
    unpaid.paymentMode = PaymentMode::Payment;
    unpaid.desiredPayment = "100";
    const ComparedLoan annuity = CompareAnnuity(unpaid);
    const ComparedLoan differentiated = CompareDifferentiated(Loan("1000", "3", "0"));
    ASSERT_TRUE(annuity.scheduled());
    ASSERT_TRUE(differentiated.scheduled());
    EXPECT_FALSE(annuity.fullCostPercent);
    const ComparisonRow row = ComparisonRows(annuity, differentiated)[5];
    EXPECT_EQ(row.caption, "ПСК, % годовых");
    EXPECT_EQ(row.annuity, "не определена");
    EXPECT_EQ(row.differentiated, "0,000 %");
    EXPECT_EQ(row.difference, "");

    const ComparedLoan standard = CompareAnnuity(Standard());
    const ComparisonRow same = ComparisonRows(standard, standard)[5];
    EXPECT_EQ(same.annuity, same.differentiated);
    EXPECT_EQ(same.difference, "0,000 %");
}

}  // namespace
