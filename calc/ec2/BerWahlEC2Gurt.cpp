// New items for slab bars over a column, bars and links in the flange of a T-beam and additional
// bars beside a support; their bars are chosen by the ordinary selection of the later passes.
#include "calc/checkbase/Fehler.h"
#include "calc/ec2/BerWahlEC2.h"
#include "calc/ec2/EC2Wahlanforderungen.h"
#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/BewBauteil.h"
#include "calc/reinforcement/BewWahlWerte.h"
#include "calc/reinforcement/BewXMLText.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using BewWerte::Ds;

// The slab bars' starting extent and spacing, and the farthest an edge may lie (cm).
constexpr double kDeckenRand = 25;
constexpr double kDeckenStab = 50;
// A straight flange link reaches this far past the web link's layout at both ends (cm).
constexpr double kGurtUeberstand = 1;
// Additional bars start this far before the position they are asked for (cm).
constexpr double kZulageVorlauf = 50;

const char* DeckenBezeichnung(int funktion)
{
    switch (funktion) {
    case 24:
        return "Decke oben x-Richtung";
    case 25:
        return "Decke oben y-Richtung";
    case 26:
        return "Decke unten x-Richtung";
    case 27:
        return "Decke unten y-Richtung";
    default:
        return nullptr;
    }
}

// The Funktion of the same direction on the other face.
int Gegenseite(int funktion)
{
    return funktion < 26 ? funktion + 2 : funktion - 2;
}

void Gerade(Bewehrung& item, double laenge)
{
    item.Eisen->Laengs.BewBiegeformCreate("Gerade");
    item.Eisen->Laengs.Biegeform->ErzeugeStab(laenge, 0, 0, 0, 0, 0);
}

// The edge distance of the punching zone when its Rand is "Ein", at most the slab bars' extent.
double Randabstand(bool rand, double abstand)
{
    return std::min(rand ? abstand : kDeckenRand, kDeckenRand);
}

// A copy of item i named anew, described as its flange part on that side.
Bewehrung Gurtkopie(Bewehrungsanordnung& anordnung, int i, const std::string& lage)
{
    Bewehrung n = anordnung.Bewehrungen.at(i);
    n.Name = Bewehrungsanordnung::NeuerName(n, anordnung);
    n.Bezeichnung = n.Bezeichnung + " Gurt " + lage.c_str();
    return n;
}

}  // namespace

EC2Gurtmasse BerWahlEC2::getQuerschnitt(const std::string& name, CMarkupSTL& doc)
{
    EC2Gurtmasse m;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Querschnitte") && doc.IntoElement() &&
        doc.FindElementWhere("Querschnitt", "Name", name) && doc.IntoElement() && BewXML::Kind(doc, "Zustand") &&
        doc.IntoElement()) {
        const struct {
            const char* name;
            double EC2Gurtmasse::*feld;
        } felder[] = {{"b", &EC2Gurtmasse::b},     {"b1", &EC2Gurtmasse::b1},
                      {"b2", &EC2Gurtmasse::b2},   {"h", &EC2Gurtmasse::h},
                      {"hf1", &EC2Gurtmasse::hf1}, {"hf2", &EC2Gurtmasse::hf2},
                      {"hEl", &EC2Gurtmasse::hEl}, {"VerschiebungZ", &EC2Gurtmasse::VerschiebungZ}};
        for (const auto& f : felder)
            m.*f.feld = BewXML::KindZahl(doc, f.name);
    }
    const std::string deckung = "/mavrost/Parameter/Parameter/Allgemein/Betondeckung";
    m.oben = BewXML::PfadZahl(doc, deckung + "/oben");
    m.seitlich = BewXML::PfadZahl(doc, deckung + "/seitlich");
    return m;
}

Bewehrung BerWahlEC2::getBuegel(const Bewehrungsanordnung& anordnung)
{
    const Bewehrung* buegel = nullptr;
    for (const Bewehrung& b : anordnung.Bewehrungen)
        if (b.Funktion == 3)
            buegel = &b;
    if (buegel)
        return *buegel;
    return anordnung.Bewehrungen.empty() ? Bewehrung() : anordnung.Bewehrungen.front();
}

Ttext BerWahlEC2::WahlDecke(Bewehrungsanordnung& anordnung, int funktion, double z, CMarkupSTL& input, CMarkupSTL& pass)
{
    const char* bezeichnung = DeckenBezeichnung(funktion);
    if (!bezeichnung)
        return Ttext(
            FehlerElement("Unbekannte Funktion " + std::to_string(funktion) + " der Deckenbewehrung!").c_str());
    Bewehrung b;
    std::string material;
    if (!EC2ErsterListenstab(b, EC2AllgemeineListe(pass, input, material), material))
        return Ttext(FehlerElement("Für die Deckenbewehrung ist keine Stabliste geladen!").c_str());
    b.Bezeichnung = bezeichnung;
    b.Funktion = funktion;
    b.ZugDruck = 1;
    b.Lage = 1;
    b.Typ = "Wahl";
    b.BemForm = "cm2";
    b.Darstellung = funktion >= 26 ? "unten" : "oben";
    for (const Bewehrung& o : anordnung.Bewehrungen)
        if (o.Funktion == Gegenseite(funktion)) {
            b.Rand = o.Rand;
            b.WahlParam = o.WahlParam;
            break;
        }
    Gerade(b, kDeckenStab);
    const BewDurchstanzzone zone = BewDurchstanzzone::Lesen(pass);
    const double ex = Randabstand(zone.randX, zone.rx), ey = Randabstand(zone.randY, zone.ry);
    BewVerlegungCreate(b, "Reihe");
    BewVerlegung& v = *b.Verlegungen.front().get();
    v.SetAbstand(kDeckenRand);
    v.Strecke.VerschiebungsFaktorZ = 1;
    const bool x = funktion == 24 || funktion == 26;
    v.Richtung = x ? 0 : 90;
    v.Strecke.von = {-ex, -ey, z};
    v.Strecke.bis = x ? B3dPoint {-ex, kDeckenRand, z} : B3dPoint {kDeckenRand, -ey, z};
    b.Name = Bewehrungsanordnung::NeuerName(b, anordnung);
    anordnung.Bewehrungen.push_back(std::move(b));
    return Ttext();
}

Bewehrung BerWahlEC2::WahlGurt(Bewehrungsanordnung& anordnung, int i, const std::string& lage,
                               const std::string& querschnitt, double, CMarkupSTL& pass)
{
    const EC2Gurtmasse m = getQuerschnitt(querschnitt, pass);
    const double dsB = Ds(getBuegel(anordnung)), dsR = Ds(anordnung.Bewehrungen.at(i));
    Bewehrung n = Gurtkopie(anordnung, i, lage);
    double von, bis;
    if (lage == "links") {
        von = -(m.b / 2 + m.b1) + m.seitlich + dsB + dsR / 2;
        bis = -m.b / 2 - m.seitlich - dsB / 2;
    } else {
        von = m.b / 2 + m.seitlich + dsR / 2;
        bis = m.b / 2 + m.b2 - m.seitlich - dsB - dsR / 2;
    }
    for (Besitz<BewVerlegung>& v : n.Verlegungen) {
        v->Strecke.von.y = von;
        v->Strecke.bis.y = bis;
    }
    return n;
}

Bewehrung BerWahlEC2::WahlGurtForm(Bewehrungsanordnung& anordnung, int i, const std::string& lage,
                                   const std::string& querschnitt, CMarkupSTL& pass)
{
    const Bewehrung& web = anordnung.Bewehrungen.at(i);
    BewBiegeform* alt = web.Eisen ? web.Eisen->Laengs.Biegeform.get() : nullptr;
    // A link item without bar, layout or the legs of a link gives nothing to copy into the flange.
    const bool gerade = alt && std::string_view(alt->TypeName()) == "Gerade";
    if (!alt || web.Verlegungen.empty() || (!gerade && alt->AnzahlLaengen() < 4))
        return Bewehrung();
    const EC2Gurtmasse m = getQuerschnitt(querschnitt, pass);
    Bewehrung n = Gurtkopie(anordnung, i, lage);
    const double ds = Ds(n);
    const double v = std::max(m.seitlich, m.hEl);
    CMarkupSTL w;
    if (w.SetDocument(n.WahlParam) && w.FindElement("/WahlParam") && w.IntoElement()) {
        while (w.FindElement())
            ;
        w.AddElement("Bezug", web.Name);
        n.WahlParam = w.GetDocument().c_str();
    }
    BewVerlegung& l = *n.Verlegungen.front().get();
    double hf = m.hf1;
    if (gerade) {
        Gerade(n, m.b1 + m.b + m.b2);
        const double y = -(m.b / 2 + m.b1), z = m.h / 2 + m.VerschiebungZ - m.hf1 / 2;
        l.Strecke.von = {l.Strecke.von.x - kGurtUeberstand, y, z};
        l.Strecke.bis = {l.Strecke.bis.x + kGurtUeberstand, y, z};
        l.Neigung = 0;
        l.Richtung = 90;
    } else {
        const std::vector<double> haken = alt->GetMasse4();
        const double links = -(m.b / 2 + m.b1) + m.seitlich + ds / 2;
        double breite = m.b1 + m.b + m.b2 - 2 * m.seitlich - ds;
        if (lage == "links") {
            breite = m.b1 + m.b - 2 * m.seitlich - ds;
        } else if (lage == "rechts") {
            breite = m.b2 + m.b - 2 * m.seitlich - ds;
            hf = m.hf2;
        }
        n.Eisen->Laengs.Biegeform->ErzeugeBuegel(hf - m.oben - v - ds, breite, haken[2], haken[3]);
        if (lage != "rechts")
            l.Strecke.von.y = l.Strecke.bis.y = links;
        l.Strecke.von.z = l.Strecke.bis.z = m.h / 2 + m.VerschiebungZ - hf + v + ds / 2;
        l.Strecke.von.x -= m.seitlich;
        l.Strecke.bis.x += m.seitlich;
    }
    l.Strecke.RefPktZ = m.h / 2 + m.VerschiebungZ - hf / 2;
    return n;
}

namespace {

// The requesting item's WahlParam as the additional bars take it: segment 1 at both ends, the
// end legs free, no further additional reinforcement.
Ttext ZulageWahlParam(const Ttext& wahlParam)
{
    CMarkupSTL w;
    if (!w.SetDocument(wahlParam))
        return wahlParam;
    if (w.FindElement("/WahlParam/FormGrenzen") && w.IntoElement()) {
        while (w.FindElement("SegmentAnpassen"))
            w.SetAttributeAt(w.GetCurrentIndex(), "Segment", "1");
        w.ResetCurrentPosition();
        while (w.FindElement("Länge")) {
            w.RemoveElement();
            w.ResetCurrentPosition();
        }
        w.ResetCurrentPosition();
        while (w.FindElement())
            ;
        for (const char* segment : {"0", "2"}) {
            w.AddElement("Länge", "0");
            w.SetAttributeAt(w.GetCurrentIndex(), "Segment", segment);
        }
    }
    w.ResetPosition();
    if (w.FindElement("/WahlParam/Zusatzbewehrung"))
        w.RemoveElement();
    return Ttext(w.GetDocument().c_str());
}

}  // namespace

Bewehrung BerWahlEC2::WahlZulage(CMarkupSTL& input, Bewehrungsanordnung& anordnung, int i, const std::string& stab,
                                 double pos, const std::string& lage, double grundlaenge, std::string& fehler)
{
    const Bewehrung& q = anordnung.Bewehrungen.at(i);
    if (!q.Eisen || q.Verlegungen.empty())
        return Bewehrung();
    const auto achseVon = [&]() {
        for (const Bewehrung& b : anordnung.Bewehrungen)
            for (const Besitz<BewVerlegung>& v : b.Verlegungen)
                if (v->Achse.Stab == stab.c_str())
                    return v->Achse;
        return q.Verlegungen.front()->Achse;
    };
    const BewAchse achse = achseVon();
    std::string listenTyp;
    CMarkupSTL w;
    if (w.SetDocument(q.WahlParam) && w.FindElement("/WahlParam/ListenTyp"))
        listenTyp = w.GetElementData();
    BewAuswahl a;
    a.LadeListe(q.Eisen->Liste, listenTyp.c_str(), input);
    if (a.Liste.Eintraege.empty()) {
        fehler += FehlerElement("Die Stabliste '" + std::string(q.Eisen->Liste) + "' für die Zulage zu '" +
                                std::string(q.Name) + "' ist leer!");
        return Bewehrung();
    }
    WahlListeEintrag e = GetListCopy(a).Eintraege.front();
    const bool matte = listenTyp == "MatteDlg";
    if (!matte)
        e.Asy = e.dsy = e.Breite = 0;
    Bewehrung n;
    n.Bezeichnung = q.Bezeichnung + " Zulage";
    n.Funktion = 1;
    n.ZugDruck = 1;
    n.Typ = "Wahl";
    n.BemForm = q.BemForm;
    n.Darstellung = lage.c_str();
    n.Bezug = q.Name;
    n.WahlParam = ZulageWahlParam(q.WahlParam);
    n.SetEisenDefinition(e);
    n.Eisen->Typ = q.Eisen->Typ;
    n.Eisen->Liste = q.Eisen->Liste;
    n.Eisen->Material = q.Eisen->Material;
    Gerade(n, grundlaenge);
    if (matte && n.Eisen->GetQuerDefinition()) {
        std::unique_ptr<BewBiegeform> quer = BewBiegeformCreate("Gerade");
        quer->ErzeugeStab(n.Eisen->GetQuerDefinition()->Lagerlaenge, 0, 0, 0, 0, 0);
        n.Eisen->SetQuerBiegeform(*quer);
    }
    n.AddVerlegung(*q.Verlegungen.front().get());
    BewVerlegung& v = *n.Verlegungen.front().get();
    v.Achse = achse;
    const double dsQ = Ds(q);
    v.Strecke.von = {pos - kZulageVorlauf, v.Strecke.von.y + dsQ, -v.Strecke.von.z};
    v.Strecke.bis = {pos - kZulageVorlauf, v.Strecke.bis.y - dsQ, -v.Strecke.bis.z};
    n.Name = Bewehrungsanordnung::NeuerName(n, anordnung);
    return n;
}
