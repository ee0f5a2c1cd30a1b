#pragma once
// How well a text colour reads on its background, by the contrast ratio of
// the Web Content Accessibility Guidelines (1:1 for equal colours, 21:1 for
// black on white), and the nearest colour to a wished one that reads well
// enough: the calculator's own colours (the links, the red warnings, the
// grey of an option not chosen) go through it, so that a dark desktop
// palette keeps every text readable.
#include <QColor>

// The least contrast ratio for ordinary text.
constexpr double MinTextContrast = 4.5;

double ContrastRatio(const QColor& first, const QColor& second);

// `text` itself when it reaches `minRatio` on `background`; otherwise
// `text` mixed with black or white (whichever the background contrasts with
// more) just enough to reach it, so that a red stays a red and a blue a blue.
QColor ReadableOn(const QColor& text, const QColor& background, double minRatio = MinTextContrast);
