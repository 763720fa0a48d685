#include "calc/ec7/BerNachEC7.h"
#include "calc/ec7/GrundbauSchnittkraefte.h"
#include "calc/ec7/StuetzmauerGeometrie.h"
#include "calc/ec7/earthpressure/Druckgeometrie.h"
#include "geometry/Angles.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr int32_t kRandstreifen = 6, kStuetzmauer = 7;

double Teilfaktor(double gamma, const char* name)
{
    // A missing Gamma entry would leave the factor at 0: refused rather than divided by.
    if (gamma == 0)
        throw std::invalid_argument(std::string("Der Teilsicherheitsbeiwert ") + name +
                                    " des Bodens ist 0; die Bemessungswerte sind nicht bestimmbar.");
    return gamma;
}

double PhiD(double phi, double gammaPhi)
{
    return std::atan(std::tan(phi * angles::radiansPerDegree) / Teilfaktor(gammaPhi, "phi")) / angles::radiansPerDegree;
}

// Outline, terrain edges and the positions of every load of a retaining wall.
void Stuetzmauer(GrundbauModell& m, const GrundbauDaten& d)
{
    StuetzmauerModell& w = m.Wand;
    const FundamentDaten& f = d.Fundament;
    w.Staendig = d.Wand.Staendig;
    w.Text1 = d.Wand.Text1;
    w.Text2 = d.Wand.Text2;
    const StuetzmauerDaten& e = d.Wand;
    for (const double laenge : {e.Vorsprung, e.Ruecksprung, e.WandH, e.WandB, f.h, f.hErd})
        if (laenge < 0)
            throw std::invalid_argument("Vorsprung, Rücksprung, Höhe und Dicke der Wand und die Fundamenthöhen der "
                                        "Stützmauer dürfen nicht negativ sein.");
    // An edge without length has no direction: the terrain, and so every earth-pressure plane, would be undefined.
    if (!(f.aErd1 > 0) || f.aErd2 < 0)
        throw std::invalid_argument("Die Geländekanten der Erdseite brauchen eine Länge a größer 0; "
                                    "das Gelände der Stützmauer ist nicht bestimmt.");
    WandKontur(w.Daten, w.Kontur, w.Flaechen);
    Gelaendekante erd1, erd2, luft;
    erd1.a = f.aErd1;
    erd1.beta = f.WinkelErd1;
    w.KantenErd = {erd1};
    if (f.aErd2 != 0) {
        erd2.a = f.aErd2;
        erd2.beta = f.WinkelErd2;
        w.KantenErd.push_back(erd2);
    }
    luft.a = w.KantenErd.back().a;
    luft.beta = f.WinkelLuft;
    w.KantenLuft = {luft};
    Gelaendekanten(w.Kontur, w.KantenErd, w.KantenLuft);
    const Gelaendekante& l = w.KantenLuft.at(0);
    B2dPoint s;
    const B2dPoint p8 = w.Kontur.at(kSpitzeOben);
    const B2dPoint p9 = w.Kontur.at(kSpitzeSohle);
    Geradenschnitt({l.x0, l.y0, l.x1, l.y1}, {p8.x, p8.y, p9.x, p9.y}, s);
    m.t = std::max(0.0, s.y - p9.y);
}

void LastenPlatzieren(StuetzmauerModell& w)
{
    const StuetzmauerDaten& d = w.Daten;
    w.LastenErd = {d.LastenErdLinie, d.LastenErdStreifen};
    w.LastenLuft = {d.LastenLuftLinie, d.LastenLuftStreifen};
    w.LastenWand = {d.LastenWandMoment,
                    d.LastenWandX,
                    d.LastenWandZ,
                    d.LastenWandStreifen,
                    d.LastenWeitereStreifen1,
                    d.LastenWeitereStreifen2,
                    d.LastenWeitereLinie1,
                    d.LastenWeitereLinie2};
    GelaendeLastenPosition(w.KantenErd, w.KantenLuft, w.LastenErd, w.LastenLuft);
    WandLastenPosition(w.Kontur, w.LastenWand);
}

}  // namespace

GrundbauLast Modellzeile(const Lastzeile& z)
{
    GrundbauLast l;
    l.Nummer = z.Nummer;
    l.Fx = z.Fx;
    l.Fy = z.Fy;
    l.Fz = z.Fz;
    l.Mx = z.Mx;
    l.My = z.My;
    l.Mz = z.Mz;
    l.x = z.x;
    l.y = z.y;
    l.z = z.z;
    return l;
}

void BerNachEC7::Vorbereitung()
{
    GrundbauModell& m = Modell;
    const GrundbauDaten& d = Daten;
    const FundamentDaten& f = d.Fundament;
    const int32_t k = f.Fundamentform;
    const BodenDaten& b = d.Boden;

    // Soil design values first: the wall's copy of them feeds the outline and the earth pressure.
    m.phi_d_ueber = PhiD(b.phi_ueber, b.gamma_phi);
    m.phi_d_unter = PhiD(b.phi_unter, b.gamma_phi);
    m.c_d = b.c_ / Teilfaktor(b.gamma_c, "c");
    m.cu_d = b.c_u / Teilfaktor(b.gamma_cu, "cu");
    m.gamma_d_unter = b.gamma_unter / Teilfaktor(b.gamma_g, "g");
    m.gamma_d_ueber = b.gamma_ueber / b.gamma_g;

    m.Fundamentart = k;
    if (k == 2 || k == 3)
        m.Koecher = f.Koecher;
    else if (k >= 4 && k <= 6)
        m.Rand.Daten = d.Rand;
    else if (k == kStuetzmauer) {
        StuetzmauerDaten& w = m.Wand.Daten;
        w = d.Wand;
        w.phi_ueber = m.phi_d_ueber;
        w.phi_unter = m.phi_d_unter;
        w.gamma_ueber = m.gamma_d_ueber;
        w.gamma_unter = m.gamma_d_unter;
        w.c_ = m.c_d;
        w.c_u = m.cu_d;
        Stuetzmauer(m, d);
    }
    m.LaengeX = f.LaengeX;
    m.LaengeY = f.LaengeY;
    m.h = f.h;
    m.c1 = f.c1;
    m.c2 = f.c2;
    m.c3 = f.c3;
    m.c4 = f.c4;
    m.Gelaendewinkel = f.WinkelLuft;
    if (k != kStuetzmauer)
        m.t = f.tLuft;
    m.Sohlneigung = f.Sohlneigung;
    m.delta = f.delta;
    m.delta_d = GrundbauSohlreibungswinkel(d);
    m.Fundamentform = k;
    m.Anschlusstyp = f.Anschlusstyp;
    m.Es = f.Es;
    m.Es2 = f.Es2;

    m.zul_mit_Pressung = b.zul_mit_Pressung;
    m.gamma_Rv = b.gamma_Rv;
    m.gamma_Rvcu = b.gamma_Rvcu;
    m.gamma_Rh = b.gamma_Rh;
    m.gamma_Re = b.gamma_Re;
    m.Ep_Reibung = b.Ep_Reibung;
    m.gamma_phi = b.gamma_phi;
    m.gamma_g = b.gamma_g;
    m.gamma_c = b.gamma_c;
    m.gamma_cu = b.gamma_cu;
    m.gamma_qu = b.gamma_qu;

    const ParameterDaten& p = d.Parameter;
    m.gamma_V = p.gamma_V;
    m.gamma_H = p.gamma_H;
    // An allowed eccentricity of 0 allows none: no limit ratio to form.
    m.k_G = p.e_staendig == 0 ? 0 : 1 / p.e_staendig;
    m.k_Q = p.e_gesamt == 0 ? 0 : 1 / p.e_gesamt;
    m.sigma_V = p.sigma_V;
    m.Tiefe_z = p.Tiefe_z;
    m.Rp_t = p.Rp_t;
    m.Lastgruppen = p.Lastgruppen;
    m.Gelbruch = p.Gelbruch;

    m.OhneStaendigeLasten = !d.StaendigGelesen;
    for (const Lastzeile& z : d.LastenStaendig)
        m.LastenStaendig.push_back(Modellzeile(z));
    for (const Lastzeile& z : d.LastenGesamt)
        m.LastenGesamt.push_back(Modellzeile(z));
    if (k == kStuetzmauer)
        LastenPlatzieren(m.Wand);
    // The edge strip carries the vertical rows at its wall; weights and projection loads are part of them.
    if (k == kRandstreifen) {
        const auto vertikal = [&m](const std::vector<GrundbauLast>& zeilen) {
            double G = 0;
            for (const GrundbauLast& z : zeilen)
                G += z.Fz * m.gamma_V;
            return G;
        };
        m.Rand.Stufen[0].G = vertikal(m.LastenGesamt);
        m.Rand.Stufen[1].G = vertikal(m.LastenStaendig);
    }
    m.Setzungstabellen = d.Setzungstabellen;
}
