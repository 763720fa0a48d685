// The component in 3-D: the body model as read, and its volume document.
#pragma once

#include "geometry/drawing/GraGrafik.h"

class GraGrafik3D : public GraGrafik {
public:
    B3dPoint xAxis{1, 0, 0};
    B3dPoint yAxis{0, 1, 0};
    B3dPoint zAxis{0, 0, 1};

protected:
    void Project() override {}
    Ttext GeometrieXML() override;
};
