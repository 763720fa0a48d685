// The per-bar output: every load-bearing segment of every bar where it crosses a member.
#include "calc/reinforcement/BewXMLText.h"
#include "calc/reinforcement/Bewehrung.h"
#include "geometry/Angles.h"
#include "geometry/B2dPoint.h"
#include "geometry/B3dMatrix.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// The EC2 checks take at most this many bar sections of one member.
constexpr int kMaxSchnitte = 450;
// Directions of bar segments are told apart within this many degrees.
constexpr double kRichtungsToleranz = 20;

double Richtung(const BewAchse& a)
{
    return B2dVectorAngle({a.Knoten.bis.x - a.Knoten.von.x, a.Knoten.bis.z - a.Knoten.von.z});
}

// What one Eisen element tells about a segment.
struct Fund {
    const BewSegment& segment;
    const char* richtung;
    int nr;
    int segNr;
    double s;
    double a;
    double deckung;
    B3dPoint p;
};

Ttext SegmentXML(const Bewehrung& b, const BewStab& stab, const BewVerlegung& v, const Fund& f)
{
    using BewXML::Kodiert;
    const BewBiegeform& form = *stab.Biegeform.get();
    const double L = form.GetGesamtlaenge();
    const double vor = f.s + B3dLength(f.p - f.segment.P1);
    const std::string name = Kodiert(b.Name), verlName = Kodiert(v.Name), darstellung = Kodiert(b.Darstellung),
                      material = Kodiert(b.Eisen->Material);
    const double as = stab.Definition ? stab.Definition->As : 0;
    const double ds = stab.Definition ? stab.Definition->ds : 0;
    B3dPoint p = f.p;
    Ttext t;
    if (b.BemForm == "Stk") {
        t.fmtcpy("<Eisen Dir=\"%s\" Nr=\"%d\" SegNr=\"%d\" Name=\"%s\" VerlName=\"%s\" Darstellung=\"%s\" "
                 "Material=\"%s\"><Asv>%.3f</Asv><ds>%.2f</ds>",
                 f.richtung, f.nr, f.segNr, name.c_str(), verlName.c_str(), darstellung.c_str(), material.c_str(), as,
                 ds);
    } else {
        // An area per metre is placed across the member, not along it.
        if (std::string_view(f.richtung) != "x")
            p.x = p.y;
        p.y = 0;
        t.fmtcpy("<Eisen Dir=\"%s\" SegNr=\"%d\" Name=\"%s\" VerlName=\"%s\" Darstellung=\"%s\" "
                 "Material=\"%s\"><Asv>%.3f</Asv><ds>%.2f</ds>",
                 f.richtung, f.segNr, name.c_str(), verlName.c_str(), darstellung.c_str(), material.c_str(), f.a, ds);
    }
    t.fmtcat("<AsMinBeginnProzent>%.2f</AsMinBeginnProzent><AsMinEndeProzent>%.2f</AsMinEndeProzent>",
             b.AsMinBeginnProzent, b.AsMinEndeProzent);
    t.fmtcat("<Koord><x>%.2f</x><y>%.2f</y><z>%.2f</z></Koord><Länge><vor>%.2f</vor><nach>%.2f</nach></Länge>", p.x,
             p.y, p.z, vor, L - vor);
    const B3dPoint von = v.Strecke.von, bis = v.Strecke.bis;
    t.fmtcat("<Verlegung><von><x>%.2f</x><y>%.2f</y><z>%.2f</z></von><bis><x>%.2f</x><y>%.2f</y><z>%.2f</z></bis>"
             "</Verlegung>",
             von.x, von.y, von.z, bis.x, bis.y, bis.z);
    const int j = f.segNr;
    double vorL = 0, vorW = 0, nachL = 0, nachW = 0;
    if (j > 0)
        vorL = f.s, vorW = std::abs(form.GetKnickwinkel(j - 1, j));
    if (j < form.AnzahlLaengen() - 1)
        nachL = L - f.s - form.GetLaenge(j), nachW = std::abs(form.GetKnickwinkel(j, j + 1));
    t.fmtcat("<Winkel><vor l='%.2f'>%.2f</vor><nach l='%.2f'>%.2f</nach></Winkel>", vorL, vorW, nachL, nachW);
    t.fmtcat("<Neigung>%.2f</Neigung><Abstand>%.2f</Abstand><Betondeckung>%.2f</Betondeckung>"
             "<CodeFunktion>%d</CodeFunktion></Eisen>",
             v.Neigung, v.GetAbstand(), f.deckung, b.Funktion);
    return t;
}

}  // namespace

B3dPoint Bewehrung::TransformiereInStab(B3dPoint p, const BewAusgabeStab& stab, int i) const
{
    const BewAchse& m = stab.Achse;
    const BewAchse& a = Verlegungen.at(i)->Achse;
    B3dMatrix ry, rx;
    ry.SetRotationY(Richtung(a) - Richtung(m));
    rx.SetRotationX((a.Verdrehung - m.Verdrehung) * angles::radiansPerDegree);
    return rx.Apply(ry.Apply(p - (m.Knoten.von - a.Knoten.von)));
}

void Bewehrung::TransformiereListeInStab(std::vector<B3dPoint>& punkte, const BewAusgabeStab& stab, int i) const
{
    for (B3dPoint& p : punkte)
        p = TransformiereInStab(p, stab, i);
}

void Bewehrung::DreheUmY(std::vector<B3dPoint>& punkte, B3dPoint ursprung, double winkel)
{
    B3dMatrix ry;
    ry.SetRotationY(-winkel * angles::radiansPerDegree);
    for (B3dPoint& p : punkte)
        p = ry.Apply(p - ursprung);
}

Ttext Bewehrung::EisenToXML(BewStab stab, int k, const BewAusgabeStab& ausgabe, int i, double quer) const
{
    const BewVerlegung& v = *Verlegungen.at(i).get();
    BewBiegeform* form = stab.SetVariablen(v, k);
    if (!form)
        return Ttext();
    const auto inStab = [&](std::vector<B3dPoint> punkte) {
        TransformiereListeInStab(punkte, ausgabe, i);
        DreheUmY(punkte, ausgabe.Ursprung, ausgabe.Winkel);
        return punkte;
    };
    const B3dPoint p0 = inStab({v.VerschiebePunkt(v.DrehePunkt({}, k), k)})[0];
    const std::vector<B3dPoint> strecke = inStab({v.Strecke.von, v.Strecke.bis});
    const B3dPoint V = strecke[0];
    B3dPoint W = strecke[1];
    if (quer > 0)
        (v.Richtung != 0 ? W.y : W.x) += quer;
    // A mesh's bars are written with its area per metre as the item counts it (an overlap once), as its cross bars.
    const double a = (quer > 0 ? GetAsQuer() : GetAsvorhVerlegung(i)) / std::max(1, form->Schnittigkeit());
    const double ds = Eisen->GetDs(0);
    const double winkel = ausgabe.Winkel;

    std::string out, vorher;
    double s = 0;
    for (int j = 0; j < form->AnzahlLaengen(); ++j) {
        if (!form->IstTragend(j)) {
            vorher.clear();
        } else {
            std::vector<B3dPoint> punkte = form->GetPunkte(j);
            v.DrehePunkte(punkte, k);
            v.VerschiebePunkte(punkte, k);
            punkte = inStab(punkte);
            for (std::size_t q = 1; q < punkte.size(); ++q) {
                const B3dPoint d = punkte[q - 1] - p0;
                const BewSegment seg {punkte[q - 1], punkte[q], kRichtungsToleranz, V + d, W + d};
                const char* richtung = seg.RichtungText(winkel);
                if (seg.InBox(ausgabe.Box, winkel) && vorher != richtung) {
                    const Fund f {seg,
                                  richtung,
                                  k,
                                  j,
                                  s,
                                  a,
                                  seg.Betondeckung(ausgabe.Box, winkel, ds, ausgabe.Seitenflaechen),
                                  seg.Schnittpunkt(ausgabe.Box, winkel)};
                    out += SegmentXML(*this, stab, v, f);
                    vorher = richtung;
                } else {
                    vorher.clear();
                }
            }
        }
        s += form->GetLaenge(j);
    }
    return out.c_str();
}

Ttext Bewehrung::EisenListeToXML(int k, const BewAusgabeStab& stab, int i) const
{
    std::string t(EisenToXML(Eisen->GetStab(0), k, stab, i, 0));
    if (Eisen->TypeName() == std::string_view("Matte"))
        t += EisenToXML(Eisen->GetStab(1), k, stab, i, Eisen->GetAusdehnung().x);
    return t.c_str();
}

Ttext Bewehrung::EisenSegmente(const BewAusgabeStab& stab, bool erstes) const
{
    const bool stueck = BemForm == "Stk";
    if (Konstruktiv || !Eisen || Verlegungen.empty() || (!stueck && BemForm != "cm2"))
        return Ttext();
    std::string t;
    for (std::size_t i = 0; i < Verlegungen.size(); ++i) {
        const int n = stueck ? Verlegungen[i]->GetAnzahl() : 1;
        for (int k = 1; k <= n; ++k) {
            t += EisenListeToXML(k, stab, static_cast<int>(i));
            if (erstes && !t.empty())
                return t.c_str();
        }
    }
    return t.c_str();
}

Ttext Bewehrung::EisenSegmenteToXML(const BewAusgabeStab& stab) const
{
    return EisenSegmente(stab, false);
}

bool Bewehrung::HatEisenImStab(const BewAusgabeStab& stab) const
{
    return *EisenSegmente(stab, true) != 0;
}

Ttext Bewehrungsanordnung::BewehrungenToXML(const BewAusgabeStab& stab) const
{
    Ttext kopf;
    kopf.fmtcpy("<Bewehrungen Name='%s'>", BewXML::Kodiert(stab.Name).c_str());
    std::string x(kopf);
    long schnitte = 0;
    for (const Bewehrung& b : Bewehrungen) {
        const long n = static_cast<long>(b.GetAnzahlGesamt()) * b.GetSchnittigkeit();
        // Past the limit only whether the item gives output matters, not what it gives.
        if (schnitte + n > kMaxSchnitte) {
            if (b.HatEisenImStab(stab))
                return "Anzahl überschritten";
            continue;
        }
        const Ttext t = b.EisenSegmenteToXML(stab);
        if (*t) {
            schnitte += n;
            x += "<Bewehrung>";
            x += t;
            x += "</Bewehrung>";
        }
    }
    x += "</Bewehrungen>";
    return x.c_str();
}
