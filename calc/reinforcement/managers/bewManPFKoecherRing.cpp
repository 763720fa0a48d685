// Ring stirrups round the pocket walls: the cover from the wall the item's name gives, the zones below, in
// and above the middle of the walls' height, hanging from the top of the pocket.
#include "calc/reinforcement/managers/bewManPFKoecher.h"

#include <string>

namespace {

bool IstStandbuegel(const Bewehrung& item)
{
    return item.Name == "StBüX" || item.Name == "StBüY";
}

}  // namespace

Ttext bewManPFKoecher::RingbuegelToForm(XMLParser& doc, const Bewehrung& item)
{
    FormText = "";
    if (IstStandbuegel(item))
        return FormText = StandbuegelToForm(doc, item);
    Bewehrung kopie = item;
    ZonenOrdnen(kopie, Ringzonen());
    const bool neu = LeseAserf(doc);
    LeseKoechergeometrie(doc);
    ds = item.Eisen->GetDs(0);
    const B3dPoint& von = kopie.Verlegungen.front()->Strecke.von;
    // Another name keeps the cover the dialog shows.
    if (item.Name == "BüV")
        Betondeckung = von.y - ds / 2 - (c4 - LochY / 2 - WandbreiteVorne);
    else if (item.Name == "BüH")
        Betondeckung = von.y - ds / 2 - (LochY / 2 + c4);
    else if (item.Name == "BüL")
        Betondeckung = c3 - LochX / 2 - (ds / 2 + von.x);
    else if (item.Name == "BüR")
        Betondeckung = LochX / 2 + c3 + WandbreiteRechts - von.x - ds / 2;
    FormText.fmtcat("<BewMan><Bereich Name='Form-Position'><Bereich Name='Form' "
                    "Hilfe='Fundamente/BewMan/RingbügelPosition'><head>EisenForm</head>"
                    "<Betondeckung Bezeichnung='c' Einheit='cm'>%f</Betondeckung></Bereich></Bereich>",
                    Betondeckung);
    const double T = Hoehenbezug();
    ZonenToForm(Ringzonen(), doc, kopie, neu, [&](const BewVerlegung& v) {
        return std::array<double, 3> {T - v.Strecke.bis.z, v.Strecke.bis.z - v.Strecke.von.z, v.Strecke.von.z - h / 2};
    });
    FormText.fmtcat("</BewMan>");
    return FormText;
}

void bewManPFKoecher::RingbuegelFromForm(XMLParser& doc, Bewehrung& item)
{
    if (IstStandbuegel(item))
        return StandbuegelFromForm(doc, item);
    ZonenOrdnen(item, Ringzonen());
    LeseAserf(doc);
    LeseKoechergeometrie(doc);
    LeseEisenListe(doc, item);
    ds = item.Eisen->GetDs(0);
    const double T = Hoehenbezug();
    const std::vector<Zone> zonen = ZonenLesen(doc, Ringzonen(), T - h / 2, item);

    BewVerlegung& l0 = *item.Verlegungen.front().get();
    const double k = Betondeckung;
    const double breiteX = WandbreiteLinks + LochX + WandbreiteRechts;
    const double breiteY = WandbreiteVorne + LochY + WandbreiteHinten;
    const double rechts = LochX / 2 + c3 + WandbreiteRechts - k - ds / 2;
    const double hinten = LochY / 2 + c4 + WandbreiteHinten - k - ds / 2;
    struct {
        const char* name;
        double mass1, mass2, x, y;
    } const waende[] = {
        {"BüV", WandbreiteVorne - 2 * k, breiteX - 2 * k, rechts, c4 - LochY / 2 - WandbreiteVorne + k + ds / 2},
        {"BüH", WandbreiteHinten - 2 * k, breiteX - 2 * k, rechts, LochY / 2 + c4 + k + ds / 2},
        {"BüL", WandbreiteLinks - 2 * k, breiteY - 2 * k, c3 - LochX / 2 - k - ds / 2, hinten},
        {"BüR", WandbreiteRechts - 2 * k, breiteY - 2 * k, rechts, hinten},
    };
    // A ring stirrup of another name keeps its size and place; only its zones are made anew.
    for (const auto& w : waende)
        if (item.Name == w.name) {
            Mass1 = w.mass1;
            Mass2 = w.mass2;
            BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
            Haken = f.GetAussenmass(4, ds);
            f.SetMasseRingbuegel(Mass1, Mass2, Haken, ds);
            l0.Strecke.von = {w.x, w.y, l0.Strecke.von.z};
        }
    l0.Strecke.bis = l0.Strecke.von;
    const std::unique_ptr<BewVerlegung> vorlage(l0.Clone());
    ZonenAnlegen(item, Ringzonen(), zonen, *vorlage, false, [&](BewVerlegung& v, const Zone& z) {
        v.Strecke.von.z = T - z.a - z.b;
        v.Strecke.bis.z = T - z.a;
    });
    FormAuffrischen(doc, RingbuegelToForm(doc, item));
}
