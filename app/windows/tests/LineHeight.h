#pragma once
// The height at x of the polyline through a chart line's points (x inside
// their range, increasing), to judge a line against the figures it stands for.
#include <QList>
#include <QPointF>

inline double HeightAt(const QList<QPointF>& line, double x) {
    for (qsizetype i = 1; i < line.size(); ++i)
        if (x <= line[i].x()) {
            const QPointF& p = line[i - 1];
            const QPointF& q = line[i];
            return p.y() + (q.y() - p.y()) * (x - p.x()) / (q.x() - p.x());
        }
    return line.last().y();
}
