// Point stresses at the outline points in principal coordinates, extremes and zero line.
#include "calc/sections/SectionTolerance.h"
#include "calc/sections/berQuer.h"
#include <cmath>
#include <numbers>

namespace {

bool Zero(double v)
{
    return std::fabs(v) < SectionTol::zero;
}

// The earliest point of the largest (sign 1) or smallest (sign -1) stress.
bool ExtremePoint(const B2dPolygonList& list, double sign, B2dPolygonPoint& point)
{
    const B2dPolygonPoint* best = nullptr;
    // The strict comparison keeps the first of equal stresses. With sign -1 the order is reversed:
    // of 5 and -3 the products are -5 and 3, so -3 wins.
    for (const auto& polygon : list.polygons)
        for (const auto& p : polygon.points)
            if (!best || sign * p.sigma > sign * best->sigma)
                best = &p;
    if (!best)
        return false;
    point = *best;
    return true;
}

}  // namespace

bool berQuer::HasPoints() const
{
    for (const auto& polygon : polygons.polygons)
        if (!polygon.points.empty())
            return true;
    return false;
}

void berQuer::Stresses(double M2, double M3, double N)
{
    // Only this copy is moved to the centroid and turned by alf, which is in degrees. The stored
    // points keep their coordinates and receive just the results, matched by index.
    B2dPolygonList principal = polygons;
    B2dMatrix turn, move;
    turn.SetRotation(alf * std::numbers::pi / 180.0);
    move.SetTranslation(-Schwerpunkt.x, -Schwerpunkt.y);
    principal.TransformPoints(turn.Multiply(move));
    for (std::size_t k = 0; k < polygons.polygons.size(); ++k) {
        auto& points = polygons.polygons[k].points;
        const auto& local = principal.polygons[k].points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            B2dPolygonPoint& p = points[i];
            const double y = local[i].x, z = local[i].y;
            // W2 and W3 carry the sign of the coordinate; 0 marks a point on the axis, whose
            // bending term is skipped below. With I2 = 800 and z = -20, W2 is -40, so M2 = 400
            // adds +10 to sigma.
            p.W2 = Zero(z) ? 0.0 : I2 / z;
            p.W3 = Zero(y) ? 0.0 : I3 / y;
            p.sigma = 0.0;
            if (!Zero(A))
                p.sigma += N / A;
            if (!Zero(p.W2))
                p.sigma -= M2 / p.W2;
            if (!Zero(p.W3))
                p.sigma += M3 / p.W3;
        }
    }
    zeroLine.clear();
    B2dPolygonPoint max, min;
    // A zero line needs stresses of both signs; a section that is wholly in tension or compression
    // keeps the empty list.
    if (MaxStressPoint(max) && MinStressPoint(min) && max.sigma * min.sigma < 0.0)
        ZeroLine();
}

bool berQuer::MaxStressPoint(B2dPolygonPoint& point) const
{
    return ExtremePoint(polygons, 1.0, point);
}

bool berQuer::MinStressPoint(B2dPolygonPoint& point) const
{
    return ExtremePoint(polygons, -1.0, point);
}

// Walks each polygon edge by edge, the last point joined back to the first, and records where
// sigma passes through zero, with the point indices on the negative and positive side. Stresses
// must have filled sigma before.
void berQuer::ZeroLine()
{
    for (std::size_t k = 0; k < polygons.polygons.size(); ++k) {
        const auto& points = polygons.polygons[k].points;
        const int n = static_cast<int>(points.size());
        for (int c = 0; c < n; ++c) {
            const int d = (c + 1) % n;
            const B2dPolygonPoint& pc = points[static_cast<std::size_t>(c)];
            const B2dPolygonPoint& pd = points[static_cast<std::size_t>(d)];
            const double sc = pc.sigma, sd = pd.sigma;
            ZeroLinePoint z;
            z.polygon = static_cast<int32_t>(k);
            // An edge lying on the zero line yields no crossing of its own.
            if (Zero(sc) && Zero(sd))
                continue;
            // The corner itself is the crossing and takes the side opposite to the other end. Two
            // edges that meet in it can both record it.
            if (Zero(sc) || Zero(sd)) {
                const B2dPolygonPoint& at = Zero(sc) ? pc : pd;
                const double other = Zero(sc) ? sd : sc;
                const int zeroIndex = Zero(sc) ? c : d, otherIndex = Zero(sc) ? d : c;
                z.x = at.x;
                z.y = at.y;
                z.negative = other < 0.0 ? otherIndex : zeroIndex;
                z.positive = other < 0.0 ? zeroIndex : otherIndex;
            } else if (sc * sd < 0.0) {
                // Linear interpolation: sc = 10 and sd = -30 give f = 10 / 40 = 0.25, a quarter of
                // the way from pc to pd.
                const double f = sc / (sc - sd);
                z.x = pc.x + f * (pd.x - pc.x);
                z.y = pc.y + f * (pd.y - pc.y);
                z.negative = sc < 0.0 ? c : d;
                z.positive = sc < 0.0 ? d : c;
            } else {
                continue;
            }
            zeroLine.push_back(z);
        }
    }
}
