// Items the EC2 selection builds instead of choosing for existing ones: the loops that anchor
// an item's bars at a support and the cages of the punching reinforcement around a column.
#include "calc/checkbase/Fehler.h"
#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/BerWahlEC2.h"
#include "calc/ec2/EC2Wahlanforderungen.h"
#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/BewBauteil.h"
#include "calc/reinforcement/BewWahlWerte.h"
#include "calc/reinforcement/BewXMLText.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <string>

namespace {

using BewWerte::Ds;

constexpr const char* kKeineVerankerung = "keine gültige Verankerung der Bewehrung im Auflager gefunden!";
constexpr const char* kAllgemein = "/mavrost/Parameter/Parameter/Allgemein";
// The lap length of the loops grows by this share for the bends.
constexpr double kSchlaufenzuschlag = 1.03;
// The loops lie this far beside the bars they anchor (cm).
constexpr double kSchlaufenversatz = 0.5;
constexpr double kSchlaufenabzug = 1.0;

std::string Pfad(const char* rest)
{
    return std::string(kAllgemein) + rest;
}

// The Fehler of a source or list the new items cannot be made from.
std::string Unbrauchbar(const std::string& was)
{
    return FehlerElement(was);
}

// The pin of a new item with the legs a, b, a and no hooks.
void Nadel(Bewehrung& item, double a, double b)
{
    item.Eisen->Laengs.BewBiegeformCreate("Nadel");
    item.Eisen->Laengs.Biegeform->ErzeugeNadel(a, b, a, 0, 0);
}

}  // namespace

Ttext BerWahlEC2::WahlStab(CMarkupSTL& input, Bewehrungsanordnung& anordnung, int i, const std::string& ort,
                           double aserf, double fe, double fctk005, double gammaC, double b, double h)
{
    const Bewehrung q = anordnung.Bewehrungen.at(i);
    const int n = q.GetAnzahlGesamt();
    // The loops span the bars of the source: one bar leaves no gap to divide.
    if (!q.Eisen || q.Verlegungen.empty() || n < 2)
        return Ttext(Unbrauchbar("Schlaufen brauchen mindestens zwei Stäbe in '" + std::string(q.Name) + "'!").c_str());
    BewAuswahl a;
    a.LadeListe(q.Eisen->Liste, "StabDlg", input);
    const WahlListe liste = GetListCopy(a);
    if (liste.Eintraege.empty())
        return Ttext(Unbrauchbar("Die Stabliste '" + std::string(q.Eisen->Liste) + "' für die Schlaufen von '" +
                                 std::string(q.Name) + "' ist leer!")
                         .c_str());
    const BewVerlegung& l = *q.Verlegungen.front().get();

    Bewehrung h1;
    h1.Funktion = 22;
    h1.ZugDruck = 1;
    h1.Typ = "Wahl";
    h1.Bezeichnung = l.Achse.Stab + " Schlaufen" + (ort == "Ende" ? " ,rechts" : " ,links");
    h1.Darstellung = "unten";
    h1.BemForm = "Stk";
    h1.Bezug = q.Name;
    h1.SetEisenDefinition(liste.Eintraege.front());
    h1.Eisen->Typ = q.Eisen->Typ;
    h1.Eisen->Liste = q.Eisen->Liste;
    h1.Eisen->Material = q.Eisen->Material;

    const double dz = std::abs(q.Verlegungen.back()->Strecke.bis.y - l.Strecke.von.y);
    const double dsQ = Ds(q), ds0 = Ds(h1);
    const double w0 = dsQ - ds0 + dz - kSchlaufenabzug;
    const BewBiegeform* formQ = q.Eisen->Laengs.Biegeform.get();
    const double schenkel = formQ && formQ->AnzahlLaengen() > 1 ? formQ->GetLaenge(1) : 0;
    h1.AddVerlegung(l);
    BewVerlegung& v1 = *h1.Verlegungen.front().get();
    v1.SetAnzahl(1);
    double y = l.Strecke.von.y - dsQ / 2 + ds0 / 2 + kSchlaufenversatz;
    const double z = l.Strecke.von.z + dsQ + ds0 / 2;
    double x = l.Strecke.von.x, anderes = l.Strecke.von.x + schenkel;
    v1.Richtung = 0;
    if (ort == "Ende") {
        v1.Richtung = 180;
        x = l.Strecke.von.x + schenkel;
        y += w0;
        anderes = l.Strecke.von.x;
    }
    v1.Strecke.von = v1.Strecke.bis = {x, y, z};
    v1.Verdrehung = 0;
    Nadel(h1, b, w0);

    CMarkupSTL w;
    if (w.SetDocument(q.WahlParam) && w.FindElement("/WahlParam") && w.IntoElement()) {
        if (BewXML::Kind(w, "maxds"))
            a.maxds = TextToDouble(w.GetElementData());
        if (BewXML::Kind(w, "maxs"))
            a.maxs = TextToDouble(w.GetElementData());
        if (BewXML::Kind(w, "minds"))
            a.minds = 0;
        if (BewXML::Kind(w, "mins"))
            a.mins = 2;
    }
    h1.WahlParam.fmtcpy("<WahlParam><FormGrenzen><SegmentAnpassen Segment='1' Pos='Beginn' Dir='X' Zul='%.0f'>"
                        "</SegmentAnpassen><SegmentAnpassen Segment='3' Pos='Ende' Dir='X' Zul='%.0f'>"
                        "</SegmentAnpassen></FormGrenzen></WahlParam>",
                        anderes, anderes);
    a.Aserf = aserf / n;
    a.Mindestanzahl = 1;
    const bool gewaehlt = a.WahlAusListe(h1, 0, 2);

    const double ds1 = Ds(h1);
    const double w1 = ds0 + w0 - ds1;
    Bewehrung h2 = h1;
    if (l.GetAnzahl() > 1)
        h2.Verlegungen.front()->SetAnzahl(l.GetAnzahl() - 1);
    const double ds2 = Ds(h2);
    const double c = (w1 - 2 * ds1 - (n - 2) * ds2) / (n - 1);
    const double p = ds1 + c;
    const double pf = std::floor(p);
    Nadel(h2, b, c);
    const B3dPoint p0 = h1.Verlegungen.front()->Strecke.von;
    BewStrecke& s2 = h2.Verlegungen.front()->Strecke;
    if (ort == "Ende") {
        s2.von = {p0.x - ds1, p0.y - ds1, p0.z};
        s2.bis = {p0.x - ds1, p0.y - ds1 - (n - 2) * (2 * ds2 + c), p0.z};
    } else {
        s2.von = {p0.x + ds1, p0.y + ds1 + (p - pf) / 2, p0.z};
        s2.bis = {s2.von.x, s2.von.y + (n - 2) * p, p0.z};
    }

    const double as = h2.GetAsGesStk(2) + h1.GetAsGesStk(2);
    const double sigma = as > 0 ? fe / as : 0;
    const double l0 = EC2_Uebergreifungslaenge(ds1, Spannung::kNcm2(sigma), h, h / 2 + z, 0, 1.0,
                                               Spannung::kNcm2(fctk005), gammaC, 2.0, 2.0, 100);
    const double lp = std::ceil((l0 + b) * kSchlaufenzuschlag - ds1 / 2);
    h1.Eisen->Laengs.Biegeform->SetMasseNadel(lp, std::floor(ds1 + w1), lp, 0, 0, ds1);
    h1.Name = Bewehrungsanordnung::NeuerName(h1, anordnung);
    anordnung.Bewehrungen.push_back(h1);
    h2.Eisen->Laengs.Biegeform->SetMasseNadel(lp, pf, lp, 0, 0, ds2);
    h2.Name = Bewehrungsanordnung::NeuerName(h2, anordnung);
    anordnung.Bewehrungen.push_back(h2);
    return gewaehlt ? Ttext() : Ttext(FehlerElement(kKeineVerankerung).c_str());
}

namespace {

// The selection parameters of the cages: the first item's, without starting shapes, by diameter.
Ttext KorbWahlParam(const Bewehrungsanordnung& anordnung)
{
    CMarkupSTL w;
    if (anordnung.Bewehrungen.empty() || !w.SetDocument(anordnung.Bewehrungen.front().WahlParam))
        return Ttext();
    while (w.FindElement("//AusgangsForm")) {
        w.RemoveElement();
        w.ResetPosition();
    }
    w.ResetPosition();
    if (w.FindElement("/WahlParam") && w.IntoElement()) {
        w.ResetCurrentPosition();
        while (w.FindElement())
            ;
        w.AddElement("WahlArt", "ds");
    }
    return Ttext(w.GetDocument().c_str());
}

// The column of a punching zone; an edge distance is -1 unless its Rand is "Ein".
struct Stuetze {
    double bx = 0, by = 0, h = 0, rx = -1, ry = -1;
};

Stuetze StuetzeLesen(CMarkupSTL& pass)
{
    const BewDurchstanzzone z = BewDurchstanzzone::Lesen(pass);
    return {z.bx, z.by, z.h, z.randX ? z.rx : -1, z.randY ? z.ry : -1};
}

void SchreibeRundschnitt(CMarkupSTL& pass, double e, double s)
{
    pass.ResetPosition();
    if (pass.FindElement(Pfad("/Rundschnitt").c_str()))
        pass.RemoveElement();
    pass.ResetPosition();
    if (!pass.FindElement(kAllgemein) || !pass.IntoElement())
        return;
    Ttext t;
    t.fmtcpy("<Rundschnitt><Erster>%f</Erster><Abstand>%f</Abstand><Breite>%f</Breite><Winkel>90</Winkel>"
             "</Rundschnitt>",
             e, s, std::ceil(0.3 * s));
    pass.AddSubDocument(t);
}

// A copy of the cage item with a row from von to bis, named and appended.
void Reihe(Bewehrungsanordnung& anordnung, const Bewehrung& korb, double richtung, B3dPoint von, B3dPoint bis)
{
    Bewehrung r = korb;
    BewVerlegung& v = *r.Verlegungen.front().get();
    v.Richtung = richtung;
    v.Strecke.von = von;
    v.Strecke.bis = bis;
    r.Name = Bewehrungsanordnung::NeuerName(r, anordnung);
    anordnung.Bewehrungen.push_back(std::move(r));
}

}  // namespace

Ttext BerWahlEC2::WahlForm(Bewehrungsanordnung& anordnung, double d, double uBew, double s, CMarkupSTL& input,
                           CMarkupSTL& pass)
{
    std::erase_if(anordnung.Bewehrungen, [](const Bewehrung& b) { return b.Funktion == 30; });
    if (!(s > 0))
        return Ttext(Unbrauchbar("Der Abstand der Durchstanzbewehrung ist nicht positiv!").c_str());
    const Ttext wahlParam = KorbWahlParam(anordnung);
    std::string material;
    const WahlListe liste = EC2AllgemeineListe(pass, input, material);
    Bewehrung korb;
    if (!EC2ErsterListenstab(korb, liste, material))
        return Ttext(Unbrauchbar("Für die Durchstanzbewehrung ist keine Stabliste geladen!").c_str());
    const Stuetze st = StuetzeLesen(pass);
    pass.ResetPosition();
    const bool dirX = pass.FindElement(Pfad("/EisenTyp/DstKorbDirX").c_str()) && pass.GetElementData() == "Ein";
    const std::string deckung = Pfad("/Betondeckung");
    const double oben = BewXML::PfadZahl(pass, deckung + "/oben"), unten = BewXML::PfadZahl(pass, deckung + "/unten"),
                 seitlich = BewXML::PfadZahl(pass, deckung + "/seitlich");
    const double haken = BewXML::PfadZahl(pass, Pfad("/HakenBügelWinkel"));

    const double e = std::floor(d / 2);
    const int r = static_cast<int>(std::floor((uBew - e) / s * 0.5 + 0.5));
    const int reihen = r + 1;
    const double lc = s * (2 * r + 1);
    SchreibeRundschnitt(pass, e, s);

    korb.Funktion = 30;
    korb.ZugDruck = 1;
    korb.Lage = 1;
    korb.Bezeichnung = "Korb";
    korb.Bezug = "Q1";
    korb.Rand = true;
    korb.BemForm = "Stk";
    korb.InfoForm = "GesStk";
    korb.Typ = "Wahl";
    korb.WahlParam = wahlParam;
    const double ds = Ds(korb);
    korb.Eisen->Laengs.BewBiegeformCreate("Bügel");
    korb.Eisen->Laengs.Biegeform->ErzeugeBuegel(st.h - oben - unten - ds, s, std::ceil(EC2_Biegelaenge(haken, ds)),
                                                haken);
    BewVerlegungCreate(korb, "Reihe");
    BewVerlegung& v = *korb.Verlegungen.front().get();
    v.SetAbstand(s);
    v.Neigung = 90;
    v.Verdrehung = -90;
    const double z = -st.h / 2 + unten + ds / 2;

    // The rows beside the column, mirrored unless a free edge is too near.
    const double richtung = dirX ? 90 : 0;
    // Along the rows (a), across them (b): x and y for the flag set, y and x otherwise.
    const double ba = dirX ? st.bx : st.by, bb = dirX ? st.by : st.bx;
    const double ra = dirX ? st.rx : st.ry, rb = dirX ? st.ry : st.rx;
    const auto punkt = [&](double laengs, double quer) {
        return dirX ? B3dPoint {laengs, quer, z} : B3dPoint {quer, laengs, z};
    };
    bool gespiegelt = false;
    for (int k = 0; k < reihen; ++k) {
        const double u = 2 * s * k;
        double anfang = -(ba / 2 + e + lc);
        if (ra >= 0)
            anfang = std::max(anfang, seitlich - (ra + ba / 2));
        const double ende = ba / 2 + e + lc;
        const double quer = bb / 2 + e + s + u;
        Reihe(anordnung, korb, richtung, punkt(anfang, quer), punkt(ende, quer));
        if (rb < 0 || rb > s + e + u) {
            const double gegen = -(bb / 2 + e + u);
            Reihe(anordnung, korb, richtung, punkt(anfang, gegen), punkt(ende, gegen));
            gespiegelt = true;
        }
    }

    // The rows across the column zone.
    const double t = bb + e + (rb >= 0 && rb < e ? rb - seitlich : e);
    const int anzahl = static_cast<int>(std::ceil(t / (2 * s)));
    const double g = std::floor((t - anzahl * s) / (anzahl + (gespiegelt ? 1 : 0)));
    const double pitch = g + s;
    for (int j = 1; j <= anzahl; ++j) {
        const double quer = bb / 2 + e + s - j * pitch;
        Reihe(anordnung, korb, richtung, punkt(ba / 2 + e, quer), punkt(ba / 2 + e + lc, quer));
        double anfang = -(ba / 2 + e) - lc;
        if (ra >= 0)
            anfang = std::max(anfang, seitlich - (ra + ba / 2));
        const double ende = -(ba / 2 + e);
        if (ende > anfang)
            Reihe(anordnung, korb, richtung, punkt(anfang, quer), punkt(ende, quer));
    }
    return Ttext();
}
