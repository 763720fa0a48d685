// A control perimeter of the EN punching check, in column-local coordinates
// (origin at the column centre, lengths cm). Copies are deep: the contours
// own clones of their segments.
#pragma once

#include "calc/punching/PerimeterData.h"
#include "geometry/B2dContour.h"

namespace B1992 {

class Rundschnitt {
public:
    Rundschnitt();
    virtual ~Rundschnitt() = default;
    virtual Rundschnitt* Clone() const { return new Rundschnitt(*this); }

    int Detailstufe = 0;  // table "T57_7"
    double Abstand = 0;  // from the column face
    double dx = 0;
    double dy = 0;
    double h = 0;
    double vEd = 0;  // kN/cm²
    double vRdcs = 0;  // kN/cm²
    bool UnterKappe = true;  // v_Rd,cs below k_max v_Rd,c
    // From the column's -x and -y faces to a free slab edge; negative = no edge.
    double ex = -1;
    double ey = -1;
    PerimeterData WirksameBuegel;
    PerimeterData UnwirksameBuegel;
    B2dContour Gesamt;
    B2dContour Wirksam;
    B2dContour Unwirksam;
    B2dContour Schatten;  // one segment per slab opening cut away

protected:
    Rundschnitt(const Rundschnitt&) = default;
    Rundschnitt& operator=(const Rundschnitt&) = default;
};

class RundschnittRund : public Rundschnitt {
public:
    explicit RundschnittRund(double d = 0) : D(d) { }
    RundschnittRund* Clone() const override { return new RundschnittRund(*this); }

    double D;  // column diameter
};

class RundschnittRechteck : public Rundschnitt {
public:
    explicit RundschnittRechteck(double x = 0, double y = 0) : bx(x), by(y) { }
    RundschnittRechteck* Clone() const override { return new RundschnittRechteck(*this); }

    double bx;  // column side along x
    double by;  // along y
};

}  // namespace B1992
