#include "calc/sections/berQuerFlansch.h"
#include "calc/sections/SectionXml.h"
#include "xml/XMLParser.h"
#include <algorithm>

double berQuerFlanged::Width(bool smaller) const
{
    return smaller ? std::min(b, h) : b;
}

double berQuerFlanged::FlangeThickness() const
{
    return std::min(hf1, hf2);
}

void berQuerFlanged::ReadFlanged(XMLParser& doc, std::initializer_list<std::pair<const char*, double*>> fields)
{
    doc.SavePosition("Pos");
    for (const auto& [name, field] : fields) {
        *field = sections::ChildNumberOr0(doc, name);
        if (std::string_view(name) != "hEl")
            *field = std::max(*field, 0.0);
    }
    berQuer::FromXML(doc);
    if (!sections::HasChild(doc, "Geometrie")) {
        B2dCornerPolygonList list;
        Corners(list.Add(false));
        referencePoint = {b / 2, h / 2};
        BuildRegion(list, true);
    }
    FixAngle();
    doc.RestorePosition("Pos");
}

void berQuerPlattenbalken::FromXML(XMLParser& doc)
{
    ReadFlanged(doc, {{"b", &b}, {"h", &h}, {"hf1", &hf1}, {"hf2", &hf2}, {"hEl", &hEl}, {"b1", &b1}, {"b2", &b2}});
}

void berQuerPlattenbalken::Corners(B2dCornerPolygon& p) const
{
    for (auto [x, y] : {std::pair {0.0, 0.0},
                        {b, 0},
                        {b, h - hf2},
                        {b + b2, h - hf2},
                        {b + b2, h},
                        {-b1, h},
                        {-b1, h - hf1},
                        {0, h - hf1}})
        p.Add(x, y);
}

void berQuerUeberzug::FromXML(XMLParser& doc)
{
    ReadFlanged(doc, {{"b", &b}, {"h", &h}, {"hf1", &hf1}, {"hf2", &hf2}, {"b1", &b1}, {"b2", &b2}});
}

void berQuerUeberzug::Corners(B2dCornerPolygon& p) const
{
    for (auto [x, y] : {std::pair {0.0, 0.0},
                        {b, 0},
                        {b + b2, 0},
                        {b + b2, hf2},
                        {b, hf2},
                        {b, h},
                        {0, h},
                        {0, hf1},
                        {-b1, hf1},
                        {-b1, 0}})
        p.Add(x, y);
}

void berQuerDeckensprung::FromXML(XMLParser& doc)
{
    ReadFlanged(
        doc, {{"b", &b}, {"h", &h}, {"hf1", &hf1}, {"hf2", &hf2}, {"b1", &b1}, {"b2", &b2}, {"h1", &h1}, {"h2", &h2}});
}

void berQuerDeckensprung::Corners(B2dCornerPolygon& p) const
{
    for (auto [x, y] : {std::pair {0.0, 0.0},
                        {b, 0},
                        {b, h - hf2 - h2},
                        {b + b2, h - hf2 - h2},
                        {b + b2, h - h2},
                        {b, h - h2},
                        {b, h},
                        {0, h},
                        {0, h - h1},
                        {-b1, h - h1},
                        {-b1, h - h1 - hf1},
                        {0, h - h1 - hf1}})
        p.Add(x, y);
}
