// Angles of the earth-pressure routines: degrees at every interface, turned
// into radians with the routines' own value of pi.
#pragma once

#include <cmath>

namespace erddruck {

constexpr double kPi = 3.14159265359;

constexpr double Rad(double grad)
{
    return grad * kPi / 180.0;
}
constexpr double Grad(double rad)
{
    return rad * 180.0 / kPi;
}
inline double Sin(double grad)
{
    return std::sin(Rad(grad));
}
inline double Cos(double grad)
{
    return std::cos(Rad(grad));
}
inline double Tan(double grad)
{
    return std::tan(Rad(grad));
}

}  // namespace erddruck
