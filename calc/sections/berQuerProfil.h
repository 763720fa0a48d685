// The common reading of the rolled and cold-formed steel profiles: parameters, exposure,
// base values, outline, principal angle, section factor and plate parts, in this order.
#pragma once
#include "calc/sections/berQuer.h"
#include <vector>

class berQuerProfil : public berQuer {
public:
    void FromXML(XMLParser& doc) override;

protected:
    using Direction = sections::Direction;
    using Support = sections::Support;
    using Row = sections::FireRow;

    // Each named child of the state as a number (0 when missing).
    static void ReadNumbers(XMLParser& doc, std::initializer_list<std::pair<const char*, double*>> fields);

    // The parts of a flange on top of a stem that ends free, for the ten corners of the
    // half I and the T (web faces from corners 2 and 10, flange inner faces from 3 and 9).
    void StemAndFlangeParts(double tw, double tf);

    virtual void ReadParameters(XMLParser& doc) = 0;
    // The corner polygons. built: the outline is built from them now, so the derived
    // values that the section factor uses are kept.
    virtual void Corners(B2dCornerPolygonList& list, bool built) = 0;
    virtual std::vector<Row> FireRows() const = 0;
    // The exposure the table is looked up with (ExposureCode of the state).
    virtual std::string Exposure(XMLParser& doc) const;
    // The three part arrays and the angle rule.
    virtual void Parts() = 0;
    // The angles leave the principal angle to berQuer::Compute.
    virtual bool FixesAngle() const { return true; }
};
