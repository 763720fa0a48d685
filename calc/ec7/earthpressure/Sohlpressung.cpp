#include "calc/ec7/earthpressure/Sohlpressung.h"

#include "calc/ec7/GrundbauToleranzen.h"
#include "calc/ec7/earthpressure/Ausgabetext.h"
#include "calc/ec7/earthpressure/Druckgeometrie.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <cmath>

using erddruck::Zahl;

namespace {

// Marks equal end pressures: the line has no zero point.
constexpr double kKeinNullpunkt = 1000000;

std::string Kopf(const std::string& name, const char* bezeichnung, const char* stab)
{
    return "<Last Name='" + Kodiert(name.c_str()) + "' Bezeichnung='" + bezeichnung + "' Typ='Linien' Art='F' Stab='" +
        stab + "' Dir='z'><Winkel y='0'/>";
}

// Pressure acts downwards on the member, per cm of the metre strip; no pressure is 0, not −0.
std::string Wert(double x, double p)
{
    const std::string wert = Zahl(p == 0 ? 0.0 : -p / 100, 4);
    if (x < erddruckTol::kHoehe)
        return "<Wert x='0'>" + wert + "</Wert>";
    return "<Wert x='" + Zahl(x, 2) + "'>" + wert + "</Wert>";
}

}  // namespace

Streifendruckzone StreifenDruckzone(double bCm, double lCm, double V, double eCm)
{
    Streifendruckzone z;
    z.e = eCm;
    z.b = bCm;
    const double l = lCm / 100;
    if (V <= 0 || bCm <= 0 || l <= 0)
        return z;
    const double b = bCm / 100;
    const double e = std::abs(eCm) / 100;
    if (e <= b / 6) {
        z.sigma_max = V / (b * l) * (1 + 6 * e / b);
        z.sigma_min0 = V / (b * l) * (1 - 6 * e / b);
        z.x0 = eCm == 0 ? 0 : -bCm * bCm / (12 * eCm);
    } else {
        const double c = 3 * (b / 2 - e);
        z.sigma_max = c > 0 ? 2 * V / (3 * (b / 2 - e) * l) : 0;
        z.x0 = (eCm < 0 ? -bCm / 2 + 100 * c : bCm / 2 - 100 * c);
    }
    return z;
}

void PressungenAnWand(Sohlpressung& p)
{
    const double f = p.a_3 + p.B / 2 - p.d / 2;
    const double h = p.B - f - p.d;
    if (p.p_V == p.p_R) {
        p.out_V = p.out_R = p.p_V;
    } else if (p.p_V > p.p_R) {
        const double g = std::abs(p.B / 2 + p.x_0);
        p.out_V = f > g ? 0 : p.p_V - p.p_V * f / g;
        p.out_R = f + p.d > g ? 0 : p.p_V - p.p_V * (f + p.d) / g;
    } else {
        const double e = p.B / 2 - p.x_0;
        p.out_R = h > e ? 0 : p.p_R - p.p_R * h / e;
        p.out_V = h + p.d > e ? 0 : p.p_R - p.p_R * (h + p.d) / e;
    }
}

double Nullpunkt(double B, double p_V, double p_R)
{
    if (p_V == p_R)
        return kKeinNullpunkt;
    B2dPoint s;
    Geradenschnitt({-B / 2, 0, B / 2, 0}, {-B / 2, p_V, B / 2, p_R}, s);
    return s.x;
}

void MomentPressung(double M, double a, double c, double& p_V, double& p_R)
{
    p_R = std::abs(3 * M * c / (a * a * a + c * c * c));
    p_V = std::abs(p_R * a / c);
    if (M >= 0)
        p_V = -p_V;
    else
        p_R = -p_R;
}

Ttext PressungVorsprungToXML(const std::string& name, const Sohlpressung& p)
{
    if (p.out_V == 0 && p.p_V == 0)
        return "";
    const double L = (p.B / 2 + p.a_3 - p.d / 2) * 100;
    const double z = (p.B / 2 + p.x_0) * 100;
    double ende = L;
    double anfang = 0;
    if (0 < z && z < L) {
        // The load ends at the zero point, or starts there.
        if (p.p_V != 0)
            ende = z;
        else
            anfang = z;
    }
    return (Kopf(name, "Pressung Vorsprung", "S2") + Wert(anfang, p.p_V) + Wert(ende, p.out_V) + "</Last>").c_str();
}

Ttext PressungRuecksprungToXML(const std::string& name, const Sohlpressung& p)
{
    if (p.out_R == 0 && p.p_R == 0)
        return "";
    const double lV = (p.B / 2 + p.a_3 - p.d / 2) * 100;
    const double lR = (p.B - lV / 100 - p.d) * 100;
    const double z = (p.B / 2 + p.x_0) * 100;
    double ende = lR;
    double anfang = 0;
    if (z < p.B * 100 && z > p.d * 100 + lV) {
        const double aufStab = z - lV - p.d * 100;
        if (aufStab < lR) {
            if (p.p_R == 0)
                ende = aufStab;
            else
                anfang = aufStab;
        }
    }
    return (Kopf(name, "Pressung Rücksprung", "S3") + Wert(anfang, p.out_R) + Wert(ende, p.p_R) + "</Last>").c_str();
}
