// A bending shape: the chain of legs of one bar, its polylines, cut length and
// outside dimensions; the named shapes derive from it.
#pragma once

#include "calc/common/Besitz.h"
#include "calc/reinforcement/BewLaenge.h"
#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <vector>

class CMarkupSTL;

class BewBiegeform {
public:
    virtual ~BewBiegeform() = default;
    virtual BewBiegeform* Clone() const = 0;
    virtual const char* TypeName() const = 0;
    // A prefix of bar labels: "Bü " for the stirrup family.
    virtual const char* Kurzzeichen() const = 0;
    // Bar sections one bar of the shape contributes.
    virtual int Schnittigkeit() const = 0;
    // Keeps every outside dimension while the bar diameter changes.
    virtual void SetDurchmesser(double alt, double neu);

    // Einfuegepunkt and clones of the other shape's legs; the class stays.
    void Assign(const BewBiegeform& other);
    void DeleteLaengen() { Laengen.clear(); }
    int AnzahlLaengen() const { return static_cast<int>(Laengen.size()); }

    // Leg i must exist, except for GetLaengeObj (null) and IstTragend (false).
    double GetLaenge(int i) const { return Laengen.at(i)->GetLaenge(); }
    void SetLaenge(int i, double l) { Laengen.at(i)->SetLaenge(l); }
    BewLaenge* GetLaengeObj(int i) const;
    bool IstTragend(int i) const;
    // Direction in degrees of leg i at its start or end.
    double GetRichtung(int i, bool amEnde) const;
    // Bend from leg i into leg j; 0 when either has no length.
    double GetKnickwinkel(int i, int j) const;
    // Turns leg i so that its direction at the start or end is w.
    void SetWinkel(int i, bool amEnde, double w);
    // Every leg whose variable name is the name gets the length.
    void SetVariable(const char* name, double wert);
    // Whether the first (leg 0) or last (leg 2) end leg has a length.
    bool HatSchenkel(bool erster, bool letzter) const;

    // The whole bar, placed so that the insertion leg starts at the origin.
    std::vector<B3dPoint> GetPolylinie() const;
    // Leg k alone, at its place in the bar; empty for an invalid k.
    std::vector<B3dPoint> GetPunkte(int k) const;
    double GetGesamtlaenge() const;

    // The length of leg i over the outer face of a bar of diameter ds.
    double GetAussenmass(int i, double ds) const;
    void SetAussenmass(int i, double aussenmass, double ds);

    // On the Biegeform element; the legs are appended. An empty leg throws BewLesefehler.
    void FromXML(CMarkupSTL& doc);
    Ttext ToXML() const;

    int Einfuegepunkt = 0;
    std::vector<Besitz<BewLaenge>> Laengen;

protected:
    explicit BewBiegeform(int einfuegepunkt) : Einfuegepunkt(einfuegepunkt) { }
    BewBiegeform(const BewBiegeform&) = default;
    BewBiegeform& operator=(const BewBiegeform&) = default;

private:
    // The displacement vectors of every leg and the start point of the bar.
    std::vector<std::vector<B3dPoint>> Vektoren(B3dPoint& start) const;
    // What the bends at both ends of leg i add to it for diameter ds.
    double Biegezuschlaege(int i, double ds) const;
};
