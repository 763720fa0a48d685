#include "calc/sections/berQuerProfil.h"
#include "calc/sections/SectionXml.h"
#include "xml/XMLParser.h"

void berQuerProfil::ReadNumbers(XMLParser& doc, std::initializer_list<std::pair<const char*, double*>> fields)
{
    for (const auto& [name, field] : fields)
        *field = sections::ChildNumberOr0(doc, name);
}

std::string berQuerProfil::Exposure(XMLParser& doc) const
{
    return sections::ExposureCode(doc);
}

void berQuerProfil::FromXML(XMLParser& doc)
{
    doc.SavePosition("Pos");
    ReadParameters(doc);
    const std::string exposure = Exposure(doc);
    berQuer::FromXML(doc);
    const bool stored = sections::HasChild(doc, "Geometrie");
    B2dCornerPolygonList list;
    Corners(list, !stored);
    PlaceOutline(stored, list, false);
    if (FixesAngle())
        FixAngle();
    ApplyFireTable(exposure, FireRows());
    Parts();
    doc.RestorePosition("Pos");
}

void berQuerProfil::StemAndFlangeParts(double tw, double tf)
{
    const auto H = Direction::Horizontal, V = Direction::Vertical;
    const auto out = Support::Outstand;
    AddEdgeParts(partsOuter,
                 {{0, 9, true, V, tw, out, true}, {0, 4, false, H, tf, out, false}, {0, 6, true, H, tf, out, false}});
    AddEdgeParts(partsInner,
                 {{0, 1, false, V, tw, out, true}, {0, 2, true, H, tf, out, false}, {0, 8, false, H, tf, out, false}});
    const B2dPoint up {0, tf / 2};
    AddEdgeParts(partsCentre,
                 {{0, 1, false, V, tw, out, true, {}, {}, true},
                  {0, 2, true, H, tf, out, false, up},
                  {0, 8, false, H, tf, out, false, up}});
}
