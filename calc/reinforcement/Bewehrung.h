// One reinforcement item and the bar, mesh and layout objects it owns.
// Copies never share: owned objects are duplicated through Clone.
#pragma once

#include "calc/pipeline/Besitz.h"
#include "kernel/text.h"

#include <map>
#include <vector>

class BewDefinition {
public:
    virtual ~BewDefinition() = default;
    virtual BewDefinition* Clone() const { return new BewDefinition(*this); }

    Ttext Name;
    double Durchmesser = 0;
};

class BewBiegeform {
public:
    virtual ~BewBiegeform() { DeleteLaengen(); }
    virtual BewBiegeform* Clone() const { return new BewBiegeform(*this); }
    void DeleteLaengen() { Laengen.clear(); }

    int Schnitte = 0;
    std::vector<double> Laengen;
};

struct BewStab {
    Besitz<BewDefinition> Definition;
    Besitz<BewBiegeform> Biegeform;
    double lbdBeginn = 0;
    double lbdEnde = 0;
};

// A bar definition; BewMatte adds the cross bars of a mesh.
class BewEisen {
public:
    virtual ~BewEisen() = default;
    virtual BewEisen* Clone() const { return new BewEisen(*this); }

    Ttext Name;
    Ttext Liste;
    Ttext Material;
    Ttext Typ;
    BewStab Laengs;
};

class BewMatte : public BewEisen {
public:
    BewEisen* Clone() const override { return new BewMatte(*this); }

    BewStab Quer;
};

struct VerlegungsAchse {
    Ttext Name;
    double Werte[4] = {};
    std::map<Ttext, double> Punkte;
};

class BewVerlegung {
public:
    virtual ~BewVerlegung() = default;
    virtual BewVerlegung* Clone() const { return new BewVerlegung(*this); }

    Ttext Name;
    double Abstand = 0;
    double Anzahl = 0;
    bool Aktiv = false;
    std::map<Ttext, double> Bereiche;
    VerlegungsAchse Achse;
};

class BewVerlegungReihe : public BewVerlegung {
public:
    BewVerlegung* Clone() const override { return new BewVerlegungReihe(*this); }
};

class Bewehrung {
public:
    Bewehrung() = default;
    Bewehrung(const Bewehrung& other) { *this = other; }
    Bewehrung& operator=(const Bewehrung& other);
    ~Bewehrung();

    bool Konstruktiv = false;
    bool Rand = false;
    Ttext Typ;
    Ttext Bezeichnung;
    Ttext WahlParam;
    Ttext Darstellung;
    Ttext BemForm;
    Ttext InfoForm;
    int AsMin = 0;
    int PosNr = 0;
    double Arbeitswert1 = 0;
    double Arbeitswert2 = 0;
    double LaengeVorn = 0;
    double LaengeNach = 0;
    Ttext Vorn;
    Ttext Nach;
    Ttext Name;
    int Funktion = 0;
    int ZugDruck = 0;
    int Lage = 1;
    Ttext Bezug;
    Besitz<BewEisen> Eisen;
    std::vector<Besitz<BewVerlegung>> Verlegungen;
};
