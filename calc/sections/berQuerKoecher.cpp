#include "calc/sections/berQuerKoecher.h"
#include "calc/sections/SectionXml.h"
#include "xml/XMLParser.h"

namespace {

// The data of the first element of that name whose Name attribute is exactly value.
std::string NamedData(XMLParser& doc, const char* element, const char* value)
{
    doc.ResetCurrentPosition();
    return doc.FindElementWhere(element, "Name", value) ? doc.GetElementData() : std::string();
}

}  // namespace

void berQuerKoecher::FromXML(XMLParser& doc)
{
    doc.SavePosition("Pos");
    doc.IntoElement();
    const std::tuple<const char*, const char*, double*> named[] = {{"Wandbreite", "links", &WandbreiteLinks},
                                                                   {"Wandbreite", "rechts", &WandbreiteRechts},
                                                                   {"Wandbreite", "vorne", &WandbreiteVorne},
                                                                   {"Wandbreite", "hinten", &WandbreiteHinten},
                                                                   {"Loch", "X", &LochX},
                                                                   {"Loch", "Y", &LochY},
                                                                   {"Verschiebung", "X", &LochVerschiebungX},
                                                                   {"Verschiebung", "Y", &LochVerschiebungY},
                                                                   {"St\xfctze", "X", &StuetzeX},
                                                                   {"St\xfctze", "Y", &StuetzeY}};
    for (const auto& [element, name, field] : named)
        *field = TextToDouble(NamedData(doc, element, name));
    Koecherhoehe = TextToDouble(doc.FindFirstElementData("K\xf6"
                                                         "cherh\xf6he"));
    Einbindetiefe = TextToDouble(doc.FindFirstElementData("Einbindetiefe"));
    Schalung = doc.FindFirstElementData("Schalung").c_str();

    const double vx = LochVerschiebungX, vy = LochVerschiebungY, lx = LochX / 2, ly = LochY / 2;
    const double XL = vx - lx - WandbreiteLinks, XR = vx + lx + WandbreiteRechts;
    const double YB = vy - ly - WandbreiteVorne, YT = vy + ly + WandbreiteHinten;
    B2dCornerPolygonList list;
    auto& solid = list.Add(false);
    for (auto [x, y] : {std::pair {XL, YT}, {XL, YB}, {XR, YB}, {XR, YT}})
        solid.Add(x, y);
    auto& hole = list.Add(true);
    for (auto [x, y] : {std::pair {vx + lx, vy + ly}, {vx + lx, vy - ly}, {vx - lx, vy - ly}, {vx - lx, vy + ly}})
        hole.Add(x, y);
    doc.RestorePosition("Pos");
    berQuer::FromXML(doc);
    if (!sections::HasChild(doc, "Geometrie")) {
        referencePoint = {0, 0};
        BuildRegion(list, true);
    }
    FixAngle();
    doc.RestorePosition("Pos");
}
