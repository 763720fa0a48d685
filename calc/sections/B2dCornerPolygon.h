// Corner polygons with optional fillet radii: the input of the region builder.
#pragma once
#include "calc/common/HeapAllocator.h"

struct B2dCorner {
    double x = 0.0;
    double y = 0.0;
    double r = 0.0;  // fillet radius; below the zero test a sharp corner
    double xs = 0.0, ys = 0.0;  // where the fillet leaves the incoming edge (builder)
    double xe = 0.0, ye = 0.0;  // where it meets the outgoing edge (builder)
    double xm = 0.0, ym = 0.0;  // fillet centre (builder)
    double reserved1 = 0.0;
    double reserved2 = 0.0;
};

struct B2dCornerPolygon {
    bool isVoid = false;
    HeapVector<B2dCorner> corners;

    void Add(double x, double y, double r = 0.0) { corners.push_back(B2dCorner {x, y, r}); }
};

struct B2dCornerPolygonList {
    HeapVector<B2dCornerPolygon> polygons;

    B2dCornerPolygon& Add(bool isVoid)
    {
        polygons.emplace_back();
        polygons.back().isVoid = isVoid;
        return polygons.back();
    }
};
