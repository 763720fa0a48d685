// A drawing document of one component: its body model projected or written
// as it is, with the component's members and reinforcement materials.
#pragma once

#include "geometry/B3dPoint.h"
#include "geometry/drawing/KoerperListe.h"
#include "geometry/drawing/KoerperQuerschnitt.h"
#include "kernel/text.h"

#include <vector>

class CMarkupSTL;

struct GraKnoten {
    double x = 0, y = 0, z = 0;
    Ttext Name;
};

struct GraStab {
    Ttext Name;
    B3dPoint Start;
    Ttext StartKnoten;
    B3dPoint Ende;
    Ttext EndKnoten;
};

struct GraMaterial {
    Ttext Name;
    Ttext Bezeichnung;
};

class GraGrafik {
public:
    virtual ~GraGrafik() = default;

    // True when any section of the body model is round.
    bool FromXML(CMarkupSTL& doc);
    Ttext ToXML();
    Ttext VolumeXML();
    Ttext MaterialBezeichnung(const char* name) const;
    GraKnoten FindKnoten(const char* name) const;

    Ttext Bezeichnung;
    int Anzahl = 0;
    bool quarterTurn = false;
    KoerperQuerschnitte Querschnitte;
    KoerperListe Volumen;
    std::vector<GraMaterial> Materialien;
    std::vector<GraStab> Staebe;

protected:
    virtual void Project() = 0;
    virtual Ttext GeometrieXML() = 0;

private:
    void ReadMembers(CMarkupSTL& doc);
    std::vector<GraKnoten> knoten_;
};
