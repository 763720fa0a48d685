// A drawing document of one component: its body model projected or written
// as it is, with the component's members and reinforcement materials.
#pragma once

#include "calc/reinforcement/Bewehrung.h"
#include "geometry/B3dMatrix.h"
#include "geometry/B3dPoint.h"
#include "drawing/GraLageGeometrie.h"
#include "drawing/KoerperListe.h"
#include "drawing/KoerperQuerschnitt.h"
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

    // Appends the layer geometry of layout k of item b: all bars for n = 0,
    // else bar n alone. Varying leg lengths are set on a copy of the bar.
    void BuildLage(int b, int k, int n);
    void BuildLage2(int b, int k) { BuildLage(b, k, 0); }
    // The Lage element of the layer geometries built before.
    // Empty for an item without a bar.
    Ttext LageXML(int b, int k);

    Ttext Bezeichnung;
    int Anzahl = 0;
    bool quarterTurn = false;
    KoerperQuerschnitte Querschnitte;
    KoerperListe Volumen;
    std::vector<GraMaterial> Materialien;
    std::vector<GraStab> Staebe;
    Bewehrungsanordnung Anordnung;
    std::vector<GraLageGeometrie> Lagen;

protected:
    virtual void Project() = 0;
    virtual Ttext GeometrieXML() = 0;
    virtual Ttext LageElement(const Bewehrung& item, const BewEisen& eisen, const BewVerlegung& v, int k) = 0;
    virtual std::vector<GraPolylinie> BuildShapes(const BewEisen& eisen, const BewVerlegung& v, int n,
                                                  const B3dMatrix& frame) = 0;
    virtual std::vector<B3dPoint> BuildInsertionPoints(const BewVerlegung& v, int m, const B3dMatrix& frame,
                                                       B3dPoint origin) = 0;
    // Called for every layer geometry before it is kept.
    virtual void ApplyCut(const BewEisen&, GraLageGeometrie&) { }
    // Called once the layout is placed; frame turns the bars into the member.
    virtual void Placed(const BewVerlegung&, int, const B3dMatrix&) { }
    // The bar or mesh shape in its own coordinates: a mesh as panels and diagonal.
    static std::vector<GraPolylinie> Shapes(const BewEisen& eisen);
    const Bewehrung& Item(int b) const { return Anordnung.Bewehrungen.at(b); }

private:
    void ReadMembers(CMarkupSTL& doc);
    void Place(const BewVerlegung& v, B3dMatrix& frame, B3dPoint& origin) const;
    Ttext BewehrungXML();
    std::vector<GraKnoten> knoten_;
};
