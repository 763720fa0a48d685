#include "calc/ec2/EC2Stabdaten.h"
#include "calc/ec2/EC2Toleranz.h"
#include "calc/ec2/EC2Winkel.h"

#include <cmath>

namespace {

// Bars closer in height than this lie in one layer (cm).
constexpr double lagenhoehe = 3.0;
constexpr int schlaufe = 22;

}  // namespace

std::optional<double> Endverankerungsdaten::Zugkraft() const
{
    const double tanTheta = std::tan(theta * EC2Winkel::radProGrad);
    if (std::fabs(tanTheta) < EC2Tol::null || std::fabs(z) < EC2Tol::null)
        return std::nullopt;
    return std::fabs(VEd) / tanTheta * 0.5 + std::fabs(100.0 * MEd / z);
}

bool Endverankerungsdaten::HatSchlaufen() const
{
    for (const BewGruppe& g : Gruppen.Gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (s.CodeFunktion == schlaufe)
                return true;
    return false;
}

double Endverankerungsdaten::Schlaufenflaeche() const
{
    double summe = 0;
    for (const BewGruppe& g : Gruppen.Gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (s.CodeFunktion == schlaufe)
                summe += s.Asv;
    return summe;
}

std::optional<double> Endverankerungsdaten::SchlaufenflaecheErf() const
{
    const std::optional<double> fe = Zugkraft();
    if (!fe || Gruppen.Gruppen.empty())
        return std::nullopt;
    const Teilmaterial& m = Gruppen.Gruppen[0].Material;
    if (std::fabs(m.Gamma) < EC2Tol::null || std::fabs(m.fk) < EC2Tol::null)
        return std::nullopt;
    return *fe / (m.fk / m.Gamma);
}

int Endverankerungsdaten::AnzahlStaebe(const Ttext& name) const
{
    int n = 0;
    for (const BewGruppe& g : Gruppen.Gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (s.Name == name)
                ++n;
    return n;
}

double Endverankerungsdaten::Stababstand(double x, double y) const
{
    double kleinster = 0;
    const auto nimm = [&](double wert) {
        if (std::fabs(wert) >= EC2Tol::null && (kleinster == 0 || wert < kleinster))
            kleinster = wert;
    };
    for (const BewGruppe& g : Gruppen.Gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (std::fabs(s.y - y) < lagenhoehe) {
                nimm(s.Abstand);
                nimm(std::fabs(x - s.x));
            }
    return kleinster;
}
