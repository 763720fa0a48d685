// The statics completion steps: foundation, connection and punching statics
// run on the working document through the run's statics stage.

#include "calc/completion/ErgaenzungsLauf.h"
#include "calc/statics/BerStaGB.h"
#include "calc/statics/BerStaSK.h"
#include "xml/ArbeitsXML.h"

#include <string>

namespace {

// The Fehler elements of a stage text; a text that does not parse is kept
// whole, so that its fault still stops the run.
Ttext FehlerDerStufe(const Ttext& stufe)
{
    const std::string text(static_cast<const char*>(stufe), stufe.Length());
    if (text.find("<Fehler") == std::string::npos)
        return Ttext();
    CMarkupSTL huelle;
    if (!huelle.SetDocumentString("<Stufe>" + text + "</Stufe>"))
        return stufe;
    std::string fehler;
    while (huelle.FindElement("//Fehler"))
        fehler += huelle.GetElemXml();
    return Ttext(fehler.c_str());
}

Ttext StatikLaufen(XMLParser& ablauf, XMLParser& dokument, const ErgaenzungsLauf& lauf,
                   std::unique_ptr<BerStatik> statik)
{
    return FehlerDerStufe(lauf.Statik(ablauf, dokument, std::move(statik)));
}

}  // namespace

Ttext ArbeitsXML::StatikGrundbau(XMLParser& ablauf, const ErgaenzungsLauf& lauf)
{
    ablauf.SavePosition("StatikGrundbau");
    Ttext fehler = StatikLaufen(ablauf, *this, lauf, std::make_unique<BerStaGB>());
    ablauf.RestorePosition("StatikGrundbau");
    return fehler;
}

Ttext ArbeitsXML::StatikAnschluss(XMLParser ablauf, const ErgaenzungsLauf& lauf)
{
    return StatikLaufen(ablauf, *this, lauf, std::make_unique<BerStaAnschluss>());
}

Ttext ArbeitsXML::StatikDurchstanz(XMLParser ablauf, const ErgaenzungsLauf& lauf)
{
    ArbeitsXML kopie(*this);
    kopie.RewindToStart();
    while (kopie.FindElement("/mavrost/Stäbe/Stab"))
        kopie.RemoveElement();
    if (kopie.FindIntoElement("/mavrost/Stäbe")) {
        kopie.AddElement("Stab");
        kopie.IntoElement();
        kopie.AddElement("Pos");
    }
    Ttext fehler = StatikLaufen(ablauf, kopie, lauf, std::make_unique<BerStaDurchstanzen>());

    SavePosition("tmpStatikDurchstanz");
    kopie.RewindToStart();
    if (FindIntoElement("/mavrost") && kopie.FindElement("/mavrost/Stäbe/Stab/Pos")) {
        const std::string ergebnisse = kopie.GetContent();
        AddElement("Durchstanzen");
        IntoElement();
        AddElement("Pos");
        SetElementContent(ergebnisse.c_str());
    }
    RestorePosition("tmpStatikDurchstanz");
    return fehler;
}
