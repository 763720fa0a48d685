// The result of one slip circle of the slope-failure search, with its
// slices and the cuts of the five bodies. Lengths cm, forces kN/m, moments
// kNm/m, angles degrees.
#pragma once

#include "geometry/B2dPoint.h"

#include <array>
#include <vector>

// A body cut by a vertical line; all zero when the line meets it fewer than
// twice.
struct LamellenSchnitt {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double h = 0;
};

struct Lamelle {
    double x = 0;
    double y = 0;
    double LBreite = 0;
    double theta = 0;
    double r = 0;
    double r1 = 0;
    double phi = 0;
    double Kohae = 0;
    double u = 0;
    double Gid = 0;
    double ErdGl = 0;
    double ErdLl = 0;
    double LuGl = 0;
    double LuLl = 0;
    double GesGid = 0;
    double Tfid = 0;
    double Vid = 0;
    double Midtr = 0;
    double Midha = 0;
    double Nid = 0;
    double MidN = 0;
};

// A straight piece of a body's outline.
struct Strecke {
    B2dPoint a;
    B2dPoint b;
};

// The bodies, in this order: stem, base slab, earth-side soil, air-side soil
// (both above the base underside) and the soil below the base underside.
constexpr int AnzahlGleitkoerper = 5;

struct GleitkreisErgebnis {
    double Mx = 0;
    double My = 0;
    double tx = 0;
    double ty = 0;
    double ox = 0;
    double oy = 0;
    std::vector<B2dPoint> gleitpunkte;
    double thetaE = 0;
    double thetaL = 0;
    std::vector<Lamelle> lamellen;
    std::vector<B2dPoint> grenzen;
    std::array<std::vector<LamellenSchnitt>, AnzahlGleitkoerper> SchnitteMitte;
    std::array<std::vector<LamellenSchnitt>, AnzahlGleitkoerper> SchnitteGrenzen;
    // Each body as a chain of straight pieces.
    std::array<std::vector<Strecke>, AnzahlGleitkoerper> Koerper;
    double r = 0;
    double gammaOben = 0;
    double gammaUnten = 0;
    double gammaWand = 0;
    double gammaFundament = 0;
    double summeTfid = 0;
    double summeMidtr = 0;
    double summeMidN = 0;
    double summeVid = 0;
    double summeMidha = 0;
    double mWandV = 0;
    double mWandH = 0;
    double mWandStrH = 0;
    double mWandGes = 0;
    double mu = 0;  // utilisation; 2000 marks terrain steeper than φ
};

// What the search keeps of every circle besides the governing one.
struct Gleitkreismittelpunkt {
    double Mx = 0;
    double My = 0;
    double r = 0;
    double mu = 0;
};
