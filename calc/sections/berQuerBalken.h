// Solid rectangle ("Rechteck", "Vierkantstahl", "Flachstahl", "Balken") and corbel ("Konsole").
#pragma once
#include "calc/sections/berQuer.h"

class berQuerBalken : public berQuer {
public:
    double b = 0.0;
    double h = 0.0;

    berQuer* Clone() const override { return new berQuerBalken(*this); }
    Ttext TypeName() const override { return "Balken"; }
    void FromXML(XMLParser& doc) override;
    double Width(bool smaller) const override;
    double GrossArea() const override { return b * h; }
    // 5/6 of the area both ways (the parabolic shear stress of a rectangle).
    ShearAreas Schubflaechen() const override { return {A * 5 / 6, A * 5 / 6}; }
};

class berQuerKonsole : public berQuerBalken {
public:
    // b is the corbel width bw, h its height hc.
    double ac = 0.0;
    double a = 0.0;
    double bKonsole = 0.0;
    double aw = 0.0;
    double Breite = 0.0;  // column width

    berQuer* Clone() const override { return new berQuerKonsole(*this); }
    Ttext TypeName() const override { return "Konsole"; }
    void FromXML(XMLParser& doc) override;
};
