/*
 * Fills a component drawing from a parsed XML document and writes it out again, with the geometry
 * part supplied by the derived class. FromXML reads the sections first because the volumes are
 * read against them, then the materials, and finally ReadMembers loads the nodes before the bars,
 * whose ends are resolved by name through FindKnoten. ToXML runs Project before it asks for
 * GeometrieXML, so a derived class can prepare its data there.
 */
#include "geometry/drawing/GraGrafik.h"

#include "geometry/drawing/DrawingText.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <charconv>

namespace {

// std::from_chars takes neither leading blanks nor a plus sign, so both are skipped first: " +12
// Stk" gives 12. Text without a number, or a number too large for int, leaves 0.
int LeadingInt(const std::string& text)
{
    int value = 0;
    const char* begin = text.data();
    while (begin < text.data() + text.size() && (*begin == ' ' || *begin == '\t'))
        ++begin;
    if (begin < text.data() + text.size() && *begin == '+')
        ++begin;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

} // namespace

bool GraGrafik::FromXML(CMarkupSTL& doc)
{
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Bauteil")) {
        Bezeichnung = doc.GetAttribute("Bezeichnung").c_str();
        Anzahl = LeadingInt(doc.GetAttribute("Anzahl"));
    }
    const bool rund = Querschnitte.FromXML(doc);
    Volumen.FromXML(doc, Querschnitte);
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/BewMaterialien") && doc.IntoElement())
        while (doc.FindElement("Material"))
            Materialien.push_back({doc.GetAttribute("Name").c_str(), doc.GetAttribute("Bezeichnung").c_str()});
    ReadMembers(doc);
    return rund;
}

void GraGrafik::ReadMembers(CMarkupSTL& doc)
{
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Knoten") && doc.IntoElement())
        while (doc.FindElement("Knoten"))
            knoten_.push_back({TextToDouble(doc.GetAttribute("x")), TextToDouble(doc.GetAttribute("y")),
                               TextToDouble(doc.GetAttribute("z")), doc.GetAttribute("Name").c_str()});
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Stäbe") || !doc.IntoElement())
        return;
    while (doc.FindElement("Stab")) {
        GraStab s;
        s.Name = doc.GetAttribute("Name").c_str();
        const std::string start = doc.FindChildElement("Startknoten") ? doc.GetChildElementData() : std::string();
        const std::string ende = doc.FindChildElement("Endknoten") ? doc.GetChildElementData() : std::string();
        // A name that matches no node yields the default node, so the bar is still stored, with
        // that end at the origin and an empty node name.
        const GraKnoten a = FindKnoten(start.c_str());
        const GraKnoten b = FindKnoten(ende.c_str());
        s.Start = {a.x, a.y, a.z};
        s.StartKnoten = a.Name;
        s.Ende = {b.x, b.y, b.z};
        s.EndKnoten = b.Name;
        Staebe.push_back(s);
    }
}

GraKnoten GraGrafik::FindKnoten(const char* name) const
{
    // The first node of that name wins.
    for (const GraKnoten& k : knoten_)
        if (k.Name == name)
            return k;
    return {};
}

Ttext GraGrafik::MaterialBezeichnung(const char* name) const
{
    for (const GraMaterial& m : Materialien)
        if (m.Name == name)
            return m.Bezeichnung;
    return {};
}

Ttext GraGrafik::ToXML()
{
    Ttext t;
    t.fmtcpy("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><mavrost><Bauteil Name=\"%s\" Anzahl=\"%d\"/><Geometrie>",
             XmlEncoded(Bezeichnung).c_str(), Anzahl);
    Project();
    t.fmtcat("%s</Geometrie><Bewehrung></Bewehrung>", static_cast<const char*>(GeometrieXML()));
    // Errors collected in Volumen follow the geometry, inside the root element.
    for (const std::string& f : Volumen.Fehler)
        t.fmtcat("%s", FehlerXml(f).c_str());
    t.fmtcat("</mavrost>");
    return t;
}

Ttext GraGrafik::VolumeXML() { return Volumen.ToXML(quarterTurn); }
