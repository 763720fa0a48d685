// The wind evaluation of one page request "addDetailstufen": merged zone
// polygons with their values, or resultant wind forces, as an answer document.
#pragma once

#include "calc/wind/Formwerte.h"
#include "calc/wind/Geos.h"
#include "calc/wind/WindZone.h"
#include "xml/XMLParser.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wind {

class Antworttext;

// A detail level: the zone name and its merging key.
using Detailstufe = std::pair<std::string, std::string>;

// The request's parameters, split.
struct Detailstufenanfrage {
    std::vector<Detailstufe> Detailstufen;
    std::vector<std::string> Richtungen;
    bool Max = false;
    std::vector<std::string> Druckbeiwert;
    std::string Lage;
    std::vector<std::string> Seite;
    std::vector<std::string> Lastfaelle;
    std::vector<bool> Zusammengefasst;
    std::string Form;  // accepted, not used
    std::string FormName;
};

struct Kraft {
    double x = 0, y = 0, z = 0;
};

class WLAuswertung {
public:
    // The answer text (ISO-8859-1). The document is read, never changed;
    // every failure of the evaluation ends in the answer's Fehler element.
    std::string addDetailstufen(XMLParser& dokument, Detailstufenanfrage anfrage);
    // Whether the last answer ended in its Fehler element.
    bool Fehlgeschlagen() const { return fehlgeschlagen_; }

    // The description texts.
    static std::string Beiwerttext(const std::string& druckbeiwert);
    static std::string Wandtext(const std::string& formName, const std::string& lage, XMLParser& dokument);
    static std::string Lagetext(const std::vector<std::string>& druckbeiwert, const std::vector<std::string>& seite,
                                const std::vector<std::string>& richtungen);

    // Reading and cleaning the zones.
    void Zonen(Zonenliste& zonen, XMLParser& dokument, const std::string& richtung, const std::string& lage,
               const std::string& seite, const std::string& druckbeiwert, const std::string& lastfall,
               const Detailstufe& stufe, const std::string& formName);
    Geometrie Vereinfachen(const Geometrie& geometrie);
    // None when fewer than four points remain.
    Geometrie WKTPolygon(const Ring& ring);

    // Merging the zones of one load side; max chooses the maximum set.
    Zonenliste SeitenPolygone(XMLParser& dokument, const Detailstufenanfrage& anfrage, bool max,
                              const std::string& seite);
    // The same in two steps: the side's zones as read, then merged for one set.
    Zonenliste Seitenzonen(XMLParser& dokument, const Detailstufenanfrage& anfrage, const std::string& seite);
    Zonenliste Verschmelzen(Zonenliste zonen, const Detailstufenanfrage& anfrage, bool max);
    static void GleicheWerte(Zonenliste& zonen);
    static void MassgebendeWerte(Zonenliste& zonen, bool max);
    static Zonenliste Sortieren(Zonenliste zonen, bool max);
    Zonenliste Vereinigen(Zonenliste zonen);

    // The load sides, their overlay and the net order.
    Zonenliste Zonenzweig(XMLParser& dokument, const Detailstufenanfrage& anfrage);
    Zonenliste Schnittflaechen(const Zonenliste& a, const Zonenliste& b);
    Zonenliste Ueberlagern(const Zonenliste& oben, const Zonenliste& unten);
    static void FreieDaecher(Zonenliste& zonen, XMLParser& dokument);
    static Zonenliste Extremwerte(Zonenliste zonen, bool max);

    // The resultant forces.
    std::vector<WindForce> Gesamtwindkraft(XMLParser& dokument, const std::vector<std::string>& richtungen,
                                           const std::vector<std::string>& komponenten, const std::string& formName);
    static Kraft setFxFyFz(const Formwerte& form, const std::string& lage, const std::string& zone, double f,
                           double winkel, const std::string& dir);
    static double getHoeheAmDach(const Formwerte& form, const std::string& lage, double x, double y);

    // Made on first use: addDetailstufen makes it inside its error handling, so a GEOS that cannot be loaded
    // answers with a Fehler.
    GeosKontext& Geos();

private:
    Zonenliste Gemeinsam(const Zonenliste& a, const Zonenliste& b, bool ueberlagert, const char* fehler);
    void Zonenantwort(XMLParser& antwort, XMLParser& dokument, const Detailstufenanfrage& anfrage);
    void Kraftantwort(XMLParser& antwort, XMLParser& dokument, const Detailstufenanfrage& anfrage);
    void PolygonToXML(Antworttext& text, const GEOSGeometry* polygon);
    static void BereichToXML(Antworttext& text, const char* name, const ZoneValue& wert);

    std::optional<GeosKontext> geos_;
    bool fehlgeschlagen_ = false;
};

// The outline of a Koordinaten element (the current one) as numbers, closed
// by its first point; a coordinate that is not wholly a finite number throws,
// naming the zone and the point.
Ring Umriss(XMLParser& dokument, const std::string& bereich);

}  // namespace wind
