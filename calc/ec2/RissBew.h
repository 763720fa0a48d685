// The crack-control rule objects of a design record, one per flange or web.
#pragma once

#include "calc/reinforcement/Besitz.h"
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

}  // namespace B1992

using RissBewListe = std::map<Ttext, Besitz<B1992::RissBew>>;
