// Cross-laminated timber panels: as a slab strip ("BSP_Platte") and as a beam ("BSP_Rechteck").
#pragma once
#include "calc/sections/berQuer.h"

struct BSPLayer {
    int32_t Orientierung = 0;  // grain orientation
    double Hoehe = 0.0;  // thickness, cm
};

class berQuerBSP : public berQuer {
public:
    HeapVector<BSPLayer> layers;

    // The layers of the state; adds the total thickness as "h" when the state has none
    // (the document is changed), and the stored effective second moments.
    void LayersFromXML(XMLParser& doc);

protected:
    // Layers, the named dimensions, the base values and, without a stored outline, the
    // rectangle width x h.
    void ReadPanel(XMLParser& doc, double* width, double& h);
};

class berQuerBSPPlatte : public berQuerBSP {
public:
    double h = 0.0;

    berQuer* Clone() const override { return new berQuerBSPPlatte(*this); }
    Ttext TypeName() const override { return "BSPPlatte"; }
    void FromXML(XMLParser& doc) override { ReadPanel(doc, nullptr, h); }
    double Width(bool) const override { return h; }
    double GrossArea() const override { return h * 100.0; }
};

class berQuerBSPBalken : public berQuerBSP {
public:
    double b = 0.0;
    double h = 0.0;

    berQuer* Clone() const override { return new berQuerBSPBalken(*this); }
    Ttext TypeName() const override { return "BSPBalken"; }
    void FromXML(XMLParser& doc) override { ReadPanel(doc, &b, h); }
    double Width(bool smaller) const override;
    double GrossArea() const override { return b * h; }
};
