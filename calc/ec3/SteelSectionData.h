// The section values of one state of one steel or aluminium section, as far
// as the first moments and plastic moduli go, and their reader.
#pragma once

#include "kernel/text.h"

#include <map>
#include <string>

class XMLParser;

// Lengths cm, areas cm², first moments and moduli cm³. Axis 2 is the major
// axis of the standard shapes (S2 the first moment of the half section beyond it).
struct SteelSectionData {
    int Querschnittsgruppe = 0;
    int Querschnittsart = 0;  // 0: a shape without dimension rules
    Ttext Herstellung = "Walz";
    double A = 0;
    double S2 = 0;
    double S3 = 0;
    double Wpl2 = 0;
    double Wpl3 = 0;
    double h = 0;
    double b = 0;
    double tw = 0;
    double tf = 0;
    double r = 0;
    double r1 = 0;
    double ey = 0;
    double ez = 0;
    double hAussen = 0;
    double d = 0;
    double tWand = 0;
    double sSchenkel = 0;
};

// Keyed by the state's name, "|" and the section's name.
using Querschnittsdaten = std::map<std::string, SteelSectionData>;

// Reads the state of the named section and settles S2, S3, Wpl2, Wpl3 from
// the shape's dimensions where its kind has a rule.
SteelSectionData LeseQuerschnitt(XMLParser& doc, const std::string& querschnitt, const std::string& zustand);

// Every state of every section of /mavrost/Querschnitte.
Querschnittsdaten LeseQuerschnitte(XMLParser& doc);
