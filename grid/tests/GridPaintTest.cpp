// Renders a small formatted grid and checks what the user would see: the
// fixed row's colour, the selection colour, a cell's own colour and a grid line.
#include "FlexGrid.h"
#include "GridTestApp.h"

#include <ControlHost/OleColor.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace {

TEST(GridPaint, FormattedGridLooksRight) {
    GridTestApp();
    FlexGrid grid;
    grid.resize(360, 170);
    grid.setBorderStyle(GridSettings::flexBorderNone);
    grid.setRows(8);
    grid.setCols(4);
    grid.setBackColorFixed(ControlHost::OleRgb(200, 200, 200));
    grid.setBackColorSel(ControlHost::OleRgb(255, 255, 192));
    grid.setBackColor(ControlHost::OleRgb(255, 255, 255));
    grid.setForeColorSel(ControlHost::OleRgb(0, 0, 0));
    grid.setGridColor(ControlHost::OleRgb(0, 0, 255));
    const QStringList titles = {"№", "Дата", "Платёж", "Остаток"};
    for (int c = 0; c < 4; ++c) grid.setTextMatrix(0, c, titles[c]);
    for (int r = 1; r < 8; ++r) {
        grid.setTextMatrix(r, 0, QString::number(r));
        grid.setTextMatrix(r, 1, QStringLiteral("%1.01.2025").arg(r + 10));
        grid.setTextMatrix(r, 2, QStringLiteral("1 234,%1").arg(r));
        grid.setTextMatrix(r, 3, r % 2 ? "текст" : "12,5");
    }
    grid.setRow(6);
    grid.setCol(3);
    grid.setCellBackColor(ControlHost::OleRgb(255, 0, 0));
    grid.setCellFontBold(true);
    grid.setRow(2);
    grid.setCol(1);
    grid.setRowSel(4);
    grid.setColSel(2);
    grid.show();
    const QImage image = grid.grab().toImage();
    if (const char* dir = std::getenv("PAVORA_BINARY_DIR")) image.save(QString::fromLocal8Bit(dir) + "/grid_widget.png");

    auto pixel = [&](int r, int c, int dx, int dy) {
        return image.pixelColor(grid.ColPos(c) / 15 + dx, grid.RowPos(r) / 15 + dy);
    };
    EXPECT_EQ(pixel(0, 2, 1, 1), QColor(200, 200, 200));      // fixed row
    EXPECT_EQ(pixel(3, 2, 1, 1), QColor(255, 255, 192));      // selected block
    EXPECT_EQ(pixel(2, 1, 1, 1), QColor(255, 255, 255));      // the current cell keeps its colour
    EXPECT_EQ(pixel(6, 3, 1, 1), QColor(255, 0, 0));          // the cell's own colour
    EXPECT_EQ(pixel(5, 2, 1, 1), QColor(255, 255, 255));      // outside the block
    const int w = grid.ColWidth(2) / 15;
    EXPECT_EQ(pixel(5, 2, w - 1, 5), QColor(0, 0, 255));      // grid line at the cell's right edge
    // Some text was drawn in the header cell: not every pixel is the fill colour.
    bool ink = false;
    for (int x = 2; x < w - 2 && !ink; ++x)
        for (int y = 2; y < grid.RowHeight(0) / 15 - 2 && !ink; ++y) ink = pixel(0, 2, x, y) != QColor(200, 200, 200);
    EXPECT_TRUE(ink);
}

}  // namespace
