// The legs of a bending shape: straight pieces and circular arcs.
#pragma once

#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <vector>

class BewLaenge {
public:
    virtual ~BewLaenge() = default;
    virtual BewLaenge* Clone() const = 0;
    virtual const char* TypeName() const = 0;
    // Displacement vectors of the leg, tilted out of the bar's plane by Lagewinkel.
    virtual void AppendPunkte3D(std::vector<B3dPoint>& vectors) const = 0;
    virtual void SetLaenge(double l) = 0;
    virtual double GetLaenge() const = 0;

    // When set, the length is supplied per bar by a layout.
    Ttext Variable;
    bool Tragend = true;
    double Lagewinkel = 0;
};

class BewGerade : public BewLaenge {
public:
    BewLaenge* Clone() const override { return new BewGerade(*this); }
    const char* TypeName() const override { return "Gerade"; }
    void AppendPunkte3D(std::vector<B3dPoint>& vectors) const override;
    void SetLaenge(double l) override { Laenge = l; }
    double GetLaenge() const override { return Laenge; }

    double Winkel = 0;
    double Laenge = 0;
};

class BewBogen : public BewLaenge {
public:
    BewLaenge* Clone() const override { return new BewBogen(*this); }
    const char* TypeName() const override { return "Bogen"; }
    void AppendPunkte3D(std::vector<B3dPoint>& vectors) const override;
    // A radius of 0 leaves the arc as it is.
    void SetLaenge(double l) override;
    double GetLaenge() const override;

    double StartWinkel = 0;
    double DeltaWinkel = 0;
    double Radius = 0;
};
