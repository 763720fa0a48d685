#include "calc/sections/SegmentRole.h"
#include <algorithm>

namespace sections {

bool EdgeEnds(const B2dContour& contour, int corner, B2dPoint& from, B2dPoint& to)
{
    for (const auto& s : contour.segments) {
        if (s->tag < 0 || (s->tag & ~RoleReversed) != EdgeRole(corner))
            continue;
        const bool reversed = (s->tag & RoleReversed) != 0;
        from = reversed ? s->EndPoint() : s->StartPoint();
        to = reversed ? s->StartPoint() : s->EndPoint();
        return true;
    }
    return false;
}

void AdoptRoles(const B2dRegion& built, B2dRegion& stored)
{
    const int n = std::min(built.Count(), stored.Count());
    for (int c = 0; c < n; ++c) {
        const B2dContour& a = built.contours[static_cast<std::size_t>(c)];
        B2dContour& b = stored.contours[static_cast<std::size_t>(c)];
        if (a.Count() != b.Count())
            continue;
        bool same = true;
        for (int i = 0; i < a.Count() && same; ++i)
            same = a[i].kind == b[i].kind;
        if (!same)
            continue;
        for (int i = 0; i < a.Count(); ++i)
            b.segments[static_cast<std::size_t>(i)]->tag = a[i].tag;
    }
}

}  // namespace sections
