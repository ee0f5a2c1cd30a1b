#include "WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// The top-left corner moved so that a window of `size` stays within the
// screen's free area, as far as it fits.
QPoint KeptOnScreen(QPoint corner, const QSize& size, const QScreen* screen) {
    if (!screen) return corner;
    const QRect free = screen->availableGeometry();
    corner.setX(std::max(free.left(), std::min(corner.x(), free.right() + 1 - size.width())));
    corner.setY(std::max(free.top(), std::min(corner.y(), free.bottom() + 1 - size.height())));
    return corner;
}

}  // namespace

QPoint CentredOver(const QWidget& window, const QWidget& over) {
    const QRect frame = over.frameGeometry();
    const QPoint corner =
        frame.topLeft() + QPoint((frame.width() - window.width()) / 2, (frame.height() - window.height()) / 2);
    return KeptOnScreen(corner, window.size(), over.screen());
}

QPoint BesideOpenWindow(const QWidget& window, const QWidget& other) {
    // A title bar's height: the step a desktop's own cascade takes.
    const int step = std::max(24, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QPoint below = other.pos() + QPoint(step, step);
    const QPoint kept = KeptOnScreen(below, window.size(), other.screen());
    // No room below and to the right: above and to the left instead.
    return kept == other.pos() ? KeptOnScreen(other.pos() - QPoint(step, step), window.size(), other.screen()) : kept;
}
