// A plane view of the component: plan, elevations and their mirror images,
// optionally a section through a cut band, with dimension chains.
#pragma once

#include "drawing/GraGrafik.h"

#include <utility>
#include <vector>

class GraGrafik2D : public GraGrafik {
public:
    void SetCutPosition(double position);
    void SetVolumeFilter(const char* name) { volumeFilter = name; }
    // (x, y, z) replaced by its place in the view; codes outside 0..5 leave it.
    void ProjectPoint(B3dPoint& p) const;
    // The band a reinforcement layer is cut with, from the volumes the filter
    // selects; a filtered volume limits cutPosition to its axis.
    std::pair<double, double> LageCutBand();

    int viewCode = 2;
    int cutMode = 0;
    Ttext volumeFilter = "alle";
    Ttext cutPositionText = "Mitte";
    double cutPosition = 0;
    double cutHalfWidth = 25;
    double cutLowerOffset = 0;
    double cutUpperOffset = 0;
    double MaxX = 0, MaxY = 0, MinX = 0, MinY = 0;
    int dimensionMode = 0;
    std::vector<std::pair<double, double>> horizontalDimensionPoints;
    std::vector<std::pair<double, double>> verticalDimensionPoints;

protected:
    void Project() override;
    Ttext GeometrieXML() override;
    Ttext LageElement(const Bewehrung& item, const BewEisen& eisen, const BewVerlegung& v, int k) override;
    std::vector<GraPolylinie> BuildShapes(const BewEisen& eisen, const BewVerlegung& v, int n,
                                          const B3dMatrix& frame) override;
    std::vector<B3dPoint> BuildInsertionPoints(const BewVerlegung& v, int m, const B3dMatrix& frame,
                                               B3dPoint origin) override;
    // Drawing codes in the z of every point; a section keeps the bars that reach the band.
    void ApplyCut(const BewEisen& eisen, GraLageGeometrie& g) override;

private:
    std::pair<double, double> CutBand() const;
    bool Drawn(const KoerperVolumen& v) const { return cutMode != 1 || v.Sichtbar; }
    void ProjectOutlines(KoerperVolumen& v) const;
    void ComputeExtents();
    void CollectDimensionPoints();
    void AddDimensionPoint(double x, double y);
    Ttext MasslinienXML() const;
};
