// The crack-control rule objects of a design record, one per tension zone:
// a web or wall, or a flange of a T-beam.
#pragma once

#include "calc/common/Besitz.h"
#include "kernel/text.h"

#include <map>

namespace B1992 {

// Minimum reinforcement for crack control of one tension zone (cm, cm², kN,
// kN/cm²). A copy takes the zone with every value.
class RissBew {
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

    virtual ~RissBew() = default;
    virtual RissBew* Clone() const = 0;

    // The tension strip of the flange forces: 2 the web, 0 the left flange,
    // 4 the right flange.
    int Bereich = 2;
    double Werte[AnzahlWerte] = {0, 0, 0, 0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 0};
};
class RissBewGurt : public RissBew {
public:
    RissBew* Clone() const override { return new RissBewGurt(*this); }
};
class RissBewSteg : public RissBew {
public:
    RissBew* Clone() const override { return new RissBewSteg(*this); }
};

}  // namespace B1992

// Keyed by the name of the result table of the rule, such as "T18_0".
using RissBewListe = std::map<Ttext, Besitz<B1992::RissBew>>;
