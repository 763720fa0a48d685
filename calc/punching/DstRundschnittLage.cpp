// Load kind, column-head enlargement, perimeter distance, position codes, u0 and openings of the
// national method.
#include "calc/punching/DstArten.h"
#include "calc/punching/DstDaten.h"

#include <algorithm>
#include <numbers>

using std::numbers::pi;

void DstDaten::BestimmeLastart()
{
    const double d = def;
    bool gross;
    if (Art == "Streifenfundament")
        gross = true;
    else if (dstart::Rund(*this))
        gross = c1 > 3.5 * d;
    else
        gross = std::max(c1, c2) > 2 * std::min(c1, c2) || 2 * c1 + 2 * c2 > 11 * d;
    Lastart = gross ? "keinekonzLast" : "konzLast";
}

namespace {

// A side widened by the head towards a free edge at distance c: the head reaches the edge when
// it is longer than c.
double ZurKante(double seite, double lH, double c)
{
    return lH > c ? lH + seite + c : seite + 2 * lH;
}

}  // namespace

void DstDaten::VergroessereStuetze()
{
    if (a != 0)
        return;
    Stuetzenform = Stuetzenkopfform;
    const bool kanteX = Stuetzentyp == "Randstütze in X" || Stuetzentyp == "Eckstütze";
    const bool kanteY = Stuetzentyp == "Randstütze in Y" || Stuetzentyp == "Eckstütze";
    // A round column widens from its diameter in both directions.
    const bool rund = dstart::Rund(*this);
    const double s1 = rund ? std::max(c1, c2) : c1;
    const double s2 = rund ? s1 : c2;
    c1 = kanteY ? ZurKante(s1, lH, c3) : s1 + 2 * lH;
    c2 = kanteX ? ZurKante(s2, lH, c4) : s2 + 2 * lH;
}

void DstDaten::BestimmeRundschnittabstand(const Ttext& kopfAussen, int /*fall*/)
{
    const double d = def;
    aFaktor = aFaktorMax = 2.0;
    a = 2 * d;
    if (dstart::Plattenumfang(*this)) {
        if (BerSaeulenkopf == "Ja" && kopfAussen == "Nein" && Stuetzenkopftyp == "mit konischem Anschluss")
            a = (h - d1) * aFaktor;
        return;
    }
    if (!dstart::Einzelfundament(*this))
        return;
    if (c3 < 2 * d && c5 < 2 * d && c4 < 2 * d && c6 < 2 * d) {
        const double m = std::min({c3, c4, c5, c6}) - Betondeckung;
        double M = std::max({c3, c4, c5, c6}) - Betondeckung;
        if (M <= 0)
            M = 1.0;
        aFaktorMax = m > 0 ? m / d : M / d;
        aFaktor = aFaktorMax;
        a = aFaktor * d;
    }
}

void DstDaten::BestimmeRandfall(double x, const Ttext& stuetzentypBasis, const char* einAus)
{
    const double g = Ttext(einAus) == "Ein" ? aFaktorEin : aFaktorMax;
    if (x != g * def) {
        Stuetzentyp = stuetzentypBasis;
        return;
    }
    // One for each edge the perimeter does not reach.
    const int l = (x <= c6) + (x <= c4);
    const int m = (x <= c5) + (x <= c3);
    if (l == 2) {
        if (m == 2)
            Stuetzentyp = "Innenstütze";
        else if (m == 1)
            Stuetzentyp = x > c3 ? "Randstütze_y_c3" : "Randstütze_y_c5";
        else
            Stuetzentyp = "Eckstütze_y_c3_c5_2";
    } else if (l == 1) {
        if (m == 1) {
            if (x > c3 && x > c4)
                Stuetzentyp = "Eckstütze_c3_c4";
            if (x > c3 && x > c6)
                Stuetzentyp = "Eckstütze_c3_c6";
            if (x > c5 && x > c4)
                Stuetzentyp = "Eckstütze_c5_c4";
            if (x > c5 && x > c6)
                Stuetzentyp = "Eckstütze_c5_c6";
        } else if (m == 0)
            Stuetzentyp = x > c4 ? "Eckstütze_y_c3_c5_c4" : "Eckstütze_y_c3_c5_c6";
        else
            Stuetzentyp = x > c4 ? "Randstütze_z_c4" : "Randstütze_z_c6";
    } else {
        if (m == 1)
            Stuetzentyp = x > c5 ? "Eckstütze_z_c4_c6_c5" : "Eckstütze_z_c4_c6_c3";
        else if (m == 2)
            Stuetzentyp = "Eckstütze_z_c4_c6_2";
    }
}

void DstDaten::BerechneU0()
{
    const double d = def;
    const bool platte = dstart::Plattenumfang(*this);
    const Ttext& t = Stuetzentyp;
    const bool randX = platte ? t == "Randstütze in X" : t == "Randstütze_y_c3" || t == "Randstütze_y_c5";
    const bool randY = platte ? t == "Randstütze in Y" : t == "Randstütze_z_c4" || t == "Randstütze_z_c6";
    const bool innen = t == "Innenstütze";
    // Slabs know one corner text; every other foundation code is a corner or two-edge case.
    const bool ecke = platte ? t == "Eckstütze" : !innen && !randX && !randY;
    if (dstart::Rund(*this)) {
        if (randX || randY)
            u0 = std::min(c1 + 3 * d, 3 * c1);
        else if (ecke)
            u0 = std::min(3 * d, 2 * c1);
        else
            u0 = pi * c1;
        return;
    }
    if (randX)
        u0 = std::min(c1 + 3 * d, c1 + 2 * c2);
    else if (randY)
        u0 = std::min(c2 + 3 * d, c2 + 2 * c1);
    else if (ecke)
        u0 = std::min(3 * d, c1 + c2);
    else
        u0 = 2 * (c1 + c2);
}

void DstDaten::ZieheOeffnungAb(double x, double& u0Ref, double& u)
{
    if (Winkel == 0)
        return;
    if (AnzahlSeiten == 4) {
        u -= u / 360 * Winkel;
        u0Ref -= u0Ref / 360 * Winkel;
        return;
    }
    const bool rund = dstart::Rund(*this);
    const double F = rund ? 2 * pi * (c1 / 2 + x) : 2 * c1 + 2 * c2 + 2 * pi * x;
    const double F0 = rund ? pi * c1 : 2 * c1 + 2 * c2;
    u -= F / 360 * Winkel;
    u0Ref -= F0 / 360 * Winkel;
}
