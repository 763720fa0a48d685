// The beam's web side bars: straight bars in vertical rows on both web faces, placed by their
// distances to the section's faces or to the item a link rule names.
#include "calc/reinforcement/managers/bewManTraeger.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManQuerschnitt.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <string_view>

namespace {

const char* Ausrichtung(const BewVerlegung& v)
{
    const auto* reihe = dynamic_cast<const BewVerlegungReihe*>(&v);
    const int a = reihe ? reihe->Ausrichtung : 0;
    return a == 0 || a == 3 ? "mittig" : a == 1 ? "oben" : "unten";
}

// The outside height of a linked stirrup's leg 1 less 1.5 of its diameters: its top leg's inner face above
// its bottom axis.
double Innenhoehe(const BewManVerknuepfung& r)
{
    return r.Hoehe - 1.5 * r.ds;
}

// The form places each row upright at one place of the member; a row laid otherwise would be moved.
void SenkrechteReihen(const Bewehrung& item)
{
    for (const Besitz<BewVerlegung>& v : item.Verlegungen)
        if (v->Strecke.von.x != v->Strecke.bis.x || v->Strecke.von.y != v->Strecke.bis.y)
            throw BewManFehler("Die Stegbewehrung \"" + std::string(item.Name) +
                               "\" liegt nicht in senkrechten Reihen; das Formular der Träger kann sie nicht zeigen.");
}

}  // namespace

Ttext bewManTraeger::StegToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& v = ErsteVerlegung(item);
    SenkrechteReihen(item);
    const BewManQuerschnitt q = QuerschnittLesen(doc, item.Bezug);
    const double ds = item.Eisen->GetDs(0);
    const B3dPoint p0 = v.Strecke.von, p1 = v.Strecke.bis;
    const BewManVerknuepfung o = Verknuepfung(doc, item, "ldo"), u = Verknuepfung(doc, item, "ldu"),
                             l = Verknuepfung(doc, item, "ldl");
    const double ldo = !o.Da ? q.VerschiebungZ + q.h / 2 - p1.z - ds / 2
        : o.Buegel           ? Innenhoehe(o) + o.z - (p1.z + ds / 2)
                             : std::fabs(o.z - o.ds / 2 - (p1.z + ds / 2));
    const double ldu = u.Da ? std::fabs(u.z + u.ds / 2 - (p0.z - ds / 2)) : p0.z - ds / 2 - (q.VerschiebungZ - q.h / 2);
    const double ldl = l.Da ? std::fabs(l.y + l.ds / 2 - (p0.y - ds / 2)) : p0.y - ds / 2 + q.b / 2;
    const BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Form-Position' Hilfe='BewManTräger' SVGTeile='#Buegel,#FormBemGerade,%s'>"
                "<Bereich Name='Form'><head>Eisen</head><lA Bezeichnung='A' Einheit='cm'>%f</lA>"
                "<Konstruktiv Bezeichnung='Konstruktiv'>%s</Konstruktiv><Stab Bezeichnung='Stab'>%s</Stab>"
                "<dx Bezeichnung='c' Einheit='cm'>%f</dx></Bereich>",
                q.b == 0 ? "#StegBew" : "#StegBewdl", f.AnzahlLaengen() > 1 ? f.GetLaenge(1) : 0.0,
                item.Konstruktiv ? "ja" : "nein", Kodiert(v.Achse.Stab).c_str(), p0.x);
    EisenWerteToForm(form, item);
    form.fmtcat("<Bereich Name='Position'><head>Position</head><Bezug Bezeichnung='Bezug'>%s</Bezug>"
                "<ldo Bezeichnung='do' Einheit='cm'>%f</ldo><ldu Bezeichnung='du' Einheit='cm'>%f</ldu>"
                "<ldl Bezeichnung='dl' Einheit='cm'>%f</ldl></Bereich>"
                "<Bereich Name='Verlegung'><head>Verlegung</head>"
                "<lAbstand Bezeichnung='s' Einheit='cm'>%f</lAbstand>"
                "<lAusrichtungOU Bezeichnung='Ausrichtung'>%s</lAusrichtungOU>"
                "<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf></Bereich>"
                "<Bereich Name='AsVorschlag'/></Bereich></BewMan>",
                Kodiert(item.Bezug).c_str(), ldo, ldu, ldl, v.GetAbstand(), Ausrichtung(v), item.GetAsvorhAnzeige(0),
                v.Aserf);
    return form;
}

void bewManTraeger::StegFromForm(XMLParser& doc, Bewehrung& item) const
{
    const BewVerlegung& v0 = ErsteVerlegung(item);
    const std::string bereich = std::string(FormPfad) + "/Bereich[@Name='Form-Position']/Bereich[@Name='";
    const BewBiegeform& f0 = *item.Eisen->Laengs.Biegeform.get();
    double a = f0.AnzahlLaengen() > 1 ? f0.GetLaenge(1) : 0.0, dx = v0.Strecke.von.x, s = v0.GetAbstand();
    Ttext konstruktiv = item.Konstruktiv ? "ja" : "nein", stab = v0.Achse.Stab, ausrichtung = Ausrichtung(v0);
    if (BereichBetreten(doc, bereich + "Form']")) {
        a = FeldZahl(doc, "lA");
        if (FeldText(doc, "Konstruktiv"))
            konstruktiv = FeldWort(doc, "Konstruktiv");
        if (FeldText(doc, "Stab"))
            stab = FeldWort(doc, "Stab");
        dx = FeldZahl(doc, "dx");
    }
    const BewManPosition p = PositionLesen(doc, std::string(FormPfad), item.Bezug);
    if (BereichBetreten(doc, bereich + "Verlegung']")) {
        s = Abstand(FeldZahl(doc, "lAbstand"));
        ausrichtung = FeldWort(doc, "lAusrichtungOU");
    }
    doc.ResetPosition();
    const BewManQuerschnitt q = QuerschnittLesen(doc, p.Bezug);
    EisenWerteUebernehmen(doc, item);
    const double ds = item.Eisen->GetDs(0);
    item.Bezug = p.Bezug;

    const BewManVerknuepfung o = Verknuepfung(doc, item, "ldo"), u = Verknuepfung(doc, item, "ldu"),
                             l = Verknuepfung(doc, item, "ldl"), r = Verknuepfung(doc, item, "ldr");
    // Below the linked bar's lower face, as the form measures it.
    const double oben = !o.Da ? q.VerschiebungZ + q.h / 2 - p.ldo - ds / 2
        : o.Buegel            ? Innenhoehe(o) + o.z - p.ldo - ds / 2
                              : o.z - o.ds / 2 - p.ldo - ds / 2;
    const double unten = u.Da ? u.z + u.ds / 2 + p.ldu + ds / 2 : q.VerschiebungZ - q.h / 2 + p.ldu + ds / 2;
    const double links = l.Da ? l.y + l.ds / 2 + p.ldl + ds / 2 : p.ldl - q.b / 2 + ds / 2;
    // The right face takes the left distance as well.
    const double rechts = r.Da ? r.Breite - 1.5 * r.ds + r.y2 - p.ldl - ds / 2 : q.b / 2 - p.ldl - ds / 2;
    for (std::size_t i = 0; i < item.Verlegungen.size(); ++i) {
        BewVerlegung& v = *item.Verlegungen[i].get();
        const double y = i == 0 ? links : rechts;
        v.Strecke.von = {dx, y, unten};
        v.Strecke.bis = {dx, y, oben};
        if (auto* reihe = dynamic_cast<BewVerlegungReihe*>(&v)) {
            if (ausrichtung == "oben")
                reihe->Ausrichtung = BewVerlegungReihe::rechts;
            else if (!(ausrichtung == "mittig"))
                reihe->Ausrichtung = BewVerlegungReihe::links;
            else
                // A row longer than one spacing is centred over its length.
                reihe->Ausrichtung = v.GetLaenge() > ds + s ? BewVerlegungReihe::mitteVar1 : BewVerlegungReihe::mittig;
        }
        v.Achse.Stab = stab;
        v.SetAbstand(s);
    }
    item.Eisen->Laengs.Biegeform->ErzeugeStab(a, 0, 0, 0, 0, 0);
    item.Konstruktiv = konstruktiv == "ja";
}
