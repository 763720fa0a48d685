// The wall's main bars: cranked bars across the wall on its left or right face, placed by their distances to
// the section's faces or against their distribution bar; an edit carries over to that partner.
#include "calc/reinforcement/managers/bewManWand.h"

#include "calc/reinforcement/BewStababstand.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManGekroepft.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "calc/reinforcement/managers/bewManWandTeile.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <cmath>
#include <string_view>

using namespace BewManWandTeile;

namespace {

bool BeginntMit(const Ttext& text, char c)
{
    return static_cast<const char*>(text)[0] == c;
}

bool Stab(const Bewehrung& item)
{
    return std::string_view(item.Eisen->TypeName()) == "Stab";
}

// What the main form shows, from the item; the reader takes it over where the form lacks a field.
struct Grundriss {
    BewManKroepfung Masse;
    Ttext Seite, Bezug, HakenEin, Konstruktiv, BewLiRe;
    double dx = 0, dv = 0, dh = 0, dl = 0, dr = 0, s = 0;
};

// The distribution bar the main bar is measured against: the item its Bezug names, or the bar of Funktion 16
// that refers to it.
bool Verteiler(XMLParser& doc, const Bewehrung& item, Bewehrung& partner)
{
    if (!BeginntMit(item.Bezug, 'Q')) {
        partner = Partner(doc, item, item.Bezug);
        return true;
    }
    return Verweisend(doc, item, partner) && partner.Funktion == 16;
}

Grundriss Zeigen(XMLParser& doc, const Bewehrung& item)
{
    if (!BeginntMit(item.Bezug, 'Q') && !BeginntMit(item.Bezug, 'B'))
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) + "\" bezieht sich mit Bezug \"" +
                           std::string(item.Bezug) + "\" weder auf einen Querschnitt noch auf eine Bewehrung.");
    QuerLinie(item);
    Grundriss g;
    g.Masse = KroepfungLesen(item);
    const BewStrecke& l = ErsteVerlegung(item).Strecke;
    const double ds = item.Eisen->GetDs(0);
    g.Seite = "rechts";
    Bewehrung partner;
    if (Verteiler(doc, item, partner)) {
        if (partner.ZugDruck == item.ZugDruck || !BeginntMit(item.Bezug, 'Q'))
            g.Seite = Seite(item, partner);
    } else if (BeginntMit(item.Bezug, 'Q') && !Verweisend(doc, item, partner))
        g.Seite = item.ZugDruck == 1 ? "links" : "rechts";
    g.BewLiRe = g.Seite;
    if (!Stab(item))
        g.Seite = (std::string(g.Seite) + "Matte").c_str();
    g.Bezug = item.Bezug;
    g.HakenEin = HakenEin(g.Masse.zH);
    g.Konstruktiv = item.Konstruktiv ? "ja" : "nein";
    g.dx = l.von.x;
    const BewManQuerschnitt q = QuerschnittLesen(doc, kQuerschnitt);
    g.dv = l.von.y - (q.VerschiebungZ - q.b / 2) - ds / 2;
    g.dh = (q.VerschiebungZ + q.b / 2) - l.bis.y - ds / 2;
    // Against a partner the distances to the faces are not shown and count 0.
    if (BeginntMit(item.Bezug, 'Q')) {
        g.dl = q.h / 2 - l.von.z - ds / 2;
        g.dr = q.h / 2 + l.bis.z - ds / 2;
    }
    g.s = AbstandGezeigt(item);
    return g;
}

}  // namespace

Ttext bewManWand::GrundrissToForm(XMLParser& doc, const Bewehrung& item)
{
    const Grundriss g = Zeigen(doc, item);
    const bool links = item.ZugDruck == 1;
    const std::string teile = std::string(links ? "#WandGrundrissLinks,#GekröpftLinks,#BewLi"
                                                : "#WandGrundrissRechts,#GekröpftRechts,#BewRe") +
        static_cast<const char*>(g.Seite);
    Ttext form;
    Kopf(form, teile);
    KroepfungToForm(form, g.Masse);
    form.fmtcat("<HakenFix Info='Ja' Bezeichnung='z' sub='H' Einheit='cm'>%f</HakenFix>"
                "<BewTyp Bezeichnung='Querschnittsreihen'>%s</BewTyp><HakenEin Bezeichnung='z' sub='H'>%s</HakenEin>"
                "<Konstruktiv Bezeichnung='Konstruktiv'>%s</Konstruktiv><dx Bezeichnung='c' Einheit='cm'>%f</dx>"
                "</Bereich>",
                g.Masse.zH, item.Eisen->TypeName(), static_cast<const char*>(g.HakenEin),
                static_cast<const char*>(g.Konstruktiv), g.dx);
    EisenWerteToForm(form, item);
    form.fmtcat("<Bereich Name='Position'><head>Position</head><Bezug Bezeichnung='Bezug'>%s</Bezug>",
                Kodiert(item.Bezug).c_str());
    if (Stab(item))
        form.fmtcat("<BewLiRe Bezeichnung='Bew liegt'>%s</BewLiRe>", static_cast<const char*>(g.BewLiRe));
    form.fmtcat("<ldu Bezeichnung='dv' Einheit='cm'>%f</ldu><ldo Bezeichnung='dh' Einheit='cm'>%f</ldo>", g.dv, g.dh);
    if (BeginntMit(item.Bezug, 'Q') && QuerschnittDa(doc, kQuerschnitt)) {
        if (links)
            form.fmtcat("<ldl Bezeichnung='dl' Einheit='cm'>%f</ldl>", g.dl);
        else
            form.fmtcat("<ldr Bezeichnung='dr' Einheit='cm'>%f</ldr>", g.dr);
    }
    form.fmtcat("</Bereich><Bereich Name='Verlegung'>");
    if (Stab(item))
        form.fmtcat("<lAbstand Bezeichnung='s' Einheit='cm'>%f</lAbstand>", g.s);
    else
        form.fmtcat("<lAbstand Bezeichnung='s'>%f</lAbstand>", g.s);
    Flaechen(form, item);
    form.fmtcat("</Bereich><Bereich Name='AsVorschlag'/></Bereich></BewMan>");
    return form;
}

bool bewManWand::TauscheSeiten(Bewehrung& item, Bewehrung& partner, const Ttext& seite, double& z)
{
    BewStrecke& q = ErsteVerlegung(item).Strecke;
    BewStrecke& p = ErsteVerlegung(partner).Strecke;
    const double zq = q.von.z, zp = p.von.z, dq = item.Eisen->GetDs(0), dp = partner.Eisen->GetDs(0);
    if (seite == Seite(item, partner))
        return false;
    const bool links = seite == "links";
    z = links ? zp + dp / 2 - dq / 2 : zp - dp / 2 + dq / 2;
    const double zPartner = links ? zq - dq / 2 + dp / 2 : zq + dq / 2 - dp / 2;
    q.von.z = q.bis.z = z;
    p.von.z = p.bis.z = zPartner;
    if (BeginntMit(item.Bezug, 'Q')) {
        partner.Bezug = item.Bezug;
        item.Bezug = partner.Name;
    } else {
        item.Bezug = partner.Bezug;
        partner.Bezug = item.Name;
    }
    return true;
}

namespace {

bool Eines(const Ttext& element, std::initializer_list<const char*> tags)
{
    return std::any_of(tags.begin(), tags.end(), [&](const char* t) { return element == t; });
}

// The distribution bar across the main bars: as long as their row is wide, from the outer face of the first.
void Quer(Bewehrung& partner, const bewManWand::Hauptstab& h)
{
    partner.Eisen->Laengs.Biegeform->ErzeugeStab(h.b - (h.dh + h.dv), 0, 0, 0, 0, 0);
    BewStrecke& s = ErsteVerlegung(partner).Strecke;
    s.von.y = s.bis.y = h.VerschiebungZ + h.dv - h.b / 2;
}

// The distribution bars' row along the main bar, up to its end or the wall's top.
void Laengs(Bewehrung& partner, const bewManWand::Hauptstab& h)
{
    const double dp = partner.Eisen->GetDs(0);
    BewStrecke& s = ErsteVerlegung(partner).Strecke;
    s.von.x = h.dx + dp / 2;
    s.bis.x = std::min(h.Hoehe, h.A + h.KL + h.B) - dp / 2;
}

}  // namespace

void bewManWand::MerkeAltBewMan(XMLParser& doc, Bewehrung& partner, bool anwenden, const Ttext& element,
                                const Hauptstab& h)
{
    if (anwenden && Eines(element, {"ldu", "ldo", "Bezug", "Name"}))
        Quer(partner, h);
    if (anwenden && Eines(element, {"lA", "dx", "KL", "lB", "Bezug"}))
        Laengs(partner, h);
    SchreibeAnordnung(doc, partner);
    // The earlier form of the partner would undo what it just took when the rebuild applies it again.
    AltBewMan.ResetPosition();
    if (!AltBewMan.FindElement("/altBewMan") || !AltBewMan.IntoElement() ||
        !AltBewMan.FindElementWhere("Bew", "Name", std::string(partner.Name)))
        return;
    const int32_t bew = AltBewMan.GetCurrentIndex();
    AltBewMan.IntoElement();
    if (!AltBewMan.FindElement("BewMan"))
        return;
    AltBewMan.RemoveElement();
    AltBewMan.IntoElementAt(bew);
    AltBewMan.OutOfElement();
    AltBewMan.AddSubDocument(static_cast<const char*>(VerteilerToForm(doc, partner)), CMarkupSTL::InsertAsChild);
    AltBewMan.ResetPosition();
}

void bewManWand::GrundrissFromForm(XMLParser& doc, Bewehrung& item)
{
    Grundriss g = Zeigen(doc, item);
    const std::string pfad(FormPfad);
    const BewManKroepfform k = KroepfformLesen(doc, pfad, item, "HakenFix");
    if (Bereich(doc, pfad, "Position")) {
        Wort(doc, "BewLiRe", g.BewLiRe);
        Wort(doc, "Bezug", g.Bezug);
        Zahl(doc, "ldu", g.dv);
        Zahl(doc, "ldo", g.dh);
        Zahl(doc, "ldl", g.dl);
        Zahl(doc, "ldr", g.dr);
    }
    if (Bereich(doc, pfad, "Verlegung"))
        Zahl(doc, "lAbstand", g.s);
    doc.ResetPosition();
    const double abstand = AbstandAusForm(item, g.s);
    const BewManQuerschnitt q = QuerschnittLesen(doc, kQuerschnitt);
    EisenWerteUebernehmen(doc, item);
    item.Bezug = g.Bezug;
    const double ds = item.Eisen->GetDs(0);
    const double yv = q.VerschiebungZ - q.b / 2 + g.dv + ds / 2, yb = q.VerschiebungZ + q.b / 2 - g.dh - ds / 2;
    // Measured from nothing the form shows, the bar keeps its face.
    double z = ErsteVerlegung(item).Strecke.von.z;
    const Hauptstab h {k.dx, g.dh, g.dv, k.Masse.A, k.Masse.KL, k.Masse.B, Wandhoehe(doc), q.b, q.VerschiebungZ};
    const bool seite = AktivElement == "BewLiRe";
    Bewehrung partner;
    if (BeginntMit(item.Bezug, 'Q')) {
        if (QuerschnittDa(doc, kQuerschnitt))
            z = item.ZugDruck == 1 ? q.h / 2 - g.dl - ds / 2 : g.dr - q.h / 2 + ds / 2;
        if (Verweisend(doc, item, partner) && partner.Funktion == 16) {
            if (seite && !TauscheSeiten(item, partner, g.BewLiRe, z)) {
                Quer(partner, h);
                Laengs(partner, h);
            }
            if (item.Lage == 1)
                MerkeAltBewMan(doc, partner, true, AktivElement, h);
        }
    } else {
        partner = Partner(doc, item, item.Bezug);
        if (seite)
            TauscheSeiten(item, partner, g.BewLiRe, z);
        if (item.Lage == 1)
            MerkeAltBewMan(doc, partner, true, AktivElement, h);
        if (AktivElement == "Bezug")
            g.dl = g.dr = 0;
        Bewehrung l;
        Ttext regel;
        if (LinkRegeln(doc, item, l, "ldl", regel) && l.Eisen && !l.Verlegungen.empty()) {
            const double dL = l.Eisen->GetDs(0), zL = l.Verlegungen[0]->Strecke.von.z;
            const double m = MinStababstand(std::max(dL, ds));
            const bool norm = regel == "Norm";
            z = item.ZugDruck == 1 ? zL - dL / 2 - (norm ? m : g.dl) - ds / 2
                                   : zL + dL / 2 + (norm ? m : g.dr) + ds / 2;
        }
    }
    BewVerlegung& v = ErsteVerlegung(item);
    v.Strecke.von = {k.dx, yv, z};
    v.Strecke.bis = {k.dx, yb, z};
    v.SetAbstand(abstand);
    item.Konstruktiv = k.Konstruktiv == "ja";
    BewManKroepfung m = k.Masse;
    // Bars hook at 135°, to the side their hook points to; meshes keep their angle.
    if (Stab(item))
        m.wH = m.wH < 0 ? -135 : 135;
    KroepfungSetzen(item, m);
}
