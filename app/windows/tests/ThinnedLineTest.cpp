// The thinning of a chart's line: which points stay on the typical runs of a
// schedule, and that the line through them stays within the tolerance of
// every point left out.
#include "ThinnedLine.h"

#include "LineHeight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

QList<QPointF> Months(int count, const std::function<double(int)>& figure) {
    QList<QPointF> points;
    for (int m = 1; m <= count; ++m) points.append(QPointF(m, figure(m)));
    return points;
}

QList<double> Xs(const QList<QPointF>& points) {
    QList<double> xs;
    for (const QPointF& p : points) xs.append(p.x());
    return xs;
}

// Every point returned is an input point in the input's order, the first
// and last are kept, and the line through them passes within the tolerance
// of every input point (give or take the rounding of the height's own
// computation).
void ExpectFaithful(const QList<QPointF>& points, const QList<QPointF>& thinned, double tolerance) {
    ASSERT_GE(thinned.size(), std::min<qsizetype>(points.size(), 2));
    EXPECT_EQ(thinned.first(), points.first());
    EXPECT_EQ(thinned.last(), points.last());
    qsizetype next = 0;
    for (const QPointF& kept : thinned) {
        while (next < points.size() && points[next] != kept) ++next;
        ASSERT_LT(next, points.size()) << "not an input point, or out of order: " << kept.x();
        ++next;
    }
    for (const QPointF& p : points)
        EXPECT_LE(std::abs(HeightAt(thinned, p.x()) - p.y()), tolerance + 1e-9 * (1 + std::abs(p.y()))) << "month " << p.x();
}

TEST(ThinnedLine, KeepsOnlyThePointsTheLineBendsAt) {
    const double kopeck = 0.01;
    const struct {
        const char* name;
        QList<QPointF> points;
        double tolerance;
        QList<double> keptMonths;
    } cases[] = {
        {"no point", {}, kopeck, {}},
        {"one point", Months(1, [](int) { return 5.0; }), kopeck, {1}},
        {"two points", Months(2, [](int m) { return m * 3.0; }), kopeck, {1, 2}},
        // A debt that falls by equal parts: a straight line.
        {"equal parts", Months(600, [](int m) { return 100000 - m * 100000.0 / 600; }), kopeck, {1, 600}},
        // An equal payment with a smaller last one.
        {"equal payment, smaller last", Months(600, [](int m) { return m < 600 ? 1008.9 : 17.4; }), kopeck,
         {1, 599, 600}},
        // Half-kopecks of rounding around a straight run stay inside it.
        {"rounding jitter", Months(600, [&](int m) { return 2000 - m * 1.5 + ((m * 7) % 3 - 1) * kopeck / 2; }),
         kopeck, {1, 600}},
        // One month a tolerance and a half off a flat run is kept with the
        // points the line must turn at around it (month 6 then lies exactly
        // at the tolerance from the line 5-8); half a tolerance off, nothing
        // but the ends.
        {"a month off the run", Months(9, [](int m) { return m == 5 ? 1.5 : 0.0; }), 1, {1, 4, 5, 8, 9}},
        {"a month within the tolerance", Months(9, [](int m) { return m == 5 ? 0.5 : 0.0; }), 1, {1, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QPointF> thinned = ThinnedLine(c.points, c.tolerance);
        EXPECT_EQ(Xs(thinned), c.keptMonths);
        if (!c.points.isEmpty()) ExpectFaithful(c.points, thinned, c.tolerance);
    }
}

// Curved and jagged lines: whatever is left out, the line stays within the
// tolerance, for a large and a zero tolerance.
TEST(ThinnedLine, StaysWithinTheToleranceOfEveryPointLeftOut) {
    const double rate = 0.01;
    const struct {
        const char* name;
        QList<QPointF> points;
    } cases[] = {
        // An annuity's debt: 100 000 over 600 months at 1 % a month.
        {"annuity debt",
         Months(600, [&](int m) { return 100000 * (std::pow(1 + rate, 600) - std::pow(1 + rate, m)) / (std::pow(1 + rate, 600) - 1); })},
        {"saw teeth", Months(300, [](int m) { return (m % 7) * 13.0 - (m % 3) * 20.0; })},
        {"wave", Months(600, [](int m) { return 5000 * std::sin(m / 40.0); })},
    };
    for (const auto& c : cases)
        for (const double tolerance : {10.0, 0.0}) {
            SCOPED_TRACE(std::string(c.name) + " within " + std::to_string(tolerance));
            const QList<QPointF> thinned = ThinnedLine(c.points, tolerance);
            ExpectFaithful(c.points, thinned, tolerance);
            if (tolerance > 0 && std::string(c.name) != "saw teeth") {
                EXPECT_LT(thinned.size(), c.points.size() / 4);
            }
        }
}

}  // namespace
