// The soil reaction inside the control perimeter of a point foundation or foundation slab.
#include "calc/punching/DstArten.h"
#include "calc/punching/DstDaten.h"

#include <algorithm>
#include <numbers>

using std::numbers::pi;

namespace {

double Vollflaeche(const DstDaten& r, double w)
{
    const double R = r.c1 / 2 + w;
    return dstart::Rund(r) ? pi * R * R : pi * w * w + r.c1 * r.c2 + 2 * w * (r.c1 + r.c2);
}

// The area that the perimeter at w encloses for one position: the column, the strips along its
// sides and the arcs, cut off by the edges it reaches.
double Flaeche(const DstDaten& r, double w)
{
    const Ttext& t = r.Stuetzentyp;
    const bool rund = dstart::Rund(r);
    const double D = r.c1, R = D / 2 + w;
    // Rectangle: C along x, B along y; a round column lies in its bounding square.
    const double C = rund ? D : r.c1, B = rund ? D : r.c2;
    const auto halb = [&](double c, double quer, double laengs) {
        return rund ? pi * R * R / 2 + (2 * w + D) * (D / 2 + c) : pi * w * w / 2 + quer * w + (2 * w + quer) * (c + laengs);
    };
    const auto ecke = [&](double ch, double cv) {
        return rund ? pi * R * R / 4 + (D / 2 + cv) * (ch + D + w) + (D / 2 + ch) * R
                    : pi * w * w / 4 + (ch + C + w) * (cv + B) + (ch + C) * w;
    };
    // Two opposite edges cut: one piece (ends at the third edge at cEnde) or two.
    const auto zwei = [&](double breite, double quer, bool zweiStuecke, double cEnde) {
        return (zweiStuecke ? 2 * w + quer : quer + w + cEnde) * breite;
    };
    if (t == "Innenstütze")
        return Vollflaeche(r, w);
    if (t == "Randstütze_y_c3" || t == "Randstütze in Y")
        return halb(r.c3, B, C);
    if (t == "Randstütze_y_c5")
        return halb(r.c5, B, C);
    if (t == "Randstütze_z_c4" || t == "Randstütze in X")
        return halb(r.c4, C, B);
    if (t == "Randstütze_z_c6")
        return halb(r.c6, C, B);
    if (t == "Eckstütze_c3_c4" || t == "Eckstütze")
        return ecke(r.c3, r.c4);
    if (t == "Eckstütze_c3_c6")
        return ecke(r.c3, r.c6);
    if (t == "Eckstütze_c5_c4")
        return ecke(r.c5, r.c4);
    if (t == "Eckstütze_c5_c6")
        return ecke(r.c5, r.c6);
    const double breiteY = r.c3 + C + r.c5, breiteZ = r.c4 + B + r.c6;
    if (t == "Eckstütze_y_c3_c5_2")
        return zwei(breiteY, B, true, 0);
    if (t == "Eckstütze_y_c3_c5_c4")
        return zwei(breiteY, B, false, r.c4);
    if (t == "Eckstütze_y_c3_c5_c6")
        return zwei(breiteY, B, false, r.c6);
    if (t == "Eckstütze_z_c4_c6_2")
        return zwei(breiteZ, C, true, 0);
    if (t == "Eckstütze_z_c4_c6_c5")
        return zwei(breiteZ, C, false, r.c5);
    if (t == "Eckstütze_z_c4_c6_c3")
        return zwei(breiteZ, C, false, r.c3);
    return 0;
}

}  // namespace

void DstDaten::BerechneBodenreaktion()
{
    DeltaVEd = std::min(Vollflaeche(*this, a), Flaeche(*this, a)) / 10000 * sigma;
}
