// The bar form of longitudinal bar items: the bar placed in the section by distances to its faces
// or to the item a link rule names, and back.
#include "calc/reinforcement/managers/BewMan.h"

#include "calc/reinforcement/BewStababstand.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManQuerschnitt.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <string_view>

namespace {

bool Unten(const Bewehrung& item)
{
    return item.Darstellung == "unten";
}

// The clear spacing the rule "Norm" asks for: that of the larger of the two bars.
double Norm(double ds, double dsL)
{
    return MinStababstand(std::max(ds, dsL));
}

double Laenge(const Bewehrung& item)
{
    return item.Eisen->Laengs.Biegeform->GetMasseGerade(item.Eisen->GetDs(0));
}

bool MitSchenkeln(const BewBiegeform& f)
{
    return f.HatSchenkel(true, true);
}

// The sketch parts: the stirrup, the shape, and what the bar is placed from.
std::string Skizzenteile(XMLParser& doc, const Bewehrung& item, const BewBiegeform& f)
{
    const std::string seite = item.Darstellung == "oben" ? "Oben" : "Unten";
    std::string teile = "#Buegel";
    if (std::string_view(f.TypeName()) == "41")
        teile += ",#FormBem41" + seite + ",#SchemaBew41" + seite;
    else
        teile += std::string(MitSchenkeln(f) ? ",#FormWinkelhaken" : ",#FormBemGerade") + ",#SchemaBewGerade" + seite;
    const std::string bezug(item.Bezug);
    if (!bezug.empty() && bezug.front() == 'Q')
        return teile + ",#BemBewQ" + seite + ",#Bew" + seite;
    Bewehrung l;
    if (!BewMan::HoleBewehrung(doc, l, item.Bezug))
        return "";
    const bool buegel =
        l.Eisen && l.Eisen->Laengs.Biegeform && std::string_view(l.Eisen->Laengs.Biegeform->TypeName()) == "Bügel";
    return teile + (buegel ? ",#BemBew" + seite + ",#Bew" + seite : ",#BewBezugBew" + seite);
}

void Feld(Ttext& form, const char* tag, const char* bezeichnung, double wert)
{
    form.fmtcat("<%s Bezeichnung='%s' Einheit='cm'>%f</%s>", tag, bezeichnung, wert, tag);
}

// The distance of the bar's face from the face of the section or of the linked item.
double Hoehenabstand(XMLParser& doc, const Bewehrung& item, const BewManQuerschnitt& q)
{
    const BewVerlegung& v = ErsteVerlegung(item);
    const double ds = item.Eisen->GetDs(0), z = v.Strecke.von.z;
    const bool unten = Unten(item);
    const BewManVerknuepfung l = Verknuepfung(doc, item, unten ? "ldu" : "ldo");
    if (!l.Da) {
        const double s = unten ? -1 : 1;
        return ((s * q.h / 2 + q.VerschiebungZ) - z) * s - ds / 2;
    }
    if (l.Regel == "Norm")
        return Norm(ds, l.ds);
    if (unten)
        return z - ds / 2 - (l.z + l.ds / 2);
    return (l.Buegel ? l.z + l.Hoehe - 1.5 * l.ds : l.z - l.ds / 2) - (z + ds / 2);
}

double LinkerAbstand(XMLParser& doc, const Bewehrung& item, const BewManQuerschnitt& q)
{
    const double ds = item.Eisen->GetDs(0), y = ErsteVerlegung(item).Strecke.von.y;
    const BewManVerknuepfung l = Verknuepfung(doc, item, "ldl");
    return l.Da ? y - ds / 2 - (l.y + l.ds / 2) : q.b / 2 + y - ds / 2;
}

double RechterAbstand(XMLParser& doc, const Bewehrung& item, const BewManQuerschnitt& q)
{
    const double ds = item.Eisen->GetDs(0), y2 = ErsteVerlegung(item).Strecke.bis.y;
    const BewManVerknuepfung l = Verknuepfung(doc, item, "ldr");
    if (!l.Da)
        return q.b / 2 - y2 - ds / 2;
    const double basis = l.Buegel && !(l.Regel == "gleich") ? l.y2 + l.Breite - l.ds : l.y2;
    return basis - l.ds / 2 - (y2 + ds / 2);
}

}  // namespace

Ttext BewMan::EisenToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& v = ErsteVerlegung(item);
    // The form places the bars on a line across the section at one height and one place of the member.
    if (v.Strecke.von.z != v.Strecke.bis.z || v.Strecke.von.x != v.Strecke.bis.x)
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) +
                           "\" liegt nicht auf einer Linie quer durch den Querschnitt; ihr Formular kann sie nicht "
                           "zeigen.");
    const BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    // Beside shape 41 the form knows a bar and the legs at its two ends; a cranked bar would be bent anew.
    if (std::string_view(f.TypeName()) != "41" && f.AnzahlLaengen() > 3)
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) +
                           "\" hat mehr Schenkel, als das Stabformular "
                           "zeigen kann.");
    const std::string teile = Skizzenteile(doc, item, f);
    if (teile.empty())
        return "";
    const double ds = item.Eisen->GetDs(0);
    const BewManQuerschnitt q = QuerschnittLesen(doc, item.Bezug);
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Form-Position' Hilfe='BewManTräger' SVGTeile='%s'>"
                "<Bereich Name='Form'><head>Eisen</head>",
                teile.c_str());
    if (std::string_view(f.TypeName()) == "41") {
        const std::vector<double> m = f.GetMasse41(ds);
        const char* const felder[][2] = {{"lA", "A"}, {"lB", "B"}, {"lC", "C"}, {"lD", "D"}, {"lE", "E"}};
        for (std::size_t i = 0; i < 5 && i < m.size(); ++i)
            Feld(form, felder[i][0], felder[i][1], m[i]);
    } else if (MitSchenkeln(f)) {
        const std::vector<double> m = f.GetMasse3Winkel(ds);
        Feld(form, "lA", "A", m[0]);
        Feld(form, "lHzA", "Hz", m[2]);
        Feld(form, "lHzE", "C", m[4]);
    } else
        Feld(form, "lA", "A", f.GetMasseGerade(ds));
    form.fmtcat("<Konstruktiv Bezeichnung='Konstruktiv'>%s</Konstruktiv><Stab Bezeichnung='Stab'>%s</Stab>",
                item.Konstruktiv ? "ja" : "nein", Kodiert(v.Achse.Stab).c_str());
    Feld(form, "dx", "c", v.Strecke.von.x);
    form.fmtcat("</Bereich>");
    EisenWerteToForm(form, item);
    form.fmtcat("<Bereich Name='Position'><head>Position</head><Ref Bezeichnung='Anordnung'>%s</Ref>"
                "<Bezug Bezeichnung='Bezug'>%s</Bezug>",
                Kodiert(item.Darstellung).c_str(), Kodiert(item.Bezug).c_str());
    Feld(form, Unten(item) ? "ldu" : "ldo", "d", Hoehenabstand(doc, item, q));
    Feld(form, "ldl", "dl", LinkerAbstand(doc, item, q));
    Feld(form, "ldr", "dr", RechterAbstand(doc, item, q));
    form.fmtcat("</Bereich><Bereich Name='Verlegung'><head>Verlegung</head>");
    if (std::string_view(v.TypeName()) == "Reihe")
        form.fmtcat("<lAbstand Bezeichnung='Abstand' Einheit='cm'>%f</lAbstand>", v.GetAbstand());
    else
        form.fmtcat("<lAnzahl Bezeichnung='Anzahl' Einheit='Stk'>%d</lAnzahl>", item.GetAnzahlGesamt());
    form.fmtcat("<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf></Bereich>"
                "<Bereich Name='AsVorschlag'/></Bereich></BewMan>",
                item.GetAsvorh(), item.GetAserfSumme());
    return form;
}

namespace {

// The height of the bar's axis from the distance d its form gives.
double Hoehe(XMLParser& doc, const Bewehrung& item, const BewManQuerschnitt& q, double d)
{
    const double ds = item.Eisen->GetDs(0);
    // Bottom bars measure upwards from the face below, top bars downwards from the face above.
    const bool unten = Unten(item);
    const double s = unten ? 1 : -1;
    const BewManVerknuepfung l = Verknuepfung(doc, item, unten ? "ldu" : "ldo");
    if (!l.Da)
        return q.VerschiebungZ - s * q.h / 2 + s * d + s * ds / 2;
    if (unten)
        return l.z + l.ds / 2 + d + ds / 2;
    if (l.Regel == "Norm")
        return l.z - l.ds / 2 - Norm(ds, l.ds) - ds / 2;
    return (l.Buegel ? l.z + l.Hoehe - 1.5 * l.ds : l.z - l.ds / 2) - d - ds / 2;
}

double LinksY(XMLParser& doc, const Bewehrung& item, const BewManQuerschnitt& q, double ldl)
{
    const double ds = item.Eisen->GetDs(0);
    const BewManVerknuepfung l = Verknuepfung(doc, item, "ldl");
    if (!l.Da)
        return ldl - q.b / 2 + ds / 2;
    // "gleich": the left faces in line, whatever the distance says.
    if (l.Regel == "gleich")
        return l.y - l.ds / 2 + ds / 2;
    return l.y + l.ds / 2 + ldl + ds / 2;
}

double RechtsY(XMLParser& doc, const Bewehrung& item, const BewManQuerschnitt& q, double ldr)
{
    const double ds = item.Eisen->GetDs(0);
    const BewManVerknuepfung l = Verknuepfung(doc, item, "ldr");
    if (!l.Da)
        return q.b / 2 - ldr - ds / 2;
    if (l.Regel == "gleich")
        return l.y2 + l.ds / 2 - ds / 2;
    if (l.Buegel)
        return l.y2 + l.Breite - 1.5 * l.ds - ldr - ds / 2;
    return l.y2 - l.ds / 2 - ds / 2 - ldr;
}

// Places the first layout from the returned distances; the bar values are taken over first.
void PositionAusForm(XMLParser& doc, Bewehrung& item, const BewManPosition& p, double dx)
{
    item.Bezug = p.Bezug;
    const BewManQuerschnitt q = QuerschnittLesen(doc, item.Bezug);
    const bool unten = Unten(item);
    // A form that gives the other side's distance only is read by it.
    double d = unten ? p.ldu : p.ldo;
    if (d == 0)
        d = unten ? p.ldo : p.ldu;
    const double z = Hoehe(doc, item, q, d);
    const double y = LinksY(doc, item, q, p.ldl), y2 = RechtsY(doc, item, q, p.ldr);
    BewStrecke& s = ErsteVerlegung(item).Strecke;
    s.von = {dx, y, z};
    s.bis = {dx, y2, z};
}

}  // namespace

namespace {

// What the bar form gives back, with the item's own values where the form lacks an area.
struct Stabformwerte {
    // The outside dimensions A to E; A alone for a straight or angled bar.
    double l[5] = {};
    Ttext Konstruktiv, Stab;
    double dx = 0;
    BewManPosition Position;
    Ttext Ref;
    bool Reihe = false;
    double Abstand = 0, Anzahl = 0;
};

Stabformwerte StabformLesen(XMLParser& doc, const std::string& formPfad, const Bewehrung& item, bool form41)
{
    const BewVerlegung& v = ErsteVerlegung(item);
    const std::string bereich = formPfad + "/Bereich[@Name='Form-Position']/Bereich[@Name='";
    Stabformwerte w;
    w.l[0] = Laenge(item);
    w.dx = v.Strecke.von.x;
    w.Konstruktiv = item.Konstruktiv ? "ja" : "nein";
    w.Stab = v.Achse.Stab;
    if (BereichBetreten(doc, bereich + "Form']")) {
        const char* const felder[] = {"lA", "lB", "lC", "lD", "lE"};
        for (int i = 0; i < (form41 ? 5 : 1); ++i)
            w.l[i] = FeldZahl(doc, felder[i]);
        // A form that does not show them (a slab layer's) leaves the texts as they were.
        if (FeldText(doc, "Konstruktiv"))
            w.Konstruktiv = FeldWort(doc, "Konstruktiv");
        if (FeldText(doc, "Stab"))
            w.Stab = FeldWort(doc, "Stab");
        w.dx = FeldZahl(doc, "dx");
    }
    w.Position = PositionLesen(doc, formPfad, item.Bezug);
    w.Ref = item.Darstellung;
    if (BereichBetreten(doc, bereich + "Position']") && FeldText(doc, "Ref"))
        w.Ref = FeldWort(doc, "Ref");
    w.Reihe = std::string_view(v.TypeName()) == "Reihe";
    if (BereichBetreten(doc, bereich + "Verlegung']")) {
        if (w.Reihe)
            w.Abstand = Abstand(FeldZahl(doc, "lAbstand"));
        else
            w.Anzahl = FeldZahl(doc, "lAnzahl");
    }
    doc.ResetPosition();
    return w;
}

}  // namespace

void BewMan::FormPositionVerlegungFromForm(XMLParser& doc, Bewehrung& item) const
{
    const Stabformwerte w = StabformLesen(doc, std::string(FormPfad), item, false);
    double lA = w.l[0];
    const bool reihe = w.Reihe;
    const double abstand = w.Abstand, anzahl = w.Anzahl;
    const double dsAlt = item.Eisen->GetDs(0);
    EisenWerteUebernehmen(doc, item);
    const double ds = item.Eisen->GetDs(0);
    item.Verlegungen[0]->Achse.Stab = w.Stab;
    PositionAusForm(doc, item, w.Position, w.dx);

    BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    bool schenkel = MitSchenkeln(f);
    if (reihe)
        item.Verlegungen[0]->SetAbstand(abstand);
    else if (anzahl > 0) {
        BewStrecke& erste = item.Verlegungen[0]->Strecke;
        const bool paar = item.Verlegungen.size() == 2;
        if (schenkel && anzahl == 2) {
            // A pair of L-bars, one each side: the second keeps its outer face.
            if (paar) {
                BewStrecke& zweite = item.Verlegungen[1]->Strecke;
                erste.bis = erste.von;
                const double y = zweite.von.y + dsAlt / 2 - ds / 2;
                zweite.von = {zweite.von.x, y, erste.von.z};
                zweite.bis = {zweite.bis.x, y, erste.von.z};
            }
        } else {
            if (item.Verlegungen.size() >= 2) {
                erste.bis.y = item.Verlegungen[1]->Strecke.von.y;
                item.RemoveVerlegung(1);
                if (schenkel) {
                    // One straight row of bars in place of the pair.
                    for (const char* seite : {", L links", ", L rechts"}) {
                        std::string b(item.Bezeichnung);
                        if (const std::size_t i = b.find(seite); i != std::string::npos)
                            item.Bezeichnung = b.erase(i, std::string_view(seite).size()).c_str();
                    }
                    lA = f.GetMasseGerade(ds);
                    f.SetMasseGerade(lA, ds);
                    schenkel = false;
                }
            }
            item.Verlegungen[0]->SetAnzahl(anzahl);
        }
    }
    item.Konstruktiv = w.Konstruktiv == "ja";
    if (schenkel) {
        const double a0 = f.GetAussenmass(0, ds), a2 = f.GetAussenmass(2, ds);
        f.SetMasse3Winkel(lA, ds, a0, 90, a2, -90);
    } else
        f.SetMasseGerade(lA, ds);
}

void BewMan::Form41FromForm(XMLParser& doc, Bewehrung& item) const
{
    const Stabformwerte w = StabformLesen(doc, std::string(FormPfad), item, true);
    EisenWerteUebernehmen(doc, item);
    item.Verlegungen[0]->Achse.Stab = w.Stab;
    PositionAusForm(doc, item, w.Position, w.dx);
    BewVerlegung& v = *item.Verlegungen[0].get();
    if (w.Reihe)
        v.SetAbstand(w.Abstand);
    else if (w.Anzahl > 0)
        v.SetAnzahl(w.Anzahl);
    item.Konstruktiv = w.Konstruktiv == "ja";
    item.Darstellung = w.Ref;
    // The hooks of the bent-up bar point into the section, from the side it lies on.
    v.Verdrehung = item.Darstellung == "unten" ? -90 : 90;
    item.Eisen->Laengs.Biegeform->SetMasse41(w.l[0], w.l[1], w.l[2], w.l[3], w.l[4], item.Eisen->GetDs(0));
}
