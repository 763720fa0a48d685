#include "calc/reinforcement/Bewehrung.h"

#include <cmath>

namespace {

using Polylinie = std::vector<B3dPoint>;

bool Gleich(B3dPoint a, B3dPoint b)
{
    return std::abs(a.x - b.x) < 1e-10 && std::abs(a.y - b.y) < 1e-10 && std::abs(a.z - b.z) < 1e-10;
}

Polylinie OhneDoppelte(const BewStab& stab)
{
    Polylinie punkte;
    if (!stab.Biegeform)
        return punkte;
    for (B3dPoint p : stab.Biegeform->GetPolylinie())
        if (punkte.empty() || !Gleich(punkte.back(), p))
            punkte.push_back(p);
    return punkte;
}

Polylinie Verschoben(const Polylinie& linie, B3dPoint um)
{
    Polylinie kopie;
    for (B3dPoint p : linie)
        kopie.push_back(p + um);
    return kopie;
}

}  // namespace

const char* BewBiegeform::Kurzzeichen() const
{
    for (const char* buegel : {"Stehbügel", "Bügel", "Bügel2", "StandBügel", "BügelRund"})
        if (Typ == buegel)
            return "Bü ";
    return "";
}

int BewBiegeform::Schnittigkeit() const
{
    return *Kurzzeichen() || Typ == "Konsolenschlaufe" ? 2 : 1;
}

void BewBiegeform::SetVariable(const char* name, double wert)
{
    for (auto& l : Laengen)
        if (l->Variable == name)
            l->SetLaenge(wert);
}

std::vector<B3dPoint> BewBiegeform::GetPolylinie() const
{
    std::vector<B3dPoint> punkte;
    if (Laengen.empty())
        return punkte;
    std::vector<std::vector<B3dPoint>> vektoren(Laengen.size());
    B3dPoint p;
    for (std::size_t i = 0; i < Laengen.size(); ++i) {
        Laengen[i]->AppendPunkte3D(vektoren[i]);
        if (static_cast<int>(i) < Einfuegepunkt)
            for (B3dPoint v : vektoren[i])
                p = p - v;
    }
    punkte.push_back(p);
    for (const auto& leg : vektoren)
        for (B3dPoint v : leg)
            punkte.push_back(p = p + v);
    return punkte;
}

BewBiegeform* BewStab::SetVariablen(const BewVerlegung& verlegung, int i)
{
    if (!Biegeform)
        return nullptr;
    const int n = verlegung.GetAnzahl();
    for (const auto& [name, werte] : verlegung.Strecke.Variablen) {
        const auto [von, bis] = werte;
        Biegeform->SetVariable(name, n > 1 ? von + (bis - von) / (n - 1) * (i - 1) : von);
    }
    return Biegeform.get();
}

double BewEisen::GetDs(int richtung) const
{
    const BewStab stab = GetStab(richtung);
    return stab.Definition ? stab.Definition->ds : 0;
}

double BewEisen::GetAs(int richtung) const
{
    const BewStab stab = GetStab(richtung);
    return stab.Definition ? stab.Definition->As : 0;
}

Ttext BewEisen::GetBezeichnung() const
{
    Ttext t;
    t.fmtcpy("%sØ %s", Laengs.Biegeform ? Laengs.Biegeform->Kurzzeichen() : "", static_cast<const char*>(Name));
    return t;
}

std::vector<std::vector<B3dPoint>> BewEisen::GetPolylinie() const
{
    return {Laengs.Biegeform ? Laengs.Biegeform->GetPolylinie() : Polylinie()};
}

std::vector<std::vector<B3dPoint>> BewMatte::GetPolylinie() const
{
    const Polylinie laengs = OhneDoppelte(Laengs);
    Polylinie quer = OhneDoppelte(Quer);
    for (B3dPoint& p : quer)
        std::swap(p.x, p.y);
    std::vector<Polylinie> linien;
    if (laengs.size() >= quer.size()) {
        for (B3dPoint p : quer)
            linien.push_back(Verschoben(laengs, p));
    } else {
        for (B3dPoint p : laengs)
            linien.push_back(Verschoben(quer, p));
    }
    return linien;
}

double BewMatte::GetQuerLagerlaenge() const
{
    return Quer.Definition ? Quer.Definition->Lagerlaenge : 0;
}
