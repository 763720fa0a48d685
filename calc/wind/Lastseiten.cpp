// The load sides of a surface: their smallest and largest values, the overlay of both sides,
// the rule of free-standing roofs and the order by net value.
#include "calc/wind/WLAuswertung.h"
#include "calc/wind/WindToleranzen.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <stdexcept>

namespace wind {

Zonenliste WLAuswertung::Zonenzweig(XMLParser& dokument, const Detailstufenanfrage& a)
{
    Zonenliste oben, unten;
    // Both sets of a side come from the same zones, read once.
    for (const std::string& seite : a.Seite) {
        if (seite == "net") {
            const Zonenliste n = Verschmelzen(Seitenzonen(dokument, a, seite), a, true);
            oben = Schnittflaechen(n, n);
        } else if (seite == "oben" || seite == "außen" || seite == "unten" || seite == "innen") {
            Zonenliste gelesen = Seitenzonen(dokument, a, seite);
            const Zonenliste groesste = Verschmelzen(gelesen, a, true);
            const Zonenliste kleinste = Verschmelzen(std::move(gelesen), a, false);
            if (seite == "oben" || seite == "außen")
                oben = Schnittflaechen(groesste, kleinste);
            else
                unten = Schnittflaechen(kleinste, groesste);
        }
    }
    Zonenliste v = Ueberlagern(oben, unten);
    if (a.Lage == "D")
        FreieDaecher(v, dokument);
    return Extremwerte(std::move(v), a.Max);
}

// The common parts of every pair (q of a, r of b) that meet by more than kSchnittflaeche, as r's polygon
// minus (r's minus q's). A pair whose envelopes do not meet cannot intersect and is not tried.
Zonenliste WLAuswertung::Gemeinsam(const Zonenliste& a, const Zonenliste& b, bool ueberlagert, const char* fehler)
{
    Zonenliste ergebnis;
    for (const WindZone& q : a) {
        if (!q.Polygon)
            continue;
        for (const WindZone& r : b) {
            if (!r.Polygon)
                continue;
            Geometrie teil;
            try {
                if (!Geos().Schneidet(q.Polygon, r.Polygon))
                    continue;
                teil = Vereinfachen(Geos().InnererTeil(r.Polygon, q.Polygon));
                if (Geos().IstLeer(teil) || Geos().Flaeche(teil) <= kSchnittflaeche)
                    continue;
            } catch (const std::exception& e) {
                throw std::runtime_error(std::string(fehler) + ": " + e.what());
            }
            WindZone z;
            if (ueberlagert) {
                z.Name = q.Name;
                z.Text = q.Text;
                z.Bereich1 = q.Bereich1;
                z.Bereich2 = q.Bereich2;
                z.Bereich3 = r.Bereich1;
                z.Bereich4 = r.Bereich2;
                z.Kriterium = q.Kriterium + r.Kriterium;
                z.Streifen = 1;
            } else {
                z = r.OhnePolygon();
                z.Bereich2 = q.Bereich1;
                z.Kriterium = r.Kriterium + q.Kriterium;
            }
            z.Polygon = std::move(teil);
            ergebnis.push_back(std::move(z));
        }
    }
    return ergebnis;
}

Zonenliste WLAuswertung::Schnittflaechen(const Zonenliste& a, const Zonenliste& b)
{
    return Gemeinsam(a, b, false, "Fehler6");
}

Zonenliste WLAuswertung::Ueberlagern(const Zonenliste& oben, const Zonenliste& unten)
{
    if (!oben.empty() && !unten.empty())
        return Gemeinsam(oben, unten, true, "Fehler5");
    Zonenliste ergebnis;
    for (const WindZone& z : oben.empty() ? unten : oben)
        if (z.Polygon && !Geos().IstLeer(z.Polygon))
            ergebnis.push_back(z);
    return ergebnis;
}

namespace {

    double AufHundertstel(double v)
    {
        return std::floor(v * 100 + 0.5) * 0.01;
    }

}  // namespace

void WLAuswertung::FreieDaecher(Zonenliste& zonen, XMLParser& dokument)
{
    dokument.ResetPosition();
    if (!dokument.FindIntoElement("/mavrost/WLErgebnis/Ort"))
        return;
    while (dokument.FindElement("Form")) {
        const std::string typ = dokument.GetAttribute("Typ");
        if (typ != "SatteldachFrei" && typ != "PultdachFrei" && typ != "TrogdachFrei" && typ != "FlachdachFrei")
            continue;
        dokument.IntoElement();
        while (dokument.FindIntoElement("Höhe")) {
            while (dokument.FindIntoElement("Richtung")) {
                while (dokument.FindElement("Bereich")) {
                    const std::string bezeichnung = dokument.GetAttribute("Bezeichnung");
                    dokument.IntoElement();
                    for (WindZone& p : zonen) {
                        if (p.Bereich1.Bezeichnung != bezeichnung)
                            continue;
                        p.Bereich3.Wert = AufHundertstel(p.Bereich3.Wert);
                        p.Bereich4.Wert = AufHundertstel(p.Bereich4.Wert);
                        double kleinster = 0;
                        dokument.ResetCurrentPosition();
                        while (dokument.FindIntoElement("Winddruck")) {
                            const double phi = AufHundertstel(TextToDouble(dokument.FindFirstElementData("Phi")));
                            const double w = TextToDouble(dokument.FindFirstElementData("w"));
                            dokument.OutOfElement();
                            if ((phi == p.Bereich3.Wert || phi == p.Bereich4.Wert) && w < kleinster) {
                                kleinster = w;
                                p.Bereich1.Wert = w;
                            }
                        }
                        p.Bereich3 = ZoneValue();
                        p.Bereich4 = ZoneValue();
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

Zonenliste WLAuswertung::Extremwerte(Zonenliste zonen, bool max)
{
    const auto netto = [max](const WindZone& z) {
        return max ? z.Bereich2.Wert - z.Bereich4.Wert : z.Bereich1.Wert - z.Bereich3.Wert;
    };
    std::stable_sort(zonen.begin(), zonen.end(), [&](const WindZone& a, const WindZone& b) {
        const std::weak_ordering o = std::weak_order(netto(a), netto(b));
        return max ? o > 0 : o < 0;
    });
    return zonen;
}

}  // namespace wind
