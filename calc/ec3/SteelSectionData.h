// The section values of one state of one steel or aluminium section, and their reader.
#pragma once

#include "calc/ec3/WirksamerQuerschnitt.h"
#include "calc/sections/berQuerSpannung.h"
#include "kernel/text.h"

#include <map>
#include <memory>
#include <string>

class XMLParser;

// The metal whose rules a record follows where steel and aluminium differ: the welded I section's
// buckling curves and shear area (steel only), where a free form's given shear areas go, and the
// flat width of a hollow section's wall.
enum class Metall { Stahl, Aluminium };

// Lengths cm, areas cm², first moments and moduli cm³, second moments cm⁴, warping constants
// cm⁶, stresses kN/cm². Axis 2 is the major axis of the standard shapes (S2 the first moment of
// the half section beyond it, ksly its buckling curve, Av3 the shear area parallel to the web),
// axis 3 the minor one. Buckling curves: 0 = a0, 1 = a, 2 = b, 3 = c, 4 = d.
struct SteelSectionData {
    // The section object of the state, as read: never changed after, so every copy shares it.
    std::shared_ptr<const berQuer> Querschnittsobjekt;
    // Its outline as the class-4 effective sections are cut from it; null without an outline.
    std::shared_ptr<const Bruttoumriss> Umriss;
    int Querschnittsgruppe = 0;
    int Querschnittsart = 0;
    std::string Herstellung = "Walz";
    int Anzahl = 1;
    double Temperatur = 0, UA = 0;
    double A = 0, G = 0, S2 = 0, s2 = 0, S3 = 0, s3 = 0, It = 0, Wt = 0, Iw = 0;
    int ksly = 0, kslz = 0;
    double I2 = 0, I3 = 0, i2 = 0, i3 = 0, Wpl2 = 0, Wpl3 = 0, W2 = 0, W3 = 0;
    // Av2, Av3 of EN 1993-1-1 6.2.6(3); AFlansch, ASteg the shear areas of the flanges and the web,
    // which aluminium takes as its Av2, Av3 (EN 1999-1-1 6.2.6(2)).
    double Av2 = 0, Av3 = 0, AFlansch = 0, ASteg = 0;
    double h = 0, hw = 0, b = 0, tw = 0, tf = 0, r = 0, tfr = 0, hAussen = 0, d = 0, tWand = 0, sSchenkel = 0;
    double r1 = 0, r2 = 0, r3 = 0, ey = 0, ez = 0;
    double tSchub3 = 0, tSchub2 = 0, tSteg = 0, tFlansch = 0, cSteg = 0, cFlansch = 0;
    double c2 = 0, t2 = 0, c2t2 = 0, c3 = 0, t3 = 0, c3t3 = 0;
    std::string QK4 = "Nein";
    double Aeff = 0, Weff2 = 0, Weff3 = 0;
    Metall Werkstoff = Metall::Stahl;
    // Why a check cannot use the record (an unknown type, no such section or state); empty when it can.
    std::string Fehler;
};

// Keyed by the state's name, "|" and the section's name.
using Querschnittsdaten = std::map<std::string, SteelSectionData>;

// The named state of the named section, from the defaults. Decimal commas are read as points.
// The buckling curves and the shear area of welded I sections follow the material
// (MitStreckgrenze); here they are set for fy = 0.
SteelSectionData LeseQuerschnitt(XMLParser& doc, const std::string& querschnitt, const std::string& zustand,
                                 Metall metall = Metall::Stahl);

// Every state of every section of /mavrost/Querschnitte.
Querschnittsdaten LeseQuerschnitte(XMLParser& doc, Metall metall = Metall::Stahl);

// What depends on the member's yield or proof strength fy (kN/cm²): the buckling curves (46 has its
// own for rolled I and hollow sections) and, for steel, the shear area of a welded I section (η of
// EN 1993-1-5 5.1).
void MitStreckgrenze(SteelSectionData& q, double fy);
