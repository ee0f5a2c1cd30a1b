#include "ChartView.h"

#include <PavoraCore/NumberText.h>

#include <QAbstractSeries>
#include <QAreaSeries>
#include <QEvent>
#include <QLocale>
#include <QLegend>
#include <QLineSeries>
#include <QXYSeries>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// A background counts as dark below this lightness (0 to 255).
constexpr int DarkBelow = 128;

bool IsDark(const QPalette& palette) { return palette.color(QPalette::Base).lightness() < DarkBelow; }

// Paper: black on white, whatever the screen shows.
QPalette PaperPalette() {
    QPalette paper;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::WindowText, Qt::black);
    paper.setColor(QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
    return paper;
}

}  // namespace

// The blue, orange and reddish purple of the Okabe-Ito set, chosen to stay
// apart for every common kind of colour blindness; on a dark background the
// blue is the set's sky blue, which keeps its contrast there.
QColor ChartColourIn(ChartColour colour, const QPalette& palette) {
    const bool dark = IsDark(palette);
    switch (colour) {
    case ChartColour::Blue: return dark ? QColor(0x56, 0xb4, 0xe9) : QColor(0x00, 0x72, 0xb2);
    case ChartColour::Orange: return QColor(0xe6, 0x9f, 0x00);
    case ChartColour::Purple: return QColor(0xcc, 0x79, 0xa7);
    case ChartColour::Text: return palette.color(QPalette::Text);
    }
    return palette.color(QPalette::Text);
}

void ChartView::describe(const QString& name, const QString& description) {
    for (QWidget* w : {static_cast<QWidget*>(this), viewport()}) {
        w->setAccessibleName(name);
        w->setAccessibleDescription(description);
    }
}

ChartView::ChartView(const QString& name, QWidget* parent) : QChartView(parent) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    QChart* c = chart();
    c->setAnimationOptions(QChart::NoAnimation);
    c->setLocalizeNumbers(true);
    c->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    c->legend()->setAlignment(Qt::AlignBottom);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->setBackgroundRoundness(0);
    ApplyPalette(palette());
}

void ChartView::setSeriesColour(QAbstractSeries* series, ChartColour colour) {
    colours_.emplace_back(series, colour);
    ApplyPalette(palette());
}

void ChartView::forgetSeries() {
    const QList<QAbstractSeries*> present = chart()->series();
    std::erase_if(colours_, [&](const auto& entry) { return !present.contains(entry.first); });
}

void ChartView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) ApplyPalette(palette());
    QChartView::changeEvent(event);
}

void ChartView::ApplyPalette(const QPalette& palette) {
    QChart* c = chart();
    const QColor text = palette.color(QPalette::Text);
    const QColor background = palette.color(QPalette::Base);
    c->setBackgroundBrush(background);
    c->setBackgroundPen(Qt::NoPen);
    setBackgroundBrush(background);
    c->setTitleBrush(text);
    c->legend()->setLabelColor(text);
    QColor grid = palette.color(QPalette::Mid);
    for (QAbstractAxis* axis : c->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
        axis->setMinorGridLineColor(grid);
    }
    for (const auto& [series, colour] : colours_) {
        const QColor shade = ChartColourIn(colour, palette);
        if (auto* area = qobject_cast<QAreaSeries*>(series)) {
            area->setBrush(shade);
            area->setPen(QPen(shade, 1));
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            line->setPen(QPen(shade, 2));
        }
    }
}

QImage ChartView::pictureForPrint(qreal scale) {
    ApplyPalette(PaperPalette());
    QImage picture((QSizeF(viewport()->size()) * scale).toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        render(&painter, QRectF(picture.rect()), viewport()->rect());
    }
    ApplyPalette(palette());
    return picture;
}

QImage ChartView::pictureForPrint(QSizeF millimetres, qreal scale) {
    constexpr qreal PixelsPerMillimetre = 96 / 25.4;
    const QSizeF logical = millimetres * PixelsPerMillimetre;
    QChart* c = chart();
    const QRectF onScreen = c->geometry();
    const QRectF sceneOnScreen = scene()->sceneRect();
    ApplyPalette(PaperPalette());
    c->setGeometry(QRectF(QPointF(0, 0), logical));
    if (c->layout()) c->layout()->activate();
    scene()->setSceneRect(QRectF(QPointF(0, 0), logical));
    QImage picture((logical * scale).toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        scene()->render(&painter, QRectF(picture.rect()), QRectF(QPointF(0, 0), logical));
    }
    c->setGeometry(onScreen);
    if (c->layout()) c->layout()->activate();
    scene()->setSceneRect(sceneOnScreen);
    ApplyPalette(palette());
    return picture;
}

void SetMonthRange(QValueAxis& axis, int months) {
    months = std::max(months, 1);
    static constexpr int Steps[] = {1, 2, 3, 6, 12, 24, 60, 120};
    int step = Steps[std::size(Steps) - 1];
    for (int candidate : Steps)
        if (months / candidate <= 12) {
            step = candidate;
            break;
        }
    if (months == 1)
        axis.setRange(0.5, 1.5);
    else
        axis.setRange(1, months);
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(step == 1 ? 1 : 0);
    axis.setTickInterval(step);
    axis.setLabelFormat(QStringLiteral("%.0f"));
}

namespace {

// 1, 2 or 5 times a power of ten, the least such at or above `least`, and
// never under 1.
double RoundStep(double least) {
    if (!(least > 1) || !std::isfinite(least)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= least) return factor * power;
    return 10 * power;
}

}  // namespace

void SetAmountRange(QValueAxis& axis, double low, double high) {
    // Figures within half a kopeck of zero count as zero, so that no
    // rounding remainder stretches the axis below it.
    low = std::min(Round2(low), 0.0);
    high = std::max(Round2(high), low);
    const double step = RoundStep((high - low) / 5);
    const double bottom = std::floor(low / step) * step;
    double top = std::ceil((high + (high - low) * 0.05) / step) * step;
    if (!(top > bottom)) top = bottom + step;
    axis.setRange(bottom, top);
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(step);
    axis.setLabelFormat(QStringLiteral("%.0f"));
}

void ShowLonePoint(QXYSeries& series) {
    series.setMarkerSize(8);
    series.setPointsVisible(series.count() == 1);
}

void ShowLonePoint(QAreaSeries& series) {
    series.setPointsVisible(series.upperSeries() && series.upperSeries()->count() == 1);
}

QValueAxis* NewAxis(const QString& title, QObject* parent) {
    auto* axis = new QValueAxis(parent);
    axis->setTitleText(title);
    return axis;
}
