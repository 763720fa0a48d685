// The punching fixture's column as the EC2 check's member record.
#pragma once

#include "calc/ec2/B1992Adapter.h"
#include "calc/punching/tests/DstBeispiel.h"

// Builds a fresh member record from the punching example's column by copying section, concrete,
// axial force, perimeter data and reinforcement field by field. Whatever is not assigned here
// keeps the record's defaults.
inline B1992::Adapter AlsAdapter(const dstbeispiel::Stuetze& s)
{
    B1992::Adapter a;
    a.Querschnitt = s.Querschnitt;
    a.Beton.Aendern().fk = s.Beton.fk;
    a.Beton.Aendern().Gamma = s.Beton.Gamma;
    a.Beton.Aendern().fctk005 = s.Beton.fctk005;
    a.Vertikalkraft = s.Vertikalkraft;
    a.Ort.Aendern().DstBetondeckungSeitlich = s.DstBetondeckungSeitlich;
    a.Ort.Aendern().RundschnittErster = s.RundschnittErster;
    a.Ort.Aendern().RundschnittAbstand = s.RundschnittAbstand;
    a.Ort.Aendern().RundschnittBreite = s.RundschnittBreite;
    a.Ort.Aendern().RundschnittWinkel = s.RundschnittWinkel;
    // Groups are appended in source order, each with its bars and, of its material, fk and Gamma
    // alone.
    for (const dstbeispiel::Gruppe& g : s.Bewehrung.Gruppen) {
        BewGruppe b;
        b.Staebe = g.Staebe;
        b.Material.fk = g.Material.fk;
        b.Material.Gamma = g.Material.Gamma;
        a.Bewehrung.Aendern().Gruppen.push_back(b);
    }
    return a;
}
