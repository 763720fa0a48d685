// The split of the concrete zones of the last strain state into vertical strips between the
// vertical edges of the outline: the force share of each flange and of the web.
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/Bereiche.h"
#include "calc/ec2/EC2Toleranz.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr auto Null = EC2Tol::istNull;

bool Senkrecht(B2dPoint von, B2dPoint bis)
{
    if (B2dLength(bis - von) < EC2Tol::null)
        return false;
    double w = std::atan2(bis.y - von.y, bis.x - von.x);
    if (w < 0)
        w += 2 * std::numbers::pi;
    return std::fabs(w - std::numbers::pi / 2) < EC2Tol::senkrecht ||
        std::fabs(w - 3 * std::numbers::pi / 2) < EC2Tol::senkrecht;
}

// 0 left (both edges below 0), 2 right (both above), 1 otherwise.
int Lage(double a, double b)
{
    if (a < 0 && b < 0)
        return 0;
    if (a > 0 && b > 0)
        return 2;
    return 1;
}

double Quotient(double a, double b)
{
    return Null(b) ? 0 : a / b;
}

}  // namespace

std::vector<double> BetonTeil::Teilungspunkte() const
{
    std::vector<double> x;
    for (const B2dContour& c : Umriss.contours)
        for (const auto& s : c.segments)
            if (Senkrecht(s->StartPoint(), s->EndPoint()))
                x.push_back(s->StartPoint().x);
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end(),
                        [](double a, double b) { return std::fabs(a - b) < EC2Tol::teilungspunkt; }),
            x.end());
    for (double& p : x)
        if (p > 0)
            p += EC2Tol::teilungsversatz;
        else if (p < 0)
            p -= EC2Tol::teilungsversatz;
    return x;
}

void BemQuerschnitt::Streifenkraefte(const BetonTeil& teil, const B2dRegion& zugbereich, const B2dRegion& druckbereich,
                                     const Zonenkraefte& k, std::vector<Gurtstreifen>& aus) const
{
    const B2dRegion zug = Schnittbereich(teil.Umriss, zugbereich);
    const B2dRegion druck = Schnittbereich(teil.Umriss, druckbereich);
    const double sigmaZug = Quotient(k.Zug, zug.Area()), sigmaDruck = Quotient(k.Druck, druck.Area());
    constexpr double gross = std::numeric_limits<double>::max();
    B2dPoint max {-gross, -gross}, min {gross, gross};
    teil.Umriss.BoundingBox(max, min);
    const std::vector<double> punkte = teil.Teilungspunkte();
    for (std::size_t i = 0; i + 1 < punkte.size(); ++i) {
        const double a = punkte[i], b = punkte[i + 1];
        const B2dRegion streifen = Rechteckbereich(a, min.y - 1, b, max.y + 1);
        const int lage = Lage(a, b);
        const double Az = Schnittbereich(zug, streifen).Area(), Ad = Schnittbereich(druck, streifen).Area();
        if (Az >= EC2Tol::streifenflaeche)
            aus.push_back({2 * lage, Az, Az * sigmaZug, k.GradientZug});
        if (Ad >= EC2Tol::streifenflaeche)
            aus.push_back({2 * lage + 1, Ad, Ad * sigmaDruck, k.GradientDruck});
    }
}

void BemQuerschnitt::Gurtkraefte(std::vector<Gurtstreifen>& aus, int zustand) const
{
    if (Beton->Teile.empty())
        return;
    const bool ungerissen = zustand == 6;
    BetonTeile teile = ungerissen ? *Arbeit->BetonSkaliert : *Arbeit->BetonArbeit;
    if (teile.Teile.empty())
        return;
    teile.Umriss();
    const B2dMatrix& T = ungerissen ? Arbeit->Transformationen[0] : Arbeit->Transformation;
    const B2dMatrix& S = ungerissen ? Arbeit->Transformationen[2] : Arbeit->Vordrehung;
    const B2dMatrix inSchnitt = S.Multiply(T);
    const Umrissgrenzen& g = teile.Grenzen;
    B2dRegion zugbereich = Rechteckbereich(g.xMin - 1, 0, g.xMax + 1, g.yMax + 1);
    B2dRegion druckbereich = Rechteckbereich(g.xMin - 1, g.yMin - 1, g.xMax + 1, 0);
    zugbereich.Transform(inSchnitt);
    druckbereich.Transform(inSchnitt);

    const std::size_t h =
        Hauptteil >= 0 && Hauptteil < static_cast<int>(teile.Teile.size()) ? static_cast<std::size_t>(Hauptteil) : 0;
    const BetonTeil& haupt = teile.Teile[h];
    Zonenkraefte k;
    k.Zug = ungerissen ? Arbeit->Gespeichert[3] : Arbeit->FcZug;
    k.Druck = ungerissen ? Arbeit->Gespeichert[1] : Arbeit->FcDruck;
    k.GradientZug = Quotient(haupt.SigmaZug, g.yMax);
    k.GradientDruck = Quotient(haupt.SigmaDruck, g.yMin);
    Streifenkraefte(Beton->Teile.front(), zugbereich, druckbereich, k, aus);
}
