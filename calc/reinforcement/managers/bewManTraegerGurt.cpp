// The beam's flange links: closed links around a flange of a T-shaped section, on one side or both,
// placed by their covers to the flange's faces.
#include "calc/reinforcement/managers/bewManTraeger.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManQuerschnitt.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "xml/TextCoding.h"

#include <string_view>
#include <utility>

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

// The alignment word of a row of flange side bars: "mittig", "oben" or "unten".
const char* SeitenAusrichtung(const BewVerlegung& v)
{
    const auto* reihe = dynamic_cast<const BewVerlegungReihe*>(&v);
    const int a = reihe ? reihe->Ausrichtung : 0;
    return a == 0 ? "mittig" : a == 1 ? "oben" : "unten";
}

// The levels of the lowest and the highest bar of the rows from the covers, by the kind of section and the side;
// both 0 for a section without flange.
std::pair<double, double> Reihenhoehen(const BewManQuerschnitt& q, const Gurt& g, double ldo, double ldu, double ds)
{
    const double vz = q.VerschiebungZ;
    const bool sprung = q.Typ == "Deckensprung", ueberzug = q.Typ == "Überzug";
    const std::string& s = g.Seite;
    auto stufe = [&](double hf, double hX) {
        return std::pair {q.h / 2 - hf - hX + ldu + ds / 2 + vz, q.h / 2 - hX - ldo - ds / 2 + vz};
    };
    if (sprung && ((s == "rechts" && q.h2 != 0) || (s == "links" && q.h1 != 0)))
        return stufe(g.hf, g.hX);
    if ((s == "beide" && q.h1 != 0 && q.h2 != 0 && sprung) || ueberzug) {
        if (s == "beide" && sprung && q.h1 == q.h2)
            return stufe(g.hf, q.h1);
        return {ldu - q.h / 2 + ds / 2 + vz, g.hf - q.h / 2 - ldo - ds / 2 + vz};
    }
    if (q.Typ == "Plattenbalken" || (sprung && q.h1 == 0 && q.h2 == 0) ||
        (sprung && ((s == "links" && q.h2 > q.h1) || (s == "rechts" && q.h1 > q.h2))))
        return {q.h / 2 - g.hf + ldu + ds / 2 + vz, q.h / 2 - ldo - ds / 2 + vz};
    return {0, 0};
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

Ttext bewManTraeger::GurtSeiteToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& v = ErsteVerlegung(item);
    const BewManQuerschnitt q = QuerschnittLesen(doc, item.Bezug);
    const Gurt g = GurtSeite(item, q);
    const double ds = item.Eisen->GetDs(0), vz = q.VerschiebungZ, z0 = v.Strecke.von.z, z1 = v.Strecke.bis.z;
    const bool ueberzug = q.Typ == "Überzug", sprung = q.Typ == "Deckensprung";
    const double ldo = ueberzug ? g.hf - q.h / 2 + vz - z1 - ds / 2
        : sprung                ? q.h / 2 - g.hX + vz - z1 - ds / 2
                                : q.h / 2 + vz - z1 - ds / 2;
    const double ldu = ueberzug ? z0 - vz + q.h / 2 - ds / 2
        : sprung                ? z0 - vz - q.h / 2 + g.hf + g.hX - ds / 2
                                : z0 - vz - q.h / 2 + g.hf - ds / 2;
    const BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Form-Position' Hilfe='BewManTrägerGurtSeite' SVGTeile='#%s'>"
                "<Bereich Name='Form'><head>Eisen</head><lA Bezeichnung='A' Einheit='cm'>%f</lA>"
                "<Stab Bezeichnung='Stab'>%s</Stab><von Bezeichnung='c' Einheit='cm'>%f</von></Bereich>",
                Kodiert(g.Seite).c_str(), f.AnzahlLaengen() > 1 ? f.GetLaenge(1) : 0.0, Kodiert(v.Achse.Stab).c_str(),
                v.Strecke.von.x);
    EisenWerteToForm(form, item);
    form.fmtcat("<Bereich Name='Position'><head>Position</head><Bezug Bezeichnung='Bezug'>%s</Bezug>"
                "<ldo Bezeichnung='do' Einheit='cm'>%f</ldo><ldu Bezeichnung='du' Einheit='cm'>%f</ldu>",
                Kodiert(item.Bezug).c_str(), ldo, ldu);
    if (g.Seite == "links" || g.Seite == "beide")
        form.fmtcat("<ldl Bezeichnung='dl' Einheit='cm'>%f</ldl>",
                    v.Strecke.von.y - ds / 2 + q.b / 2 + g.b1 - q.VerschiebungY);
    // The right rows: the only ones on the right side, the second layout on both.
    const std::size_t rechts = g.Seite == "rechts" ? 0 : g.Seite == "beide" ? 1 : item.Verlegungen.size();
    if (rechts < item.Verlegungen.size())
        form.fmtcat("<ldr Bezeichnung='dr' Einheit='cm'>%f</ldr>",
                    q.VerschiebungY + q.b / 2 + g.b2 - item.Verlegungen[rechts]->Strecke.bis.y - ds / 2);
    form.fmtcat("</Bereich><Bereich Name='Verlegung'><head>Verlegung</head>"
                "<lAbstand Bezeichnung='s' Einheit='cm'>%f</lAbstand>"
                "<lAusrichtungOU Bezeichnung='Ausrichtung'>%s</lAusrichtungOU></Bereich></Bereich></BewMan>",
                v.GetAbstand(), SeitenAusrichtung(v));
    return form;
}

void bewManTraeger::GurtSeiteFromForm(XMLParser& doc, Bewehrung& item) const
{
    const BewVerlegung& v0 = ErsteVerlegung(item);
    const std::string bereich = std::string(FormPfad) + "/Bereich[@Name='Form-Position']/Bereich[@Name='";
    const BewBiegeform& f0 = *item.Eisen->Laengs.Biegeform.get();
    double c = v0.Strecke.von.x, a = f0.AnzahlLaengen() > 1 ? f0.GetLaenge(1) : 0.0, abstand = v0.GetAbstand();
    Ttext stab = v0.Achse.Stab, ausrichtung = SeitenAusrichtung(v0);
    BewManPosition p;
    p.Bezug = item.Bezug;
    // Without the Form area the form holds nothing of the bars.
    if (BereichBetreten(doc, bereich + "Form']")) {
        c = FeldZahl(doc, "von");
        a = FeldZahl(doc, "lA");
        if (FeldText(doc, "Stab"))
            stab = FeldWort(doc, "Stab");
        p = PositionLesen(doc, std::string(FormPfad), item.Bezug);
        if (BereichBetreten(doc, bereich + "Verlegung']")) {
            ausrichtung = FeldWort(doc, "lAusrichtungOU");
            abstand = Abstand(FeldZahl(doc, "lAbstand"));
        }
    }
    doc.ResetPosition();
    EisenWerteUebernehmen(doc, item);
    const double ds = item.Eisen->GetDs(0);
    const BewManQuerschnitt q = QuerschnittLesen(doc, p.Bezug);
    const Gurt g = GurtSeite(item, q);
    const double yL = q.VerschiebungY - q.b / 2 - g.b1 + p.ldl + ds / 2;
    const double yR = q.VerschiebungY + q.b / 2 + g.b2 - p.ldr - ds / 2;
    const auto [unten, oben] = Reihenhoehen(q, g, p.ldo, p.ldu, ds);
    for (std::size_t i = 0; i < item.Verlegungen.size(); ++i) {
        BewVerlegung& v = *item.Verlegungen[i].get();
        const double y = g.Seite == "links" || (g.Seite == "beide" && i == 0) ? yL : yR;
        if (auto* reihe = dynamic_cast<BewVerlegungReihe*>(&v); reihe && !(ausrichtung == SeitenAusrichtung(v)))
            reihe->Ausrichtung = ausrichtung == "mittig" ? BewVerlegungReihe::mittig
                : ausrichtung == "oben"                  ? BewVerlegungReihe::rechts
                                                         : BewVerlegungReihe::links;
        v.Strecke.von = {c, y, unten};
        v.Strecke.bis = {c, y, oben};
        v.Achse.Stab = stab;
        v.SetAbstand(abstand);
    }
    item.Eisen->Laengs.Biegeform->ErzeugeStab(a, 0, 0, 0, 0, 0);
}
