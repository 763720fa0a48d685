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
