#include "FusionPalettes.h"

#include <QStyle>
#include <QStyleFactory>

#include <memory>

QPalette FusionLightPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// Built as the light one is, from a dark grey window and near-white text; the
// links take the highlight's blue, which reads better than pure blue on grey.
QPalette FusionDarkPalette() {
    const QColor windowText(240, 240, 240);
    const QColor window(50, 50, 50);
    const QColor light = window.lighter(150);
    const QColor mid = window.darker(130);
    const QColor dark = window.darker(150);
    const QColor base = window.darker(140);
    const QColor highlight(48, 140, 198);
    const QColor disabledText(130, 130, 130);
    const QColor shadow = dark.darker(135);

    QPalette palette(windowText, window, light, dark, mid, windowText, base);
    palette.setBrush(QPalette::Midlight, mid.lighter(110));
    palette.setBrush(QPalette::Button, window);
    palette.setBrush(QPalette::Shadow, shadow);
    palette.setBrush(QPalette::HighlightedText, windowText);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setBrush(QPalette::Disabled, role, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::Base, window);
    palette.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setBrush(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    palette.setBrush(QPalette::Active, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    QColor placeholder = windowText;
    placeholder.setAlpha(128);
    palette.setBrush(QPalette::PlaceholderText, placeholder);
    palette.setBrush(QPalette::Link, highlight);
    return palette;
}
