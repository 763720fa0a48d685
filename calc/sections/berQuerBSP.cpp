#include "calc/sections/berQuerBSP.h"
#include "calc/sections/SectionXml.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"
#include <algorithm>

void berQuerBSP::LayersFromXML(XMLParser& doc)
{
    doc.SavePosition("PosBaseBSP");
    double total = 0.0;
    doc.IntoElement();
    doc.ResetCurrentPosition();
    while (doc.FindElement("Schicht")) {
        BSPLayer layer;
        // Millimetres to centimetres, kept to six decimals as the document writes them.
        layer.Hoehe = TextToDouble(sections::Fixed(TextToDouble(sections::ChildText(doc, "H\xf6he")) / 10.0));
        layer.Orientierung = TextToInt(sections::ChildText(doc, "Orientierung"));
        layers.push_back(layer);
        total += layer.Hoehe;
    }
    doc.RestorePosition("PosBaseBSP");
    if (!sections::HasChild(doc, "h"))
        doc.AddChildElement("h", sections::Fixed(total));
    sections::ChildNumber(doc, "I_0_ef", I2);
    sections::ChildNumber(doc, "I3_0_net", I3);
    doc.RestorePosition("PosBaseBSP");
}

void berQuerBSP::ReadPanel(XMLParser& doc, double* width, double& h)
{
    LayersFromXML(doc);
    doc.SavePosition("Pos");
    h = sections::ChildNumberOr0(doc, "h");
    if (width)
        sections::ChildNumber(doc, "b", *width);
    berQuer::FromXML(doc);
    if (!sections::HasChild(doc, "Geometrie"))
        BuildRectangle(width ? *width : 100.0, h);
    FixAngle();
    doc.RestorePosition("Pos");
}

double berQuerBSPBalken::Width(bool smaller) const
{
    return smaller ? std::min(b, h) : b;
}
