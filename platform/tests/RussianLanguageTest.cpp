// Qt's own texts in Russian under the C.UTF-8 locale of a fresh machine
// (CTest runs the platform tests in it).
#include "RussianLanguage.h"

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

TEST(RussianLanguage, QtSpeaksRussianWhateverTheLocale) {
    int argc = 1;
    char name[] = "platform_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    ASSERT_EQ(QLocale::system().language(), QLocale::C) << "run under C.UTF-8, as CTest does";
    ASSERT_TRUE(UseRussianLanguage(app));
    const QLocale locale;
    EXPECT_EQ(locale.language(), QLocale::Russian);
    EXPECT_EQ(locale.standaloneMonthName(12), QStringLiteral("декабрь"));
    EXPECT_EQ(locale.dayName(1, QLocale::ShortFormat), QStringLiteral("пн"));
    // Texts of Qt's widgets and dialogs.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("В&ставить"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
}
