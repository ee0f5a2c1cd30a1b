// The control's expression evaluator: grammar and precedence, the negated
// group, functions and constants, number reading, the numbered errors, the
// stack and nesting limits, and the fresh start of every call.
#include <Cellaro/Cellaro.h>

#include "ExpectVbError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

class EvaluatorTest : public ::testing::Test {
protected:
    // The error number Eval raised, or nullopt when it returned.
    std::optional<std::int32_t> ErrorOf(const QString& expression) {
        return VbErrorNumber([&] { (void)grid.Eval(expression); });
    }

    Cellaro grid;
};

QString Repeat(const QString& piece, int times) { return piece.repeated(times); }

struct ValueCase {
    const char* expression;
    double value;
};

TEST_F(EvaluatorTest, ComputesWithTwoLeftAssociativeLevelsAndATightPrefixSign) {
    const ValueCase cases[] = {
        {"1+2*3", 7},       {"(1+2)*3", 9},    {"2*3^2", 36},     {"2^3^2", 64},    {"8/2/2", 2},
        {"10-4-3", 3},      {"2*3%4", 2},      {"7%3", 1},        {"-7%3", -1},     {"7%-3", 1},
        {"2*-3", -6},       {"2--3", 5},       {"+3", 3},         {"-2^2", 4},      {"1/4", 0.25},
        {"(-2)^3", -8},     {"0^0", 1},        {" 1 + 2 ", 3},    {"((7))", 7},     {"2*(3+4)", 14},
        // Remainder: nearest whole numbers, halves to the even one.
        {"2,5%2", 0},       {"7,6%3", 2},      {"2,5%3", 2},      {"3,5%3", 1},     {"-2,5%3", -2},
        {"2147483647,4%2", 1},                 {"-2147483648%-1", 0},
        // Remainder binds as * and / do: tighter than + and -, on either side.
        {"1+7%4", 4},       {"10-7%4", 7},     {"7%4+1", 4},      {"7%4-10", -7},
        // A minus in front of a group negates each factor until the first ")".
        {"-(2+3)", -5},     {"-(2-3)", 1},     {"-(2*3)", 6},     {"-(1+(2)+3)", 0}, {"-(-2)", 2},
        {"+(2+3)", 5},      {"2*-(1+2)", -6},
        // Missing operands count 0; tokens left over are ignored.
        {"5-", -5},         {"2+", 2},         {"*3", 0},         {"2 3", 2},       {"2(3)", 2},
        {"(1+2", 3},        {"2)", 2},
        // Numbers: decimal comma, exponent letter in either case.
        {"1,5*2", 3},       {"1e3", 1000},     {"1E3", 1000},     {"1,5e2", 150},
        {",5", 0.5},        {"007", 7},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.expression);
        std::optional<int> error = ErrorOf(c.expression);
        ASSERT_FALSE(error) << "error " << *error;
        EXPECT_EQ(grid.Eval(c.expression), c.value);
    }
}

TEST_F(EvaluatorTest, FunctionsAndConstantsIgnoreCase) {
    const ValueCase cases[] = {
        {"SIN(0)", 0},
        {"sin 0", 0},
        {"cos(0)", 1},
        {"Cos(pi)", std::cos(3.14159265358979)},
        {"tan(1)", std::tan(1.0)},
        {"atn(1)", std::atan(1.0)},
        {"ATN(1)*4", std::atan(1.0) * 4},
        {"exp(1)", std::exp(1.0)},
        {"log(10)", std::log(10.0)},
        {"log(e)", std::log(2.718282)},
        {"e", 2.718282},
        {"E", 2.718282},
        {"pi", 3.14159265358979},
        {"Pi", 3.14159265358979},
        {"-pi", -3.14159265358979},
        {"-sin(1)", -std::sin(1.0)},
        {"sin 2*3", std::sin(2.0) * 3},
        {"sin(1+2)", std::sin(3.0)},
        {"sin sin 1", std::sin(std::sin(1.0))},
        // The argument's ")" ends the group's negation: the function's
        // result and its argument are negated, the rest of the group is not.
        {"-(sin(1)+2)", std::sin(1.0) + 2},
        {"sin", 0},
        {"exp(-1000)", 0},  // an underflow is 0
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.expression);
        std::optional<int> error = ErrorOf(c.expression);
        ASSERT_FALSE(error) << "error " << *error;
        EXPECT_EQ(grid.Eval(c.expression), c.value);
    }
    // The constants keep their short decimals, unlike the functions.
    EXPECT_NE(grid.Eval("e"), grid.Eval("exp(1)"));
    EXPECT_NE(grid.Eval("pi"), M_PI);
}

TEST_F(EvaluatorTest, RaisesTheNumberedErrors) {
    struct ErrorCase {
        const char* expression;
        int number;
    };
    const ErrorCase cases[] = {
        // Not a number.
        {"", 13}, {"   ", 13}, {"abc", 13}, {"x", 13}, {"sqrt(4)", 13}, {"1e-5", 13}, {"1.5", 13},
        {"2*()", 13}, {")", 13}, {"(", 13}, {"--2", 13}, {"1+--2", 13}, {"-+2", 13}, {"1,2,3", 13},
        {"\xd9\xa3", 13},        // an Arabic-Indic digit three
        {"\xef\xbc\x91", 13},    // a full-width digit one
        {"1e", 13}, {"e1", 13}, {"1e+3", 13},
        // Division and remainder by zero; 0/0 overflows.
        {"1/0", 11}, {"-1/0", 11}, {"0/0", 6}, {"/", 6}, {"5%0", 11}, {"5%0,4", 11}, {"%", 11},
        // Beyond the double range.
        {"1e308*10", 6}, {"1e308+1e308", 6}, {"-1e308-1e308", 6}, {"1e309", 6},
        {"10^309", 6}, {"exp(710)", 6},
        // Remainder operands beyond 32 bits, also before a zero divisor.
        {"2147483647,5%2", 6}, {"1e10%2", 6}, {"2%1e10", 6}, {"1e10%0", 6},
        // No real result.
        {"log(0)", 5}, {"log(-1)", 5}, {"log", 5}, {"0^-1", 5}, {"(-8)^(1/3)", 5}, {"(-8)^0,5", 5},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.expression);
        const std::optional<int> error = ErrorOf(QString::fromUtf8(c.expression));
        EXPECT_EQ(error, c.number);
    }
}

// A second sign where an operand stands is the operand itself. A "-" before
// it makes an item such as "--" that is no number (13); after "+" (or after
// a "-" that a negated group turns back) it is a bare operator, which finds
// its operands missing and counts them 0.
TEST_F(EvaluatorTest, ASecondSignInOperandPositionIsTheOperandItself) {
    const ValueCase values[] = {
        {"+-2", 0}, {"++2", 0}, {"1++-2", -1}, {"2*+-3", 0}, {"-(--2)", 0}, {"-(-+2)", 0},
    };
    for (const ValueCase& c : values) {
        SCOPED_TRACE(c.expression);
        std::optional<int> error = ErrorOf(c.expression);
        ASSERT_FALSE(error) << "error " << *error;
        EXPECT_EQ(grid.Eval(c.expression), c.value);
    }
    for (const char* mismatch : {"--2", "-+2", "2*--3", "-(+-2)", "-(++2)"}) EXPECT_EQ(ErrorOf(mismatch), 13) << mismatch;
}

TEST_F(EvaluatorTest, TheStackHolds201Values) {
    // 1+(1+(...(1+1)...)) with k groups pushes k + 2 ones before adding.
    const auto nestedSum = [](int groups) { return Repeat("1+(", groups) + "1+1" + Repeat(")", groups); };
    EXPECT_EQ(grid.Eval(nestedSum(199)), 201);
    EXPECT_EQ(ErrorOf(nestedSum(200)), 9);
    EXPECT_EQ(grid.Eval("5-"), -5);  // nothing of the failed call is left on the stack
}

TEST_F(EvaluatorTest, NestingDeeperThanAThousandRaises28BeforeComputing) {
    EXPECT_EQ(grid.Eval(Repeat("(", 1000) + "7" + Repeat(")", 1000)), 7);
    EXPECT_EQ(ErrorOf(Repeat("(", 1001) + "7" + Repeat(")", 1001)), 28);
    EXPECT_EQ(grid.Eval(Repeat("(", 1000) + "7"), 7);  // groups left open
    EXPECT_EQ(ErrorOf(Repeat("(", 1001) + "7"), 28);
    // Function arguments count as well.
    double sines = 1;
    for (int i = 0; i < 1000; ++i) sines = std::sin(sines);
    EXPECT_EQ(grid.Eval(Repeat("sin ", 1000) + "1"), sines);
    EXPECT_EQ(ErrorOf(Repeat("exp ", 1001) + "0"), 28);
    EXPECT_EQ(grid.Eval(Repeat("sin(", 500) + "0" + Repeat(")", 500)), 0);
    EXPECT_EQ(ErrorOf(Repeat("sin(", 501) + "0" + Repeat(")", 501)), 28);
    // Raised while the postfix text is built: executing this one would
    // overflow the 201-value stack (9) first.
    EXPECT_EQ(ErrorOf(Repeat("1+(", 1001) + "1" + Repeat(")", 1001)), 28);
    // Very deep texts end in the same error instead of exhausting the stack.
    for (const QString& deep : {Repeat("(", 100000), Repeat("-(", 100000) + "1", Repeat("sin ", 100000),
                                Repeat("exp(", 100000) + "1"})
        EXPECT_EQ(ErrorOf(deep), 28);
    EXPECT_EQ(grid.Eval("((2))"), 2);
}

TEST_F(EvaluatorTest, EveryCallStartsAfresh) {
    // A group left open after a minus would keep negating the next call.
    EXPECT_EQ(grid.Eval("-(2+3"), -5);
    EXPECT_EQ(grid.Eval("2+3"), 5);
    // A failed call leaves no values behind for a missing operand to take.
    EXPECT_EQ(ErrorOf("1+2+abc"), 13);
    EXPECT_EQ(grid.Eval("5-"), -5);
    EXPECT_EQ(ErrorOf("4*log(0)"), 5);
    EXPECT_EQ(grid.Eval("sin"), 0);
    EXPECT_EQ(grid.Eval("-(2*3"), 6);
    EXPECT_EQ(grid.Eval("2-3"), -1);
}

TEST_F(EvaluatorTest, LongSumsAndLongNumbers) {
    QString sum = "0";
    double expected = 0;
    for (int i = 1; i <= 5000; ++i) {
        sum += QStringLiteral("+%1,5").arg(i);
        expected += i + 0.5;
    }
    EXPECT_EQ(grid.Eval(sum), expected);
    EXPECT_EQ(grid.Eval(Repeat("0", 100000) + "1"), 1);
    EXPECT_EQ(grid.Eval("1," + Repeat("0", 100000)), 1);
}

}  // namespace
