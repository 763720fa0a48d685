// The deflections of a member and their limits, as the serviceability check takes them over.
#pragma once

#include "calc/common/GeteilterText.h"

// Taken over from the member record; lengths in cm.
struct EC2Verformung {
    bool uxGefunden = false;
    bool uyGefunden = false;
    bool uzGefunden = false;
    bool UeberhoehungEin = false;
    // Schwindlinie is known.
    bool SchwindlinieBekannt = false;
    double ux = 0;
    double uy = 0;
    double uz = 0;
    // Deflection components in the xz plane and in y.
    double dxz = 0;
    double dy = 0;
    double zulDurchbiegung = 0;
    double Ueberhoehung = 0;
    double zulDurchbiegungZuwachs = 0;
    // The deflection a constant curvature of 1/cm gives at this place (of a member between or from its
    // supports, of a slab between supported edges), cm², where that line is known.
    double Schwindlinie = 0;
    // "Ein": magnitudes are used.
    GeteilterText uneg;
};
