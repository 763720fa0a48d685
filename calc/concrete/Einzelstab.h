// One reinforcing bar as the section design and punching read it.
#pragma once

#include "calc/common/GeteilterText.h"
#include "geometry/B3dPoint.h"

// One reinforcing bar of a group, lengths in cm, areas in cm².
struct Einzelstab {
    // Name groups bars in the result summary, VerlName goes with it. The copies of a bar, which every
    // instance and design state makes, share its texts.
    GeteilterText Name;
    GeteilterText VerlName;
    GeteilterText Darstellung;
    // Counted in the fixed categories of the result summary.
    bool Fest = false;
    double x = 0;
    double y = 0;
    // The area that carries stress in the integration.
    double As = 0;
    // The provided area.
    double Asv = 0;
    double ds = 0;
    double Spannung = 0;
    double Dehnung = 0;
    // Non-zero: the bar takes part in the force integration.
    int Aktiv = 1;
    double LaengeVor = 0;
    double LaengeNach = 0;
    double WinkelVor = 0;
    double WinkelNach = 0;
    double WinkelVorL = 0;
    double WinkelNachL = 0;
    // Basic and design anchorage length, set by the end anchorage.
    double lbrqd = 0;
    double lbd = 0;
    double Betondeckung = 0;
    double Abstand = 0;
    double AsMinBeginnProzent = 0;
    double AsMinEndeProzent = 0;
    int CodeFunktion = 0;
    B3dPoint Von;
    B3dPoint Bis;
};
