#include "calc/ec2/EC2Material.h"

EC2Material& EC2Material::operator=(const EC2Material& other)
{
    Bezeichnung = other.Bezeichnung;
    Arbeitslinien = other.Arbeitslinien;
    ArbeitslinieIndex = other.ArbeitslinieIndex;
    Gamma = other.Gamma;
    Alpha = other.Alpha;
    fk = other.fk;
    Em = other.Em;
    fctm = other.fctm;
    fcm = other.fcm;
    fctk005 = other.fctk005;
    eta_1 = other.eta_1;
    eta_2 = other.eta_2;
    eta_E = other.eta_E;
    return *this;
}

namespace {

// What a material without laws answers: no strength, so it carries nothing.
const Arbeitslinie keineLinie;

}  // namespace

const Arbeitslinie& EC2Material::Linie() const
{
    if (ArbeitslinieIndex < 0 || ArbeitslinieIndex >= static_cast<int>(Arbeitslinien.size()))
        return keineLinie;
    return Arbeitslinien[static_cast<std::size_t>(ArbeitslinieIndex)];
}

Arbeitslinie* EC2Material::LinieAendern()
{
    if (ArbeitslinieIndex < 0 || ArbeitslinieIndex >= static_cast<int>(Arbeitslinien.size()))
        return nullptr;
    return &Arbeitslinien[static_cast<std::size_t>(ArbeitslinieIndex)];
}

void EC2Material::WaehleArbeitslinie(int art)
{
    for (std::size_t i = 0; i < Arbeitslinien.size(); ++i)
        if (Arbeitslinien[i].Art == art) {
            ArbeitslinieIndex = static_cast<int>(i);
            return;
        }
}

double EC2Material::Druckbemessungswert() const
{
    return Linie().fk * Alpha / Gamma;
}

double EC2Material::Zugbemessungswert() const
{
    return Linie().fkZug * Alpha / Gamma;
}
