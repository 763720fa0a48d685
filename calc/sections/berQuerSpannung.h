// The stress record of the steel, aluminium and timber checks: a section state loaded
// from the component document and its extreme point stresses under N, M2 and M3.
#pragma once
#include "calc/common/Besitz.h"
#include "calc/sections/berQuer.h"

class XMLParser;

class berQuerSpannung {
public:
    Besitz<berQuer> section;
    double sigmaMax = 0.0, sigmaMin = 0.0;
    double W2Max = 0.0, W2Min = 0.0;
    double W3Max = 0.0, W3Min = 0.0;

    // Empty again; the section held is released.
    void Init();
    // The state of the named section, both names matched literally; when the section is
    // missing nothing changes, when the state or its type is unknown the record is empty.
    void Load(XMLParser& doc, const char* sectionName, const char* stateName);
    // False, with the values unchanged, when there is no section or it has no points:
    // the checks then report that instead of using stresses.
    bool Compute(double M2, double M3, double N);
};
