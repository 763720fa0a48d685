// Free polygonal section with polygonal voids ("Frei") and the free steel section
// ("Sonderform") whose values come from the document.
#pragma once
#include "calc/sections/berQuer.h"

class berQuerFrei : public berQuer {
public:
    berQuer* Clone() const override { return new berQuerFrei(*this); }
    Ttext TypeName() const override { return "Frei"; }
    void FromXML(XMLParser& doc) override;
};

class berQuerFreiStahl : public berQuerFrei {
public:
    double Am = 0.0;  // heated perimeter, cm
    int32_t ksl2 = 0;  // buckling curve about axis 2: 0 "a0", 1 "a", 2 "b", 3 "c", 4 "d"
    int32_t ksl3 = 0;

    berQuer* Clone() const override { return new berQuerFreiStahl(*this); }
    Ttext TypeName() const override { return "FreiStahl"; }
    void FromXML(XMLParser& doc) override;
    // Only the geometry: the section values are the document's.
    void Compute() override;
};
