/*
 * Shared checks for tests that build the same form in different ways, so every build path is held
 * to one set of values; each check is an EXPECT, so one call reports every mismatched setting
 * instead of stopping at the first.
 */
#pragma once
// The settings that forms/BothControls.ui stores for its grid and its link
// label, checked on controls built from it in any way (QUiLoader, uic).
#include "QtPrinters.h"

#include <Cellaro/Cellaro.h>
#include <ControlHost/OleColor.h>
#include <Vistel/Vistel.h>

#include <gtest/gtest.h>

inline void ExpectFormSettings(const Cellaro& grid, const Vistel& link) {
    EXPECT_TRUE(grid.TextEdit());
    EXPECT_EQ(grid.Cols(), 7);
    EXPECT_EQ(grid.Col(), 5);
    EXPECT_EQ(grid.Rows(), 12);
    EXPECT_EQ(grid.Row(), 3);
    // Colours are stored numbers with red in the low byte and blue in the third, so 0xC0FFFF shows
    // as red 255, green 255, blue 192.
    EXPECT_EQ(grid.BackColorFixed(), 0xE0E0E0u);
    EXPECT_EQ(grid.BackColorSel(), 0xC0FFFFu);
    EXPECT_EQ(grid.ForeColor(), 0x800000u);
    EXPECT_EQ(grid.GridColor(), ControlHost::SysButtonShadow);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.GridLines(), Cellaro::flexGridInset);
    EXPECT_EQ(grid.GridLineWidth(), 2);
    EXPECT_FALSE(grid.AllowBigSelection());
    EXPECT_EQ(grid.SelectionMode(), Cellaro::flexSelectionByRow);
    EXPECT_TRUE(grid.Scroll());
    EXPECT_EQ(grid.MaxLength(), 8);
    EXPECT_EQ(grid.FormatString(), Cellaro::vbNumber);
    EXPECT_EQ(grid.MouseRowColChange(), Cellaro::vbMouseBothButton);

    EXPECT_EQ(link.Caption(), QStringLiteral("Написать автору"));
    // Under that layout 0xFF0000 is pure blue, 0xFF pure red.
    EXPECT_EQ(link.ForeColor(), 0xFF0000u);
    EXPECT_EQ(link.Alignment(), Vistel::Center);
    EXPECT_EQ(link.MouseOverBackColor(), 0xC0FFFFu);
    EXPECT_EQ(link.MouseOverForeColor(), 0xFFu);
    EXPECT_TRUE(link.MouseOverUnderlined());
    EXPECT_EQ(link.ExecuteType(), Vistel::E_MAIL);
    EXPECT_EQ(link.Execute(), QStringLiteral("mailto:author@example.ru"));
    EXPECT_EQ(link.MouseIcon(), Vistel::IE_HAND);
}
