#include "calc/sections/berQuerPlatte.h"
#include "calc/sections/SectionXml.h"
#include "xml/XMLParser.h"
#include <algorithm>

using sections::ChildNumber;

void berQuerPlatte::ReadStrip(XMLParser& doc)
{
    // A negative thickness would build an inverted strip; like every other reader, clamp it.
    h = std::max(h, 0.0);
    berQuer::FromXML(doc);
    if (!sections::HasChild(doc, "Geometrie"))
        BuildRectangle(100.0, h);
    FixAngle();
}

void berQuerPlatte::FromXML(XMLParser& doc)
{
    doc.SavePosition("Pos");
    h = sections::ChildNumberOr0(doc, "h");
    ReadStrip(doc);
    doc.RestorePosition("Pos");
}

void berQuerDurchstanzen::ReadPunching(XMLParser& doc)
{
    Stuetzenform = doc.GetAttribute("St\xfctzenform").c_str();
    const std::pair<const char*, double*> sizes[] = {{"h", &h}, {"bx", &bx}, {"by", &by}, {"hH", &hH}, {"lH", &lH}};
    for (const auto& [name, field] : sizes)
        ChildNumber(doc, name, *field);
    const std::pair<const char*, std::pair<bool*, double*>> edges[] = {{"rx", {&rxRand, &rx}}, {"ry", {&ryRand, &ry}}};
    for (const auto& [name, field] : edges)
        if (sections::HasChild(doc, name)) {
            *field.first = doc.GetChildAttribute("Rand") == "Ein";
            *field.second = TextToDouble(doc.GetChildElementData());
        }
    for (const auto& [name, field] : {std::pair {"lx", &lx}, {"ly", &ly}, {"beta", &beta}})
        ChildNumber(doc, name, *field);
    if (!sections::HasChild(doc,
                            "Durchbr\xfc"
                            "che"))
        return;
    doc.IntoElement();
    doc.IntoElement();
    while (doc.FindElement("Durchbruch")) {
        Durchbruch opening;
        opening.DBRund = doc.GetAttribute("DBRund") == "Ein";
        for (const auto& [name, field] :
             {std::pair {"bx", &opening.bx}, {"by", &opening.by}, {"ax", &opening.ax}, {"ay", &opening.ay}})
            *field = sections::ChildNumberOr0(doc, name);
        Durchbrueche.push_back(opening);
    }
    doc.OutOfElement();
    doc.OutOfElement();
}

void berQuerDurchstanzen::FromXML(XMLParser& doc)
{
    doc.SavePosition("Pos");
    doc.IntoElement();
    doc.ResetCurrentPosition();
    if (doc.FindElement("Durchstanzen"))
        ReadPunching(doc);
    doc.RestorePosition("Pos");
    ReadStrip(doc);
    doc.RestorePosition("Pos");
}
