// The utilisation marks of the concrete result tables and a ratio that never divides by zero.
#pragma once

#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/concrete/Betontoleranz.h"

#include <cmath>

namespace Ausnutzungsquote {

// A ratio whose divisor is zero: the table shows "not computable".
using ausnutzung::nichtBerechenbar;
// A check that cannot hold whatever the load, such as a joint without resistance.
using ausnutzung::nichtNachweisbar;

// |a / b|, or the not-computable mark when b is zero.
inline double Betrag(double a, double b)
{
    return BetonTol::istNull(b) ? nichtBerechenbar : std::abs(a / b);
}

// a / b with its sign, or the not-computable mark when b is zero.
inline double Quote(double a, double b)
{
    return BetonTol::istNull(b) ? nichtBerechenbar : a / b;
}

}  // namespace Ausnutzungsquote
