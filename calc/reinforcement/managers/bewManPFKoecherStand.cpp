// Standing stirrups in the pocket walls: their legs from the distances to the wall faces and the plate's
// underside, their zones along the pocket ("StBüX" along y, "StBüY" along x).
#include "calc/reinforcement/managers/bewManPFKoecher.h"

#include <cmath>
#include <string>

namespace {

// "StBüY" stands across y and its zones lie along x; "StBüX" the other way round.
bool IstStBueY(const Bewehrung& item)
{
    return item.Name == "StBüY";
}

}  // namespace

Ttext bewManPFKoecher::StandbuegelToForm(XMLParser& doc, const Bewehrung& item)
{
    FormText = "";
    const bool y = IstStBueY(item);
    const Zonenart& art = Standzonen(y);
    Bewehrung kopie = item;
    ZonenOrdnen(kopie, art);
    const bool neu = LeseAserf(doc);
    LeseKoechergeometrie(doc);
    ds = item.Eisen->GetDs(0);
    const std::vector<double> m = item.Eisen->Laengs.Biegeform->GetMasseStandbuegel(ds);
    Mass2 = m.at(3);
    Haken = m.at(4);
    HakenWinkel = m.at(5);
    const B3dPoint& von = kopie.Verlegungen.front()->Strecke.von;
    const double breiteX = WandbreiteLinks + LochX + WandbreiteRechts;
    const double breiteY = WandbreiteVorne + LochY + WandbreiteHinten;
    const double a =
        y ? von.y - ds / 2 - (c4 - LochY / 2 - WandbreiteVorne) : von.x - ds / 2 - (c3 - LochX / 2 - WandbreiteLinks);
    const double b = (y ? breiteY : breiteX) - (a + m.at(2));
    const double c = h / 2 + von.z - ds / 2;
    const double d = Koecherhoehe + h - (Mass2 + c);
    HakenEin = Haken > 0 ? "Ein" : "Aus";
    FormText.fmtcat("<BewMan><Bereich Name='Form-Position'><Bereich Name='Form'><head>EisenForm</head>"
                    "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>%d</HakenWinkel>"
                    "<HakenEin Bezeichnung='z' sub='H'>%s</HakenEin>"
                    "<Haken Info='Ja' Bezeichnung='z' sub='H' Einheit='cm'>%f</Haken></Bereich>",
                    static_cast<int>(HakenWinkel), static_cast<const char*>(HakenEin), Haken);
    FormText.fmtcat("<Bereich Name='Position' Hilfe='Fundamente/BewMan/StandbügelPosition'><head>Position</head>"
                    "<la Bezeichnung='a' Einheit='cm'>%f</la><lb Bezeichnung='b' Einheit='cm'>%f</lb>"
                    "<lc Bezeichnung='c' Einheit='cm'>%f</lc><ld Bezeichnung='d' Einheit='cm'>%f</ld>"
                    "</Bereich></Bereich>",
                    a, b, c, d);
    // Along the zones, from the pocket's outer face.
    const double O = y ? c3 - LochX / 2 - WandbreiteLinks : LochY / 2 + c4 + WandbreiteHinten;
    ZonenToForm(art, doc, kopie, neu, [&](const BewVerlegung& v) {
        const double za = y ? v.Strecke.von.x - O : v.Strecke.von.y + O;
        const double laenge = y ? v.Strecke.bis.x - v.Strecke.von.x : v.Strecke.bis.y - v.Strecke.von.y;
        const double zb = std::floor(std::abs(laenge) * 100 + 0.5) * 0.01;
        return std::array<double, 3> {za, zb, (y ? breiteX : breiteY) - za - zb};
    });
    FormText.fmtcat("</BewMan>");
    return FormText;
}

void bewManPFKoecher::StandbuegelFromForm(XMLParser& doc, Bewehrung& item)
{
    const bool y = IstStBueY(item);
    const Zonenart& art = Standzonen(y);
    ZonenOrdnen(item, art);
    LeseAserf(doc);
    LeseKoechergeometrie(doc);
    BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    f.SetWinkelStandbuegel(HakenWinkel);
    LeseEisenListe(doc, item);
    ds = item.Eisen->GetDs(0);
    const double breiteX = WandbreiteLinks + LochX + WandbreiteRechts;
    const double breiteY = WandbreiteVorne + LochY + WandbreiteHinten;
    const std::vector<Zone> zonen = ZonenLesen(doc, art, y ? breiteX : breiteY, item);

    double d1, d2, d3, px = 0, py = 0;
    if (y) {
        d1 = WandbreiteVorne - 2 * la;
        d2 = WandbreiteHinten - 2 * lb;
        d3 = breiteY - (lb + la);
        py = c4 - LochY / 2 - WandbreiteVorne + la + ds / 2;
    } else {
        d1 = WandbreiteLinks - 2 * la;
        d2 = WandbreiteRechts - 2 * lb;
        d3 = breiteX - (lb + la);
        px = c3 - LochX / 2 - WandbreiteLinks + la + ds / 2;
    }
    const double pz = lc + ds / 2 - h / 2;
    Mass2 = Koecherhoehe + h - (ld + lc);
    Haken = HakenEin == "Aus" ? 0.0 : f.GetAussenmass(0, ds);
    f.SetMasseStandbuegel(d1, d2, d3, Mass2, Haken, HakenWinkel, ds);
    BewVerlegung& l0 = *item.Verlegungen.front().get();
    l0.Strecke.von = l0.Strecke.bis = {px, py, pz};
    const std::unique_ptr<BewVerlegung> vorlage(l0.Clone());
    const double O = y ? c3 - LochX / 2 - WandbreiteLinks : LochY / 2 + c4 + WandbreiteHinten;
    ZonenAnlegen(item, art, zonen, *vorlage, true, [&](BewVerlegung& v, const Zone& z) {
        if (y) {
            v.Strecke.von.x = z.a + O;
            v.Strecke.bis.x = z.a + z.b + O;
        } else {
            v.Strecke.von.y = z.a - O;
            v.Strecke.bis.y = z.a + z.b - O;
        }
    });
    FormAuffrischen(doc, StandbuegelToForm(doc, item));
}
