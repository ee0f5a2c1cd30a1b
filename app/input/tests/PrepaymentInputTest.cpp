// Prepayments as typed: what each reading takes, and the reason it gives for
// what it refuses.
#include "PrepaymentInput.h"

#include <gtest/gtest.h>

namespace {

TEST(PrepaymentInput, Month) {
    const struct {
        const char* text;
        int lastMonth;
        int month;  // 0: refused
    } rows[] = {
        {"1", 12, 1},   {"12", 12, 12}, {" 7 ", 12, 7}, {"13", 12, 0}, {"0", 12, 0},     {"-1", 12, 0},
        {"", 12, 0},    {"1,5", 12, 0}, {"abc", 12, 0}, {"600", 600, 600}, {"601", 600, 0}, {"99999", 600, 0},
        {"+3", 12, 0},
        // Leading zeros say nothing, however many.
        {"0005", 12, 5}, {"00012", 12, 12}, {"0000000000000012", 12, 12}, {"00013", 12, 0}, {"0000", 12, 0},
        {"0600", 600, 600}, {"10000", 600, 0},
    };
    for (const auto& row : rows) {
        QString reason;
        const std::optional<std::int32_t> month = ReadPrepaymentMonth(QString::fromUtf8(row.text), row.lastMonth, reason);
        EXPECT_EQ(month.value_or(0), row.month) << row.text;
        EXPECT_EQ(reason.isEmpty(), row.month != 0) << row.text;
        if (!month) {
            EXPECT_EQ(reason, QStringLiteral("месяц — целое число от 1 до %1").arg(row.lastMonth));
        }
    }
}

TEST(PrepaymentInput, Amount) {
    const struct {
        const char* text;
        double loan;
        double amount;       // 0: refused
        const char* reason;  // its beginning
    } rows[] = {
        {"10000", 100000, 10000, ""},
        {"10000,5", 100000, 10000.5, ""},
        {"10000,50", 100000, 10000.5, ""},
        {"50 000,25", 100000, 50000.25, ""},
        {"50\u00a0000", 100000, 50000, ""},
        {"100000", 100000, 100000, ""},
        {"0,01", 100000, 0.01, ""},
        {"100000,01", 100000, 0, "сумма не больше суммы кредита, 100000 руб."},
        {"1e5", 100000, 0, "сумма — число рублей"},
        {"10000.50", 100000, 0, "дробную часть суммы отделяйте запятой"},
        {"10,005", 100000, 0, "в сумме не больше двух знаков"},
        {"0", 100000, 0, "сумма должна быть больше 0"},
        {"0,00", 100000, 0, "сумма должна быть больше 0"},
        {"-5", 100000, 0, "сумма — число рублей"},
        {"", 100000, 0, "укажите сумму"},
        {"  ", 100000, 0, "укажите сумму"},
        {",5", 100000, 0, "сумма — число рублей"},
        {"5,", 100000, 0, "сумма — число рублей"},
        // Without a known loan only the form is checked.
        {"99999999", 0, 99999999, ""},
    };
    for (const auto& row : rows) {
        QString reason;
        const std::optional<double> amount = ReadPrepaymentAmount(QString::fromUtf8(row.text), row.loan, reason);
        EXPECT_EQ(amount.value_or(0), row.amount) << row.text;
        EXPECT_EQ(reason.isEmpty(), row.amount != 0) << row.text;
        if (*row.reason) {
            EXPECT_TRUE(reason.startsWith(QString::fromUtf8(row.reason))) << row.text << ": " << reason.toStdString();
        }
    }
    // Digits beyond the double range are a number too large, not a crash.
    QString reason;
    EXPECT_FALSE(ReadPrepaymentAmount(QString(400, QLatin1Char('9')), 0, reason));
    EXPECT_EQ(reason, QStringLiteral("сумма слишком велика"));
}

TEST(PrepaymentInput, Option) {
    const PrepaymentLimits limits{60, 500000};
    const struct {
        const char* value;
        bool read;
        Prepayment expected;
    } rows[] = {
        {"12:50000", true, {12, 50000, PrepaymentKind::ShortenTerm, false}},
        {"12:50000:term", true, {12, 50000, PrepaymentKind::ShortenTerm, false}},
        {"6:10000,5:payment", true, {6, 10000.5, PrepaymentKind::LowerPayment, false}},
        {"1:1000:monthly", true, {1, 1000, PrepaymentKind::ShortenTerm, true}},
        {"1:1000:payment:monthly", true, {1, 1000, PrepaymentKind::LowerPayment, true}},
        {"60:1", true, {60, 1, PrepaymentKind::ShortenTerm, false}},
        {"61:1", false, {}},
        {"12", false, {}},
        {"12:", false, {}},
        {":500", false, {}},
        {"12:500:monthly:term", false, {}},
        {"12:500:term:payment", false, {}},
        {"12:500:Term", false, {}},
        {"12:500:term:monthly:x", false, {}},
        {"12:500:", false, {}},
        {"12;500", false, {}},
    };
    for (const auto& row : rows) {
        QString reason;
        const std::optional<Prepayment> p = ReadPrepaymentOption(QString::fromUtf8(row.value), limits, reason);
        ASSERT_EQ(p.has_value(), row.read) << row.value << ": " << reason.toStdString();
        EXPECT_EQ(reason.isEmpty(), row.read) << row.value;
        if (!p) continue;
        EXPECT_EQ(p->month, row.expected.month) << row.value;
        EXPECT_EQ(p->amount, row.expected.amount) << row.value;
        EXPECT_EQ(p->kind, row.expected.kind) << row.value;
        EXPECT_EQ(p->monthly, row.expected.monthly) << row.value;
    }
    QString reason;
    ReadPrepaymentOption(QStringLiteral("12:500:weekly"), limits, reason);
    EXPECT_TRUE(reason.contains(QStringLiteral("«weekly»"))) << reason.toStdString();
    ReadPrepaymentOption(QStringLiteral("12"), limits, reason);
    EXPECT_EQ(reason, QStringLiteral("ожидается МЕСЯЦ:СУММА[:term|payment][:monthly]"));
}

// Before the loan is known (the command line), a month that does not read
// as one is month 0, which the loan's own range refuses once it is known.
TEST(PrepaymentInput, AMonthIsJudgedOnceTheLoanIsKnown) {
    const struct {
        const char* value;
        int month;
    } rows[] = {{"0:100", 0}, {"1.5:100", 0}, {"abc:100", 0}, {"00012:100", 12}, {"601:100", 0}, {"600:100", 600}};
    for (const auto& row : rows) {
        QString reason;
        const std::optional<Prepayment> p = ReadPrepaymentOption(QString::fromUtf8(row.value), PrepaymentLimits{0, 0}, reason);
        ASSERT_TRUE(p.has_value()) << row.value << ": " << reason.toStdString();
        EXPECT_EQ(reason, QString()) << row.value;
        EXPECT_EQ(p->month, row.month) << row.value;
        EXPECT_EQ(PrepaymentLimitProblem(*p, PrepaymentLimits{12, 1000}).isEmpty(), row.month >= 1 && row.month <= 12)
            << row.value;
    }
    QString reason;
    EXPECT_FALSE(ReadPrepaymentOption(QStringLiteral("0:abc"), PrepaymentLimits{0, 0}, reason));
    EXPECT_EQ(reason, QStringLiteral("сумма — число рублей, например 10000 или 10000,50"));
}

TEST(PrepaymentInput, LimitsKnownLater) {
    const PrepaymentLimits limits{24, 1000};
    EXPECT_EQ(PrepaymentLimitProblem({24, 1000}, limits), QString());
    EXPECT_EQ(PrepaymentLimitProblem({25, 1000}, limits), QStringLiteral("месяц — целое число от 1 до 24"));
    EXPECT_EQ(PrepaymentLimitProblem({1, 1000.01}, limits), QStringLiteral("сумма не больше суммы кредита, 1000 руб."));
}

TEST(PrepaymentInput, ListInMonthOrder) {
    EXPECT_EQ(PrepaymentListText({{24, 1000.5, PrepaymentKind::LowerPayment, true}, {12, 50000}}),
              QStringLiteral("в 12 мес. 50000 руб. (уменьшить срок); с 24 мес. ежемесячно 1000,5 руб. (уменьшить платеж)"));
    EXPECT_EQ(PrepaymentListText({}), QString());
}

}  // namespace
