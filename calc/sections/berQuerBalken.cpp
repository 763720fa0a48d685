#include "calc/sections/berQuerBalken.h"
#include "calc/sections/FireTable.h"
#include "calc/sections/SectionTolerance.h"
#include "calc/sections/SectionXml.h"
#include "xml/XMLParser.h"
#include <algorithm>

using sections::ChildNumber;
using sections::ChildNumberOr0;

double berQuerBalken::Width(bool smaller) const
{
    return smaller ? std::min(b, h) : b;
}

void berQuerBalken::FromXML(XMLParser& doc)
{
    doc.SavePosition("Pos");
    ChildNumber(doc, "b", b);
    h = ChildNumberOr0(doc, "h");
    const std::string exposure = sections::ExposureCode(doc);
    b = std::max(b, 0.0);
    h = std::max(h, 0.0);
    berQuer::FromXML(doc);
    const bool stored = sections::HasChild(doc, "Geometrie");
    B2dCornerPolygonList list;
    RectangleCorners(list, b, h);
    PlaceOutline(stored, list, false);
    FixAngle();

    const double all = 2 * (b + h);
    const sections::FireRow fire[] = {
        {"EEEE", all, A},   {"AEEE EAEE", all - b, A},         {"EEEA EEAE", all - h, A}, {"EEAA", 2 * b, A},
        {"AAEE", 2 * h, A}, {"EAEA EAAE AEEA AEAE", b + h, A}, {"EAAA AEAA", b, A},       {"AAEA AAAE", h, A},
    };
    ApplyFireTable(exposure, fire);

    using sections::Direction;
    using sections::Support;
    AddEdgeParts(partsOuter, {{0, 0, false, Direction::Horizontal, h, Support::Outstand, false, {0, 0}}});
    AddEdgeParts(partsInner, {{0, 2, true, Direction::Horizontal, h, Support::Outstand, false, {0, 0}}});
    AddEdgeParts(partsCentre, {{0, 2, true, Direction::Horizontal, h, Support::Outstand, false, {0, -h / 2}}});
    SetPartAngles(SectionTol::partAxis, SectionTol::partAxis);
    doc.RestorePosition("Pos");
}

void berQuerKonsole::FromXML(XMLParser& doc)
{
    doc.SavePosition("Pos");
    doc.IntoElement();
    doc.ResetCurrentPosition();
    if (doc.FindElement("St\xfctze")) {
        doc.IntoElement();
        if (doc.FindElement("Breite"))
            Breite = TextToDouble(doc.GetElementData());
        doc.OutOfElement();
    }
    doc.ResetCurrentPosition();
    if (doc.FindElement("Konsole")) {
        const std::pair<const char*, double*> values[] = {{"aw", &aw}, {"bw", &b}, {"hc", &h},
                                                          {"ac", &ac}, {"a", &a},  {"b", &bKonsole}};
        for (const auto& [name, field] : values)
            ChildNumber(doc, name, *field);
    }
    doc.RestorePosition("Pos");
    berQuer::FromXML(doc);
    if (!sections::HasChild(doc, "Geometrie"))
        BuildRectangle(b, h);
    FixAngle();
    doc.RestorePosition("Pos");
}
