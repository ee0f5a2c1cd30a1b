// The printed comparison, read back from a recording printer (1 mm a
// character at 8 points): one page with the table, the boxed overpayment,
// the words, a loan's problem, both charts in their proportions and the
// footer; a printer failure ends the document once.
#include "ComparisonPrintout.h"
#include "ProductInfo.h"
#include "RecordingPrinter.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const double Edges[] = {5, 60, 107, 154, 200};

ComparisonPrintout Sample(ComparedSide marked = ComparedSide::Annuity) {
    ComparisonPrintout p;
    p.rows = {{"Срок, мес.", "12", "12", "0", ComparedSide::None},
              {"Проценты и комиссии", "6521,12", "6500,00", "+21,12", marked},
              {"Решение банка", "Эту сумму банк Вам сможет дать", "При таком доходе банк Вам откажет", "", ComparedSide::None}};
    p.words = "Дифференцированный дешевле на 21,12 руб.";
    p.debtChart = QImage(400, 200, QImage::Format_RGB32);
    p.paymentChart = QImage(400, 300, QImage::Format_RGB32);
    return p;
}

std::vector<QString> TextsOf(const PrintedPage& page) {
    std::vector<QString> texts;
    for (const PrintedText& t : page.texts) texts.push_back(t.text);
    return texts;
}

bool Has(const PrintedPage& page, const QString& text) {
    const auto texts = TextsOf(page);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

const PrintedText* Find(const PrintedPage& page, const QString& text) {
    for (const PrintedText& t : page.texts)
        if (t.text == text) return &t;
    return nullptr;
}

TEST(ComparisonPrintout, OnePageWithTheTableTheWordsAndBothCharts) {
    RecordingPrinter printer;
    PrintComparison(printer, Sample());
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.ends, 1);
    const PrintedPage& page = printer.pages[0];
    for (const char* text : {"Pavora v6", "Сравнение кредитов", "Аннуитетный", "Дифференцированный",
                             "Разница (А − Д)", "Срок, мес.", "6521,12", "+21,12",
                             "Дифференцированный дешевле на 21,12 руб.", WebSiteAddress})
        EXPECT_TRUE(Has(page, QString::fromUtf8(text))) << text;

    // A caption from the left of its column, a figure centred in its own.
    const PrintedText* caption = Find(page, "Проценты и комиссии");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x, Edges[0] + 1.5);
    const PrintedText* figure = Find(page, "6500,00");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->x, (Edges[2] + Edges[3] - 7) / 2);
    EXPECT_EQ(figure->y, caption->y);

    // Both pictures as wide as the table, in their proportions, the debts
    // above the payments, below the words and above the footer rule.
    ASSERT_EQ(page.images.size(), 2u);
    const PrintedText* words = Find(page, "Дифференцированный дешевле на 21,12 руб.");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(page.images[0].size, QSize(400, 200));
    EXPECT_EQ(page.images[1].size, QSize(400, 300));
    EXPECT_GT(page.images[0].y, words->y);
    EXPECT_GT(page.images[1].y, page.images[0].y + page.images[0].height);
    EXPECT_LE(page.images[1].y + page.images[1].height, 275);
    for (const PrintedImage& image : page.images)
        EXPECT_NEAR(image.width / image.height, double(image.size.width()) / image.size.height(), 1e-9);
    EXPECT_EQ(page.images[0].width, 195);
}

// A text wider than its column goes on in further lines inside it, and the
// row grows to hold them: 44 mm inside the column take 44 characters here.
TEST(ComparisonPrintout, LongCellsWrapInsideTheirColumn) {
    ComparisonPrintout p = Sample();
    p.rows.push_back({"Еще", "Кредит невозможен, одно или несколько значений отрицательно", "1", "", ComparedSide::None});
    p.rows.push_back({"После", "2", "3", "", ComparedSide::None});
    RecordingPrinter printer;
    PrintComparison(printer, p);
    const PrintedPage& page = printer.pages[0];
    const PrintedText* first = Find(page, "Кредит невозможен, одно или несколько");
    const PrintedText* second = Find(page, "значений отрицательно");
    const PrintedText* next = Find(page, "После");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(second->y, first->y + 4);
    EXPECT_EQ(next->y, first->y + 9);  // two lines and the row's millimetre
    EXPECT_GE(first->x, Edges[1]);
    EXPECT_LE(first->x + first->text.size(), Edges[2]);
}

// The marked cell gets a box of its own inside its rules: on the loan's
// column, none when nothing is marked.
TEST(ComparisonPrintout, TheLargerOverpaymentIsBoxed) {
    const struct {
        ComparedSide marked;
        int column;  // -1: none
    } cases[] = {{ComparedSide::Annuity, 1}, {ComparedSide::Differentiated, 2}, {ComparedSide::None, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        RecordingPrinter printer;
        PrintComparison(printer, Sample(c.marked));
        const PrintedPage& page = printer.pages[0];
        int boxes = 0;
        for (int column = 1; column <= 2; ++column) {
            const double left = Edges[column] + 0.6;
            const int verticals = int(std::count_if(page.lines.begin(), page.lines.end(), [&](const PrintedLine& l) {
                return l.x1 == left && l.x2 == left;
            }));
            if (verticals > 0) {
                EXPECT_EQ(column, c.column);
                ++boxes;
            }
        }
        EXPECT_EQ(boxes, c.column < 0 ? 0 : 1);
    }
}

// A loan without a schedule is named with its problem below the words; a
// missing picture leaves only the other, in the room of both.
TEST(ComparisonPrintout, AProblemIsSaidAndAMissingPictureLeftOut) {
    ComparisonPrintout p = Sample(ComparedSide::None);
    p.annuityProblem = "Кредит невозможен";
    p.paymentChart = QImage();
    RecordingPrinter printer;
    PrintComparison(printer, p);
    const PrintedPage& page = printer.pages[0];
    EXPECT_TRUE(Has(page, "Аннуитетный кредит: Кредит невозможен"));
    ASSERT_EQ(page.images.size(), 1u);
    EXPECT_EQ(page.images[0].size, QSize(400, 200));
}

// A printer that fails part way ends the document once, with what it drew.
TEST(ComparisonPrintout, APrinterFailureEndsTheDocumentOnce) {
    for (int failAt : {0, 5, 40}) {
        SCOPED_TRACE(failAt);
        RecordingPrinter printer;
        printer.failFromOutput = failAt;
        PrintComparison(printer, Sample());
        EXPECT_EQ(printer.ends, 1);
        const std::size_t drawn = printer.pages.empty() ? 0
                                                        : printer.pages[0].texts.size() + printer.pages[0].lines.size() +
                                                              printer.pages[0].images.size();
        EXPECT_EQ(drawn, std::size_t(failAt));
    }
}

}  // namespace
