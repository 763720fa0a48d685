#include "calc/sections/berQuerKreis.h"
#include "calc/sections/SectionXml.h"
#include "xml/XMLParser.h"
#include <algorithm>
#include <numbers>

double berQuerKreis::GrossArea() const
{
    return std::numbers::pi * (d / 2) * (d / 2);
}

void berQuerKreis::FromXML(XMLParser& doc)
{
    doc.SavePosition("Pos");
    d = std::max(sections::ChildNumberOr0(doc, "d"), 0.0);
    const bool heatedAround = sections::ChildText(doc, "Oben") == "Ein";
    berQuer::FromXML(doc);
    if (!sections::HasChild(doc, "Geometrie")) {
        B2dCornerPolygonList list;
        list.Add(false).Add(d / 2, d / 2, d / 2);
        BuildRegion(list, false);
    }
    FixAngle();
    if (heatedAround)
        SetFireFactor(std::numbers::pi * d, A);
    AddRoundParts(d, d, sections::Support::Outstand);
    doc.RestorePosition("Pos");
}
