// A program that builds the form with the code uic generates from it
// (ui_BothControls.h): the controls' setters take every stored setting.
#include "ui_BothControls.h"

#include "QtPrinters.h"

#include <ControlHost/OleColor.h>

#include <gtest/gtest.h>

TEST(UicForm, GeneratedCodeBuildsBothControlsWithTheirSettings) {
    QWidget form;
    Ui::ScheduleForm ui;
    ui.setupUi(&form);

    Cellaro* grid = ui.Cellaro1;
    EXPECT_TRUE(grid->TextEdit());
    EXPECT_EQ(grid->Cols(), 7);
    EXPECT_EQ(grid->Col(), 5);
    EXPECT_EQ(grid->Rows(), 12);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->BackColorSel(), 0xC0FFFFu);
    EXPECT_EQ(grid->GridColor(), ControlHost::SysButtonShadow);
    EXPECT_EQ(grid->FixedCols(), 0);
    EXPECT_EQ(grid->FixedRows(), 2);
    EXPECT_EQ(grid->GridLines(), Cellaro::flexGridInset);
    EXPECT_EQ(grid->SelectionMode(), Cellaro::flexSelectionByRow);
    EXPECT_EQ(grid->FormatString(), Cellaro::vbNumber);
    EXPECT_EQ(grid->MouseRowColChange(), Cellaro::vbMouseBothButton);

    Vistel* link = ui.Vistel1;
    EXPECT_EQ(link->Caption(), QStringLiteral("Написать автору"));
    EXPECT_EQ(link->Alignment(), Vistel::Center);
    EXPECT_EQ(link->MouseOverForeColor(), 0xFFu);
    EXPECT_EQ(link->ExecuteType(), Vistel::E_MAIL);
    EXPECT_EQ(link->Execute(), QStringLiteral("mailto:author@example.ru"));
    EXPECT_EQ(link->MouseIcon(), Vistel::IE_HAND);
}
