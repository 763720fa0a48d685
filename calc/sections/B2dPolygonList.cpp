#include "calc/sections/B2dPolygonList.h"
#include "calc/sections/SectionTolerance.h"
#include "calc/sections/SectionXml.h"
#include "geometry/B2dArc.h"
#include "xml/XMLParser.h"
#include <cmath>
#include <numbers>

namespace {

// One chord per started 15 degrees of an arc.
int ChordCount(const B2dArc& arc)
{
    return static_cast<int>(std::ceil(std::fabs(arc.sweep) * 180.0 / std::numbers::pi / 15.0 - SectionTol::chordStep));
}

}  // namespace

void B2dPolygonPoint::ToXML(XMLParser& doc) const
{
    sections::AddPointElement(doc, "Punkt", x, y, 6);
}

void B2dPolygon::TransformPoints(const B2dMatrix& m)
{
    for (auto& p : points) {
        const B2dPoint q = m.Apply({p.x, p.y});
        p.x = q.x;
        p.y = q.y;
    }
}

void B2dPolygon::ToXML(XMLParser& doc) const
{
    doc.AddElement("Rand");
    doc.SetAttribute("Aggregat", aggregat == 1 ? "Fest" : "Luft");
    doc.IntoElement();
    for (const auto& p : points)
        p.ToXML(doc);
    doc.OutOfElement();
}

void B2dPolygonList::FromRegion(B2dPolygonList& list, const B2dRegion& region)
{
    for (const auto& contour : region.contours) {
        B2dPolygon polygon;
        polygon.aggregat = contour.Orientation() == 1 ? 1 : -1;
        for (const auto& segment : contour.segments) {
            if (segment->kind == B2dSegment::ArcKind) {
                const auto& arc = static_cast<const B2dArc&>(*segment);
                const int n = ChordCount(arc);
                for (int i = 1; i <= n; ++i) {
                    const B2dPoint p = arc.At(static_cast<double>(i) / n);
                    polygon.points.push_back({p.x, p.y});
                }
            } else {
                const B2dPoint p = segment->EndPoint();
                polygon.points.push_back({p.x, p.y});
            }
        }
        list.polygons.push_back(std::move(polygon));
    }
}

void B2dPolygonList::TransformPoints(const B2dMatrix& m)
{
    for (auto& polygon : polygons)
        polygon.TransformPoints(m);
}

void B2dPolygonList::ToXML(XMLParser& doc) const
{
    doc.AddElement("Punktliste");
    doc.IntoElement();
    for (const auto& polygon : polygons)
        polygon.ToXML(doc);
    doc.OutOfElement();
}
