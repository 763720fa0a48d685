// Hollow sections: rectangular or square ("Rechteck hohl", "Quadrat hohl") and circular
// ("Rund hohl"); the outer face is solid, the inner face a void.
#pragma once
#include "calc/sections/berQuerProfil.h"

class berQuerREH : public berQuerProfil {
public:
    berQuer* Clone() const override { return new berQuerREH(*this); }

protected:
    double h = 0.0, b = 0.0;
    double r = 0.0;  // outer corner radius; the inner one is r / 1.5
    double s = 0.0;

    void ReadParameters(XMLParser& doc) override;
    void Corners(B2dCornerPolygonList& list, bool built) override;
    std::vector<Row> FireRows() const override;
    void Parts() override;
};

class berQuerRUH : public berQuerProfil {
public:
    berQuer* Clone() const override { return new berQuerRUH(*this); }

protected:
    double d = 0.0, s = 0.0;

    void ReadParameters(XMLParser& doc) override;
    void Corners(B2dCornerPolygonList& list, bool built) override;
    std::vector<Row> FireRows() const override;
    // Only the top face decides: a tube is heated all round or not at all.
    std::string Exposure(XMLParser& doc) const override;
    void Parts() override { AddRoundParts(d, s, Support::Internal); }
};
