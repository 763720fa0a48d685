#include "calc/ec7/Vorsprungwahl.h"

#include "geometry/Angles.h"

#include <algorithm>
#include <cmath>

Wandlaengen WandlaengenWahl(const Wandwahl& w, double LX, double c1)
{
    double V = w.V;
    double R = w.R;
    bool vFolgt = false;
    if (w.FixiertV == "Ein")
        vFolgt = false;
    else if (w.FixiertR == "Ein")
        vFolgt = true;
    else {
        V = w.bisherV.value_or(V);
        R = w.bisherR.value_or(R);
        // Sliding asks for a longer heel (more soil on the base), so does an eccentricity towards the toe.
        const bool heelWaechst = w.GleitS > 1 || w.GleitSAn > 1 || (w.mitKippS && w.Res_ex > 0);
        vFolgt = !heelWaechst;
    }
    const bool ohneGleiten = w.mitGleitS ? w.GleitS == kKeinGleiten : !w.mitGleitSAn || w.GleitSAn == kKeinGleiten;
    if (ohneGleiten && w.FixiertV == "Aus" && w.FixiertR == "Aus") {
        // Toe and heel share what the stem leaves, so the base keeps its length.
        R = (LX - c1) / 2;
        vFolgt = true;
    }
    if (vFolgt)
        V = LX - R - c1;
    else
        R = LX - V - c1;
    // A side that would be negative is 0 and the other keeps the base its length: LX = V + c1 + R holds.
    const double neben = std::max(0.0, LX - c1);
    if (V < 0)
        return {0, neben};
    if (R < 0)
        return {neben, 0};
    return {V, R};
}

double WandachsAbstand(double LX, double c1, double V, double h, double nL, double nE)
{
    double c3 = c1 / 2 + V - LX / 2;
    if (nL >= 0 && nE >= 0)
        c3 += std::tan((nL - nE) * angles::radiansPerDegree) * h / 2;
    return c3;
}
