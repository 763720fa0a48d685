// One reinforcing bar as the section design and punching read it.
#pragma once

#include "geometry/B3dPoint.h"
#include "kernel/text.h"

// One reinforcing bar of a group, lengths in cm, areas in cm².
struct Einzelstab {
    // Name groups bars in the result summary, VerlName goes with it.
    Ttext Name;
    Ttext VerlName;
    Ttext Darstellung;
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
