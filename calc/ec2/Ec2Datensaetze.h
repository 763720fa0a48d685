// The records an EC2 check owns and copies with every clone: the member
// adapter with its cross-section, the punching record with its control
// perimeters and the crack-control objects.
#pragma once

#include "calc/reinforcement/Besitz.h"
#include "calc/punching/Rundschnitt.h"
#include "calc/sections/berQuer.h"
#include "kernel/text.h"

#include <map>

namespace B1992 {

// Crack control of a flange or a web: fourteen values.
class RissBew {
public:
    virtual ~RissBew() = default;
    virtual RissBew* Clone() const = 0;
    double Werte[14] = {};
};
class RissBewGurt : public RissBew {
public:
    RissBew* Clone() const override { return new RissBewGurt(*this); }
};
class RissBewSteg : public RissBew {
public:
    RissBew* Clone() const override { return new RissBewSteg(*this); }
};

// The member as the EC2 formulas see it.
class Adapter {
public:
    virtual ~Adapter() = default;

    Ttext Schalter = "Ein";
    Besitz<berQuer> Querschnitt;
};

}  // namespace B1992

using RissBewListe = std::map<Ttext, Besitz<B1992::RissBew>>;

struct DstEC2 {
    std::map<Ttext, Besitz<B1992::Rundschnitt>> Rundschnitte;
    std::map<Ttext, double> Werte;
};
