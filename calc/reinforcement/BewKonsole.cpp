// The corbel generator: the edge stirrup, the horizontal stirrups down the sloped underside and
// the loops fitted to the corbel's length, width and height.
#include "calc/reinforcement/BewBauteil.h"

#include "calc/reinforcement/BewWahlWerte.h"
#include "calc/reinforcement/BewXMLText.h"
#include "xml/MarkupSTL.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

using BewWerte::Ds;

constexpr const char* kUntereGrenze = "<Fehler Text=\"untere Grenze für Schlaufenverlegung erreicht!\"/>";
constexpr const char* kSteileUnterseite =
    "<Fehler Text=\"Die Neigung der Konsolenunterseite muss kleiner als 90° sein!\"/>";
// An underside this steep leaves no corbel: its cosine and the stirrup steps along it divide by zero.
constexpr double kGrenzneigung = 90;

struct Konsolenmasse {
    double B = 0, aw = 0, bw = 0, hc = 0, w = 0;
    bool schraeg = false;
    double t = 0, k = 1;
};

Konsolenmasse Lesen(CMarkupSTL& pass)
{
    Konsolenmasse m;
    const std::string zustand = "/mavrost/Querschnitte/Querschnitt/Zustand";
    m.B = BewXML::PfadZahl(pass, zustand + "/Stütze/Breite");
    const std::string konsole = zustand + "/Konsole";
    m.aw = BewXML::PfadZahl(pass, konsole + "/aw");
    m.bw = BewXML::PfadZahl(pass, konsole + "/bw");
    m.hc = BewXML::PfadZahl(pass, konsole + "/hc");
    m.w = BewXML::PfadZahl(pass, konsole + "/w");
    m.schraeg = BewWerte::Gesetzt(m.w);
    const double rad = m.w * std::numbers::pi / 180;
    m.t = std::tan(rad);
    m.k = std::cos(rad);
    return m;
}

BewBiegeform* Form(Bewehrung& b)
{
    BewBiegeform* f = b.Eisen ? b.Eisen->Laengs.Biegeform.get() : nullptr;
    // The stirrups are set leg by leg up to leg 4.
    return f && f->AnzahlLaengen() > 4 ? f : nullptr;
}

void Schenkel(BewBiegeform& f, int i, double laenge, const char* variable)
{
    f.SetLaenge(i, laenge);
    f.GetLaengeObj(i)->Variable = variable;
}

}  // namespace

Ttext BewKonsole::Erzeugen(CMarkupSTL& pass, std::vector<Bewehrung>& bewehrungen)
{
    LeseBetondeckung(pass);
    const Konsolenmasse m = Lesen(pass);
    if (std::abs(m.w) >= kGrenzneigung)
        return kSteileUnterseite;
    const double co = Betondeckung.oben, cu = Betondeckung.unten, cs = Betondeckung.seitlich;
    std::vector<Bewehrung*> schlaufen;
    Bewehrung* rand = nullptr;
    Bewehrung* mitte = nullptr;
    for (Bewehrung& b : bewehrungen) {
        if (b.Funktion == 1)
            schlaufen.push_back(&b);
        else if (b.Funktion == 3 && !b.Konstruktiv)
            (b.Rand ? rand : mitte) = &b;
    }
    const double dR = rand ? Ds(*rand) : 0;
    const double dM = mitte ? Ds(*mitte) : 0;

    if (BewBiegeform* f = rand ? Form(*rand) : nullptr; f && !rand->Verlegungen.empty()) {
        const double H = m.hc - co - cu - dR, A = m.bw - 2 * cs - dR;
        Schenkel(*f, 1, H, m.schraeg ? "a" : "");
        Schenkel(*f, 3, H, m.schraeg ? "a" : "");
        f->SetLaenge(2, A);
        f->SetLaenge(4, A);
        BewVerlegungsStrecke& s = rand->Verlegungen.front()->Strecke;
        const double xVon = s.von.x, xBis = rand->GetAnzahlGesamt() < 2 ? s.von.x : s.bis.x;
        const auto a = [&](double x) { return m.hc - (x - m.B / 2) * m.t - (co + dR / 2) - (cu + dR / 2) / m.k; };
        if (m.schraeg)
            s.Variablen["a"] = {a(s.von.x), a(s.bis.x)};
        else
            s.Variablen.erase("a");
        const double y = cs - m.bw / 2 + dR / 2, z = m.hc / 2 - co - dR / 2;
        s.von = {xVon, y, z};
        s.bis = {xBis, y, z};
    }

    if (BewBiegeform* f = mitte ? Form(*mitte) : nullptr; f && !mitte->Verlegungen.empty()) {
        const double HM = m.bw - 2 * cs - 2 * dR - dM, AM = m.aw + m.B - 2 * cs - dM;
        f->SetLaenge(1, HM);
        f->SetLaenge(3, HM);
        Schenkel(*f, 2, AM, "");
        Schenkel(*f, 4, AM, "");
        const double zEnde = mitte->Verlegungen.back()->Strecke.bis.z;
        mitte->Verlegungen.resize(1);
        BewVerlegung& erste = *mitte->Verlegungen.front().get();
        erste.Strecke.Variablen.erase("a");
        const double zStart = erste.Strecke.von.z;
        const double xM = cs - m.B / 2 + dM / 2, yM = cs - m.bw / 2 + dR + dM / 2;
        const double cStrich = (cu + dM / 2) / m.k;
        const double zTief = (m.aw - cs - dM / 2) * m.t - m.hc / 2 + cStrich;
        const int n = erste.GetAnzahl();
        // Without bars, or without room above the underside, no stirrup goes below the first.
        const double s = n > 0 ? (zStart - zTief) / n : 0;
        const int e = s > 0 ? std::max(0, static_cast<int>(std::ceil((zTief - zEnde) / s))) : 0;
        const int N = n + e;
        const double s2 = N >= 2 ? (zStart - zEnde) / (N - 1) : 0;
        int unten = 0;
        if (N >= 2 && m.schraeg && e > 0) {
            f->GetLaengeObj(2)->Variable = "a";
            f->GetLaengeObj(4)->Variable = "a";
            const double dx = s2 / m.t;
            const double xe = (zEnde + m.hc / 2 - cStrich) / m.t;
            auto neu = std::make_unique<BewVerlegungEinzel>();
            neu->Name = "unten";
            neu->ErstesEisenSichtbar = neu->LetztesEisenSichtbar = true;
            neu->Strecke.VerschiebungsFaktorX = neu->Strecke.VerschiebungsFaktorY = neu->Strecke.VerschiebungsFaktorZ =
                1;
            neu->Strecke.RefPktZ = -m.hc / 2;
            neu->Achse = erste.Achse;
            neu->Richtung = erste.Richtung;
            neu->Anzahl = e;
            const double a0 = m.B - cs - dM / 2 + xe;
            neu->Strecke.Variablen["a"] = {a0 + (e - 1) * dx, a0};
            neu->Strecke.von = {xM, yM, zEnde + (e - 1) * s2};
            neu->Strecke.bis = {xM, yM, zEnde};
            erste.Strecke.Variablen["a"] = {AM, AM};
            mitte->AddVerlegung(*neu);
            unten = e;
        }
        BewVerlegung& v = *mitte->Verlegungen.front().get();
        v.Strecke.von = {xM, yM, zStart};
        v.Strecke.bis = {xM, yM, zStart - (N - unten - 1) * s2};
    }

    Ttext text;
    const double dz = schlaufen.size() >= 2 && !schlaufen[schlaufen.size() - 2]->Verlegungen.empty() &&
            !schlaufen.back()->Verlegungen.empty()
        ? schlaufen[schlaufen.size() - 2]->Verlegungen.front()->Strecke.von.z -
            schlaufen.back()->Verlegungen.front()->Strecke.von.z
        : 0;
    for (Bewehrung* l : schlaufen) {
        BewBiegeform* f = l->Eisen ? l->Eisen->Laengs.Biegeform.get() : nullptr;
        const int anzahl = l->Verlegungen.empty() ? 0 : l->Verlegungen.front()->GetAnzahl();
        if (!f || f->AnzahlLaengen() == 0 || anzahl < 1)
            continue;
        const double dL = Ds(*l);
        const double Lx = m.aw + m.B - 2 * cs - dM - l->Lage * dL;
        const double bL = (m.bw - 2 * cs - 2 * dR - dL) / anzahl;
        f->ErzeugeKonsolenschlaufe(f->GetLaenge(0) + bL / 2, Lx, bL);
        const double x = cs - m.B / 2 + dM + dL / 2 + (l->Lage - 1) * dL;
        const double y = m.bw / 2 - cs - dR - dL / 2;
        const double z = m.hc / 2 - co - dR - dL / 2 - y - (l->Lage - 1) * dz;
        BewStrecke& s = l->Verlegungen.front()->Strecke;
        s.von = {x, y, z};
        s.bis = {x, y - (anzahl - 1) * bL, z};
        if (m.hc / 6 - bL / 2 > z)
            text = kUntereGrenze;
    }
    return text;
}
