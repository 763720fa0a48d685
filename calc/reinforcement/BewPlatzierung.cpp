// Placement of layouts when a bar diameter changes or a further layer comes in.
#include "calc/reinforcement/BewAuswahl.h"

#include "calc/reinforcement/BewStababstand.h"
#include "calc/reinforcement/BewToleranz.h"
#include "calc/reinforcement/BewWahlWerte.h"
#include "calc/reinforcement/BewXMLText.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/MarkupSTL.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {

using namespace BewWerte;

// c towards the reference r by d, away from it by -d; a coordinate on r stays.
double ZurReferenz(double c, double r, double d)
{
    return r > c ? c + d : c > r ? c - d : c;
}

// The sign that points from the coordinate towards the reference (+ when equal).
double Richtung(double r, double c)
{
    return r > c ? 1 : -1;
}

// The last item of that name; null when none.
const Bewehrung* Gespeichert(const Bewehrungsanordnung& anordnung, const char* name)
{
    const Bewehrung* s = nullptr;
    for (const Bewehrung& b : anordnung.Bewehrungen)
        if (b.Name == name)
            s = &b;
    return s;
}

// The section named for the member bar, else the one of all bars; empty without /mavrost/Stäbe.
std::string Querschnittsname(CMarkupSTL& doc, const char* stab)
{
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Stäbe"))
        return {};
    std::string name = doc.GetAttribute("Querschnitt");
    doc.IntoElement();
    while (doc.FindElementWhere("Stab", "Name", stab))
        if (const std::string eigener = doc.GetAttribute("Querschnitt"); !eigener.empty())
            name = eigener;
    return name;
}

}  // namespace

B3dPoint BewAuswahl::GetVersatz(B3dPoint p, double dsA, double dsB, const char* formTyp) const
{
    const std::string_view typ(formTyp ? formTyp : "");
    if (typ == "BügelRund") {
        // The bars of a round link lie on the diagonal.
        dsA *= 0.707;
        dsB *= 0.707;
    }
    const double m = dsB * 0.5 - dsA * 0.5;
    const B3dPoint& r = Referenzpunkt;
    if (Gesetzt(Faktor.x)) {
        if (r.x > p.x || typ == "Gerade")
            p.x += m * Faktor.x;
        else if (p.x > r.x)
            p.x -= m * Faktor.x;
    }
    if (Gesetzt(Faktor.y))
        p.y = ZurReferenz(p.y, r.y, m * Faktor.y);
    if (Gesetzt(Faktor.z))
        p.z = ZurReferenz(p.z, r.z, m * Faktor.z);
    return p;
}

void BewAuswahl::GetReferenzpunkt(CMarkupSTL& doc, const Bewehrung& item)
{
    if (item.Verlegungen.empty())
        return;
    const BewVerlegung& v = *item.Verlegungen.front().get();
    const BewVerlegungsStrecke& s = v.Strecke;
    if (Gesetzt(s.RefPktX) || Gesetzt(s.RefPktY) || Gesetzt(s.RefPktZ)) {
        Referenzpunkt = {s.RefPktX, s.RefPktY, s.RefPktZ};
        return;
    }
    doc.SavePosition("PosReferenz");
    const std::string querschnitt = Querschnittsname(doc, v.Achse.Stab);
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Stäbe") && doc.FindElement("/mavrost/Querschnitte") && doc.IntoElement()) {
        while (doc.FindElementWhere("Querschnitt", "Name", querschnitt)) {
            doc.SavePosition("PosQuerschnitt");
            if (doc.IntoElement() && BewXML::Kind(doc, "Zustand") && doc.IntoElement()) {
                Referenzpunkt.y = BewXML::KindZahl(doc, "VerschiebungY");
                Referenzpunkt.z = BewXML::KindZahl(doc, "VerschiebungZ");
            }
            doc.RestorePosition("PosQuerschnitt");
        }
    }
    doc.RestorePosition("PosReferenz");
}

void BewAuswahl::PositioniereVerlegung(Bewehrung& p, const Bewehrung& q, int i) const
{
    const double dsP = Ds(p), dsQ = Ds(q);
    const double c = std::max(MinStababstand(dsQ), MinStababstand(dsP));
    const double o = dsQ / 2 + c + dsP / 2;
    const BewStrecke& quelle = q.Verlegungen.at(i)->Strecke;
    BewStrecke& ziel = p.Verlegungen.at(i)->Strecke;
    const auto innen = [&](B3dPoint x) {
        x.z += Referenzpunkt.z > x.z ? o : -o;
        x.y -= Richtung(Referenzpunkt.y, x.y) * (dsQ / 2 - dsP / 2);
        return x;
    };
    ziel.von = innen(quelle.von);
    ziel.bis = innen(quelle.bis);
    PruefeFormGrenzen(p, dsP, 2 * o);
}

void BewAuswahl::PositioniereMatte(const Bewehrung& p, Bewehrung& q) const
{
    if (q.Verlegungen.empty() || p.Verlegungen.size() < q.Verlegungen.size())
        return;
    const double dsP = Ds(p), dsQ = Ds(q);
    const double dx = p.Verlegungen.front()->Strecke.bis.x - q.Verlegungen.front()->Strecke.bis.x;
    const double a = MinStababstand(std::max(dsP, dsQ)) + dsP / 2 + dsQ / 2;
    const double e = dsQ / 2 - dsP / 2;
    const B3dPoint& r = Referenzpunkt;
    for (std::size_t k = 0; k < q.Verlegungen.size(); ++k) {
        const BewVerlegungsStrecke& l = p.Verlegungen[k]->Strecke;
        BewStrecke& m = q.Verlegungen[k]->Strecke;
        if (Gesetzt(l.VerschiebungsFaktorZ)) {
            m.von.z = l.von.z + Richtung(r.z, m.von.z) * e;
            m.bis.z = l.bis.z + Richtung(r.z, m.bis.z) * a;
        }
        if (Gesetzt(l.VerschiebungsFaktorY)) {
            m.von.y = l.von.y + Richtung(r.y, m.von.y) * a;
            m.bis.y = l.bis.y + Richtung(r.y, m.bis.y) * e;
        }
        if (Gesetzt(l.VerschiebungsFaktorX)) {
            m.von.x = l.von.x + Richtung(r.x, m.von.x) * e;
            m.bis.x = l.bis.x + Richtung(r.x, m.bis.x) * a;
        }
    }
    PruefeFormGrenzen(q, dsQ, a - dx);
}

void BewAuswahl::UebernehmeStrecke(Bewehrung& p, const Bewehrung& q) const
{
    const bool zug = p.ZugDruck == 1;
    // A reference item without the layouts the extents come from gives nothing to take.
    if (q.Verlegungen.size() < (zug ? 2u : 3u))
        return;
    const BewStrecke& q0 = q.Verlegungen[0]->Strecke;
    const BewStrecke& q1 = q.Verlegungen[1]->Strecke;
    for (Besitz<BewVerlegung>& v : p.Verlegungen) {
        BewVerlegungsStrecke& l = v->Strecke;
        const bool ohneX = !Gesetzt(l.VerschiebungsFaktorX);
        if (zug) {
            double B3dPoint::*achse = ohneX ? &B3dPoint::y : &B3dPoint::x;
            l.von.*achse = q0.von.*achse;
            l.bis.*achse = q1.von.*achse;
        } else {
            const BewStrecke& q2 = q.Verlegungen[2]->Strecke;
            double B3dPoint::*achse = ohneX ? &B3dPoint::z : &B3dPoint::y;
            l.von.*achse = q0.bis.*achse;
            l.bis.*achse = q2.bis.*achse;
        }
    }
}

void BewAuswahl::PositioniereAnReferenz(const Bewehrungsanordnung& anordnung, Bewehrung& p)
{
    const Bewehrung* s = Gespeichert(anordnung, p.Name);
    if (!s)
        return;
    const double dsS = Ds(*s), dsP = Ds(p);
    const std::size_t n = std::min(p.Verlegungen.size(), s->Verlegungen.size());
    for (std::size_t i = 0; i < n; ++i) {
        const BewStrecke& alt = s->Verlegungen[i]->Strecke;
        BewStrecke& neu = p.Verlegungen[i]->Strecke;
        neu.von = GetVersatz(alt.von, dsS, dsP, FormTyp(p));
        neu.bis = GetVersatz(alt.bis, dsS, dsP, FormTyp(p));
        PruefeFormGrenzen(p, dsS, 0);
    }
}

void BewAuswahl::AnpassenRadius(const Bewehrungsanordnung& anordnung, Bewehrung& p) const
{
    const Bewehrung* s = Gespeichert(anordnung, p.Name);
    if (!s)
        return;
    const double dsS = Ds(*s), dsP = Ds(p);
    for (Besitz<BewVerlegung>& v : p.Verlegungen) {
        v->SetRadius(v->GetRadius() + dsS / 2 - dsP / 2);
        PruefeFormGrenzen(p, dsS, 0);
    }
}

void BewAuswahl::PositioniereAnordnung(Bewehrungsanordnung& anordnung, Bewehrung& p)
{
    Bewehrung* lagen[4] = {};
    Bewehrung* koepfe[3] = {};
    for (Bewehrung& b : anordnung.Bewehrungen) {
        if (b.Funktion == 12 && b.Lage >= 1 && b.Lage <= 3)
            lagen[b.Lage] = &b;
        if (b.Funktion == 13 && (b.ZugDruck == 1 || b.ZugDruck == 2))
            koepfe[b.ZugDruck] = &b;
    }
    if (lagen[1] && p.Lage == 1) {
        const Bewehrung& l1 = *lagen[1];
        const std::size_t n = std::min(p.Verlegungen.size(), l1.Verlegungen.size());
        for (std::size_t i = 0; i < n; ++i) {
            Faktor = Faktoren(*l1.Verlegungen[i].get());
            BewStrecke& neu = p.Verlegungen[i]->Strecke;
            neu.von = GetVersatz(l1.Verlegungen[i]->Strecke.von, Ds(l1), Ds(p), FormTyp(p));
            neu.bis = GetVersatz(l1.Verlegungen[i]->Strecke.bis, Ds(l1), Ds(p), FormTyp(p));
        }
        PruefeFormGrenzen(p, Ds(l1), 0);
    }
    if (p.Lage >= 1 && p.Lage <= 3)
        lagen[p.Lage] = &p;
    // Without the first layer there is nothing the others could lie against.
    if (!lagen[1])
        return;
    if (lagen[2]) {
        PositioniereMatte(*lagen[1], *lagen[2]);
        if (lagen[3])
            PositioniereMatte(*lagen[2], *lagen[3]);
    }
    const Bewehrung& innen = lagen[3] ? *lagen[3] : lagen[2] ? *lagen[2] : *lagen[1];
    for (Bewehrung* k : {koepfe[1], koepfe[2]})
        if (k)
            UebernehmeStrecke(*k, innen);
}

void Bewehrungsanordnung::AbgleichVerlegungsbereiche()
{
    for (Bewehrung& a : Bewehrungen) {
        if (a.Funktion != 2)
            continue;
        for (Besitz<BewVerlegung>& v : a.Verlegungen) {
            double oben = v->Strecke.von.z, unten = v->Strecke.bis.z;
            for (const Bewehrung& b : Bewehrungen) {
                if (b.Konstruktiv || b.Funktion != 1)
                    continue;
                for (const Besitz<BewVerlegung>& w : b.Verlegungen) {
                    if (w->Achse.Stab != static_cast<const char*>(v->Achse.Stab))
                        continue;
                    const double z1 = w->Strecke.von.z, z2 = w->Strecke.bis.z;
                    if (b.ZugDruck == 1)
                        oben = std::max({oben, z1, z2});
                    else if (b.ZugDruck == 2)
                        unten = std::min({unten, z1, z2});
                }
            }
            v->Strecke.von.z = oben;
            v->Strecke.bis.z = unten;
        }
    }
}
