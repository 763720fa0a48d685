// The request "addDetailstufen": chooses the zone or the force branch and writes the answer document.
#include "calc/wind/WLAuswertung.h"

#include "calc/wind/Antworttext.h"
#include "calc/wind/Zahltext.h"
#include "platform/Logdatei.h"
#include "xml/TextCoding.h"

#include <exception>
#include <stdexcept>

namespace wind {

namespace {

    constexpr const char* kLeereAntwort = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><mavrost></mavrost>";
    constexpr const char* kFehlertext = "Auswertung fehlerhaft. Analyse abgebrochen.";

    // The page sees the fixed text; the reason goes to the run log.
    void Protokollieren(const std::string& grund)
    {
        platform::RunLogAnhaengen("<Windauswertung Fehler=\"" +
                                  mavrost::xml::EncodeEntities(grund, CMarkupSTL::EncodeQuotes) + "\"/>");
    }

}  // namespace

GeosKontext& WLAuswertung::Geos()
{
    if (!geos_)
        geos_.emplace();
    return *geos_;
}

std::string WLAuswertung::addDetailstufen(XMLParser& dokument, Detailstufenanfrage anfrage)
{
    XMLParser antwort;
    antwort.SetDocument(kLeereAntwort);
    antwort.FindElement("mavrost");
    fehlgeschlagen_ = false;
    try {
        Geos();
        if (!anfrage.Druckbeiwert.empty() && anfrage.Druckbeiwert.front() == "F")
            Kraftantwort(antwort, dokument, anfrage);
        else
            Zonenantwort(antwort, dokument, anfrage);
    } catch (const std::exception& e) {
        Protokollieren(e.what());
        fehlgeschlagen_ = true;
        antwort.ResetPosition();
        antwort.FindIntoElement("mavrost");  // nothing current: added at the end of the root
        antwort.AddElement("Fehler");
        antwort.SetAttribute("Text", kFehlertext);
    }
    dokument.ResetPosition();
    return antwort.GetDocument();
}

void WLAuswertung::Kraftantwort(XMLParser& antwort, XMLParser& dokument, const Detailstufenanfrage& a)
{
    dokument.ResetPosition();
    const bool paneel = dokument.FindElement("/mavrost/Formen/Form/Werte/Solarpaneel");
    std::string typ;
    dokument.ResetPosition();
    if (dokument.FindIntoElement("/mavrost/WLErgebnis/Ort"))
        while (dokument.FindElement("Form"))
            if (dokument.GetAttribute("Name") == a.FormName)
                typ = dokument.GetAttribute("Typ");
    const std::vector<WindForce> kraefte = Gesamtwindkraft(dokument, a.Richtungen, Komponenten(typ), a.FormName);
    antwort.SetAttribute("Typ", "Gesamtwindkraft");
    antwort.SetAttribute("Info",
                         typ == "SatteldachFrei" || typ == "TrogdachFrei"
                             ? "Die resultierende Windkraft ist jeweils in der Mitte einer geneigten "
                               "Dachfläche anzunehmen. Zusätzlich ist eine einseitige Belastung der "
                               "Dachfläche infolge minimaler oder maximaler Windlast anzusetzen."
                             : "");
    antwort.SetAttribute("Bezeichnung", paneel ? " " : a.FormName + ": ");
    antwort.IntoElement();
    for (const WindForce& k : kraefte) {
        antwort.AddElement("Bereich");
        antwort.SetAttribute("Name", k.Name);
        antwort.SetAttribute("Bezeichnung", k.Bezeichnung);
        antwort.SetAttribute("Dir", k.Dir);
        antwort.SetAttribute("Lastfall", std::to_string(k.Lastfall));
        antwort.SetAttribute("GrafikID", a.FormName + k.Dir);
        antwort.SetAttribute("Fx", Zahl(k.Fx));
        antwort.SetAttribute("Fy", Zahl(k.Fy));
        antwort.SetAttribute("Fz", Zahl(k.Fz));
        antwort.SetAttribute("Px", Zahl(k.Px));
        antwort.SetAttribute("Py", Zahl(k.Py));
        antwort.SetAttribute("Pz", Zahl(k.Pz));
    }
}

void WLAuswertung::Zonenantwort(XMLParser& antwort, XMLParser& dokument, const Detailstufenanfrage& a)
{
    const Zonenliste zonen = Zonenzweig(dokument, a);
    const std::string info = Wandtext(a.FormName, a.Lage, dokument) +
        (zonen.empty() ? std::string("mit Windlasten aus Kraftbeiwerten (cf).") : zonen.front().Text) +
        Lagetext(a.Druckbeiwert, a.Seite, a.Richtungen);
    Antworttext text;
    for (const WindZone& z : zonen) {
        text.Element("Bereich")
            .Attribut("Name", z.Name)
            .Attribut("Lage", z.Lage)
            .Attribut("Höhe", std::to_string(z.Hoehe))
            .Attribut("Streifen", std::to_string(z.Streifen))
            .Attribut("Kriterium", z.Kriterium)
            .Attribut("GrafikID", a.FormName + z.Bereich1.Anstroemrichtung)
            .Offen();
        BereichToXML(text, "Bereich1", z.Bereich1);
        BereichToXML(text, "Bereich2", z.Bereich2);
        BereichToXML(text, "Bereich3", z.Bereich3);
        BereichToXML(text, "Bereich4", z.Bereich4);
        if (z.Polygon) {
            const int typ = Geos().Typ(z.Polygon);
            if (typ == GEOS_POLYGON)
                PolygonToXML(text, z.Polygon.get());
            else if (typ == GEOS_MULTIPOLYGON)
                for (int i = 0; i < Geos().AnzahlTeile(z.Polygon.get()); ++i)
                    PolygonToXML(text, Geos().Teil(z.Polygon.get(), i));
        }
        text.Schluss("Bereich");
    }
    antwort.SetAttribute("Typ", "Windlasten");
    antwort.SetAttribute("Info", info);
    if (!zonen.empty() && !antwort.SetElementContent(("\r\n" + text.Text()).c_str()))
        throw std::runtime_error("Antwort: die Zonen ergeben kein Dokument");
}

void WLAuswertung::BereichToXML(Antworttext& text, const char* name, const ZoneValue& w)
{
    text.Element(name)
        .Attribut("Anströmrichtung", w.Anstroemrichtung)
        .Attribut("Bezeichnung", w.Bezeichnung)
        .Attribut("id", w.id)
        .Attribut("Wert", Zahl(w.Wert))
        .Attribut("Neigung", Zahl(w.Neigung))
        .Leer();
}

void WLAuswertung::PolygonToXML(Antworttext& text, const GEOSGeometry* polygon)
{
    const auto punkte = [&text](const Ring& ring) {
        for (const Punkt& p : ring)
            text.Element("p").Attribut("x", Zahl(p.x)).Attribut("y", Zahl(p.y)).Leer();
    };
    const Geometrie eigen(Geos(), Geos().Klon(polygon));
    text.Element("shell").Offen();
    const Punkt s = Geos().Schwerpunkt(eigen);
    text.Element("Centroid").Attribut("x", Zahl(s.x)).Attribut("y", Zahl(s.y)).Leer();
    text.Daten("Area", Zahl(Geos().Flaeche(eigen)));
    punkte(Geos().Aussenring(polygon));
    for (const Ring& loch : Geos().Innenringe(polygon)) {
        text.Element("hole").Offen();
        punkte(loch);
        text.Schluss("hole");
    }
    text.Schluss("shell");
}

}  // namespace wind
