// The crack-control rule objects of a design record, one per tension zone:
// a web or wall, or a flange of a T-beam.
#pragma once

#include "calc/checkbase/Ergebnistabelle.h"
#include "calc/common/Besitz.h"
#include "kernel/text.h"

#include <map>

namespace B1992 {

// A rule of EN 1992 that computes one result and writes it as a result table.
class Norm {
public:
    virtual ~Norm() = default;
    virtual void Berechne(double sigmac) = 0;
    virtual Tabellentext ErgXML(Ttext name, int detail) const = 0;
    virtual double Beiwert() const = 0;
};

// Minimum reinforcement for crack control of one tension zone (cm, cm², kN,
// kN/cm²). A copy takes the zone with every value.
class RissBew : public Norm {
public:
    // The fourteen values, in this order.
    enum Wert {
        wk,  // permitted crack width
        fck,
        Es,  // of the first reinforcement group
        h,  // depth of the zone
        b,  // width of the zone
        Act,  // concrete area of the tension strip at cracking
        Fcr,  // tensile force of the strip just before cracking
        sigmar,  // stress gradient of the strip
        ds,  // largest bar diameter in the zone
        AsVorh,
        AsErf,  // the result
        xRef,  // reference point of the zone
        yRef,
        sigmac,  // mean concrete stress of the zone, compression positive
        AnzahlWerte
    };

    virtual RissBew* Clone() const = 0;

    // A_s,erf = k_c k f_ct,eff A_ct / sigma_s.
    void Berechne(double sigmaC) override;
    Tabellentext ErgXML(Ttext name, int detail) const override;

    double fctEff() const;
    // The steel stress that keeps the crack at w_k with bars of d_s.
    double sigmaS() const;
    // The size factor, taken as 1.0 for every depth.
    double k() const;

    // The tension strip of the flange forces: 2 the web, 0 the left flange,
    // 4 the right flange.
    int Bereich = 2;
    double Werte[AnzahlWerte] = {0, 0, 0, 0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 0};

protected:
    void Rechne();
    // The rule's own lines of the info block: after d_s, after k and after sigma_s.
    virtual void Werkstoffzeilen(Tabellentext&) const { }
    virtual void Kraftzeilen(Tabellentext&) const { }
    virtual void Schlusszeilen(Tabellentext&) const { }
};

// A flange of a T-beam in tension: k_c from the strip's cracking force.
class RissBewGurt : public RissBew {
public:
    RissBew* Clone() const override { return new RissBewGurt(*this); }
    void Berechne(double sigmaC) override;
    double Beiwert() const override;

protected:
    void Kraftzeilen(Tabellentext& t) const override;
};

// A web or wall under bending with axial force: k_c from the mean stress.
class RissBewSteg : public RissBew {
public:
    RissBew* Clone() const override { return new RissBewSteg(*this); }
    double Beiwert() const override;

protected:
    void Werkstoffzeilen(Tabellentext& t) const override;
    void Schlusszeilen(Tabellentext& t) const override;
};

}  // namespace B1992

// Keyed by the name of the result table of the rule, such as "T18_0".
using RissBewListe = std::map<Ttext, Besitz<B1992::RissBew>>;
