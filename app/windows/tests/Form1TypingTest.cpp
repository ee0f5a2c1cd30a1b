// Typing into the main window's fields: the keystroke filter, the change
// rules after every key and the focus-loss rules, through simulated keys.
#include "Form1Fixture.h"
#include "QtPrinters.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

namespace {

struct TypingCase {
    const char* name;
    FieldId field;
    QString keys;             // typed over the whole text, one by one
    QStringList afterEach;    // the text after each key
    QString afterLeaving;     // the text once the focus has moved on
    const char* modeOption = nullptr;  // the option that enables the field
};

class Form1TypingTest : public Form1Fixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Form1TypingTest, EachKeyShowsTheTextTheRulesLeave) {
    const TypingCase& row = GetParam();
    Settings settings = DefaultSettings();
    settings.text(FieldId::deffGODpros) = QStringLiteral("12,5");  // the start value a refused text returns to
    Open(settings);
    if (row.modeOption) QTest::mouseClick(Get(QString::fromLatin1(row.modeOption)), Qt::LeftButton);
    QLineEdit* field = Field(row.field);
    EnterAndSelectAll(field);
    ASSERT_EQ(row.keys.size(), row.afterEach.size());
    for (int i = 0; i < row.keys.size(); ++i) {
        QTest::keyClick(field, row.keys[i].toLatin1());
        EXPECT_EQ(field->text(), row.afterEach[i]) << "after key " << i + 1;
        EXPECT_EQ(form->inputs().text(row.field), field->text());
    }
    Enter(Field(row.field == FieldId::annDOXOD ? FieldId::deffDOXOD : FieldId::annDOXOD));
    EXPECT_EQ(field->text(), row.afterLeaving);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form1TypingTest,
    ::testing::Values(
        TypingCase{"TermZeroBecomesOne", FieldId::annMES, "0", {"1"}, "1"},
        TypingCase{"TermAboveLimit", FieldId::deffMES, "700", {"7", "70", "600"}, "600"},
        TypingCase{"AmountBelowMinimumUntilLeft", FieldId::annSUMMbank, "5", {"5"}, "1000"},
        TypingCase{"AmountJustBelowMinimum", FieldId::deffSUMMbank, "999", {"9", "99", "999"}, "1000"},
        TypingCase{"AmountAtMinimumStays", FieldId::deffSUMMbank, "1000", {"1", "10", "100", "1000"}, "1000"},
        TypingCase{"AmountAboveLimitAtSeventhDigit", FieldId::annSUMMbank, "1234567",
                   {"1", "12", "123", "1234", "12345", "123456", "1000000"}, "1000000"},
        TypingCase{"AmountAtLimitStays", FieldId::annSUMMbank, "1000000",
                   {"1", "10", "100", "1000", "10000", "100000", "1000000"}, "1000000"},
        TypingCase{"FeeAboveLimit", FieldId::annMESpros1, "2", {"1,999"}, "1,999"},
        TypingCase{"DifferentiatedFeeAboveLimit", FieldId::deffMESpros1, "1", {"0,999"}, "0,999"},
        TypingCase{"RateAboveLimit", FieldId::annGODpros, "150", {"1", "15", "100"}, "100"},
        TypingCase{"SecondCommaReturnsToStartValue", FieldId::deffGODpros, "1,2,", {"1", "1,", "1,2", "12,5"},
                   "12,5"},
        TypingCase{"ZeroCommaZeroUntilLeft", FieldId::deffGODpros, "0,0", {"0", "0,", "0,0"}, "0"},
        TypingCase{"TrailingCommaNormalisedWhenLeft", FieldId::annMESpros2, "1,", {"1", "1,"}, "1"},
        TypingCase{"ZerosBecomeTheMinimum", FieldId::annDOXOD, "007", {"0", "0", "07"}, "7"},
        TypingCase{"LeadingZerosNormalisedWhenLeft", FieldId::annGODpros, "05,50", {"0", "05", "05,", "05,5", "05,50"},
                   "5,5"},
        TypingCase{"CommissionAboveLimit", FieldId::annRazKomis, "10001", {"1", "10", "100", "1000", "10000"},
                   "10000", "Option3"},
        TypingCase{"LettersAndCommaRefusedInWholeNumbers", FieldId::deffMES, "a,5", {"12", "12", "5"}, "5"}),
    [](const auto& info) { return std::string(info.param.name); });

class Form1KeysTest : public Form1Fixture {};

TEST_F(Form1KeysTest, BackspaceEnterCtrlVAndLettersChangeNoField) {
    Open();
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    for (int i = 0; i < FieldCount; ++i) {
        QLineEdit* field = Field(FieldId(i));
        if (!field->isEnabled()) continue;
        Enter(field);
        QTest::keyClick(field, Qt::Key_End);
        const QString before = field->text();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("aZ.-+ "));
        for (const QString& cyrillic : {QStringLiteral("ж"), QStringLiteral("Я")})
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(cyrillic.toUpper().front().unicode()), cyrillic,
                                Qt::NoModifier);
        EXPECT_EQ(field->text(), before) << RuleFor(FieldId(i)).name;
    }
}

TEST_F(Form1KeysTest, DeleteAndArrowsAreNotFiltered) {
    Open();
    QLineEdit* rate = Field(FieldId::annGODpros);  // "12"
    Enter(rate);
    QTest::keyClick(rate, Qt::Key_Home);
    QTest::keyClick(rate, Qt::Key_Delete);
    EXPECT_EQ(rate->text(), QStringLiteral("2"));
    QTest::keyClick(rate, Qt::Key_Right);
    QTest::keyClick(rate, '5');
    EXPECT_EQ(rate->text(), QStringLiteral("25"));
}

TEST_F(Form1KeysTest, ClearingWithDeleteGivesTheMinimum) {
    Open();
    // annGetPlat is enabled in desired-payment mode.
    QTest::mouseClick(Get(QStringLiteral("Option2")), Qt::LeftButton);
    for (const auto& [id, minimum] : {std::pair{FieldId::annGetPlat, "100"}, std::pair{FieldId::annDOXOD, "0"},
                                      std::pair{FieldId::deffSUMMbank, "1000"}, std::pair{FieldId::deffMES, "1"},
                                      std::pair{FieldId::annMESpros1, "0"}}) {
        QLineEdit* field = Field(id);
        EnterAndSelectAll(field);
        QTest::keyClick(field, Qt::Key_Delete);
        EXPECT_EQ(field->text(), QString::fromLatin1(minimum)) << RuleFor(id).name;
    }
}

// Text that does not come from a key keeps only the field's characters.
TEST_F(Form1KeysTest, PasteKeepsOnlyAcceptedCharacters) {
    Open();
    QGuiApplication::clipboard()->setText(QStringLiteral(" 12a3.4 "));
    QLineEdit* amount = Field(FieldId::deffSUMMbank);
    EnterAndSelectAll(amount);
    QTest::keyClick(amount, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(amount->text(), QStringLiteral("1234"));

    QLineEdit* rate = Field(FieldId::deffGODpros);
    QGuiApplication::clipboard()->setText(QStringLiteral("1,5%"));
    EnterAndSelectAll(rate);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), rate->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(rate, &menuEvent);
    QMenu* menu = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<QMenu*>(window); candidate && candidate->isVisible()) menu = candidate;
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(rate->text(), QStringLiteral("1,5"));

    // Nothing accepted: the field keeps its text.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(rate, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(rate->text(), QStringLiteral("1,5"));

    // Digits past any number: the limit, or in the income the old text.
    QGuiApplication::clipboard()->setText(QString(400, QLatin1Char('9')));
    EnterAndSelectAll(amount);
    QTest::keyClick(amount, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(amount->text(), QStringLiteral("1000000"));
    QLineEdit* income = Field(FieldId::deffDOXOD);
    EnterAndSelectAll(income);
    QTest::keyClick(income, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(income->text(), DefaultSettings().text(FieldId::deffDOXOD));
    EXPECT_EQ(form->inputs().text(FieldId::deffDOXOD), income->text());
}

}  // namespace
