// I-shaped profiles: the I with parallel flanges ("I-Form") and with sloped flanges
// ("Schmale I-Form"), and their halves cut through the web ("1/2-I-Form",
// "Schmale 1/2-I-Form").
#pragma once
#include "calc/sections/SectionTolerance.h"
#include "calc/sections/berQuerProfil.h"

class berQuerIForm : public berQuerProfil {
protected:
    double h = 0.0, b = 0.0, tw = 0.0, tf = 0.0;
    double r = 0.0;  // root radius (the sloped profiles: the value of "tw")
    double r1 = 0.0;  // toe radius of sloped flanges
    bool sloped = false;

    explicit berQuerIForm(bool isSloped) : sloped(isSloped) { }
    void ReadParameters(XMLParser& doc) override;
    // Where the corners of the flanges lie: the web faces, the inner flange faces at the
    // toe and at the web, and the toe radius.
    struct Faces {
        double left, right, yT, yR, rt;
    };
    Faces FlangeFaces() const;
    // The top flange from the right web face round to the left one: corners 7 to 14 of
    // the I, 3 to 10 of the half I.
    void TopFlangeCorners(B2dCornerPolygon& p) const;
    // The part tolerance of the sloped faces.
    double SlopeTolerance() const { return sloped ? tf : SectionTol::partAxis; }
};

class berQuerI : public berQuerIForm {
public:
    berQuerI() : berQuerIForm(false) { }
    berQuer* Clone() const override { return new berQuerI(*this); }
    // EN 1993-1-1 6.2.6(3): along the web A - 2 b tf + (tw + 2 r) tf (rolled), along the flanges A - hw tw.
    ShearAreas Schubflaechen() const override;

protected:
    explicit berQuerI(bool isSloped) : berQuerIForm(isSloped) { }
    void Corners(B2dCornerPolygonList& list, bool built) override;
    std::vector<Row> FireRows() const override;
    void Parts() override;
};

class berQueralteI : public berQuerI {
public:
    berQueralteI() : berQuerI(true) { }
    berQuer* Clone() const override { return new berQueralteI(*this); }
};

class berQuerI_2 : public berQuerIForm {
public:
    berQuerI_2() : berQuerIForm(false) { }
    berQuer* Clone() const override { return new berQuerI_2(*this); }
    Ttext TypeName() const override { return "I_2"; }

protected:
    explicit berQuerI_2(bool isSloped) : berQuerIForm(isSloped) { }
    void Corners(B2dCornerPolygonList& list, bool built) override;
    std::vector<Row> FireRows() const override;
    void Parts() override;
};

class berQueralteI_2 : public berQuerI_2 {
public:
    berQueralteI_2() : berQuerI_2(true) { }
    berQuer* Clone() const override { return new berQueralteI_2(*this); }
    Ttext TypeName() const override { return "alteI_2"; }
};

namespace sections {

// Section factor rows of the half I and the T: flange b x tf on top, stem tw, root radius r.
std::vector<FireRow> HalfIFireRows(double b, double h, double tw, double tf, double r, double A);

}  // namespace sections
