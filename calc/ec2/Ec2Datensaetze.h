// The records an EC2 check owns and copies with every clone: the member
// adapter with its cross-section and its material.
#pragma once

#include "calc/reinforcement/Besitz.h"
#include "calc/sections/berQuer.h"
#include "kernel/text.h"

#include <map>
#include <vector>

// A concrete or steel material with its partial factor. Name is the material
// name with the combination type; it belongs to the block it was read for,
// so an assignment takes every field except it.
struct EC2Material {
    EC2Material() = default;
    EC2Material(const EC2Material& other) { *this = other; }
    EC2Material& operator=(const EC2Material& other);

    Ttext Name;
    Ttext Bezeichnung;
    std::vector<double> Arbeitslinien;
    int ArbeitslinieIndex = 0;
    double Gamma = 1.0;
    double Alpha = 0;
    double fk = 0;
    double Em = 0;
    double fctm = 0;
    double fcm = 0;
    double fctk005 = 0;
    double eta_1 = 1.0;
    double eta_2 = 1.0;
    double eta_E = 1.0;
};

namespace B1992 {

// The member as the EC2 formulas see it.
class Adapter {
public:
    virtual ~Adapter() = default;

    Ttext Schalter = "Ein";
    Besitz<berQuer> Querschnitt;
    EC2Material Material;
};

}  // namespace B1992
