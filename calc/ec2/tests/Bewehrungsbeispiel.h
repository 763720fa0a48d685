// A steel group of two bars, one below and one above the centre line.
#pragma once

#include "calc/ec2/Querschnittsteile.h"

namespace beispiel {

inline Einzelstab Stab(const char* name, double y, double As)
{
    Einzelstab s;
    s.Name = name;
    s.y = y;
    s.As = As;
    s.Asv = As;
    return s;
}

inline BewGruppe Gruppe(const char* stahl)
{
    BewGruppe g;
    g.Material.Name = stahl;
    g.Material.Bezeichnung = "B550";
    Arbeitslinie linie;
    linie.fkZug = 55;
    g.Material.Arbeitslinien.push_back(linie);
    g.Staebe.push_back(Stab("N1", -25, 3.14));
    g.Staebe.push_back(Stab("N2", 25, 1.13));
    return g;
}

}  // namespace beispiel
