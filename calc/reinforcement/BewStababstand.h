// The least clear spacing of bars that the selection keeps; lengths in cm.
#pragma once

#include <algorithm>

// 1.4 ds, at least 2 cm: the clear spacing without an aggregate term.
inline double MinStababstand(double ds)
{
    return std::max(1.4 * ds, 2.0);
}
