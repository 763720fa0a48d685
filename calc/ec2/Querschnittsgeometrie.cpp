// Geometry of the main concrete part: compression-zone area, tension-zone width, smallest
// width across a range and the neutral axis clipped to the outline.
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/Bereiche.h"
#include "calc/ec2/EC2Toleranz.h"
#include "geometry/Angles.h"
#include "geometry/B2dTolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>

namespace {

constexpr int breitenlinien = 50;
// The width lines start this far inside the range, and snap to its ends within the second value.
constexpr double linienversatz = 0.04;
constexpr double linienfang = 0.05;

const BetonTeil* Teil(const BetonTeile& teile, int index)
{
    if (index < 0 || index >= static_cast<int>(teile.Teile.size()))
        return nullptr;
    return &teile.Teile[static_cast<std::size_t>(index)];
}

// The area of the part inside the box from (x0, y0) to (x1, y1).
double FlaecheImRechteck(const BetonTeil& teil, double x0, double y0, double x1, double y1)
{
    if (!(x1 > x0 && y1 > y0))
        return 0;
    const B2dRegion schnitt = Schnittbereich(teil.Umriss, Rechteckbereich(x0, y0, x1, y1));
    return schnitt.Area();
}

// The crossings of the line's carrier with the outline, in order along the line.
std::vector<B2dPoint> Kreuzungen(const B2dRegion& umriss, const B2dLine& linie)
{
    B2dIntersectionList liste;
    umriss.Intersections(linie, liste);
    std::vector<B2dPoint> punkte;
    for (const B2dIntersection& k : liste)
        if (k.flags & B2dIntersection::Crossing)
            punkte.push_back({k.x, k.y});
    return punkte;
}

}  // namespace

double BemQuerschnitt::Druckzonenflaeche()
{
    const BetonTeil* teil = Teil(*Arbeit->BetonArbeit, Hauptteil);
    const Umrissgrenzen& g = Arbeit->BetonArbeit->Grenzen;
    if (!teil || g.yMin > -EC2Tol::null)
        return 0;
    return FlaecheImRechteck(*teil, g.xMin - 1, g.yMin - 1, g.xMax + 1, 0);
}

double BemQuerschnitt::ZugzonenBreite()
{
    const BetonTeil* teil = Teil(*Arbeit->BetonArbeit, Hauptteil);
    const Umrissgrenzen& g = Arbeit->BetonArbeit->Grenzen;
    if (!teil || g.yMax < EC2Tol::null)
        return 0;
    return FlaecheImRechteck(*teil, g.xMin - 1, 0, g.xMax + 1, g.yMax + 1) / g.yMax;
}

double BemQuerschnitt::MinBreite(double a, double b, bool horizontal)
{
    const BetonTeil* teil = Teil(*Beton, Hauptteil);
    double kleinste = std::numeric_limits<double>::max();
    if (!teil)
        return kleinste;
    // Vertical lines are the horizontal ones of the outline turned a quarter counter-clockwise (x -> y).
    Streifenumriss& gerade = Puffer->Breiten;
    gerade.Setze(teil->Umriss);
    Streifenumriss* umriss = &gerade;
    if (!horizontal) {
        B2dMatrix viertel;
        viertel.SetRotation(-std::numbers::pi / 2);
        Puffer->BreitenQuer.Transformiere(gerade, viertel);
        umriss = &Puffer->BreitenQuer;
    }
    const double d = (b - a) / breitenlinien;
    const int n = std::fabs(d) < EC2Tol::null ? 0 : breitenlinien;
    std::array<double, breitenlinien + 1> linien;
    for (int i = 0; i <= n; ++i) {
        double c = b - i * d + linienversatz;
        if (std::fabs(c - a) < linienfang)
            c = a;
        else if (std::fabs(c - b) < linienfang)
            c = b;
        linien[static_cast<std::size_t>(i)] = c;
    }
    // The smallest width does not depend on the order of the lines: one sweep from the top down.
    const std::span<double> oben(linien.data(), static_cast<std::size_t>(n) + 1);
    std::sort(oben.begin(), oben.end(), std::greater<>());
    umriss->Linien(oben, [&](std::span<const double> xs) {
        if (xs.size() < 2)
            return;
        double summe = 0;
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
            summe += xs[k + 1] - xs[k];
        kleinste = std::min(kleinste, std::fabs(summe));
    });
    return kleinste;
}

void BemQuerschnitt::NulllinieSchneiden()
{
    const BetonTeil* teil = Teil(*Beton, Hauptteil);
    if (!teil)
        return;
    const std::vector<B2dPoint> p = Kreuzungen(teil->Umriss, Nulllinie);
    if (!p.empty()) {
        B2dPoint anfang = p.front(), ende = p.back();
        if (ende.x < anfang.x)
            std::swap(anfang, ende);
        Nulllinie.SetPoints(anfang, ende);
    }
    NulllinieWinkel = Nulllinie.Direction() * angles::degreesPerRadian;
    if (NulllinieWinkel > 180)
        NulllinieWinkel -= 360;
}
