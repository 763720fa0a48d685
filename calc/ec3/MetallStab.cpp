#include "calc/ec3/MetallStab.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Feld = std::pair<double SteelSectionData::*, double MetallStab::*>;
// The same name in the section record and in the working record.
#define FELD(name)                                                                                                     \
    Feld                                                                                                               \
    {                                                                                                                  \
        &SteelSectionData::name, &MetallStab::name                                                                     \
    }

const std::vector<Feld> kGemeinsam = {FELD(A),   FELD(G),          FELD(S2), FELD(s2),   FELD(S3),   FELD(s3),
                                      FELD(It),  FELD(Wt),         FELD(Iw), FELD(I2),   FELD(I3),   FELD(i2),
                                      FELD(i3),  FELD(W2),         FELD(W3), FELD(Wpl2), FELD(Wpl3), FELD(Av2),
                                      FELD(Av3), FELD(Temperatur), FELD(UA)};
const std::vector<Feld> kPlatten = {FELD(tSteg), FELD(cSteg), FELD(tFlansch), FELD(cFlansch)};

// The dimensions each kind's kernels read.
struct Artkopie {
    std::vector<int> arten;
    std::vector<Feld> felder;
};

const std::vector<Artkopie> kArtkopien = {
    {{1, 22}, {FELD(h), FELD(hw), FELD(b), FELD(tw), FELD(tf), FELD(tSchub2), FELD(tSchub3), FELD(r)}},
    {{2},
     {FELD(h), FELD(hw), FELD(b), FELD(tw), FELD(tf), FELD(tSchub2), FELD(tSchub3), FELD(r2), FELD(r3), FELD(tfr),
      FELD(ey)}},
    {{3, 23},
     {FELD(h), FELD(hw), FELD(b), FELD(tw), FELD(tf), FELD(tSchub2), FELD(tSchub3), FELD(r), FELD(tfr), FELD(ey)}},
    {{4},
     {FELD(h), FELD(hw), FELD(b), FELD(tw), FELD(tf), FELD(tSchub2), FELD(tSchub3), FELD(r2), FELD(tfr), FELD(ez)}},
    {{5, 17},
     {FELD(h), FELD(hw), FELD(b), FELD(tw), FELD(tf), FELD(tSchub2), FELD(tSchub3), FELD(tfr), FELD(r), FELD(ez)}},
    {{6, 7, 8},
     {FELD(h), FELD(hw), FELD(b), FELD(sSchenkel), FELD(tw), FELD(r1), FELD(tf), FELD(tSchub2), FELD(tSchub3), FELD(r2),
      FELD(tfr), FELD(ey), FELD(ez)}},
    {{9},
     {FELD(h), FELD(hw), FELD(b), FELD(sSchenkel), FELD(tw), FELD(tf), FELD(tSchub2), FELD(tSchub3), FELD(r), FELD(tfr),
      FELD(ey), FELD(ez)}},
    {{10, 13, 11, 14}, {FELD(hAussen), FELD(hw), FELD(tWand), FELD(tSchub2), FELD(tSchub3), FELD(r)}},
    {{12, 15}, {FELD(d), FELD(tWand), FELD(tSchub2), FELD(tSchub3)}},
    {{18}, {FELD(h), FELD(b), FELD(tw), FELD(tf), FELD(tSchub2), FELD(tSchub3), FELD(r2), FELD(tfr)}},
    {{19}, {FELD(hAussen), FELD(tSchub2), FELD(tSchub3)}},
    {{20, 24}, {FELD(d), FELD(tSchub2), FELD(tSchub3)}},
    {{21}, {FELD(h), FELD(b), FELD(tSchub2), FELD(tSchub3)}},
    {{25, 26}, {FELD(c2), FELD(t2), FELD(c2t2), FELD(c3), FELD(t3), FELD(c3t3)}},
};

#undef FELD

bool Hat(const std::vector<int>& arten, int art)
{
    for (int a : arten)
        if (a == art)
            return true;
    return false;
}

void Kopiere(MetallStab& s, const SteelSectionData& q, const std::vector<Feld>& felder)
{
    for (const auto& [von, nach] : felder)
        s.*nach = q.*von;
}

void QuerschnittKopieren(MetallStab& s, const SteelSectionData& q)
{
    Kopiere(s, q, kGemeinsam);
    s.ksly = q.ksly, s.kslz = q.kslz;
    s.Querschnittsgruppe = q.Querschnittsgruppe, s.Querschnittsart = q.Querschnittsart;
    s.Herstellung = q.Herstellung;
    s.Umriss = q.Umriss;
    s.Spannungsdaten[0].Init();
    const int art = q.Querschnittsart;
    for (const Artkopie& k : kArtkopien)
        if (Hat(k.arten, art))
            Kopiere(s, q, k.felder);
    if (Hat({1, 22}, art))
        s.tfr = q.tf + q.r;
    if (Hat({10, 13, 11, 14, 19}, art))
        s.h = q.hAussen;
    if (Hat({10, 13, 19}, art))
        s.b = q.hAussen;
    if (Hat({11, 14}, art))
        s.b = q.b;
    if (Hat({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19, 21, 22, 23}, art))
        Kopiere(s, q, kPlatten);
    if (Hat({25, 26}, art)) {
        s.QK4 = q.QK4;
        s.Aeff = s.AeffN = s.AeffM = q.Aeff;
        s.Weff2 = s.Weff2M = q.Weff2;
        s.Weff3 = s.Weff3M = q.Weff3;
    }
}

}  // namespace

void MetallStab::Uebernehmen(const MetallStabDaten& daten)
{
    QuerschnittKopieren(*this, daten.Querschnitt);

    const MetallZustand& z = daten.Zustand;
    E = z.E_Modul, fu = z.fu, fy = z.fy, v = z.v, alpha = z.alpha, nl = z.nl;
    G_Modul = E / (2 * (1 + v));
    Gamma_M0 = z.Gamma_M0, Gamma_M1 = z.Gamma_M1, Gamma_Mfi = z.Gamma_Mfi;
    ky_Theta = z.ky_Theta, kp_Theta = z.kp_Theta, kp_Theta_4 = z.kp_Theta_4, kE_Theta = z.kE_Theta;
    Norm = z.Norm;

    const MetallMaterial& p = daten.Material;
    LaengeDurchbiegung = p.LaengeDurchbiegung, ZulDurchbiegung = p.ZulDurchbiegung;
    LKnick2 = p.LKnick2, LKnick3 = p.LKnick3, LKipp2 = p.LKipp2, LKipp3 = p.LKipp3, kc = p.kcy;
    Cmy = p.Cmy, Cmz = p.Cmz, CmLT = p.CmLT, betamy = p.betamy, betamz = p.betamz, betamLT = p.betamLT;
    Durchbiegungnegativ = p.Durchbiegungnegativ, KombinationsTyp = p.KombinationsTyp;
    Dachkonstruktion = p.Dachkonstruktion, Hauptebene = p.Hauptebene;
    Breite = p.Breite, Tiefe = p.Tiefe;
    ElastischElastisch = p.Nachweisverfahren == "EL-EL";
}

void MetallStab::SetMittelwerte(const MetallStabDaten& daten, int anzahl)
{
    if (anzahl == 0)
        return;
    const double k = anzahl;
    N = daten.N / k, M2 = daten.M2 / k, M3 = daten.M3 / k, T = daten.T / k, Tt = daten.Tt / k, Tw = daten.Tw / k;
    B = daten.B / k;
    V2 = std::fabs(daten.V2 / k), V3 = std::fabs(daten.V3 / k);
    uxGefunden = daten.uxGefunden, uyGefunden = daten.uyGefunden, uzGefunden = daten.uzGefunden;
    ux = daten.ux / k, uy = daten.uy / k, uz = daten.uz / k, dxz = daten.dxz / k, dy = daten.dy / k;
}
