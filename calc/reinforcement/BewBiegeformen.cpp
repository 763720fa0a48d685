#include "calc/reinforcement/BewBiegeformen.h"

#include "calc/reinforcement/BewBiegelaenge.h"
#include "calc/reinforcement/BewToleranz.h"

#include <cmath>
#include <string_view>

namespace {

template <class T> BewBiegeform* Neu()
{
    return new T;
}

struct Eintrag {
    const char* name;
    BewBiegeform* (*neu)();
};

const Eintrag kFormen[] = {
    {BewFormArten::Gerade.Name, Neu<BewBiegeformGerade>},
    {BewFormArten::Stehbuegel.Name, Neu<BewBiegeformStehbuegel>},
    {BewFormArten::Nadel.Name, Neu<BewBiegeformNadel>},
    {BewFormArten::Buegel.Name, Neu<BewBiegeformBuegel>},
    {BewFormArten::Buegel2.Name, Neu<BewBiegeformBuegel2>},
    {BewFormArten::LBuegel.Name, Neu<BewBiegeformLBuegel>},
    {BewFormArten::StandBuegel.Name, Neu<BewBiegeformStandBuegel>},
    {BewFormArten::BuegelRund.Name, Neu<BewBiegeformBuegelRund>},
    {BewFormArten::WandAnschluss.Name, Neu<BewBiegeformWandAnschluss>},
    {BewFormArten::F11.Name, Neu<BewBiegeform11>},
    {BewFormArten::F15.Name, Neu<BewBiegeform15>},
    {BewFormArten::F21.Name, Neu<BewBiegeform21>},
    {BewFormArten::F25.Name, Neu<BewBiegeform25>},
    {BewFormArten::F26.Name, Neu<BewBiegeform26>},
    {BewFormArten::F31.Name, Neu<BewBiegeform31>},
    {BewFormArten::F41.Name, Neu<BewBiegeform41>},
    {BewFormArten::F44.Name, Neu<BewBiegeform44>},
    {BewFormArten::F46.Name, Neu<BewBiegeform46>},
    {BewFormArten::KonischOben.Name, Neu<BewBiegeformKonischOben>},
    {BewFormArten::KonischUnten.Name, Neu<BewBiegeformKonischUnten>},
    {BewFormArten::Frosch99.Name, Neu<BewBiegeform99Frosch>},
    {BewFormArten::Konsolenschlaufe.Name, Neu<BewBiegeformKonsolenschlaufe>},
    {BewFormArten::Frei.Name, Neu<BewBiegeformFrei>},
};

// Hooks are whole centimetres.
double Haken(double winkel, double ds)
{
    return std::ceil(EC2_Biegelaenge(winkel, ds));
}

// The rules below touch fixed legs; a shape with fewer legs keeps only the base step.
bool HatLaengen(const BewBiegeform& form, int anzahl)
{
    return form.AnzahlLaengen() >= anzahl;
}

}  // namespace

std::unique_ptr<BewBiegeform> BewBiegeformCreate(const char* name)
{
    if (!name)
        return nullptr;
    for (const Eintrag& e : kFormen)
        if (std::string_view(e.name) == name)
            return std::unique_ptr<BewBiegeform>(e.neu());
    return nullptr;
}

void BewBiegeformGerade::SetDurchmesser(double alt, double neu)
{
    BewBiegeform::SetDurchmesser(alt, neu);
    if (!HatLaengen(*this, 3))
        return;
    for (int ende : {0, 2}) {
        if (std::abs(GetLaenge(ende)) < BewTol::zero)
            continue;
        SetLaenge(1, GetLaenge(1) + (alt - neu) / 2);
        SetAussenmass(ende, std::ceil(EC2_Biegelaenge5ds(GetRichtung(ende, false), neu)), neu);
    }
}

void BewBiegeformNadel::SetDurchmesser(double alt, double neu)
{
    if (!AutomatischeHaken)
        return;
    BewBiegeform::SetDurchmesser(alt, neu);
    if (HatLaengen(*this, 1) && GetLaenge(0) != 0)
        SetLaenge(0, Haken(90 - GetRichtung(0, false), neu));
    if (HatLaengen(*this, 5) && GetLaenge(4) != 0)
        SetLaenge(4, GetLaenge(0));
}

void BewBiegeformBuegel::SetDurchmesser(double alt, double neu)
{
    if (!AutomatischeHaken)
        return;
    BewBiegeform::SetDurchmesser(alt, neu);
    if (!HatLaengen(*this, 6))
        return;
    SetLaenge(0, Haken(360 - GetRichtung(0, false), neu));
    SetLaenge(5, GetLaenge(0));
}

void BewBiegeformLBuegel::SetDurchmesser(double alt, double neu)
{
    BewBiegeform::SetDurchmesser(alt, neu);
    if (HatLaengen(*this, 1))
        SetLaenge(0, Haken(GetRichtung(0, false) + 90, neu));
}

void BewBiegeformStandBuegel::SetDurchmesser(double alt, double neu)
{
    BewBiegeform::SetDurchmesser(alt, neu);
    if (!HatLaengen(*this, 9))
        return;
    SetLaenge(0, Haken(90 - GetRichtung(0, false), neu));
    SetLaenge(8, GetLaenge(0));
}

void BewBiegeformBuegelRund::SetDurchmesser(double alt, double neu)
{
    if (AnzahlLaengen() != 3)
        return;
    // The bar keeps its outside: a thicker bar bends round a smaller radius.
    if (auto* bogen = dynamic_cast<BewBogen*>(Laengen[1].get()); bogen && std::abs(neu - alt) >= BewTol::zero)
        bogen->Radius -= (neu - alt) / 2;
    SetLaenge(0, Haken(315 - GetRichtung(0, false), neu));
    SetLaenge(2, GetLaenge(0));
}

void BewBiegeformWandAnschluss::SetDurchmesser(double alt, double neu)
{
    BewBiegeform::SetDurchmesser(alt, neu);
    if (HatLaengen(*this, 6))
        SetLaenge(5, Haken(GetRichtung(5, false) - GetRichtung(4, true), neu));
}

void BewBiegeformKonsolenschlaufe::AnpassenKonsole(double a, double b)
{
    if (!HatLaengen(*this, 7))
        return;
    auto* mitte = dynamic_cast<BewBogen*>(Laengen[3].get());
    if (!mitte)
        return;
    const double e = mitte->Radius + (a - b) / 2;
    for (int i : {1, 3, 5})
        if (auto* bogen = dynamic_cast<BewBogen*>(Laengen[i].get()))
            bogen->Radius = e;
    SetLaenge(6, GetLaenge(0));
    SetLaenge(4, GetLaenge(2));
}
