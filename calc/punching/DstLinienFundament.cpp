// The link lines of point and strip foundations, cut at all four foundation edges.
#include "calc/punching/DstLinien.h"

#include <algorithm>
#include <cmath>

namespace {

enum Teil { L, R, Q };
// The line ends the calls use.
enum Ende { q0, mq0, Lt, mLb, mYB, YT, mM };

struct Aufruf {
    Teil teil;
    Ende y1, y2;
};

struct Fundamentmuster {
    const char* code;
    std::vector<Aufruf> phi90, phi0;
};

const Fundamentmuster muster[] = {
    {"Voll",
     {{L, mLb, Lt}, {R, mLb, Lt}, {Q, q0, Lt}, {Q, mq0, mLb}},
     {{L, mLb, Lt}, {R, mLb, Lt}, {Q, q0, Lt}, {Q, mq0, mLb}}},
    {"RandX",
     {{L, mYB, Lt}, {R, mYB, Lt}, {Q, q0, Lt}},
     {{L, q0, Lt}, {L, mq0, mLb}, {R, mLb, Lt}, {Q, q0, Lt}, {Q, mLb, mq0}}},
    {"RandX_O",
     {{L, YT, mLb}, {R, YT, mLb}, {Q, mq0, mLb}},
     {{R, q0, Lt}, {R, mq0, mLb}, {L, mLb, Lt}, {Q, q0, Lt}, {Q, mLb, mq0}}},
    {"RandY",
     {{L, q0, Lt}, {L, mq0, mLb}, {R, mLb, Lt}, {Q, q0, Lt}, {Q, mq0, mLb}},
     {{L, Lt, mYB}, {R, mYB, Lt}, {Q, q0, Lt}}},
    {"RandY_R",
     {{R, q0, Lt}, {R, mq0, mLb}, {L, mLb, Lt}, {Q, q0, Lt}, {Q, mq0, mLb}},
     {{L, mLb, YT}, {R, YT, mLb}, {Q, mq0, mLb}}},
    {"RandXY", {{L, q0, Lt}, {R, mYB, Lt}, {Q, q0, Lt}}, {{L, q0, Lt}, {R, mM, Lt}, {Q, q0, Lt}}},
    {"RandXY_L_O", {{L, mq0, mLb}, {R, YT, mLb}, {Q, mq0, mLb}}, {{L, mLb, Lt}, {R, q0, Lt}, {Q, q0, Lt}}},
    {"RandXY_R_O", {{L, YT, mLb}, {R, mq0, mLb}, {Q, mq0, mLb}}, {{L, Lt, mLb}, {R, mq0, mLb}, {Q, mq0, mLb}}},
    {"RandXY_R_U", {{L, mYB, Lt}, {R, q0, Lt}, {Q, q0, Lt}}, {{L, mq0, mLb}, {R, Lt, mLb}, {Q, mq0, mLb}}},
    {"Rand_O_U",
     {{L, q0, Lt}, {L, mq0, mLb}, {R, q0, Lt}, {R, mq0, mLb}, {Q, q0, Lt}, {Q, mq0, mLb}},
     {{L, Lt, mYB}, {R, mYB, Lt}}},
    {"Rand_O", {{L, q0, Lt}, {R, q0, Lt}, {Q, q0, Lt}}, {{R, mYB, Lt}}},
    {"Rand_U", {{L, mq0, mLb}, {R, mq0, mLb}, {Q, mq0, mLb}}, {{L, Lt, mYB}}},
    {"Rand_L_R",
     {{L, mYB, Lt}, {R, mYB, Lt}},
     {{L, q0, Lt}, {L, mq0, mLb}, {R, q0, Lt}, {R, mq0, mLb}, {Q, q0, Lt}, {Q, mLb, mq0}}},
    {"Rand_L", {{L, mYB, Lt}}, {{L, mq0, mLb}, {R, mq0, mLb}, {Q, mLb, mq0}}},
    {"Rand_R", {{R, mYB, Lt}}, {{L, q0, Lt}, {R, q0, Lt}, {Q, q0, Lt}}},
};

// The left lines: a line s_r or more beyond the left limit is dropped, one nearer is moved to it
// (the first row's line stays where it is).
void TangentialLinks(DstDaten& r, const dstlinien::Raster& g, double XL, double y1, double y2)
{
    for (std::size_t i = 0; i < g.links.size(); ++i) {
        double x = g.links[i];
        if (!(x + g.sr > -XL))
            continue;
        if (x < -XL && i > 0)
            x = -XL;
        dstlinien::Linie(r, x, y1, y2);
    }
}

void TangentialRechts(DstDaten& r, const dstlinien::Raster& g, double XR, double y1, double y2)
{
    for (std::size_t i = 0; i < g.rechts.size(); ++i) {
        double x = g.rechts[i];
        if (!(x < XR))
            continue;
        if (x + g.sr > XR && i > 0)
            x = XR - g.sr;
        dstlinien::Linie(r, x, y1, y2);
    }
}

void RadialLinien(DstDaten& r, const dstlinien::Raster& g, double y1, double y2)
{
    for (double x : g.radial)
        dstlinien::Linie(r, x, y1, y2);
}

}  // namespace

int DstDaten::LinienFundament(double a, double b)
{
    const std::size_t ab = Staebe.size();
    const dstlinien::Raster g = dstlinien::Bilde(*this, a, b);
    const bool phi90 = Verlegewinkel == 90;
    // Edge distances in the working frame.
    const double links = phi90 ? c3 : c4, unten = phi90 ? c4 : c3, rechts = phi90 ? c5 : c6, oben = phi90 ? c6 : c5;
    const double XL = links + g.u - g.c, XR = rechts + g.u - g.c;
    const double YB = unten + g.v - g.c, YTo = oben + g.v - g.c;
    const double Lb = std::min(g.Y, YB), Ltop = std::min(g.Y, YTo);
    const double m = std::min(g.v + c4 - g.c, YB);
    const auto wert = [&](Ende e) {
        switch (e) {
        case q0:
            return g.q0;
        case mq0:
            return -g.q0;
        case Lt:
            return Ltop;
        case mLb:
            return -Lb;
        case mYB:
            return -YB;
        case YT:
            return YTo;
        case mM:
            return -m;
        }
        return 0.0;
    };
    for (const Fundamentmuster& f : muster) {
        if (g.code != f.code)
            continue;
        for (const Aufruf& c : phi90 ? f.phi90 : f.phi0) {
            const double y1 = wert(c.y1), y2 = wert(c.y2);
            if (c.teil == L)
                TangentialLinks(*this, g, XL, y1, y2);
            else if (c.teil == R)
                TangentialRechts(*this, g, XR, y1, y2);
            else
                RadialLinien(*this, g, y1, y2);
        }
    }
    for (std::size_t i = ab; i < Staebe.size(); ++i)
        Staebe[i].Anzahl = dstlinien::Anzahl(std::abs(Staebe[i].y1 - Staebe[i].y2), g.st, false);
    return 0;
}
