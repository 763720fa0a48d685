#include "calc/sections/PlateParts.h"
#include "calc/sections/SectionTolerance.h"
#include <cmath>

namespace sections {

bool MakePart(B2dPoint end1, B2dPoint end2, Direction direction, double t, Support support, bool unsymmetric,
              PlatePart& part)
{
    if (!(t > SectionTol::zero))
        return false;
    part.x1 = end1.x;
    part.y1 = end1.y;
    part.x2 = end2.x;
    part.y2 = end2.y;
    part.Lagerung1 = "gest\xfctzt";
    part.Lagerung2 = support == Support::Outstand ? "frei" : "gest\xfctzt";
    part.c = direction == Direction::Horizontal ? std::fabs(end1.x - end2.x) : std::fabs(end1.y - end2.y);
    part.t = t;
    part.ct = part.c / t;
    part.Art = support == Support::Outstand ? "einseitig" : "beidseitig";
    if (unsymmetric)
        part.Symmetrie = "US";
    return true;
}

void SetPartAngle(PlatePart& part, double horizontal, double vertical)
{
    if (std::fabs(part.y1 - part.y2) < horizontal)
        part.Winkel = 0.0;
    if (std::fabs(part.x1 - part.x2) < vertical)
        part.Winkel = 90.0;
}

}  // namespace sections
