// One state (Zustand) of one cross-section of the component document: its input values,
// outline, section properties, point polygons, plate parts and fire exposure.
#pragma once
#include "calc/common/HeapAllocator.h"
#include "calc/sections/B2dCornerPolygon.h"
#include "calc/sections/B2dPolygonList.h"
#include "calc/sections/FireTable.h"
#include "calc/sections/PlatePart.h"
#include "calc/sections/PlateParts.h"
#include "geometry/B2dPoint.h"
#include "geometry/B2dRegion.h"
#include "kernel/object.h"
#include "kernel/text.h"
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

class XMLParser;

// One axis line of the drawings ("y", "z", "2", "3").
struct SectionAxis {
    Ttext Name;
    double PosX = 0.0, PosY = 0.0;  // label point
    double xa = 0.0, ya = 0.0;  // start
    double xe = 0.0, ye = 0.0;  // end

    void ToXML(XMLParser& doc) const;
};

// A point where the point stresses change sign.
struct ZeroLinePoint {
    double x = 0.0;
    double y = 0.0;
    int32_t polygon = 0;
    int32_t negative = 0;  // point index on the negative side
    int32_t positive = 0;  // point index on the positive side
};

// The shear areas of a section (cm2): Av2 for shear along axis 2 (horizontal), Av3 along axis 3 (vertical);
// 0 where the section has none, that is rigid in shear.
struct ShearAreas {
    double Av2 = 0.0;
    double Av3 = 0.0;
};

class berQuer : public Tobject {
public:
    Ttext Name;
    Ttext Typ;
    double A = 0.0;
    double Iy = 0.0, Iz = 0.0;
    double Wy = 0.0, Wz = 0.0;
    double alf = 0.0;
    double I2 = 0.0, I3 = 0.0;
    double i2 = 0.0, i3 = 0.0;
    double W2 = 0.0, W3 = 0.0;
    double It = 0.0;
    double AmV = 0.0;
    double AmVFactor = 0.0;
    int32_t sectionClass = 0;
    B2dPoint Schwerpunkt;
    B2dPoint Max, Min;
    B2dPoint MaxVerdreht, MinVerdreht;
    B2dPolygonList polygons;
    HeapVector<ZeroLinePoint> zeroLine;
    B2dRegion outline;
    double Verdrehung = 0.0;
    double VerschiebungY = 0.0, VerschiebungZ = 0.0;
    HeapVector<SectionAxis> axes;
    B2dPoint referencePoint;
    HeapVector<PlatePart> partsCentre;
    HeapVector<PlatePart> partsOuter;
    HeapVector<PlatePart> partsInner;
    Ttext infoText;
    int32_t infoAsResult = 1;
    int32_t Brandschutz = 0;
    bool Oben = false, Unten = false, Links = false, Rechts = false;
    bool alfGiven = false;
    // An exposure asked for Am/V but its divisor (the area) was not positive: AmV was
    // left unset, so that the fire design can report the missing area.
    bool AmVAreaMissing = false;

    berQuer() = default;
    berQuer(const berQuer&) = default;
    berQuer& operator=(const berQuer&) = default;
    ~berQuer() override = default;

    virtual berQuer* Clone() const;
    virtual Ttext TypeName() const;
    // The current element of doc is the state element; the position is kept.
    virtual void FromXML(XMLParser& doc);
    virtual double Width(bool smaller) const;
    virtual double GrossArea() const;
    virtual double FlangeThickness() const;
    virtual void Compute();
    // After Compute: the shapes without a rule of their own have none.
    virtual ShearAreas Schubflaechen() const { return {}; }

    void Reset();

    // Outline from corner polygons: appended to outline, then moved so that the reference
    // point (without the flag the box centre) lands on the shifts.
    void BuildRegion(B2dCornerPolygonList& list, bool useReferencePoint);
    // The contours of the corner polygons, unplaced, each segment labelled with its role.
    static void BuildContours(B2dCornerPolygonList& list, B2dRegion& region);
    void GeometryFromXML(XMLParser& doc);
    void RandFromXML(XMLParser& doc, B2dContour& contour);
    std::unique_ptr<B2dSegment> SegmentFromXML(XMLParser& doc);
    // Adds "Geometrie" after the current position (inside the state element).
    void GeometryToXML(XMLParser& doc) const;
    void RandToXML(XMLParser& doc, const B2dContour& contour) const;
    void SegmentToXML(XMLParser& doc, const B2dSegment& segment) const;
    // What the completion writes back into the state (the current element): "Geometrie"
    // and "Punktliste".
    void OutlineToXML(XMLParser& doc) const;

    // Point stresses: sigma = N/A - M2 z'/I2 + M3 y'/I3 in principal coordinates.
    void Stresses(double M2, double M3, double N);
    // False for a section without points (the point is then left as given).
    bool MaxStressPoint(B2dPolygonPoint& point) const;
    bool MinStressPoint(B2dPolygonPoint& point) const;
    void ZeroLine();
    bool HasPoints() const;

protected:
    // The steps of Compute that every section takes: centroid and boxes, radii of gyration,
    // axis lines.
    void ComputeGeometry();
    void ComputeGeometry(const B2dPoint& centroid);
    void ComputeRadii();
    void ComputeAxes();
    // Section factor: 100 * perimeter / divisor, only for a positive divisor.
    void SetFireFactor(double perimeter, double divisor);
    // The row of the table that covers the exposure; without a positive area, a row
    // built on the area reports the missing area instead.
    void ApplyFireTable(const std::string& exposure, std::span<const sections::FireRow> rows);
    // One part at the origin in each array, for round sections: c and t as given.
    void AddRoundParts(double c, double t, sections::Support support);
    // Without a stored outline, builds it from the corner list; with one, gives the stored
    // segments the roles of the outline the list would build, so that the plate parts
    // find their faces in either.
    void PlaceOutline(bool stored, B2dCornerPolygonList& list, bool useReferencePoint);
    // The shape readers fix the principal angle at 0.
    void FixAngle();
    // A plate part on the edge from one corner of a contour's corner polygon to the next.
    struct EdgePart {
        int contour;
        int corner;
        bool end1AtCorner;  // end 1 at that corner, else at the next one
        sections::Direction direction;
        double t;
        sections::Support support;
        bool unsymmetric;
        B2dPoint shift {};  // centre-line parts: both ends moved by this
        B2dPoint end1Offset {};  // end 1 moved further by this
        bool onAxis = false;  // both ends on the vertical axis of the section (x = VerschiebungY)
    };
    // Appends the parts whose edges the outline has.
    void AddEdgeParts(HeapVector<PlatePart>& parts, std::initializer_list<EdgePart> edges) const;
    // The angle rule over partsOuter, partsInner and partsCentre.
    void SetPartAngles(double horizontal, double vertical);
    // The sharp rectangle b x h with a corner at the origin, and that rectangle built
    // without the reference-point flag.
    static void RectangleCorners(B2dCornerPolygonList& list, double b, double h);
    void BuildRectangle(double b, double h);
};
