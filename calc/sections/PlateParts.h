// Building the plate parts of a section from the faces of its outline.
#pragma once
#include "calc/sections/PlatePart.h"
#include "geometry/B2dPoint.h"

namespace sections {

enum class Direction {
    Horizontal,  // c = |x1 - x2|
    Vertical,  // c = |y1 - y2|
};

enum class Support {
    Outstand,  // "einseitig": end 2 free
    Internal,  // "beidseitig": both ends supported
};

// End 1 is the supported end. A part without a positive thickness is no plate: false.
bool MakePart(B2dPoint end1, B2dPoint end2, Direction direction, double t, Support support, bool unsymmetric,
              PlatePart& part);

// Winkel 0 when |y1 - y2| < horizontal, then 90 when |x1 - x2| < vertical.
void SetPartAngle(PlatePart& part, double horizontal, double vertical);

}  // namespace sections
