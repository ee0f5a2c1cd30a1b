#include "ThinnedLine.h"

#include <algorithm>
#include <limits>

// A cone from the last kept point (the anchor): the slopes of the segments
// from it that pass within the tolerance of every point since. Each new point
// narrows the cone by its own band; a point whose slope from the anchor lies
// outside the cone cannot end a segment that serves all of them, so the point
// before it, which could, is kept and becomes the anchor.
QList<QPointF> ThinnedLine(const QList<QPointF>& points, double tolerance) {
    if (points.size() <= 2) return points;
    constexpr double Open = std::numeric_limits<double>::infinity();
    QList<QPointF> kept{points.front()};
    QPointF anchor = points.front();
    double lowest = -Open, highest = Open;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF& point = points[i];
        const double slope = (point.y() - anchor.y()) / (point.x() - anchor.x());
        if (slope < lowest || slope > highest) {
            anchor = points[i - 1];
            kept.append(anchor);
            lowest = -Open;
            highest = Open;
        }
        const double run = point.x() - anchor.x();
        lowest = std::max(lowest, (point.y() - tolerance - anchor.y()) / run);
        highest = std::min(highest, (point.y() + tolerance - anchor.y()) / run);
    }
    kept.append(points.back());
    return kept;
}
