// Channels: rolled ("U-Form") with sloped flanges, cold-formed ("U-Form kaltv.") and
// cold-formed lipped ("C-Form kaltv."). The web stands on the left, the flanges point right.
#pragma once
#include "calc/sections/berQuerProfil.h"

class berQuerChannel : public berQuerProfil {
protected:
    double h = 0.0, b = 0.0;
    double tw = 0.0, tf = 0.0;  // the cold-formed shapes: both the wall thickness s

    // The rows all channels share, with U the shape's heated perimeter.
    std::vector<Row> ChannelRows(double U) const;
};

class berQuerU : public berQuerChannel {
public:
    berQuer* Clone() const override { return new berQuerU(*this); }

protected:
    double rr = 0.0;  // root radius: the value of "tw"
    double r1 = 0.0;  // toe radius

    void ReadParameters(XMLParser& doc) override;
    void Corners(B2dCornerPolygonList& list, bool built) override;
    std::vector<Row> FireRows() const override;
    void Parts() override;
};

class berQuerU_K : public berQuerChannel {
public:
    berQuer* Clone() const override { return new berQuerU_K(*this); }

protected:
    double r = 0.0;  // inner bend radius

    void ReadParameters(XMLParser& doc) override;
    void Corners(B2dCornerPolygonList& list, bool built) override;
    std::vector<Row> FireRows() const override;
    void Parts() override;
};

class berQuerC_K : public berQuerChannel {
public:
    berQuer* Clone() const override { return new berQuerC_K(*this); }

protected:
    double h1 = 0.0;  // lip height
    double r = 0.0;  // inner bend radius: the value of "s"

    void ReadParameters(XMLParser& doc) override;
    void Corners(B2dCornerPolygonList& list, bool built) override;
    std::vector<Row> FireRows() const override;
    void Parts() override;
};
