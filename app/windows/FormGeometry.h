#pragma once
// Places a control as its form lays it out: left, top, width and height in
// twips, converted to pixels by the project's one twips helper.

#include <ControlHost/Twips.h>

#include <QRect>
#include <QWidget>

inline QRect RectFromTwips(int left, int top, int width, int height) {
    using ControlHost::PixelsFromTwips;
    return QRect(PixelsFromTwips(left), PixelsFromTwips(top), PixelsFromTwips(width), PixelsFromTwips(height));
}

inline void PlaceInTwips(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(RectFromTwips(left, top, width, height));
}
