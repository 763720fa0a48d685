#include "calc/ec3/Querschnittswerte.h"

#include "calc/ec3/EC3Toleranz.h"
#include "calc/sections/Rechtecktorsion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Distance of a quarter circle's centroid from its centre, as a share of the radius: 4/(3π).
constexpr double kKehle = 0.4244;
// Slices of a fillet in the plastic modulus: the area is then exact to about 1e-6.
constexpr int kKehlScheiben = 400;
// The grade whose rolled I and hot-finished hollow sections buckle on the better curves.
constexpr double kS460 = 46;
// η of EN 1993-1-5 5.1(2): 1.2 up to S460, 1.0 above.
constexpr double kEtaBisS460 = 1.2;

enum Linie { a0 = 0, a = 1, b = 2, c = 3, d = 4 };

void WennNull(double& wert, double formel)
{
    if (wert == 0)
        wert = formel;
}

void Linien(SteelSectionData& q, int y, int z)
{
    q.ksly = y;
    q.kslz = z;
}

bool IstS460(double fy)
{
    return std::fabs(fy - kS460) < EC3Tol::streckgrenze;
}

// The part of a half I or T beyond its centroidal axis 2, e = ey − tf below the flange's inner face.
double S2HalbI(const SteelSectionData& q, double rho)
{
    const double e = q.ey - q.tf;
    double s = q.b * q.tf * (q.ey - q.tf / 2) + q.tw * e * e / 2;
    if (e - rho > 0)
        s += 2 * rho * rho * (e - rho / 2) - kPi * rho * rho / 2 * (e - rho + kKehle * rho);
    return s;
}

// The first moment of one half of a rectangle hoehe × breite with corner radius r about its centroidal axis along
// breite: the corners lose their spandrels (area (1 − π/4) r², centroid r / (6 (1 − π/4)) beyond the arc's centre).
double SHalbRechteck(double hoehe, double breite, double r)
{
    const double zwickel = (1 - kPi / 4) * r * r;
    const double abstand = r > 0 ? r / (6 * (1 - kPi / 4)) : 0;
    return breite * hoehe * hoehe / 8 - 2 * zwickel * (hoehe / 2 - r + abstand);
}

// The wall of constant thickness has the inner radius r − t; a corner sharper than the wall has none (the form with
// r − t would take a negative inner radius and overstate S, by 2.9 % for an RHS 120 × 60 × 8 with r 0).
double SHohl(double hoehe, double breite, double t, double r)
{
    if (r < t)
        return SHalbRechteck(hoehe, breite, r) - SHalbRechteck(hoehe - 2 * t, breite - 2 * t, 0);
    const double k = (kPi * r * r - kPi * (r - t) * (r - t)) / 2;
    return (breite - 2 * r) * t * (hoehe / 2 - t / 2) + t * (hoehe / 2 - r) * (hoehe / 2 - r) +
        k * ((2 * r - t) / kPi + hoehe / 2 - r);
}

// About the equal-area axis where the shape is not symmetric about the axis: twice the first
// moment about the centroid would overstate it (for a T or an angle by 10 % and more).
double WplUnsymmetrisch(std::vector<Streifen> teile, double s)
{
    for (const Streifen& t : teile)
        if (!(t.y1 > t.y0) || !(t.w > 0))
            return 2 * s;
    return PlastischesWiderstandsmoment(teile);
}

double WplT(const SteelSectionData& q, double rho)
{
    std::vector<Streifen> teile {{0, q.tf, q.b}, {q.tf, q.h, q.tw}};
    if (rho > 0 && q.tf + rho < q.h)
        Ausrundungen(teile, q.tf, rho);
    return WplUnsymmetrisch(teile, q.S2);
}

void IForm(SteelSectionData& q)
{
    if (q.r == 0)
        q.r = q.tw;
    q.tfr = q.tf + q.r;
    const double a = q.h / 2 - q.tf;
    WennNull(q.S2,
             q.b * q.tf * (q.h / 2 - q.tf / 2) + q.tw * a * a / 2 + 2 * q.r * q.r * (a - q.r / 2) -
                 kPi * q.r * q.r / 2 * (a - q.r + kKehle * q.r));
    WennNull(q.S3,
             (q.h - 2 * q.tf) * (q.tw / 2) * (q.tw / 4) + q.b * q.tf * q.b / 4 + 2 * q.r * q.r * (q.tw / 2 + q.r / 2) -
                 kPi * q.r * q.r / 2 * (q.tw / 2 + q.r - kKehle * q.r));
    if (q.b != 0 && q.h != 0 && q.tf != 0 && q.tw != 0)
        WennNull(q.It, (2 * q.b * std::pow(q.tf, 3) + (q.h - 2 * q.tf) * std::pow(q.tw, 3)) / 3);
    if (q.I3 != 0 && q.h != 0 && q.tf != 0)
        WennNull(q.Iw, q.I3 * (q.h - q.tf) * (q.h - q.tf) / 4);
    q.Wpl2 = 2 * q.S2;
    q.Wpl3 = 2 * q.S3;
}

void HalbIOderT(SteelSectionData& q)
{
    double& rho = q.Querschnittsart == 2 ? q.r1 : q.r;
    if (rho == 0)
        rho = q.tw;
    WennNull(q.S2, S2HalbI(q, rho));
    WennNull(q.S3,
             (q.h - q.tf) * (q.tw / 2) * (q.tw / 4) + (q.b * q.tf / 2) * (q.b / 4) + rho * rho * (rho / 2 + q.tw / 2) -
                 kPi * rho * rho / 4 * (q.tw / 2 + rho - kKehle * rho));
    if (q.b != 0 && q.h != 0 && q.tf != 0 && q.tw != 0)
        WennNull(q.It, (std::pow(q.tw, 3) * (q.h - q.tf) + std::pow(q.tf, 3) * q.b) / 3);
    q.Iw = 0;
    q.Wpl2 = WplT(q, rho);
    q.Wpl3 = 2 * q.S3;
}

void UForm(SteelSectionData& q)
{
    if (q.r == 0)
        q.r = q.tw;
    const double a = q.h / 2 - q.tf;
    WennNull(q.S2, q.b * q.tf * (q.h / 2 - q.tf / 2) + q.tw * a * a / 2);
    WennNull(q.S3, q.h * q.tw * (q.ez - q.tw / 2) + q.tf * (q.ez - q.tw) * (q.ez - q.tw));
    if (q.b != 0 && q.h != 0 && q.tf != 0 && q.tw != 0)
        WennNull(q.It, (2 * q.b * std::pow(q.tf, 3) + q.h * std::pow(q.tw, 3)) / 3);
    q.Wpl2 = 2 * q.S2;
    q.Wpl3 = WplUnsymmetrisch({{0, q.tw, q.h}, {q.tw, q.b, 2 * q.tf}}, q.S3);
}

void LForm(SteelSectionData& q)
{
    const bool gleich = q.Querschnittsart == 6 || q.Querschnittsart == 8;
    double& radius = q.Querschnittsart <= 7 ? q.r1 : q.r;
    if (radius == 0)
        radius = q.tw;
    const double s = q.sSchenkel;
    WennNull(q.S2, s * (q.h - q.ey) * (q.h - q.ey) / 2);
    WennNull(q.S3, s * (q.b - q.ez) * (q.b - q.ez) / 2);
    if (gleich && q.b != 0 && s != 0)
        WennNull(q.It, std::pow(s, 3) * (2 * q.b - s) / 3);
    if (!gleich && q.b != 0 && q.h != 0 && s != 0)
        WennNull(q.It, std::pow(s, 3) * (q.b + q.h - s) / 3);
    q.Iw = 0;
    q.Wpl2 = WplUnsymmetrisch({{0, s, q.b}, {s, q.h, s}}, q.S2);
    q.Wpl3 = WplUnsymmetrisch({{0, s, q.h}, {s, q.b, s}}, q.S3);
}

void Flachstahl(SteelSectionData& q)
{
    q.S2 = q.A * q.h / 8;
    q.S3 = q.A * q.b / 8;
    if (q.h != 0 && q.b != 0) {
        const double kurz = std::min(q.h, q.b), lang = std::max(q.h, q.b);
        WennNull(q.It, Torsionsbeiwert(lang / kurz) * std::pow(kurz, 3) * lang);
    }
    q.Iw = 0;
}

}  // namespace

void Querschnittswerte(SteelSectionData& q)
{
    switch (q.Querschnittsart) {
    case 1:
    case 22:
        IForm(q);
        return;
    case 2:
    case 3:
    case 23:
        HalbIOderT(q);
        return;
    case 4:
    case 5:
    case 17:
        UForm(q);
        return;
    case 6:
    case 7:
    case 8:
    case 9:
        LForm(q);
        return;
    case 10:
    case 13:
        q.S2 = q.S3 = SHohl(q.hAussen, q.hAussen, q.tWand, q.r);
        break;
    case 11:
    case 14:
        q.S2 = SHohl(q.hAussen, q.b, q.tWand, q.r);
        q.S3 = SHohl(q.b, q.hAussen, q.tWand, q.r);
        break;
    case 12:
    case 15:
        q.S2 = q.S3 = q.A / 2 * (q.d - q.tWand) / kPi;
        break;
    case 19:
        q.S2 = q.S3 = q.A * q.hAussen / 8;
        break;
    case 20:
        q.S2 = q.S3 = q.A / 2 * 2 * q.d / (3 * kPi);
        break;
    case 21:
        Flachstahl(q);
        break;
    default:
        return;
    }
    q.Wpl2 = 2 * q.S2;
    q.Wpl3 = 2 * q.S3;
}

void Traegheitsradien(SteelSectionData& q)
{
    if (q.A > 0 && q.I2 > 0)
        WennNull(q.i2, std::sqrt(q.I2 / q.A));
    if (q.A > 0 && q.I3 > 0)
        WennNull(q.i3, std::sqrt(q.I3 / q.A));
}

void Knickspannungslinien(SteelSectionData& q, double fy)
{
    const bool s460 = IstS460(fy);
    switch (q.Querschnittsart) {
    case 1:
    case 22:
        if (q.Herstellung == "geschweißt" && q.Werkstoff == Metall::Stahl)
            q.tf <= 4 ? Linien(q, b, c) : Linien(q, c, d);
        else if (q.h > 1.2 * q.b)
            q.tf <= 4 ? Linien(q, s460 ? a0 : a, s460 ? a0 : b) : Linien(q, s460 ? a : b, s460 ? a : c);
        else
            q.tf <= 10 ? Linien(q, s460 ? a : b, s460 ? a : c) : Linien(q, s460 ? c : d, s460 ? c : d);
        return;
    case 10:
    case 11:
    case 12:
        s460 ? Linien(q, a0, a0) : Linien(q, a, a);
        return;
    case 6:
    case 7:
    case 8:
    case 9:
        Linien(q, b, b);
        return;
    case 2:
    case 3:
    case 23:
    case 4:
    case 5:
    case 17:
    case 13:
    case 14:
    case 15:
    case 19:
    case 20:
    case 21:
    case 24:
        Linien(q, c, c);
        return;
    default:
        return;
    }
}

void Schubflaechen(SteelSectionData& q)
{
    const double A = q.A, H = q.hAussen, t = q.tWand, s = q.sSchenkel;
    const auto setze = [&q](double av3, double av2, double flansch, double steg) {
        q.Av3 = av3, q.Av2 = av2, q.AFlansch = flansch, q.ASteg = steg;
    };
    switch (q.Querschnittsart) {
    case 1:
    case 22:
        setze(std::max(A - 2 * q.b * q.tf + (q.tw + 2 * q.r) * q.tf, q.h * q.tw), A - (q.h - 2 * q.tf) * q.tw,
              2 * q.b * q.tf, (q.h - 2 * q.tf) * q.tw);
        return;
    case 2:
    case 3:
    case 23: {
        const double rho = q.Querschnittsart == 2 ? q.r1 : q.r;
        // EN 1993-1-1 6.2.6(3)(c): a welded T has no fillets to count.
        const double av3 =
            q.Herstellung == "geschweißt" ? q.tw * (q.h - q.tf / 2) : A - q.b * q.tf + (q.tw + 2 * rho) * q.tf / 2;
        setze(av3, 0.9 * (A - (q.h - q.tf) * q.tw), q.b * q.tf, (q.h - q.tf) * q.tw);
        return;
    }
    case 4:
    case 5:
    case 17:
        setze(A - 2 * q.b * q.tf + (q.tw + q.r) * q.tf, A - (q.h - 2 * q.tf) * q.tw, 2 * q.b * q.tf,
              (q.h - 2 * q.tf) * q.tw);
        return;
    case 6:
    case 7:
    case 8:
    case 9:
        setze((q.h - q.tfr) * s, (q.b - q.tfr) * s, (q.b - q.tfr) * s, (q.h - q.tfr) * s);
        return;
    case 10:
    case 13:
        setze(A / 2, A / 2, 2 * (H - 2 * t) * t, 2 * (H - 2 * t) * t);
        return;
    case 11:
    case 14:
        if (H + q.b > 0)
            setze(A * H / (H + q.b), A * q.b / (H + q.b), 2 * (q.b - 2 * t) * t, 2 * (H - 2 * t) * t);
        return;
    case 12:
    case 15:
        setze(2 * A / kPi, 2 * A / kPi, 0.6 * A, 0.6 * A);
        return;
    case 19:
    case 20:
    case 21:
    case 24:
        setze(A, A, 0.8 * A, 0.8 * A);
        return;
    default:
        return;
    }
}

double SchubflaecheGeschweisst(const SteelSectionData& q, double fy)
{
    const double eta = fy > 0 && fy <= kS460 + EC3Tol::streckgrenze ? kEtaBisS460 : 1.0;
    return eta * (q.h - 2 * q.tf) * q.tw;
}

double PlastischesWiderstandsmoment(const std::vector<Streifen>& teile)
{
    double flaeche = 0, unten = teile.empty() ? 0 : teile.front().y0, oben = unten;
    for (const Streifen& t : teile) {
        flaeche += t.w * (t.y1 - t.y0);
        unten = std::min(unten, t.y0);
        oben = std::max(oben, t.y1);
    }
    const auto darunter = [&teile](double y) {
        double a = 0;
        for (const Streifen& t : teile)
            a += t.w * std::clamp(y - t.y0, 0.0, t.y1 - t.y0);
        return a;
    };
    const double genau = EC3Tol::nulllinie * (oben - unten);
    while (oben - unten > genau) {
        const double mitte = (unten + oben) / 2;
        (darunter(mitte) < flaeche / 2 ? unten : oben) = mitte;
    }
    const double yp = (unten + oben) / 2;
    double w = 0;
    for (const Streifen& t : teile) {
        const double u = std::clamp(yp, t.y0, t.y1);
        w += t.w * ((u - t.y0) * (yp - (t.y0 + u) / 2) + (t.y1 - u) * ((u + t.y1) / 2 - yp));
    }
    return w;
}

void Ausrundungen(std::vector<Streifen>& teile, double y0, double rho)
{
    const double dy = rho / kKehlScheiben;
    for (int i = 0; i < kKehlScheiben; ++i) {
        const double u = (i + 0.5) * dy, v = rho - u;
        teile.push_back({y0 + i * dy, y0 + (i + 1) * dy, 2 * (rho - std::sqrt(rho * rho - v * v))});
    }
}
