// Rolled T-section ("T-Form"): flange on top with 2 % taper, stem with toe fillet.
#pragma once
#include "calc/sections/berQuerProfil.h"

class berQuerT : public berQuerProfil {
public:
    berQuer* Clone() const override { return new berQuerT(*this); }
    Ttext TypeName() const override { return "T"; }

protected:
    double h = 0.0, b = 0.0, tw = 0.0, tf = 0.0;
    double rt = 0.0;  // root radius: the value of "tf"
    double r2 = 0.0, r3 = 0.0;

    void ReadParameters(XMLParser& doc) override;
    void Corners(B2dCornerPolygonList& list, bool built) override;
    std::vector<Row> FireRows() const override;
    void Parts() override;
};
