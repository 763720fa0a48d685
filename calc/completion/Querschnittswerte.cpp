#include "calc/completion/Querschnittswerte.h"

#include "calc/sections/B2dPolygonList.h"
#include "calc/sections/SectionXml.h"
#include "calc/sections/berQuerCreate.h"
#include "xml/XMLParser.h"

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kUngueltig = "<Fehler Text='kein gültiger Querschnitt!'/>";

// Shapes whose ey is taken from the top edge.
bool VonOben(const std::string& typ)
{
    return typ == "I_2" || typ == "alteI_2" || typ == "T";
}

void ZustandErgaenzen(XMLParser& doc, const std::string& name, const std::string& typ, double verdrehung)
{
    std::unique_ptr<berQuer> q(berQuerCreate(typ.c_str()));
    if (!q)
        return;
    q->Name = name.c_str();
    q->Typ = typ.c_str();
    q->Verdrehung = verdrehung;
    q->FromXML(doc);
    q->Verdrehung = verdrehung;
    q->Compute();
    // The point outline is what the body model and the pages read; without it a body weighs nothing.
    q->polygons.Clear();
    B2dPolygonList::FromRegion(q->polygons, q->outline);
    const struct {
        const char* name;
        double wert;
    } werte[] = {{"A", q->A}, {"I2", q->I2}, {"W2", q->W2}, {"i2", q->i2}, {"I3", q->I3}, {"W3", q->W3}, {"i3", q->i3}};
    for (const auto& w : werte)
        WennFehlt(doc, w.name, w.wert);
    const B2dPoint c = q->Schwerpunkt;
    const bool oben = VonOben(typ);
    WennFehlt(doc, "ey", oben ? q->Max.y - c.y : c.y - q->Min.y);
    WennFehlt(doc, "ez", oben ? 0.0 : c.x - q->Min.x);
    WennFehlt(doc, "alf", q->alf);
    q->OutlineToXML(doc);
}

void ZweigErgaenzen(XMLParser& doc, const char* zweig, double verdrehung)
{
    doc.RewindToStart();
    if (!doc.FindIntoElement(zweig))
        return;
    while (doc.FindElement("Querschnitt")) {
        const std::string name = doc.GetAttribute("Name");
        const std::string typ = doc.GetAttribute("Typ");
        doc.IntoElement();
        while (doc.FindElement("Zustand"))
            ZustandErgaenzen(doc, name, typ, verdrehung);
        doc.OutOfElement();
    }
}

bool GueltigeFlaeche(const std::string& text)
{
    const std::optional<double> a = DocumentNumber(text);
    return a && *a > 0;
}

}  // namespace

// Adds the child with the value at the end of the state (the current
// element) when the state lacks it.
void WennFehlt(XMLParser& doc, const char* name, double wert)
{
    if (sections::HasChild(doc, name))
        return;
    doc.IntoElement();
    while (doc.FindElement(nullptr)) { }
    doc.AddElement(name, sections::Fixed(wert).c_str());
    doc.OutOfElement();
}

void ErgaenzeQuerschnittswerte(XMLParser& doc)
{
    doc.SavePosition("tmpErgaenzeQuerschnittswerte");
    doc.RewindToStart();
    const double verdrehung = doc.FindElement("/mavrost/Stäbe") ? TextToDouble(doc.GetAttribute("Verdrehung")) : 0.0;
    ZweigErgaenzen(doc, "/mavrost/Querschnitte", verdrehung);
    ZweigErgaenzen(doc, "/mavrost/Körper/Querschnitte", verdrehung);
    doc.RestorePosition("tmpErgaenzeQuerschnittswerte");
}

Ttext PruefeQuerschnitte(XMLParser& doc)
{
    ErgaenzeQuerschnittswerte(doc);
    doc.SavePosition("tmpPruefeQuerschnitte");
    doc.RewindToStart();
    bool gueltig = true;
    if (doc.FindElement("/mavrost/Querschnitte/Querschnitt")) {
        // A type no shape knows got no values: it must not run on as empty.
        gueltig = std::unique_ptr<berQuer>(berQuerCreate(doc.GetAttribute("Typ").c_str())) != nullptr;
        doc.IntoElement();
        bool zustand = false;
        while (gueltig && doc.FindElement("Zustand")) {
            zustand = true;
            doc.IntoElement();
            gueltig = GueltigeFlaeche(doc.FindFirstElementData("A"));
            doc.OutOfElement();
        }
        gueltig = gueltig && zustand;
    }
    doc.RestorePosition("tmpPruefeQuerschnitte");
    return gueltig ? Ttext() : Ttext(kUngueltig);
}
