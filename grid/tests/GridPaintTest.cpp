// Renders a small formatted grid and checks what the user would see: the
// fixed row's colour, the selection colour, a cell's own colour and a grid
// line; and where each alignment puts a cell's text and picture.
#include "FlexGrid.h"
#include "GridTestApp.h"

#include <ControlHost/OleColor.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <optional>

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

// One white 150 x 60 pixel cell on a grid without fixed cells, lines,
// highlight or border, so that everything drawn in it is the cell's content.
class CellPlacement : public ::testing::Test {
protected:
    static constexpr int Width = 150, Height = 60;
    void SetUp() override {
        GridTestApp();
        grid.resize(Width + 40, Height + 30);
        grid.setBorderStyle(GridSettings::flexBorderNone);
        grid.setFixedRows(0);
        grid.setFixedCols(0);
        grid.setRows(1);
        grid.setCols(1);
        grid.setColWidth(0, Width * 15);
        grid.setRowHeight(0, Height * 15);
        grid.setGridLines(GridSettings::flexGridNone);
        grid.setHighLight(GridSettings::flexHighlightNever);
        grid.setFocusRect(GridSettings::flexFocusNone);
        grid.setBackColor(ControlHost::OleRgb(255, 255, 255));
        grid.setForeColor(ControlHost::OleRgb(0, 0, 0));
    }
    QImage cell() { return grid.grab().toImage().copy(0, 0, Width, Height); }

    // Which third of the cell, across and down (0, 1, 2), the centre of
    // everything that is not white falls in; nothing when all is white.
    static std::optional<std::pair<int, int>> ThirdsOfInk(const QImage& image) {
        int left = Width, right = -1, top = Height, bottom = -1;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        if (right < 0) return std::nullopt;
        return std::pair{(left + right) / 2 * 3 / Width, (top + bottom) / 2 * 3 / Height};
    }

    FlexGrid grid;
};

// The nine positions put the text in their own third across and down; the
// general alignment puts a number on the right and other text on the left,
// both in the middle.
TEST_F(CellPlacement, EachAlignmentPutsTheTextInItsPlace) {
    const struct {
        GridSettings::AlignmentSettings alignment;
        const char* text;
        int across, down;
    } cases[] = {
        {GridSettings::flexAlignLeftTop, "Ш", 0, 0},       {GridSettings::flexAlignLeftCenter, "Ш", 0, 1},
        {GridSettings::flexAlignLeftBottom, "Ш", 0, 2},    {GridSettings::flexAlignCenterTop, "Ш", 1, 0},
        {GridSettings::flexAlignCenterCenter, "Ш", 1, 1},  {GridSettings::flexAlignCenterBottom, "Ш", 1, 2},
        {GridSettings::flexAlignRightTop, "Ш", 2, 0},      {GridSettings::flexAlignRightCenter, "Ш", 2, 1},
        {GridSettings::flexAlignRightBottom, "Ш", 2, 2},   {GridSettings::flexAlignGeneral, "12,5", 2, 1},
        {GridSettings::flexAlignGeneral, "текст", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alignment << " " << c.text);
        grid.setTextMatrix(0, 0, QString::fromUtf8(c.text));
        grid.setColAlignment(0, c.alignment);
        EXPECT_EQ(ThirdsOfInk(cell()), std::pair(c.across, c.down));
    }
}

// A text wider than its cell is elided visibly instead of cut at the cell's
// edge: a right-aligned number keeps its sign and its end (the exponent of
// "-1,23456789012346E+26"), other text its start.
TEST_F(CellPlacement, ATextTooWideForItsCellKeepsItsSignAndItsEnd) {
    grid.setColWidth(0, 60 * 15);
    const auto picture = [&](const char* text, GridSettings::AlignmentSettings alignment) {
        grid.setColAlignment(0, alignment);
        grid.setTextMatrix(0, 0, QString::fromUtf8(text));
        return cell();
    };
    const auto right = GridSettings::flexAlignRightCenter;
    EXPECT_NE(picture("-1,23456789012346E+26", right), picture("1,23456789012346E+26", right)) << "the sign";
    EXPECT_NE(picture("-1,23456789012346E+26", right), picture("-1,23456789012346E+27", right)) << "the end";
    EXPECT_NE(picture("-1,23456789012346E+26", GridSettings::flexAlignGeneral),
              picture("1,23456789012346E+26", GridSettings::flexAlignGeneral));
    EXPECT_NE(picture("Остаток кредита всего", right), picture("Xстаток кредита всего", right)) << "the start";
}

// A picture smaller than the cell stands in the third of its position;
// stretched it fills the cell once, tiled it repeats from the top-left corner.
TEST_F(CellPlacement, EachPictureAlignmentPutsThePictureInItsPlace) {
    QPixmap picture(12, 12);  // red left half, blue right half
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(0, 0, 6, 12, Qt::red);
    grid.setCellPicture(picture);
    const struct {
        GridSettings::AlignmentSettings alignment;
        int across, down;
    } positions[] = {
        {GridSettings::flexAlignLeftTop, 0, 0},      {GridSettings::flexAlignLeftCenter, 0, 1},
        {GridSettings::flexAlignLeftBottom, 0, 2},   {GridSettings::flexAlignCenterTop, 1, 0},
        {GridSettings::flexAlignCenterCenter, 1, 1}, {GridSettings::flexAlignCenterBottom, 1, 2},
        {GridSettings::flexAlignRightTop, 2, 0},     {GridSettings::flexAlignRightCenter, 2, 1},
        {GridSettings::flexAlignRightBottom, 2, 2},
    };
    for (const auto& position : positions) {
        SCOPED_TRACE(position.alignment);
        grid.setCellPictureAlignment(position.alignment);
        EXPECT_EQ(ThirdsOfInk(cell()), std::pair(position.across, position.down));
    }

    grid.setCellPictureAlignment(GridSettings::flexPicAlignStretch);
    QImage image = cell();
    EXPECT_EQ(image.pixelColor(Width / 4, Height - 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(Width * 3 / 4, 0), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(Width - 1, Height - 1), QColor(Qt::blue));

    grid.setCellPictureAlignment(GridSettings::flexPicAlignTile);
    image = cell();
    for (int x : {3, 15, 147}) EXPECT_EQ(image.pixelColor(x, Height - 1), QColor(Qt::red)) << x;
    for (int x : {9, 21, 141}) EXPECT_EQ(image.pixelColor(x, 0), QColor(Qt::blue)) << x;
}

}  // namespace
