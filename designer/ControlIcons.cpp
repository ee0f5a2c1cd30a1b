/*
 * Paints the widget-box icons in code on 32-pixel transparent pixmaps. Each icon function starts
 * from BlankIcon, draws with a QPainter and wraps the pixmap in a QIcon.
 */
#include "ControlIcons.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int IconSize = 32;

QPixmap BlankIcon() {
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

// A small table: a grey fixed row and column around white cells.
QIcon CellaroIcon() {
    QPixmap pixmap = BlankIcon();
    QPainter painter(&pixmap);
    // The 28 by 24 table is divided into 7-pixel cells: the top row and the left column are filled
    // grey, and the first inner cell is filled blue.
    const QRect table(2, 4, 28, 24);
    const int cell = 7;
    painter.fillRect(table, Qt::white);
    painter.fillRect(QRect(table.left(), table.top(), table.width(), cell), QColor(0xC0, 0xC0, 0xC0));
    painter.fillRect(QRect(table.left(), table.top(), cell, table.height()), QColor(0xC0, 0xC0, 0xC0));
    painter.fillRect(QRect(table.left() + cell, table.top() + cell, cell, cell), QColor(0x33, 0x66, 0xCC));
    painter.setPen(QColor(0x60, 0x60, 0x60));
    // Vertical lines fall at x 2, 9, 16, 23 and 30, and horizontal ones at y 4, 11, 18 and 25.
    for (int x = table.left(); x <= table.right() + 1; x += cell) painter.drawLine(x, table.top(), x, table.bottom());
    for (int y = table.top(); y <= table.bottom() + 1; y += cell) painter.drawLine(table.left(), y, table.right(), y);
    return QIcon(pixmap);
}

// Blue underlined text with a mouse pointer over it.
QIcon VistelIcon() {
    QPixmap pixmap = BlankIcon();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setBold(true);
    font.setUnderline(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0xFF));
    painter.drawText(QRect(0, 2, IconSize, 20), Qt::AlignCenter, QStringLiteral("www"));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    // The seven points outline a pointer arrow with its tip at (16, 18), below the text.
    const QPointF arrow[] = {{16, 18}, {16, 30}, {19, 27}, {21, 31}, {23, 30}, {21, 26}, {25, 26}};
    painter.drawPolygon(arrow, 7);
    return QIcon(pixmap);
}
