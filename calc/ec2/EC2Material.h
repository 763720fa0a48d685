// A concrete or reinforcing-steel material with its partial factor and its
// stress-strain laws, as the EC2 section design uses it.
#pragma once

#include "calc/ec2/Arbeitslinie.h"
#include "kernel/text.h"

#include <vector>

// Name is the material name followed by the combination type; it belongs to
// the block it was read for, so an assignment takes every field except it.
// A copy construction copies it with the rest.
struct EC2Material {
    EC2Material() = default;
    EC2Material(const EC2Material& other) = default;
    EC2Material& operator=(const EC2Material& other);

    Ttext Name;
    // The strength class; a leading "L" marks lightweight concrete.
    Ttext Bezeichnung;
    std::vector<Arbeitslinie> Arbeitslinien;
    // The law in use, an index into Arbeitslinien.
    int ArbeitslinieIndex = 0;
    double Gamma = 1.0;
    double Alpha = 0;
    // f_ck for concrete, f_yk for steel.
    double fk = 0;
    double Em = 0;
    double fctm = 0;
    double fcm = 0;
    double fctk005 = 0;
    double eta_1 = 1.0;
    double eta_2 = 1.0;
    double eta_E = 1.0;

    // The law in use; a law of all zeros when the material has none.
    const Arbeitslinie& Linie() const;
    // The law in use to change, or nullptr when the material has none.
    Arbeitslinie* LinieAendern();
    // Makes the first law of that kind the one in use; none of that kind: unchanged.
    void WaehleArbeitslinie(int art);
    // Design strengths of the law in use: fk times alpha over gamma, of each branch.
    double Druckbemessungswert() const;
    double Zugbemessungswert() const;
};
