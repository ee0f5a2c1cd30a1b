#pragma once
// A line chart's points, fewer: those that a picture of the line needs.
// A schedule of 600 months gives 600 points a line, most of them on a
// straight run (an equal payment, a debt that falls by equal parts), and a
// chart spends its layout and painting time per point.

#include <QList>
#include <QPointF>

// The first and last points and those between that the line bends at: a
// polyline through the returned points passes within `tolerance`
// (vertically, in the chart's own values) of every point left out. The
// points must come in increasing x. One pass over the points; every point
// returned is one of them, unchanged.
QList<QPointF> ThinnedLine(const QList<QPointF>& points, double tolerance);
