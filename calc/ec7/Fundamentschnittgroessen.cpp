#include "calc/ec7/Fundamentschnittgroessen.h"

#include "calc/ec7/GrundbauToleranzen.h"
#include "geometry/solid/SolSolid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double kCm = 100;  // cm per m

// A solid operation that failed leaves no body to take moments from.
void Pruefen(bool gut, const char* was)
{
    if (!gut)
        throw std::runtime_error(std::string("Der Bodenpressungskörper ist nicht berechenbar: ") + was + ".");
}

// The prism of height h over the outline [m], counter-clockwise for a positive volume.
SolSolid Prisma(Punktliste umriss, double h)
{
    double flaeche = 0;
    for (size_t i = 0; i < umriss.size(); ++i) {
        const Punkt3& p = umriss[i];
        const Punkt3& q = umriss[(i + 1) % umriss.size()];
        flaeche += p.x * q.y - q.x * p.y;
    }
    if (flaeche < 0)
        std::reverse(umriss.begin(), umriss.end());
    SolSolid s;
    bool gut = s.mvfs(1, 1, {umriss[0].x, umriss[0].y, 0}, -1) == 0;
    s.SyncIdCounters();
    int letzte = 1;
    for (size_t i = 1; gut && i < umriss.size(); ++i) {
        gut = s.mev(1, letzte, SolSolid::NextVertexId(), {umriss[i].x, umriss[i].y, 0}) == 0;
        letzte = SolSolid::CurrentVertexId();
    }
    Pruefen(gut && s.mef(letzte, 1, 1, 2, -1) == 0 && s.Sweep(2, {0, 0, h}, -1) == 0, "das Prisma der Sohle");
    return s;
}

// The part of body on the positive (or negative) side of a·x + b·y + c·z + d = 0; body stays whole.
SolSolid Teil(const SolSolid& body, double a, double b, double c, double d, bool positiv)
{
    SolSolid kopie(body), plus, minus;
    Pruefen(kopie.SplitByPlane(a, b, c, d, plus, minus, -1) == 0, "der Schnitt des Körpers");
    return positiv ? plus : minus;
}

// Below 0.001 m a centroid coordinate is taken as on the axis.
double Koordinate(double c)
{
    return std::abs(c) < 0.001 ? 0 : c;
}

// The pressure across a strip: linear between the outermost points of the pressed polygon, none outside.
struct Drucklinie {
    double xa = 0, za = 0, xb = 0, zb = 0;  // [m], [kN/m²]
    double Pressung(double x) const { return xb == xa ? za : za + (zb - za) * (x - xa) / (xb - xa); }
    // The force on [u, v] per metre run.
    double Kraft(double u, double v) const
    {
        const double lo = std::max(u, xa), hi = std::min(v, xb);
        return hi > lo ? (Pressung(lo) + Pressung(hi)) / 2 * (hi - lo) : 0;
    }
};

Drucklinie Querlinie(const Punktliste& pressung)
{
    Drucklinie d;
    if (pressung.empty())
        return d;
    d.xa = d.xb = pressung[0].x / kCm;
    d.za = d.zb = pressung[0].z;
    for (const Punkt3& p : pressung) {
        const double x = p.x / kCm;
        if (x < d.xa || (x == d.xa && p.z > d.za)) {
            d.xa = x;
            d.za = p.z;
        }
        if (x > d.xb || (x == d.xb && p.z > d.zb)) {
            d.xb = x;
            d.zb = p.z;
        }
    }
    return d;
}

bool Koecher(const Fundamentkoerper& k, const std::string& typ)
{
    return typ == "Köcherfundament" && k.RaueWaende;
}

}  // namespace

std::array<double, 2> Bodenpressungskoerper(const Punktliste& saeule, const Punktliste& fundament,
                                            const Punkt3& lastangriff, const Punktliste& nulllinie, double sigma_max)
{
    const double xm = (saeule.at(0).x + saeule.at(3).x) / 2 / kCm, ym = (saeule.at(0).y + saeule.at(1).y) / 2 / kCm;
    const double xL = lastangriff.x, yL = lastangriff.y;
    const size_t ecke = xL > 0 ? (yL >= 0 ? 1 : 0) : xL < 0 ? (yL >= 0 ? 2 : 3) : (yL > 0 ? 1 : 0);
    Punktliste umriss;
    for (size_t i = 0; i < 4; ++i)
        umriss.push_back({fundament.at(i).x / kCm, fundament.at(i).y / kCm, 0});
    for (size_t i = 4; i < fundament.size(); ++i)
        umriss.push_back({fundament[i].x / kCm, fundament[i].y / kCm, 0});
    const double h = sigma_max / 100;
    SolSolid koerper = Prisma(umriss, h);
    const double x0 = nulllinie.empty() ? 0 : nulllinie.at(0).x / kCm;
    const double y0 = nulllinie.empty() ? 0 : nulllinie.at(1).y / kCm;
    const bool gleichmaessig = (xL == 0 && yL == 0) || (x0 == 0 && y0 == 0);
    if (!gleichmaessig) {
        // Two points of the zero line at height 0; an intercept 0 makes it parallel to that axis.
        const B3dPoint p1 = x0 != 0 ? B3dPoint {x0, 0, 0} : B3dPoint {0, y0, 0};
        const B3dPoint p2 = x0 == 0 ? B3dPoint {1, y0, 0} : y0 == 0 ? B3dPoint {x0, 1, 0} : B3dPoint {0, y0, 0};
        const B3dPoint top {umriss[ecke].x, umriss[ecke].y, h};
        const B3dPoint u = p2 - p1, v = top - p1;
        B3dPoint n {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        if (std::hypot(n.x, n.y, n.z) >= 1e-10) {
            double d = -(n.x * p1.x + n.y * p1.y + n.z * p1.z);
            if (d < 0) {
                n = n * -1.0;
                d = -d;
            }
            SolSolid plus = Teil(koerper, n.x, n.y, n.z, d, true), minus = Teil(koerper, n.x, n.y, n.z, d, false);
            const bool plusLeer = !(std::abs(plus.Volume()) > 0), minusLeer = !(std::abs(minus.Volume()) > 0);
            // The pressure body is the part under the plane: its centroid lies lower.
            if (minusLeer || (!plusLeer && plus.Centroid().z < minus.Centroid().z))
                koerper = plus;
            else
                koerper = minus;
        }
    }
    const SolSolid quer = Teil(koerper, 0, 1, 0, -ym, ecke == 1 || ecke == 2);
    const SolSolid laengs = Teil(koerper, 1, 0, 0, -xm, ecke == 0 || ecke == 1);
    const double My = std::abs(ym - Koordinate(quer.Centroid().y)) * std::abs(quer.Volume()) * kCm * kCm;
    const double Mx = std::abs(xm - Koordinate(laengs.Centroid().x)) * std::abs(laengs.Volume()) * kCm * kCm;
    return {My, Mx};
}

Abgeminderte Momentenabminderung(const Fundamentkoerper& k, const std::string& typ, const std::string& anschlusstyp,
                                 std::array<double, 2> M, const Punktliste& pressung)
{
    Abgeminderte a;
    double fy = 1 - k.c2 / k.LaengeY, fx = 1 - k.c1 / k.LaengeX;
    if (anschlusstyp != "Sonstiges") {
        fy *= fy;
        fx *= fx;
    }
    if (Koecher(k, typ)) {
        fx = std::pow(1 - (2 * k.Spalt + k.c1 + k.WandLinks / 2 + k.WandRechts / 2) / k.LaengeX, 2);
        fy = std::pow(1 - (2 * k.Spalt + k.c2 + k.WandHinten / 2 + k.WandVorne / 2) / k.LaengeY, 2);
    }
    a.M = {M[0] * fy, M[1] * fx};
    if (typ != "Streifenfundament" && typ != "Streifensockelfundament" && typ != "Randfundament" && typ != "Stützmauer")
        return a;
    // The shear of each cantilever is the force of the pressure between its edge and the section.
    const Drucklinie p = Querlinie(pressung);
    const double v = k.LaengeX / 2, achse = k.c3, w = k.c1, d = k.h - 0.05;
    const double links = std::max(0.0, v + achse - w / 2), rechts = std::max(0.0, v - achse - w / 2);
    const double VL = p.Kraft(-v, -v + links), VR = p.Kraft(v - rechts, v);
    const double VLd = p.Kraft(-v, -v + std::max(0.0, links - d)), VRd = p.Kraft(v - std::max(0.0, rechts - d), v);
    a.VSd = std::max(VL, VR);
    a.VSds = std::max({VLd, VRd, 0.2 * a.VSd});
    return a;
}

std::array<double, 2> Streifenanteile(double r)
{
    if (r <= 0.14)
        return {0.33, 0.17};
    if (r <= 0.24)
        return {0.32, 0.18};
    if (r <= 0.30)
        return {0.30, 0.20};
    return {0.25, 0.25};
}

Streifenmomente Streifenverteilung(const Fundamentkoerper& k, const std::string& typ, const Punktliste& saeule,
                                   const std::array<double, 2>& M)
{
    const std::array<double, 2> breite = {k.LaengeX + std::abs(saeule.at(0).x + saeule.at(3).x) / kCm,
                                          k.LaengeY + std::abs(saeule.at(0).y + saeule.at(1).y) / kCm};
    const std::array<double, 2> laenge = {k.LaengeX, k.LaengeY};
    std::array<double, 2> stuetze = {k.c1, k.c2};
    if (Koecher(k, typ)) {
        stuetze[0] += 2 * k.Spalt + (k.WandLinks + k.WandRechts) / 2;
        stuetze[1] += 2 * k.Spalt + (k.WandVorne + k.WandHinten) / 2;
    }
    Streifenmomente s;
    for (size_t i = 0; i < 2; ++i) {
        const auto [sc, se] = Streifenanteile(stuetze[i] / breite[i]);
        const double n = 4 * laenge[i] / breite[i];
        const double N = n > 3 ? 2 * sc + se + (n - 3) * se : (n - 2) * sc + se + sc;
        s.Stuetze[i] = M[i] * sc / (breite[i] / 4) / N;
        s.Rand[i] = M[i] * se / (breite[i] / 4) / N;
    }
    return s;
}

bool AmRand(const Fundamentkoerper& k, const Punkt3& p)
{
    return k.LaengeX / 2 - std::abs(p.x / kCm) < grundbauTol::kRandabstandNachbearbeitung ||
        k.LaengeY / 2 - std::abs(p.y / kCm) < grundbauTol::kRandabstandNachbearbeitung;
}
