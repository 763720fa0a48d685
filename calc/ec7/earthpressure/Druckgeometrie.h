// Planar helpers of the earth-pressure routines: the cut of two lines and
// the force of a pressure or weight polygon.
#pragma once

#include "geometry/B2dPoint.h"

#include <array>
#include <vector>

// The cut s of the unbounded lines through g1 = (x1, y1, x2, y2) and
// g2 = (x3, y3, x4, y4); vertical and horizontal lines are taken exactly.
// Parallel lines give no meaningful point. Returns 0.
int Geradenschnitt(const std::array<double, 4>& g1, const std::array<double, 4>& g2, B2dPoint& s);

// punkte is closed (first point repeated at the end); fläche is signed
// (positive counter-clockwise), kraft = fläche / 10000 · f1 · f2; a polygon
// without area has its centroid at 0. Returns 0.
int Polygonkraft(std::vector<B2dPoint> punkte, double f1, double f2, double& flaeche, double& cx, double& cy,
                 double& kraft);

// The cut of the pressure lines through (0, a.y) and (p.x, 0) and through
// (0, c.y) and (q.x, 0); (p.x, 0) when they are parallel or cut below 0.
void Drucklinienschnitt(B2dPoint& s, B2dPoint a, B2dPoint p, B2dPoint c, B2dPoint q);
