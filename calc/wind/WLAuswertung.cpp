// The request "addDetailstufen": chooses the zone or the force branch and writes the answer document.
#include "calc/wind/WLAuswertung.h"

#include "calc/wind/Zahltext.h"
#include "platform/Logdatei.h"
#include "xml/TextCoding.h"

#include <exception>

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

std::string WLAuswertung::addDetailstufen(XMLParser& dokument, Detailstufenanfrage anfrage)
{
    XMLParser antwort;
    antwort.SetDocument(kLeereAntwort);
    antwort.FindElement("mavrost");
    fehlgeschlagen_ = false;
    try {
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
    antwort.SetAttribute("Typ", "Windlasten");
    antwort.SetAttribute("Info", info);
    antwort.IntoElement();
    for (const WindZone& z : zonen) {
        antwort.AddElement("Bereich");
        antwort.SetAttribute("Name", z.Name);
        antwort.SetAttribute("Lage", z.Lage);
        antwort.SetAttribute("Höhe", std::to_string(z.Hoehe));
        antwort.SetAttribute("Streifen", std::to_string(z.Streifen));
        antwort.SetAttribute("Kriterium", z.Kriterium);
        antwort.SetAttribute("GrafikID", a.FormName + z.Bereich1.Anstroemrichtung);
        antwort.IntoElement();
        BereichToXML(antwort, "Bereich1", z.Bereich1);
        BereichToXML(antwort, "Bereich2", z.Bereich2);
        BereichToXML(antwort, "Bereich3", z.Bereich3);
        BereichToXML(antwort, "Bereich4", z.Bereich4);
        if (z.Polygon) {
            const int typ = geos_.Typ(z.Polygon);
            if (typ == GEOS_POLYGON)
                PolygonToXML(antwort, z.Polygon.get());
            else if (typ == GEOS_MULTIPOLYGON)
                for (int i = 0; i < geos_.AnzahlTeile(z.Polygon.get()); ++i)
                    PolygonToXML(antwort, geos_.Teil(z.Polygon.get(), i));
        }
        antwort.OutOfElement();
    }
}

void WLAuswertung::BereichToXML(XMLParser& antwort, const char* name, const ZoneValue& w)
{
    antwort.AddElement(name);
    antwort.SetAttribute("Anströmrichtung", w.Anstroemrichtung);
    antwort.SetAttribute("Bezeichnung", w.Bezeichnung);
    antwort.SetAttribute("id", w.id);
    antwort.SetAttribute("Wert", Zahl(w.Wert));
    antwort.SetAttribute("Neigung", Zahl(w.Neigung));
}

void WLAuswertung::PolygonToXML(XMLParser& antwort, const GEOSGeometry* polygon)
{
    const auto punkte = [&antwort](const Ring& ring) {
        for (const Punkt& p : ring) {
            antwort.AddElement("p");
            antwort.SetAttribute("x", Zahl(p.x));
            antwort.SetAttribute("y", Zahl(p.y));
        }
    };
    const Geometrie eigen(geos_, geos_.Klon(polygon));
    antwort.AddElement("shell");
    antwort.IntoElement();
    const Punkt s = geos_.Schwerpunkt(eigen);
    antwort.AddElement("Centroid");
    antwort.SetAttribute("x", Zahl(s.x));
    antwort.SetAttribute("y", Zahl(s.y));
    antwort.AddElement("Area", Zahl(geos_.Flaeche(eigen)).c_str());
    punkte(geos_.Aussenring(polygon));
    for (const Ring& loch : geos_.Innenringe(polygon)) {
        antwort.AddElement("hole");
        antwort.IntoElement();
        punkte(loch);
        antwort.OutOfElement();
    }
    antwort.OutOfElement();
}

}  // namespace wind
