#include "calc/sections/berQuerFrei.h"
#include "calc/sections/SectionXml.h"
#include "xml/XMLParser.h"

namespace {

// The Punkt children of the current element as sharp corners.
void ReadCorners(XMLParser& doc, B2dCornerPolygon& polygon)
{
    doc.IntoElement();
    while (doc.FindElement("Punkt"))
        polygon.Add(TextToDouble(doc.GetAttribute("x")), TextToDouble(doc.GetAttribute("y")));
    doc.OutOfElement();
}

int32_t BucklingCurve(const std::string& text)
{
    const char* curves[] = {"a0", "a", "b", "c"};
    for (int32_t i = 0; i < 4; ++i)
        if (text == curves[i])
            return i;
    return 4;
}

}  // namespace

void berQuerFrei::FromXML(XMLParser& doc)
{
    doc.SavePosition("Pos");
    B2dCornerPolygon solid;
    HeapVector<B2dCornerPolygon> voids;
    doc.IntoElement();
    doc.ResetCurrentPosition();
    if (doc.FindElementWhere("Punkte", "Aggregat", "Fest"))
        ReadCorners(doc, solid);
    while (doc.FindElementWhere("Punkte", "Aggregat", "Luft")) {
        voids.emplace_back();
        voids.back().isVoid = true;
        ReadCorners(doc, voids.back());
    }
    doc.RestorePosition("Pos");
    berQuer::FromXML(doc);
    if (!sections::HasChild(doc, "Geometrie")) {
        B2dCornerPolygonList list;
        if (solid.corners.size() >= 3)
            list.polygons.push_back(solid);
        for (const auto& v : voids)
            if (v.corners.size() >= 3)
                list.polygons.push_back(v);
        referencePoint = {0, 0};
        BuildRegion(list, true);
    }
    FixAngle();
    doc.RestorePosition("Pos");
}

void berQuerFreiStahl::FromXML(XMLParser& doc)
{
    doc.SavePosition("Pos");
    berQuerFrei::FromXML(doc);
    sections::ChildNumber(doc, "W2", W2);
    sections::ChildNumber(doc, "W3", W3);
    sections::ChildNumber(doc, "alf", alf);
    ksl2 = BucklingCurve(sections::ChildText(doc, "ksl2"));
    ksl3 = BucklingCurve(sections::ChildText(doc, "ksl3"));
    Am = sections::ChildNumberOr0(doc, "Am");
    SetFireFactor(Am, A);
    doc.RestorePosition("Pos");
}

void berQuerFreiStahl::Compute()
{
    ComputeGeometry();
    ComputeRadii();
    ComputeAxes();
}
