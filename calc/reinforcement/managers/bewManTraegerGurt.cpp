// The beam's flange links: closed links around a flange of a T-shaped section, on one side or both,
// placed by their covers to the flange's faces.
#include "calc/reinforcement/managers/bewManTraeger.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManQuerschnitt.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "xml/TextCoding.h"

#include <string_view>

namespace {

// The flange the links go round: its side, thickness and slab step, and the overhangs they span.
struct Gurt {
    std::string Seite;
    double hf = 0, hX = 0, b1 = 0, b2 = 0;
};

Gurt GurtSeite(const Bewehrung& item, const BewManQuerschnitt& q)
{
    Gurt g;
    g.Seite = std::string(item.Darstellung).empty() ? "beide" : std::string(item.Darstellung);
    const bool rechts = g.Seite == "rechts";
    g.hf = rechts ? q.hf2 : q.hf1;
    g.hX = rechts ? q.h2 : q.h1;
    g.b1 = rechts ? 0 : q.b1;
    g.b2 = g.Seite == "links" ? 0 : q.b2;
    return g;
}

BewBiegeform& Linkform(const Bewehrung& item)
{
    BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    if (std::string_view(f.TypeName()) != "Bügel" || f.AnzahlLaengen() < 3)
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) + "\" hat keinen Bügel als Biegeform.");
    return f;
}

// The height of the links' bottom axis from the cover below, by the kind of section and the side.
double GurtHoehe(const BewManQuerschnitt& q, const Gurt& g, double du, double ds, double z0)
{
    const double basis = du + ds / 2 + q.VerschiebungZ;
    const bool sprung = q.Typ == "Deckensprung", ueberzug = q.Typ == "Überzug";
    const std::string& s = g.Seite;
    if (sprung && ((s == "rechts" && q.h2 != 0) || (s == "links" && q.h1 != 0)))
        return q.h / 2 - g.hf - g.hX + basis;
    if (q.Typ == "Plattenbalken")
        return q.h / 2 - g.hf + basis;
    if (sprung &&
        ((s == "beide" && (q.h1 == q.h2 || q.h1 == 0)) || (s == "links" && q.h2 > q.h1) ||
         (s == "rechts" && q.h1 > q.h2)))
        return q.h1 == q.h2 && q.h1 != 0 ? q.h / 2 - g.hf - q.h1 + basis : q.h / 2 - g.hf + basis;
    if (sprung || ueberzug) {
        if (s == "links" && q.h1 > q.h2)
            return q.h / 2 - g.hf + basis;
        return ueberzug ? basis - q.h / 2 : q.h / 2 - g.hf + basis;
    }
    return z0;
}

}  // namespace

Ttext bewManTraeger::GurtSchubToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& v = ErsteVerlegung(item);
    const BewManQuerschnitt q = QuerschnittLesen(doc, item.Bezug);
    const Gurt g = GurtSeite(item, q);
    const double ds = item.Eisen->GetDs(0);
    const std::vector<double> m = Linkform(item).GetMasseBuegel(ds);
    const double breite = m[0], hoehe = m[1], y0 = v.Strecke.von.y, z0 = v.Strecke.von.z, vz = q.VerschiebungZ;
    const bool ueberzug = q.Typ == "Überzug", sprung = q.Typ == "Deckensprung";
    const double ldo = ueberzug ? g.hf - q.h / 2 + vz - z0 - hoehe + ds / 2
        : sprung                ? q.h / 2 - g.hX + vz - z0 - hoehe + ds / 2
                                : q.h / 2 + vz - z0 - hoehe + ds / 2;
    const double ldu = ueberzug ? z0 - vz + q.h / 2 - ds / 2
        : sprung                ? z0 - vz - q.h / 2 + g.hf + g.hX - ds / 2
                                : z0 - vz - q.h / 2 + g.hf - ds / 2;
    Ttext form;
    form.fmtcat(
        "<BewMan><Bereich Name='Form-Position' Hilfe='BewManTrägerGurtSchub' SVGTeile='#%s'>"
        "<Bereich Name='Form'><head>Eisen</head><Haken Info='Ja' Bezeichnung='z' sub='H' Einheit='cm'>%f</Haken>"
        "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>%d</HakenWinkel><Stab Bezeichnung='Stab'>%s</Stab>"
        "<von Bezeichnung='von' Einheit='cm'>%f</von><bis Bezeichnung='bis' Einheit='cm'>%f</bis></Bereich>",
        Kodiert(g.Seite).c_str(), m[2], static_cast<int>(m[3]) * LEisenRichtung(item), Kodiert(v.Achse.Stab).c_str(),
        v.Strecke.von.x, v.Strecke.bis.x);
    EisenWerteToForm(form, item);
    form.fmtcat("<Bereich Name='Position'><head>Position</head><Bezug Bezeichnung='Bezug'>%s</Bezug>"
                "<ldo Bezeichnung='do' Einheit='cm'>%f</ldo><ldu Bezeichnung='du' Einheit='cm'>%f</ldu>"
                "<ldl Bezeichnung='dl' Einheit='cm'>%f</ldl><ldr Bezeichnung='dr' Einheit='cm'>%f</ldr></Bereich>"
                "<Bereich Name='Verlegung'><head>Verlegung</head>"
                "<lAbstand Bezeichnung='Abstand' Einheit='cm'>%f</lAbstand>"
                "<lAusrichtung Bezeichnung='Ausr.'>%s</lAusrichtung></Bereich></Bereich></BewMan>",
                Kodiert(item.Bezug).c_str(), ldo, ldu, y0 - ds / 2 + q.b / 2 + g.b1 - q.VerschiebungY,
                q.VerschiebungY + q.b / 2 + g.b2 - y0 - breite + ds / 2, v.GetAbstand(), BuegelAusrichtung(v));
    return form;
}

void bewManTraeger::GurtSchubFromForm(XMLParser& doc, Bewehrung& item) const
{
    BewVerlegung& v = ErsteVerlegung(item);
    // The sign the writer took off the hook angle.
    const int richtung = LEisenRichtung(item);
    const std::vector<double> alt = Linkform(item).GetMasseBuegel(item.Eisen->GetDs(0));
    const std::string bereich = std::string(FormPfad) + "/Bereich[@Name='Form-Position']/Bereich[@Name='";
    double von = v.Strecke.von.x, bis = v.Strecke.bis.x, winkel = alt[3] * richtung, abstand = v.GetAbstand();
    Ttext stab = v.Achse.Stab, ausrichtung = BuegelAusrichtung(v);
    BewManPosition p;
    p.Bezug = item.Bezug;
    // Without the Form area the form holds nothing of the links.
    if (BereichBetreten(doc, bereich + "Form']")) {
        von = FeldZahl(doc, "von");
        bis = FeldZahl(doc, "bis");
        winkel = FeldZahl(doc, "HakenWinkel");
        if (FeldText(doc, "Stab"))
            stab = FeldWort(doc, "Stab");
        p = PositionLesen(doc, std::string(FormPfad), item.Bezug);
        if (BereichBetreten(doc, bereich + "Verlegung']")) {
            ausrichtung = FeldWort(doc, "lAusrichtung");
            abstand = Abstand(FeldZahl(doc, "lAbstand"));
        }
    }
    doc.ResetPosition();
    winkel *= richtung;
    EisenWerteUebernehmen(doc, item);
    const double ds = item.Eisen->GetDs(0);
    const BewManQuerschnitt q = QuerschnittLesen(doc, p.Bezug);
    const Gurt g = GurtSeite(item, q);
    const double y = q.VerschiebungY - q.b / 2 - g.b1 + p.ldl + ds / 2;
    const double z = GurtHoehe(q, g, p.ldu, ds, v.Strecke.von.z);
    v.Strecke.von = {von, y, z};
    v.Strecke.bis = {bis, y, z};
    BewBiegeform& f = Linkform(item);
    f.SetMasseBuegel(g.b1 + q.b + g.b2 - p.ldl - p.ldr, g.hf - p.ldo - p.ldu, f.GetAussenmass(0, ds), winkel, ds);
    AusrichtungSetzen(v, ausrichtung);
    v.SetAbstand(abstand);
    v.Achse.Stab = stab;
}
