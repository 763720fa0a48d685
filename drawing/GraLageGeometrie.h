// The geometry of one reinforcement layer in a drawing and the pieces that
// build and write it: member frames, mesh panels, cut codes.
#pragma once

#include "geometry/B3dMatrix.h"
#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <vector>

using GraPolylinie = std::vector<B3dPoint>;

struct GraLageGeometrie {
    std::vector<GraPolylinie> Polylinien;
    std::vector<B3dPoint> Einfuegepunkte;
};

// Orthonormal rotation from a bar's own coordinates into a member running
// from start to end: x along the member, z = x × y with y horizontal.
B3dMatrix GraMemberFrame(B3dPoint start, B3dPoint end, bool quarterTurn);

// The panels between the two outer bars of a mesh and its diagonal; no
// polylines unless there are exactly two of equal length.
std::vector<GraPolylinie> GraMattenFelder(const std::vector<GraPolylinie>& bars);

// Drawing code per polyline point in a section drawing: 0 not drawn, 1 and 2
// the ends of a segment spanning the band, 3 inside it. axis 0, 1 or 2 is the
// view axis, [low, high] the band; insertion points whose bars miss the band go.
using GraCodes = std::vector<std::vector<double>>;
GraCodes GraCutCodes(GraLageGeometrie& g, int axis, double low, double high, bool mesh);

// An insertion point equal to the one before it is dropped.
void GraDropRepeatedPoints(std::vector<B3dPoint>& points);

// The 2-D Geometrie element: points with a code of 1 or more; a pin's
// polyline ends after a point with code 2.
Ttext GraLageGeometrie2DXML(const GraLageGeometrie& g, bool pin);
// The 3-D Geometrie element with the placement axes at every insertion point.
Ttext GraLageGeometrie3DXML(const GraLageGeometrie& g, B3dPoint xAxis, B3dPoint yAxis, B3dPoint zAxis);
