#pragma once
// Regions the section checks cut with: axis-parallel boxes and the intersection of two regions.

#include "geometry/B2dRegion.h"

// The counter-clockwise box between the two corners, in any order.
B2dRegion Rechteckbereich(double x0, double y0, double x1, double y1);
// The common part of a and b; empty when there is none or it cannot be traced.
B2dRegion Schnittbereich(const B2dRegion& a, const B2dRegion& b);
