// A control perimeter of the punching check.
#pragma once

#include "kernel/text.h"

#include <vector>

namespace B1992 {

class Rundschnitt {
public:
    virtual ~Rundschnitt() = default;
    virtual Rundschnitt* Clone() const { return new Rundschnitt(*this); }

    Ttext Name;
    double Abstand = 0;
    double Umfang = 0;
    std::vector<double> Punkte;
};

}  // namespace B1992
