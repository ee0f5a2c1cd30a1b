#include "WindowMode.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The window's options, in both forms of an option's value.
TEST(WindowOptions, BothFormsOfAValueAndTheErrorsOfEach) {
    struct Case {
        QStringList args;
        QString settings, screenshot;
        QStringList clicks;
        QString error;  // empty: accepted
        QStringList hovers = {};
        QString popup = {};
        QString palette = {};
    };
    const std::vector<Case> cases = {
        {{}, "", "", {}, ""},
        {{"--settings", "a.bdat", "--screenshot=s.png"}, "a.bdat", "s.png", {}, ""},
        {{"--click=annRASCHET", "--click", "deffRASCHET"}, "", "", {"annRASCHET", "deffRASCHET"}, ""},
        {{"--settings=x=y"}, "x=y", "", {}, ""},  // only the first '=' splits
        // Mouse moves run after every click, whatever the order given.
        {{"--hover=ScheduleChart@10,20", "--click", "annRASCHET", "--hover", "DebtChart@1,2"}, "", "", {"annRASCHET"}, "",
         {"ScheduleChart@10,20", "DebtChart@1,2"}},
        {{"--hover"}, "", "", {}, "--hover: не указано значение"},
        {{"--settings"}, "", "", {}, "--settings: не указано значение"},
        {{"--settings="}, "", "", {}, "--settings: пустое значение"},
        {{"--click", ""}, "", "", {}, "--click: пустое значение"},
        {{"--click", "Option2", "--popup=annDTPicker2"}, "", "", {"Option2"}, "", {}, "annDTPicker2"},
        {{"--popup"}, "", "", {}, "--popup: не указано значение"},
        {{"--palette=dark"}, "", "", {}, "", {}, "", "dark"},
        {{"--palette", "light", "--click", "annRASCHET"}, "", "", {"annRASCHET"}, "", {}, "", "light"},
        {{"--palette=gray"}, "", "", {}, "--palette: «gray»: light или dark"},
        {{"--palette", "Dark"}, "", "", {}, "--palette: «Dark»: light или dark"},
        {{"--print=1"}, "", "", {}, "неизвестный параметр «--print=1»"},
        {{"settings=a"}, "", "", {}, "неизвестный параметр «settings=a»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        WindowOptions options;
        QString error;
        EXPECT_EQ(ParseWindowOptions(c.args, options, error), c.error.isEmpty());
        EXPECT_EQ(error, c.error);
        if (!c.error.isEmpty()) continue;
        EXPECT_EQ(options.settingsPath, c.settings);
        EXPECT_EQ(options.screenshot, c.screenshot);
        EXPECT_EQ(options.clicks, c.clicks);
        EXPECT_EQ(options.hovers, c.hovers);
        EXPECT_EQ(options.popup, c.popup);
        EXPECT_EQ(options.palette, c.palette);
    }
}

// Prepayments for the windows the clicks open: read as the batch commands
// read them, a malformed one refused while the options are read.
TEST(WindowOptions, Prepayments) {
    WindowOptions options;
    QString error;
    ASSERT_TRUE(ParseWindowOptions({"--click", "annRASCHET", "--prepay", "3:20000", "--prepay=6:2000:payment:monthly"},
                                   options, error))
        << error.toStdString();
    ASSERT_EQ(options.prepayments.size(), 2u);
    EXPECT_EQ(options.prepayments[0].month, 3);
    EXPECT_EQ(options.prepayments[0].amount, 20000);
    EXPECT_EQ(options.prepayments[0].kind, PrepaymentKind::ShortenTerm);
    EXPECT_FALSE(options.prepayments[0].monthly);
    EXPECT_EQ(options.prepayments[1].kind, PrepaymentKind::LowerPayment);
    EXPECT_TRUE(options.prepayments[1].monthly);

    WindowOptions refused;
    EXPECT_FALSE(ParseWindowOptions({"--prepay", "3:abc"}, refused, error));
    EXPECT_EQ(error, "--prepay: «3:abc»: сумма — число рублей, например 10000 или 10000,50");
    EXPECT_FALSE(ParseWindowOptions({"--prepay"}, refused, error));
    EXPECT_EQ(error, "--prepay: не указано значение");
}

}  // namespace
