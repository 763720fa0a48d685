// The stirrup form: the hooks, the stretch of the member the stirrups cover, their covers to the
// section's faces and their spacing, and back.
#include "calc/reinforcement/managers/BewMan.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManQuerschnitt.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "xml/TextCoding.h"

#include <string_view>

namespace {

BewBiegeform& Buegelform(const Bewehrung& item)
{
    BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    if (std::string_view(f.TypeName()) != "Bügel" || f.AnzahlLaengen() < 3)
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) + "\" hat keinen Bügel als Biegeform.");
    return f;
}

}  // namespace

void BewMan::Buegel51ToForm(Ttext& form, XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& v = ErsteVerlegung(item);
    const double ds = item.Eisen->GetDs(0);
    const std::vector<double> m = Buegelform(item).GetMasseBuegel(ds);
    const double breite = m[0], hoehe = m[1];
    const BewManQuerschnitt q = QuerschnittLesen(doc, item.Bezug);
    const double y = v.Strecke.von.y, z = v.Strecke.von.z;
    // The hook is shown without its direction; the reader gives it back.
    form.fmtcat("<BewMan><Bereich Name='Form-Position' Hilfe='BewManTrägerBugel51'><Bereich Name='Form'>"
                "<head>Eisen</head><Haken Info='Ja' Bezeichnung='z' sub='H' Einheit='cm'>%f</Haken>"
                "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>%d</HakenWinkel>"
                "<Konstruktiv Bezeichnung='Konstruktiv'>%s</Konstruktiv><Stab Bezeichnung='Stab'>%s</Stab>"
                "<von Bezeichnung='von' Einheit='cm'>%f</von><bis Bezeichnung='bis' Einheit='cm'>%f</bis></Bereich>",
                m[2], static_cast<int>(m[3]) * LEisenRichtung(item), item.Konstruktiv ? "ja" : "nein",
                Kodiert(v.Achse.Stab).c_str(), v.Strecke.von.x, v.Strecke.bis.x);
    EisenWerteToForm(form, item);
    form.fmtcat("<Bereich Name='Position'><head>Position</head><Bezug Bezeichnung='Bezug'>%s</Bezug>"
                "<ldo Bezeichnung='do' Einheit='cm'>%f</ldo><ldu Bezeichnung='du' Einheit='cm'>%f</ldu>"
                "<ldl Bezeichnung='dl' Einheit='cm'>%f</ldl><ldr Bezeichnung='dr' Einheit='cm'>%f</ldr></Bereich>",
                Kodiert(item.Bezug).c_str(), q.h / 2 + q.VerschiebungZ - z - hoehe + ds / 2,
                z - ds / 2 + q.h / 2 - q.VerschiebungZ, y - ds / 2 + q.b / 2 - q.VerschiebungY,
                q.b / 2 + q.VerschiebungY - y - breite + ds / 2);
    form.fmtcat("<Bereich Name='Verlegung'><head>Verlegung</head>"
                "<lAbstand Bezeichnung='Abstand' Einheit='cm'>%f</lAbstand>"
                "<lAusrichtung Bezeichnung='Ausr.'>%s</lAusrichtung>"
                "<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf></Bereich>"
                "<Bereich Name='AsVorschlag'/></Bereich></BewMan>",
                v.GetAbstand(), BuegelAusrichtung(v), item.GetAsvorhAnzeige(0), v.Aserf);
}

void BewMan::FormPositionFromForm(XMLParser& doc, Bewehrung& item) const
{
    BewVerlegung& v = ErsteVerlegung(item);
    // The sign the writer took off the hook angle.
    const int richtung = LEisenRichtung(item);
    const std::vector<double> alt = Buegelform(item).GetMasseBuegel(item.Eisen->GetDs(0));
    const std::string bereich = std::string(FormPfad) + "/Bereich[@Name='Form-Position']/Bereich[@Name='";
    double von = v.Strecke.von.x, bis = v.Strecke.bis.x, winkel = alt[3] * richtung;
    Ttext konstruktiv = item.Konstruktiv ? "ja" : "nein", stab = v.Achse.Stab;
    if (BereichBetreten(doc, bereich + "Form']")) {
        von = FeldZahl(doc, "von");
        bis = FeldZahl(doc, "bis");
        winkel = FeldZahl(doc, "HakenWinkel");
        konstruktiv = FeldWort(doc, "Konstruktiv");
        stab = FeldWort(doc, "Stab");
    }
    const BewManPosition p = PositionLesen(doc, std::string(FormPfad), item.Bezug);
    Ttext ausrichtung = BuegelAusrichtung(v);
    double abstand = v.GetAbstand();
    if (BereichBetreten(doc, bereich + "Verlegung']")) {
        ausrichtung = FeldWort(doc, "lAusrichtung");
        abstand = FeldZahl(doc, "lAbstand");
    }
    doc.ResetPosition();
    if (std::string_view(v.TypeName()) == "Reihe")
        Abstand(abstand);

    winkel *= richtung;
    EisenWerteUebernehmen(doc, item);
    // Taking the bar values may give the item a new bar.
    BewBiegeform& f = Buegelform(item);
    const double ds = item.Eisen->GetDs(0);
    // The item's own Bezug stays: the stirrup is measured from the section the form names.
    const BewManQuerschnitt q = QuerschnittLesen(doc, p.Bezug);
    const double y = p.ldl - q.b / 2 + ds / 2 + q.VerschiebungY, z = p.ldu - q.h / 2 + ds / 2 + q.VerschiebungZ;
    v.Strecke.von = {von, y, z};
    v.Strecke.bis = {bis, y, z};
    f.SetMasseBuegel(q.b - p.ldl - p.ldr, q.h - p.ldo - p.ldu, f.GetAussenmass(0, ds), winkel, ds);
    AusrichtungSetzen(v, ausrichtung);
    v.SetAbstand(abstand);
    v.Achse.Stab = stab;
    item.Konstruktiv = konstruktiv == "ja";
}
