// Angles of the perimeter geometry brought back into [0, 2 pi).
#pragma once

#include <numbers>

namespace B1992 {

// One turn added or taken away: the angles met here are at most one turn out.
inline double InVollkreis(double w)
{
    constexpr double voll = 2 * std::numbers::pi;
    if (w < 0)
        return w + voll;
    if (w >= voll)
        return w - voll;
    return w;
}

}  // namespace B1992
