// The manager of pad foundations with a pocket for a precast column: bottom
// reinforcement, items given by their area and the stirrups of the pocket walls.
#pragma once

#include "calc/reinforcement/managers/bewManFund.h"

#include <array>
#include <functional>
#include <vector>

class bewManPFKoecher final : public bewManFund {
public:
    // The form of the last item of the name; an item kind without a form is a BewManFehler.
    Ttext FormAusDokument(XMLParser& doc, const Ttext& name) override;
    // Applies the form to the item of the name, which then stands last in the arrangement, marked active.
    void DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element) override;

    // Stirrups of the pocket given by their area.
    static Ttext AsToForm(XMLParser& doc, const Bewehrung& item);
    static void AsFromForm(XMLParser& doc, Bewehrung& item);
    // The stirrups of Funktion 19: ring stirrups round the pocket in the zones "unten", "mitte", "oben",
    // by their cover from the wall the name gives ("BüV", "BüH", "BüL", "BüR"); "StBüX" and "StBüY" are
    // standing stirrups and go to their own form.
    Ttext RingbuegelToForm(XMLParser& doc, const Bewehrung& item);
    void RingbuegelFromForm(XMLParser& doc, Bewehrung& item);
    // Standing stirrups in the walls, in zones along the pocket: "StBüX" across x in "vorne", "mitte",
    // "hinten", "StBüY" across y in "links", "mitte", "rechts".
    Ttext StandbuegelToForm(XMLParser& doc, const Bewehrung& item);
    void StandbuegelFromForm(XMLParser& doc, Bewehrung& item);
    // The rows of a missing zone: switched off, with the zone's required area.
    void AnzahlZeileToForm(Ttext& form, const char* kopf, int zone) const;
    // art "OU": the alignment up or down (ring stirrups), else left or right.
    void AbstandZeileToForm(Ttext& form, const char* kopf, int zone, const char* art) const;
    // The pocket from /mavrost/Plattensystem and the section of Typ "Köcher", the cover, hook and position
    // from the dialog's form; a document without the pocket section is a BewManFehler.
    void LeseKoechergeometrie(XMLParser doc);

    // Alignment of the middle zone.
    Ttext Ausrichtung = "mittig";
    // The form being built; emptied at the start of every build.
    Ttext FormText;
    // Typ of the pocket section ("Block" measures the zones from the plate top).
    Ttext KoecherTyp;
    // "Ein" or "Aus".
    Ttext HakenEin;
    // From /mavrost/Plattensystem; h is the foundation thickness, c3 and c4
    // place the pocket walls in plan.
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0, h = 0;
    // Outside dimensions, hook leg and hook angle (degrees) of the edited stirrup.
    double Mass1 = 0, Mass2 = 0, Haken = 0, HakenWinkel = 0;
    // Thickness of the four pocket walls.
    double WandbreiteLinks = 0, WandbreiteRechts = 0, WandbreiteVorne = 0, WandbreiteHinten = 0;
    // Clear opening of the pocket.
    double LochX = 0, LochY = 0;
    double Koecherhoehe = 0, Einbindetiefe = 0;
    // Position values of the standing-stirrup form.
    double la = 0, lb = 0, lc = 0, ld = 0;
    double ds = 0;
    // Cover of the ring stirrups.
    double Betondeckung = 0;

private:
    // How the zones of a stirrup kind are named, shown and aligned.
    struct Zonenart {
        // The opening of the zone list.
        const char* bereich;
        const char* namen[3];
        const char* koepfe[3];
        // The opening of a filled row.
        const char* zeile;
        // The alignment field and its kind for the empty middle row; the words of codes 1 and 2.
        const char* ausrichtungsfeld;
        const char* art;
        const char* wort1;
        const char* wort2;
    };
    // One row of a zone list as the page sends it back.
    struct Zone {
        bool ein = false;
        // From the zone's reference (the pocket top, the wall face) to the zone, and the zone's length.
        double a = 0, b = 0;
        // -1 when the row has no such field.
        double abstand = -1, anzahl = -1;
    };
    enum class Teil { Keiner, AsHoehe, AsBuegel, AsEingabe, AsAnzeige, Matte, FundForm, Buegel };
    static Teil TeilFuer(const Bewehrung& item);

    static const Zonenart& Ringzonen();
    static const Zonenart& Standzonen(bool y);
    // The top of the pocket walls, from the plate's mid-plane: the zones of ring stirrups hang from it.
    double Hoehenbezug() const;
    // The item's zones in order, with the required areas and the rows; per layout its a, b, c.
    using Zonenwerte = std::function<std::array<double, 3>(const BewVerlegung&)>;
    void ZonenToForm(const Zonenart& art, XMLParser& doc, const Bewehrung& kopie, bool neu, const Zonenwerte& werte);
    // The rows of the dialog's zone list; the edited row is first made to add up to the total.
    std::vector<Zone> ZonenLesen(XMLParser& doc, const Zonenart& art, double summe, const Bewehrung& item);
    // The item's layouts made anew, one per zone switched on, from the template; lage places one zone.
    using Zonenlage = std::function<void(BewVerlegung&, const Zone&)>;
    void ZonenAnlegen(Bewehrung& item, const Zonenart& art, const std::vector<Zone>& zonen, const BewVerlegung& vorlage,
                      bool verdrehung, const Zonenlage& lage) const;
    // The item's layouts of the zones in order; an item without any has no stirrup form.
    static void ZonenOrdnen(Bewehrung& item, const Zonenart& art);
};
