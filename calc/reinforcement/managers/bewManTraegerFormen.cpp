// The beam's free shapes: pins placed by their layout's line, edited by their outside dimensions.
#include "calc/reinforcement/managers/bewManTraeger.h"

#include "calc/reinforcement/BewBiegeformen.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <string_view>

namespace {

BewBiegeformNadel& Nadel(const Bewehrung& item)
{
    auto* nadel = dynamic_cast<BewBiegeformNadel*>(item.Eisen->Laengs.Biegeform.get());
    if (!nadel)
        throw BewManFehler("Die freie Form \"" + std::string(item.Name) + "\" ist keine Nadel (Biegeform " +
                           item.Eisen->Laengs.Biegeform->TypeName() + ").");
    return *nadel;
}

}  // namespace

Ttext bewManTraeger::FormenToForm(const Bewehrung& item)
{
    const BewVerlegung& v = ErsteVerlegung(item);
    const BewBiegeform& f = Nadel(item);
    const double ds = item.Eisen->GetDs(0);
    const std::vector<double> m = f.GetMasseNadel(ds);
    const bool matte = std::string_view(item.Eisen->TypeName()) == "Matte";
    Ttext form;
    form.fmtcat(
        "<BewMan><Bereich Name='Form-Position' Hilfe='BewManFormen' SVGTeile='#Form%s'><Bereich Name='Form'>"
        "<HakenFix Bezeichnung='Haken' Einheit='cm'>%f</HakenFix>"
        "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>%d</HakenWinkel>"
        "<Breite1 Bezeichnung='Breite1' Einheit='cm'>%f</Breite1><Höhe Bezeichnung='Höhe' Einheit='cm'>%f</Höhe>"
        "<Breite2 Bezeichnung='Breite2' Einheit='cm'>%f</Breite2></Bereich>",
        matte ? "Matte" : Kodiert(f.TypeName()).c_str(), m[3], static_cast<int>(m[4]), m[0], m[1], m[2]);
    EisenWerteToForm(form, item);
    const B3dPoint a = v.Strecke.von, b = v.Strecke.bis;
    form.fmtcat(
        "</Bereich><Bereich Name='Verlegung' Hilfe='BewManVerlegung' SVGTeile='#Grund'><Bereich Name='Verlegung'>"
        "<Stab>%s</Stab><Anzahl Bezeichnung='Anzahl' Einheit='Stk'>%d</Anzahl><Verdrehung>%f</Verdrehung>"
        "<Neigung>%f</Neigung><Richtung>%f</Richtung><vonx>%f</vonx><vony>%f</vony><vonz>%f</vonz>"
        "<bisx>%f</bisx><bisy>%f</bisy><bisz>%f</bisz></Bereich><Bereich Name='Achtung'/></Bereich></BewMan>",
        Kodiert(v.Achse.Stab).c_str(), v.GetAnzahl(), v.Verdrehung, v.Neigung, v.Richtung, a.x, a.y, a.z, b.x, b.y,
        b.z);
    return form;
}

void bewManTraeger::FormenFromForm(XMLParser& doc, Bewehrung& item) const
{
    BewVerlegung& v = ErsteVerlegung(item);
    Nadel(item);
    EisenWerteUebernehmen(doc, item);
    const double ds = item.Eisen->GetDs(0);
    if (BereichBetreten(doc, std::string(FormPfad) + "/Bereich[@Name='Form-Position']/Bereich[@Name='Form']")) {
        const double winkel = FeldZahl(doc, "HakenWinkel"), haken = FeldZahl(doc, "HakenFix"),
                     breite2 = FeldZahl(doc, "Breite2"), hoehe = FeldZahl(doc, "Höhe"),
                     breite1 = FeldZahl(doc, "Breite1");
        BewBiegeformNadel& nadel = Nadel(item);
        // The hooks keep the length given when the diameter changes later.
        nadel.AutomatischeHaken = false;
        nadel.SetMasseNadel(breite1, hoehe, breite2, haken, winkel, ds);
    }
    if (BereichBetreten(doc, std::string(FormPfad) + "/Bereich[@Name='Verlegung']/Bereich[@Name='Verlegung']")) {
        if (FeldText(doc, "Stab"))
            v.Achse.Stab = FeldWort(doc, "Stab");
        v.Strecke.von = {FeldZahl(doc, "vonx"), FeldZahl(doc, "vony"), FeldZahl(doc, "vonz")};
        v.Strecke.bis = {FeldZahl(doc, "bisx"), FeldZahl(doc, "bisy"), FeldZahl(doc, "bisz")};
        v.SetAnzahl(FeldZahl(doc, "Anzahl"));
        v.Verdrehung = FeldZahl(doc, "Verdrehung");
        v.Neigung = FeldZahl(doc, "Neigung");
        v.Richtung = FeldZahl(doc, "Richtung");
    }
    doc.ResetPosition();
    // A designation that states the shorter width ("Ü1 = 25cm") follows an edited width.
    const std::string bezeichnung(item.Bezeichnung);
    const std::size_t gleich = bezeichnung.find('=');
    if ((AktivElement == "Breite1" || AktivElement == "Breite2") && gleich != std::string::npos && gleich > 0) {
        const BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
        Ttext rest;
        rest.fmtcpy("= %.0fcm", std::min(f.GetAussenmass(1, ds), f.GetAussenmass(3, ds)));
        item.Bezeichnung = (bezeichnung.substr(0, gleich) + std::string(rest)).c_str();
    }
}
