// Small readings of an item that the selection operations share.
#pragma once

#include "calc/reinforcement/BewToleranz.h"
#include "calc/reinforcement/Bewehrung.h"

#include <cmath>

namespace BewWerte {

inline bool Gesetzt(double x)
{
    return std::abs(x) >= BewTol::zero;
}

// The diameter of the longitudinal definition; 0 without a bar.
inline double Ds(const Bewehrung& b)
{
    return b.Eisen ? b.Eisen->GetDs(0) : 0;
}

// The type name of the longitudinal bending shape; empty without one.
inline const char* FormTyp(const Bewehrung& b)
{
    const BewBiegeform* form = b.Eisen ? b.Eisen->Laengs.Biegeform.get() : nullptr;
    return form ? form->TypeName() : "";
}

inline B3dPoint Faktoren(const BewVerlegung& v)
{
    return {v.Strecke.VerschiebungsFaktorX, v.Strecke.VerschiebungsFaktorY, v.Strecke.VerschiebungsFaktorZ};
}

}  // namespace BewWerte
