// The outline as point polygons: arcs split into chords, every point carrying its stress
// and point moduli.
#pragma once
#include "calc/common/HeapAllocator.h"
#include "geometry/B2dMatrix.h"
#include "geometry/B2dRegion.h"
#include <cstdint>

class XMLParser;

struct B2dPolygonPoint {
    double x = 0.0;
    double y = 0.0;
    double sigma = 0.0;
    double W2 = 0.0;
    double W3 = 0.0;

    void ToXML(XMLParser& doc) const;
};

struct B2dPolygon {
    HeapVector<B2dPolygonPoint> points;
    int16_t aggregat = 1;  // 1 solid ("Fest"), -1 void ("Luft")

    void TransformPoints(const B2dMatrix& m);
    void ToXML(XMLParser& doc) const;
};

struct B2dPolygonList {
    HeapVector<B2dPolygon> polygons;

    // One polygon per contour; a line gives its end point, an arc one point per started 15 degrees.
    static void FromRegion(B2dPolygonList& list, const B2dRegion& region);
    void TransformPoints(const B2dMatrix& m);
    // Adds "Punktliste" after the current position.
    void ToXML(XMLParser& doc) const;
    int Count() const { return static_cast<int>(polygons.size()); }
    void Clear() { polygons.clear(); }
};
