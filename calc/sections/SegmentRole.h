// Which corner of its corner polygon a segment of a built outline comes from: the
// region builder labels every segment (B2dSegment::tag) so that plate parts are taken
// from the faces that play their role, whatever radii are zero.
#pragma once
#include "geometry/B2dContour.h"
#include "geometry/B2dRegion.h"

namespace sections {

constexpr int RoleReversed = 1 << 20;  // the contour was reversed after building

// The straight edge from corner i to corner i + 1.
constexpr int EdgeRole(int corner)
{
    return 2 * corner;
}
// The fillet arc at corner i.
constexpr int FilletRole(int corner)
{
    return 2 * corner + 1;
}

// The ends of the edge from corner i to the next one, in corner order (from lies at
// corner i); false when the outline has no such edge.
bool EdgeEnds(const B2dContour& contour, int corner, B2dPoint& from, B2dPoint& to);

// Gives the segments of a stored outline the labels of the outline built from the same
// parameters, contour by contour, where both have the same segments.
void AdoptRoles(const B2dRegion& built, B2dRegion& stored);

}  // namespace sections
