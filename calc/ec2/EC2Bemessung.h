// The design and result record of one reinforced-concrete section at one
// place of a member. Copies are deep: the section design, the concrete part
// and the fire selections are copied, the crack-control objects cloned.
#pragma once

#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/Brandtabelle.h"
#include "calc/ec2/Querschnittsteile.h"
#include "calc/ec2/RissBew.h"
#include "kernel/text.h"

class berQuer;

#include <array>

struct EC2Bemessung {
    // The result tables, in the order of their switch words.
    enum Tabelle {
        T1,
        T2,
        T3,
        T4,
        T5,
        T6,
        T7,
        T8,
        T9,
        T10,
        T11,
        T12,
        T13,
        T14,
        T15,
        T16,
        T17_1,
        T17_2,
        T17_3,
        T17_4,
        T17_5,
        T17_6,
        T18_0,
        T18_1,
        T18_2,
        T18_3,
        T18_4,
        T18_5,
        T18_6,
        T18_7,
        T1_01,
        T1_02,
        T1_03,
        T1_04,
        T1_05,
        T1_06,
        T1_07,
        T1_08,
        T1_09,
        T4_01,
        T42,
        T43,
        T44,
        AnzahlTabellen
    };

    std::array<int, AnzahlTabellen> Schalter {};
    Ttext QuerschnittName;
    // Such as "Platte", "Plattenbalken" or "Kreis".
    Ttext QuerschnittTyp;
    // The member's internal forces are given, not computed.
    bool Schnittkraefte = false;
    // The component type of the member, such as "Träger" or "Stütze".
    Ttext Bauteil;
    // Anchorage ratios at the start and the end of the member.
    double rAnfang = 0;
    double rEnde = 0;
    // The fire-table rows chosen for the member and, for beams, the flange.
    BrandDauer Brand;
    BrandDauer BrandGurt;
    double Zusatzwert = 0;
    BemQuerschnitt Querschnitt;
    // The gross section with the concrete.
    BetonTeil Beton;
    RissBewListe RissBew;

    // Member depth, cm: the bond conditions of the anchorage take the bars' height above its bottom.
    double h = 0;
    // Anchorage or, at a construction joint, lap lengths of every layer; the layers' effective
    // areas lose the share that is not anchored. The section gives the web width.
    void Verankerung(bool arbeitsfuge, const char* auflagerArt, const berQuer& querschnitt);
    // The extension lengths of the requirement items where the anchorage falls short.
    void Endlaengen();
};

// The share of a layer's area that its available lengths anchor.
double VerankerungsFaktor(Einzelstab stab);

static_assert(EC2Bemessung::AnzahlTabellen == 43);
