// A bending shape: the chain of legs of one bar, its polylines, cut length and
// outside dimensions; the named shapes derive from it.
#pragma once

#include "calc/common/Besitz.h"
#include "calc/reinforcement/BewLaenge.h"
#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <array>
#include <initializer_list>
#include <utility>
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

    // Builders: every old leg goes, the new ones are straight and load-bearing unless named.
    // L 0 leaves the shape without legs; the main leg keeps the old main leg's flag.
    void ErzeugeStab(double l, double lagewinkel, double l0, double w0, double l2, double w2);
    // A closed stirrup of width b and height a with two hooks of length h at angle w.
    void ErzeugeBuegel(double a, double b, double h, double w);
    // A pin whose web b is not load-bearing.
    void ErzeugeNadel(double a, double b, double c, double h, double w);
    void ErzeugeKonsolenschlaufe(double h, double b, double d);
    // The numbered shapes: slanted legs with a projection across the straight ones.
    void Erzeuge15(double a, double b, double c);
    void Erzeuge25(double a, double b, double c, double p, double q);
    void Erzeuge26(double a, double b, double c, double p);
    void Erzeuge46(double a, double b, double c, double p, double e);
    // Their characteristic values: stored lengths and projections to one decimal.
    std::vector<double> GetGeometrie15() const;
    std::vector<double> GetGeometrie25() const;
    std::vector<double> GetGeometrie26() const;
    std::vector<double> GetGeometrie46() const;

    // Shapes from the dialog data /mavrost/Bewehrung/Formen/Form of a document copy.
    void FormAusStaeben(CMarkupSTL doc);
    void FormAusLaengenAE(CMarkupSTL doc);
    void FormAusLaengen(CMarkupSTL doc);
    // The free-shape form with outside dimensions, and back from the document's position on.
    Ttext FormenToXML(double ds) const;
    void FormenFromXML(CMarkupSTL doc, double ds);

    // Outside dimensions per shape kind; the getters change nothing, the "raw" ones read
    // stored lengths. The caller picks the operation whose legs the shape has.
    std::vector<double> GetMasseStandbuegel(double ds) const;
    void SetWinkelStandbuegel(double f);
    void SetMasseStandbuegel(double a, double b, double c, double d, double e, double f, double ds);
    double GetMasseGerade(double ds) const;
    void SetMasseGerade(double a, double ds);
    std::vector<double> GetMasse3Winkel(double ds) const;
    void SetMasse3Winkel(double a, double ds, double a0, double w0, double a2, double w2);
    std::vector<double> GetMasse4() const;
    std::vector<double> GetMasseBuegel(double ds) const;
    void SetWinkelBuegel(double w);
    void SetMasseBuegel(double a, double b, double c, double w, double ds);
    std::vector<double> GetMasseNadel(double ds) const;
    std::vector<double> GetLaengen4() const;
    void SetWinkelNadel(double w);
    void SetMasseNadel(double a, double b, double c, double h, double w, double ds);
    std::vector<double> GetMasseRingbuegel(double ds) const;
    void SetMasseRingbuegel(double a, double b, double c, double ds);
    std::vector<double> GetMasseLEisen(double ds) const;
    void SetWinkelLEisen(double f);
    void SetMasseLEisen(double a, double b, double c, double d, double e, double f, double ds);
    std::vector<double> GetMasseHaken() const;
    std::vector<double> GetMasse11(double ds) const;
    void SetMasse11(double a, double b, double ds);
    void SetMasse15(double a, double b, double ds);
    std::vector<double> GetMasse3(double ds) const;
    void SetMasse3(double a, double b, double c, double ds);
    void SetMasseUEisen(double a, double b, double c, double ds);
    std::vector<double> GetMasse31(double ds) const;
    void SetMasse31(double a, double b, double c, double d, double ds);
    std::vector<double> GetMasse41(double ds) const;
    void SetMasse41(double a, double b, double c, double d, double e, double ds);
    std::vector<double> GetMasse46(double ds) const;
    void SetMasse46(double a, double b, double c, double e, double ds);
    void SetMasse99Frosch(double a, double b, double c, double ds);
    std::vector<double> GetMasseSchlaufe() const;
    // a0, w0, a2, w1, h, s, a3, w3; h and s stay as given when leg 1 has no length.
    void GetMasseGekroepft(double ds, std::array<double, 8>& masse) const;
    void SetMasseGekroepft(double a0, double w0, double a2, double w1, double h, double s, double a3, double w3,
                           double ds);

    int Einfuegepunkt = 0;
    std::vector<Besitz<BewLaenge>> Laengen;

protected:
    explicit BewBiegeform(int einfuegepunkt) : Einfuegepunkt(einfuegepunkt) { }
    BewBiegeform(const BewBiegeform&) = default;
    BewBiegeform& operator=(const BewBiegeform&) = default;

private:
    // Appends a straight leg.
    void Gerade(double winkel, double laenge, bool tragend = true, double lagewinkel = 0);
    // The direction of a straight leg, the start angle of an arc.
    double W(int i) const;
    void SetW(int i, double w);
    double A(int i, double ds) const { return GetAussenmass(i, ds); }
    // Outside dimensions of these legs, in this order.
    std::vector<double> Aussen(std::initializer_list<int> legs, double ds) const;
    // Stored lengths, then outside dimensions, each in the given order.
    void SetzeLaengen(std::initializer_list<std::pair<int, double>> legs);
    void SetzeAussen(std::initializer_list<std::pair<int, double>> legs, double ds);
    void SetzeMasse(std::initializer_list<std::pair<int, double>> legs, double ds);

    // The displacement vectors of every leg and the start point of the bar.
    std::vector<std::vector<B3dPoint>> Vektoren(B3dPoint& start) const;
    // What the bends at both ends of leg i add to it for diameter ds.
    double Biegezuschlaege(int i, double ds) const;
};
