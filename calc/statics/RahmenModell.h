// The frame model of the frame statics: materials, sections, nodes, members
// with their stations and loads, the member points and elements built from
// them, and the result records of every state and load item (kN and dm).
#pragma once

#include "calc/statics/RahmenToleranzen.h"
#include "kernel/text.h"

#include <array>
#include <vector>

using Vektor3 = std::array<double, 3>;

struct Materialzustand {
    Ttext Name;
    double E = 0;
    double Nu = 0.3;
    // A shear modulus the material states itself (timber's Gmean); 0: from E and Nu, which timber's
    // E/16 or so would overstate sevenfold.
    double Gmodul = 0;

    double G() const { return Gmodul > 0 ? Gmodul : E / ((Nu + 1) * 2); }
};

struct Rahmenmaterial {
    int Nummer = 0;
    Ttext Name;
    std::vector<Materialzustand> Zustaende;
};

struct Querschnittszustand {
    Ttext Name;
    double h = 1.0, A = 0, It = 0, I2 = 0, I3 = 0, alf = 0;
    // Shear areas along the local axes 2 and 3 (dm2); 0: rigid in shear.
    double Av2 = 0, Av3 = 0;
    // The lowest and the highest fibre in the bars' coordinates (dm).
    double Unten = -0.5, Oben = 0.5;
};

struct Rahmenquerschnitt {
    int Nummer = 0;
    Ttext Name;
    std::vector<Querschnittszustand> Zustaende;
};

// One result record of a position for one state and one load item.
struct Schnittwerte {
    Ttext LF, Stab;
    Vektor3 KraftLinks {}, KraftRechts {}, KraftLinksRed {}, KraftRechtsRed {};
    Vektor3 MomentLinks {}, MomentRechts {}, MomentLinksVorher {}, MomentRechtsVorher {};
    Vektor3 Verschiebung {}, Drehung {};
};

struct Knotenwerte {
    Ttext LF, Stab;
    Vektor3 Auflagerkraft {}, Auflagermoment {};
};

// Spalten[s][c]: state s, result column c.
template <class Satz> using Spaltenliste = std::vector<std::vector<Satz>>;

struct Rahmenknoten {
    double x = 0, y = 0, z = 0;
    int Nummer = 0;
    Ttext Name;
    int ux = 0, uy = 0, uz = 0, rx = 0, ry = 0, rz = 0;
    bool Gelagert = false;
    // Carried by another member ("Anschluss/Art" "indirekt"): no strut into a bearing.
    bool Indirekt = false;
    // Support widths on the node's -x (left) and +x (right) side.
    double bLinks = 0, bRechts = 0;
    std::array<double, 6> Knotenverschiebung {};
    Spaltenliste<Knotenwerte> Spalten;
};

struct Stationsquerschnitt {
    int Material = 0;
    int Querschnitt = 0;
    double Verdrehung = 0;
};

struct Station {
    Ttext Name;
    double x = 0;
    Ttext Typ;
    std::vector<Stationsquerschnitt> Querschnittsfolge;
    // Put in where a load divides an element: a member point without a result position.
    bool Teilung = false;
    // Effective depth from the longitudinal bars (dm); 0 without bars.
    double d = 0;
};

struct Punktlast {
    Ttext Name;
    bool Erledigt = false;
    int Kraft = 1;
    int Lage = 1;
    std::array<bool, 3> Auflager {};
    double x = 0;
    Vektor3 Komponenten {};
};

struct Linienlast {
    Ttext Name;
    bool Erledigt = false;
    double x1 = 0, x2 = 0;
    Vektor3 Anfang {}, Ende {};
};

struct Stabpunkt {
    double x = 0, y = 0, z = 0;
    Ttext Name;
    int Nummer = 0;
    double Position = 0;
    bool Teilung = false;  // from a Station of that kind
    Spaltenliste<Schnittwerte> Spalten;
};

struct Teilpunkt {
    Ttext Name;
    double Abstand = 0;
    Spaltenliste<Schnittwerte> Spalten;
};

struct Stabelement {
    int Nummer = 0, Material = 0, Querschnitt = 0;
    int Anfangspunkt = 0, Endpunkt = 0;
    std::vector<double> Winkel;  // degrees, per state
    double Laenge = 0;
    Vektor3 Richtung {};
    std::array<double, 6> Last {};  // start xyz, end xyz
    Schnittwerte Anfangswerte, Endwerte;
    std::vector<Teilpunkt> Teilpunkte;
};

struct Rahmenstab {
    Ttext Name;
    int Startknoten = 0, Endknoten = 0;
    Vektor3 Richtung {};
    double Toleranz = 0.2;
    std::vector<Station> Stationen;
    std::vector<Punktlast> Punktlasten;
    std::vector<Linienlast> Linienlasten;
    std::vector<Stabpunkt> Stabpunkte;
    std::vector<Stabelement> Stabelemente;
};

// A member drawn against x, or straight down: it takes the local axes of the same member drawn from its other end
// (local z up, on a vertical member along -x) turned about its axis, so that both drawings read the same.
inline bool Gewendet(double dx, double dz, double laenge)
{
    const double grenze = rahmen::Lotrecht * laenge;
    return dx < -grenze || (dx <= grenze && dz < 0);
}
inline bool Gewendet(const Vektor3& richtung)
{
    return Gewendet(richtung[0], richtung[2], 1);
}

// The support width of a member's end node on the side that faces the member (innen) or turns away from it: a
// turned member starts at the left side of its start node and ends at the right side of its end node.
template <class Knoten> auto& Auflagerbreite(Knoten& k, bool anfang, bool gewendet, bool innen = true)
{
    return (anfang != gewendet) == innen ? k.bRechts : k.bLinks;
}

// Everything the frame input reads; the statics object owns one.
struct RahmenModell {
    std::vector<Ttext> Zustaende;
    std::vector<Rahmenmaterial> Materialien;
    std::vector<Rahmenquerschnitt> Querschnitte;
    std::vector<Rahmenknoten> Knoten;
    std::vector<Rahmenstab> Staebe;
    bool Querkraftreduktion = false;
    // The shear reduction leaves line loads whole.
    bool NurEinzellasten = false;
    bool Momentenausrundung = false;
    bool EC2Nachweis = false;

    const Rahmenknoten& KnotenNr(int nummer) const { return Knoten[nummer - 1]; }
    Rahmenknoten& KnotenNr(int nummer) { return Knoten[nummer - 1]; }
};
