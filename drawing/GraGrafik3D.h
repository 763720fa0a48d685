// The component in 3-D: the body model as read, and its volume document.
#pragma once

#include "drawing/GraGrafik.h"

class GraGrafik3D : public GraGrafik {
public:
    B3dPoint xAxis {1, 0, 0};
    B3dPoint yAxis {0, 1, 0};
    B3dPoint zAxis {0, 0, 1};

protected:
    void Project() override { }
    Ttext GeometrieXML() override;
    Ttext LageElement(const Bewehrung& item, const BewEisen& eisen, const BewVerlegung& v, int k) override;
    // Shapes stay in the bar's own coordinates.
    std::vector<GraPolylinie> BuildShapes(const BewEisen& eisen, const BewVerlegung& v, int n,
                                          const B3dMatrix& frame) override;
    std::vector<B3dPoint> BuildInsertionPoints(const BewVerlegung& v, int m, const B3dMatrix& frame,
                                               B3dPoint origin) override;
    // The placement axes of the bars: the member frame times the layout's rotation.
    void Placed(const BewVerlegung& v, int n, const B3dMatrix& frame) override;
};
