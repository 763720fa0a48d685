// The cross-laminated timber section: layer build-up, net values of the two
// load-bearing directions and the effective stiffness with shear-flexible
// cross layers. Lengths cm, moduli kN/cm².
#pragma once

#include "kernel/text.h"

#include <string>
#include <vector>

class XMLParser;

struct BSPSchicht {
    int orientierung = 0;  // 0 along the span, 90 across
    double t = 0;
    double b = 0;
    double A = 0;
    double z = 0;  // centre from the top face of the load-bearing build-up
    double e = 0;  // centre from the centroid of its direction
    double Ieigen = 0;
    double E = 0;
    double Gr = 0;  // rolling shear modulus
};

struct BSPAufbau {
    Ttext typ;
    Ttext belastungstyp;
    Ttext belastungsart;
    int anzahl = 0;  // layer groups after joining neighbours of one orientation
    std::vector<BSPSchicht> schichten;
    double b = 0;
    double elementbreite = 0;
    double hNetto = 0;  // outer cross layers removed
    double dicke = 0;
    double maxQDicke = 0;
    double maxDickeFv0k = 0;
    double tMax = 0;
    double tMin = 0;
    double E0 = 0;
    double zs0 = 0;
    double zs0Rand = 0;
    double d0Unten = 0;
    double zs90 = 0;
    double d90Oben = 0;
    double d90Unten = 0;
    bool beflammungOben = false;
    bool beflammungUnten = false;
};

// The net values of both load-bearing directions and the effective values of the layers.
struct BSPNettowerte {
    double A_0_net = 0, A_90_net = 0;
    double W2_0_net = 0, W2_90_net = 0;
    double W3_0_net = 0, W3_90_net = 0;
    double I2_0_net = 0, I2_90_net = 0;
    double I3_0_net = 0, I3_90_net = 0;
    double Itclt = 0;
    double S_0_R_net = 0, S_90_R_net = 0;
    double W_0_ef = 0, W_90_ef = 0;
    double I_0_ef = 0, I_90_ef = 0;
    double i2_0_ef = 0, i3_0_net = 0;
    double l2_0_ref = 0;
    double bc_0 = 0, bc_90 = 0;
};

class BSPQuerschnitt : public BSPAufbau, public BSPNettowerte {
public:
    // Reads the layers of the named section's state and, in that state, the material of the member that names
    // the section (without one, the last material that has the state).
    void Set_Aufbau(XMLParser& doc, const Ttext& querschnitt, const Ttext& zustand);
    // The net values and the effective stiffness for the reference length lref.
    void Berechnen(double lref);

    // What keeps the build-up from being checked (no width, no load-bearing layer, a layer material without
    // rolling shear modulus); empty when nothing does.
    std::string Fehlt() const;

    double t0Summe = 0, t90Summe = 0;
    bool materialGefunden = false;
    double grGelesen = 0;
    Ttext querschnittText;
    double hErs = 0;  // the equivalent rectangle of the statics
    double bErs = 0;
};
