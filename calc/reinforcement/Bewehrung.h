// One reinforcement item and the bar, mesh and layout objects it owns.
// Copies never share: owned objects are duplicated through Clone.
#pragma once

#include "calc/common/Besitz.h"
#include "calc/reinforcement/BewLaenge.h"
#include "calc/reinforcement/BewVerlegung.h"
#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <vector>

class BewDefinition {
public:
    virtual ~BewDefinition() = default;
    virtual BewDefinition* Clone() const { return new BewDefinition(*this); }

    Ttext Name;
    double As = 0;
    double ds = 0;
    double Gewicht = 0;
    double Lagerlaenge = 0;
};

// A bending shape: a chain of legs; the insertion leg starts at the origin.
class BewBiegeform {
public:
    virtual ~BewBiegeform() { DeleteLaengen(); }
    virtual BewBiegeform* Clone() const { return new BewBiegeform(*this); }
    virtual const char* TypeName() const { return Typ; }
    // "Bü " for the stirrup family, which has two legs per bar; empty otherwise.
    const char* Kurzzeichen() const;
    int Schnittigkeit() const;
    void DeleteLaengen() { Laengen.clear(); }
    // Every leg whose variable name is the name gets the length.
    void SetVariable(const char* name, double wert);
    std::vector<B3dPoint> GetPolylinie() const;

    Ttext Typ;
    int Einfuegepunkt = 0;
    std::vector<Besitz<BewLaenge>> Laengen;
};

struct BewStab {
    // Sets the varying leg lengths of bar i (from 1) of the layout into the
    // shape and returns it; null when the bar has no shape.
    BewBiegeform* SetVariablen(const BewVerlegung& verlegung, int i);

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
    virtual const char* TypeName() const { return "Stab"; }
    // The shape in the bar's own coordinates, one polyline per bar.
    virtual std::vector<std::vector<B3dPoint>> GetPolylinie() const;
    virtual double GetQuerLagerlaenge() const { return 0; }
    virtual Ttext GetBezeichnung() const;
    // A copy of the longitudinal bar for direction 0; a plain bar has no other.
    virtual BewStab GetStab(int richtung) const { return richtung == 0 ? Laengs : BewStab(); }
    // 0 when that direction has no definition.
    double GetDs(int richtung) const;
    double GetAs(int richtung) const;

    Ttext GetName() const { return Name; }
    Ttext GetListe() const { return Liste; }
    Ttext GetMaterial() const { return Material; }
    Ttext GetTyp() const { return Typ; }

    Ttext Name;
    Ttext Liste;
    Ttext Material;
    Ttext Typ;
    BewStab Laengs;
};

class BewMatte : public BewEisen {
public:
    BewEisen* Clone() const override { return new BewMatte(*this); }
    const char* TypeName() const override { return "Matte"; }
    // Copies of the longitudinal bar moved to every cross-bar point, or of the
    // cross bar when it has more points.
    std::vector<std::vector<B3dPoint>> GetPolylinie() const override;
    double GetQuerLagerlaenge() const override;
    Ttext GetBezeichnung() const override { return Name; }
    BewStab GetStab(int richtung) const override { return richtung == 1 ? Quer : Laengs; }

    BewStab Quer;
};

struct Bewehrungsanordnung;

class Bewehrung {
public:
    Ttext GetName() const { return Name; }
    // Area of one bar times its legs (0: the bending shape's section count);
    // 0 without a bar definition.
    double GetAsStab(int schenkel = 0) const;
    // The provided area: every layout's area factor times GetAsStab(schenkel).
    double GetAsvorh(int schenkel = 0) const;
    // The required areas of the layouts added up.
    double GetAserfSumme() const;
    // What this item still has to provide: the required area of its group in
    // the arrangement less what the group's other items provide.
    double RestAserf(const Bewehrungsanordnung& anordnung) const;
    // The area shown for layout i: per piece for required-area arcs.
    double GetAsvorhAnzeige(int i) const;
    // The label of layout i for drawings, as one Text element.
    Ttext GetAsBeschriftung(int i) const;

    // Copies are deep: the bar and the layouts are cloned by their holders.
    // Destruction releases the layouts, then the bar.
    Bewehrung() = default;
    Bewehrung(const Bewehrung&) = default;
    Bewehrung& operator=(const Bewehrung&) = default;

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

// The reinforcement of a component, in document order.
struct Bewehrungsanordnung {
    // Sums over the items of one group: the member bar of the first layout,
    // Funktion and ZugDruck all equal; items without layouts belong to none.
    double SummeAserf(const char* stab, int funktion, int zugDruck) const;
    // Consecutive items of the group in the same Lage count once.
    double SummeAsvorh(const char* stab, int funktion, int zugDruck) const;

    std::vector<Bewehrung> Bewehrungen;
};
