#include "calc/concrete/Betonformeln.h"
#include "calc/concrete/Betonwinkel.h"
#include "calc/ec2/EC2Stabdaten.h"
#include "calc/ec2/EC2Tabellenform.h"
#include "calc/ec2/EC2Toleranz.h"
#include "calc/ec2/EC2Verankerungsanforderung.h"

#include <algorithm>
#include <cmath>

namespace {

// Bars closer in height than this lie in one layer (cm).
constexpr double lagenhoehe = 3.0;

}  // namespace

double Endverankerungsdaten::Querdruck() const
{
    return Auflagerart == 1 ? 0.0 : EC2_Querdruck(VEd, bA, bw).InkNcm2();
}

std::optional<double> Endverankerungsdaten::Zugkraft() const
{
    const double tanTheta = std::tan(theta * Betonwinkel::radProGrad);
    if (std::fabs(tanTheta) < EC2Tol::null || std::fabs(z) < EC2Tol::null)
        return std::nullopt;
    return Ankerkraft();
}

double Endverankerungsdaten::Ankerkraft() const
{
    const double tanTheta = std::tan(theta * Betonwinkel::radProGrad);
    return Quotient(std::fabs(VEd), 2 * tanTheta) + std::fabs(Quotient(100.0 * MEd, z));
}

bool Endverankerungsdaten::HatSchlaufen() const
{
    return ErsteSchlaufe() != nullptr;
}

const Einzelstab* Endverankerungsdaten::ErsteSchlaufe() const
{
    for (const BewGruppe& g : Gruppen.Gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (s.CodeFunktion == Schlaufe)
                return &s;
    return nullptr;
}

Einzelstab Endverankerungsdaten::ErsterSchlaufenstab() const
{
    if (const Einzelstab* s = ErsteSchlaufe())
        return *s;
    if (!Gruppen.Gruppen.empty() && !Gruppen.Gruppen.front().Staebe.empty())
        return Gruppen.Gruppen.front().Staebe.front();
    return {};
}

double Endverankerungsdaten::VerfuegbareLaenge(const Einzelstab& stab) const
{
    if (HatSchlaufen())
        return bA - cS;
    const double a = std::min(stab.LaengeVor, stab.LaengeNach);
    return Bauteil == "Torvaxe" ? a + bA / 2 : a;
}

int Endverankerungsdaten::Verankerungsart(const Einzelstab& stab) const
{
    if (HatSchlaufen())
        return 2;
    const bool hakenVorn = stab.LaengeNach >= stab.LaengeVor && stab.WinkelVor != 0;
    const bool hakenHinten = stab.LaengeNach <= stab.LaengeVor && stab.WinkelNach != 0;
    return hakenVorn || hakenHinten ? 1 : 0;
}

Ttext Endverankerungsdaten::Verankerungsort(const Einzelstab& stab)
{
    return stab.LaengeVor > stab.LaengeNach ? "Ende" : "Anfang";
}

double Endverankerungsdaten::Verankerungswinkel(const Einzelstab& stab)
{
    return stab.LaengeNach > stab.LaengeVor ? stab.WinkelVor : stab.WinkelNach;
}

Einzelstab Endverankerungsdaten::MassgebenderStab() const
{
    Einzelstab massgebend;
    double uMax = VerankerungsAusnutzung(*this, massgebend);
    const bool schlaufen = HatSchlaufen();
    for (const BewGruppe& g : Gruppen.Gruppen)
        for (const Einzelstab& s : g.Staebe) {
            if (!(s.y < 0) || (s.CodeFunktion == Schlaufe) != schlaufen)
                continue;
            const double u = VerankerungsAusnutzung(*this, s);
            const bool gleich = std::fabs(u - uMax) < EC2Tol::null;
            if (gleich ? s.y > massgebend.y : u > uMax) {
                massgebend = s;
                uMax = u;
            }
        }
    return massgebend;
}

double Endverankerungsdaten::Schlaufenflaeche() const
{
    double summe = 0;
    for (const BewGruppe& g : Gruppen.Gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (s.CodeFunktion == Schlaufe)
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
            if (s.Name == static_cast<const char*>(name))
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
