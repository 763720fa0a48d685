// Reading the zones of one form, direction, load case, coefficient and detail level, and cleaning their polygons.
#include "calc/wind/Ringbereinigung.h"
#include "calc/wind/WLAuswertung.h"

#include <cmath>
#include <stdexcept>

namespace wind {

namespace {

    double Koordinate(const std::string& text, const char* achse, const std::string& bereich, std::size_t punkt)
    {
        const std::optional<double> v = DocumentNumber(text);
        if (!v || !std::isfinite(*v))
            throw std::runtime_error("Bereich \"" + bereich + "\", Punkt " + std::to_string(punkt) + ": " + achse +
                                     " \"" + text + "\" ist keine Zahl");
        return *v;
    }

    bool IstDurchbiegeZone(const std::string& name)
    {
        return name == "DB1" || name == "DB2" || name == "DB3" || name == "DB4" || name == "DB5";
    }

}  // namespace

Ring Umriss(XMLParser& dokument, const std::string& bereich)
{
    Ring ring;
    dokument.IntoElement();
    while (dokument.FindElement("Punkt")) {
        dokument.IntoElement();
        const std::string x = dokument.FindFirstElementData("x");
        const std::string y = dokument.FindFirstElementData("y");
        ring.push_back({Koordinate(x, "x", bereich, ring.size() + 1), Koordinate(y, "y", bereich, ring.size() + 1)});
        dokument.OutOfElement();
    }
    dokument.OutOfElement();
    if (!ring.empty())
        ring.push_back(ring.front());  // closed by its first point, as written
    return ring;
}

void WLAuswertung::Zonen(Zonenliste& zonen, XMLParser& dokument, const std::string& richtung, const std::string& lage,
                         const std::string& seite, const std::string& druckbeiwert, const std::string& lastfall,
                         const Detailstufe& stufe, const std::string& formName)
{
    const std::string druckTyp = druckbeiwert + lastfall;
    dokument.ResetPosition();
    if (!dokument.FindIntoElement("/mavrost/WLErgebnis/Ort"))
        return;
    while (dokument.FindElement("Form")) {
        if (dokument.GetAttribute("Name") != formName)
            continue;
        const std::string text = dokument.GetAttribute("Bezeichnung") + Beiwerttext(druckbeiwert);
        dokument.IntoElement();
        while (dokument.FindIntoElement("Höhe")) {
            const int streifen = TextToInt(dokument.FindFirstElementData("Streifen"));
            const int ze = TextToInt(dokument.FindFirstElementData("ze"));
            dokument.ResetCurrentPosition();
            while (dokument.FindIntoElement("Richtung")) {
                while (dokument.FindElement("Bereich")) {
                    if (dokument.GetAttribute("Name") != stufe.first)
                        continue;
                    ZoneValue wert;
                    wert.Bezeichnung = dokument.GetAttribute("Bezeichnung");
                    wert.Neigung = TextToDouble(dokument.GetAttribute("Neigung"));
                    dokument.IntoElement();
                    bool gefunden = false;
                    while (dokument.FindElement("Winddruck")) {
                        if (dokument.GetAttribute("Typ") != druckTyp)
                            continue;
                        wert.id = dokument.GetAttribute("id");
                        dokument.IntoElement();
                        wert.Wert =
                            TextToDouble(dokument.FindFirstElementData(IstDurchbiegeZone(stufe.first) ? "Phi" : "w"));
                        dokument.OutOfElement();
                        gefunden = true;
                    }
                    dokument.ResetCurrentPosition();
                    while (dokument.FindElement("Fläche")) {
                        const std::string dir = dokument.GetAttribute("Dir");
                        const std::string flLage = dokument.GetAttribute("Lage");
                        if (!(dir == richtung || dir == "alle" || richtung == "alle") ||
                            flLage.find(lage) == std::string::npos || dokument.GetAttribute("Seite") != seite)
                            continue;
                        dokument.IntoElement();
                        while (dokument.FindElement("Koordinaten")) {
                            const Ring ring = Umriss(dokument, stufe.first);
                            if (!gefunden || ring.empty())
                                continue;
                            WindZone z;
                            z.Name = stufe.first;
                            z.Text = text;
                            z.Bereich1 = wert;
                            z.Bereich1.Anstroemrichtung = dir;
                            z.Polygon = Vereinfachen(Geos().Polygon(ring));
                            z.Lage = flLage;
                            z.Kriterium = stufe.second;
                            z.Hoehe = ze;
                            z.Streifen = streifen;
                            zonen.push_back(std::move(z));
                        }
                        dokument.OutOfElement();
                    }
                    dokument.OutOfElement();
                }
                dokument.OutOfElement();
            }
            dokument.OutOfElement();
        }
        dokument.OutOfElement();
    }
}

Geometrie WLAuswertung::WKTPolygon(const Ring& ring)
{
    const Ring rein = BereinigterRing(ring);
    return rein.empty() ? Geometrie() : Geos().Polygon(rein);
}

// Built straight from the cleaned rings where they make a valid geometry (the
// holes' differences and the members' union give the same then); otherwise by
// those differences and unions.
Geometrie WLAuswertung::Vereinfachen(const Geometrie& geometrie)
{
    const int typ = Geos().Typ(geometrie);
    if (typ != GEOS_POLYGON && typ != GEOS_MULTIPOLYGON)
        return Geos().LeeresMultiPolygon();
    struct Teil {
        Ring schale;
        std::vector<Ring> loecher;
    };
    std::vector<Teil> teile;
    const int n = Geos().AnzahlTeile(geometrie.get());
    for (int i = 0; i < n; ++i) {
        const GEOSGeometry* p = Geos().Teil(geometrie.get(), i);
        Teil t {BereinigterRing(Geos().Aussenring(p)), {}};
        if (t.schale.empty())
            continue;
        for (const Ring& innen : Geos().Innenringe(p))
            if (Ring loch = BereinigterRing(innen); !loch.empty())
                t.loecher.push_back(std::move(loch));
        teile.push_back(std::move(t));
    }
    if (teile.empty())
        return Geos().LeeresMultiPolygon();

    std::vector<Geometrie> direkt;
    for (const Teil& t : teile)
        direkt.push_back(Geos().Polygon(t.schale, t.loecher));
    Geometrie ganz = direkt.size() == 1 ? std::move(direkt.front()) : Geos().MultiPolygon(std::move(direkt));
    if (Geos().IstGueltig(ganz))
        return ganz;

    Geometrie ergebnis = Geos().LeeresMultiPolygon();
    for (const Teil& t : teile) {
        Geometrie schale = Geos().Polygon(t.schale);
        for (const Ring& loch : t.loecher)
            schale = Geos().Differenz(schale, Geos().Polygon(loch));
        ergebnis = Geos().Vereinigung(ergebnis, schale);
    }
    return ergebnis;
}

}  // namespace wind
