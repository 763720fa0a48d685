// The older punching method's line-shear check: elongated columns, strip foundations, column heads.
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/tests/Durchstanzstuetze.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"
#include "calc/punching/tests/DstPlatte.h"
#include "xml/TextCoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

// The member of a slab 25 cm of C30/37 with links of B 550 (f_ywd = 55 / 1.15 kN/cm²) and the row.
BerNachEC2 Pruefung(const DstDaten& zeile)
{
    BerNachEC2 n;
    n.Stab = AlsAdapter(dstbeispiel::Innenstuetze());
    n.Stab.QuerschnittHoehe = 25;
    // The strip's design takes f_cd and f_ywd from the laws of the concrete and the first bar group.
    n.Stab.Beton.Aendern().Arbeitslinien = {querschnitt::ParabelRechteck(3.0)};
    n.Stab.Beton.Aendern().Alpha = 1.0;
    n.Stab.Bewehrung.Aendern().Gruppen = {querschnitt::Staebe({{0, 8}}, 3.14)};
    // Anchored both ways, so that the anchorage leaves the bar its area.
    n.Stab.Bewehrung.Aendern().Gruppen[0].Staebe[0].LaengeVor =
        n.Stab.Bewehrung.Aendern().Gruppen[0].Staebe[0].LaengeNach = 200;
    n.Stab.Ort.Aendern().Durchstanzdaten.front() = zeile;
    n.NachweisArt = "Durchstanzen_old";
    n.ErgName = "Max";
    n.Calc();
    return n;
}

// The 30 x 90 column of a slab d 20 with 20 cm²/m top bars both ways: 90 / 30 > 2, a line load.
DstDaten Langstuetze(double VEd)
{
    DstDaten z = dstplatte::Platte();
    z.c1 = 30;
    z.c2 = 90;
    z.VEd = z.VEd0 = VEd;
    return z;
}

// The same column at 800 kN, whose strip needs links: 10 cm� of punching links of dia 10.
DstDaten LangstuetzeMitBuegeln()
{
    DstDaten z = Langstuetze(800);
    z.Asw = 10;
    z.ds = 1.0;
    z.maxDurchmesserSchub = 2.0;
    return z;
}

// Line load of the 30 x 90 column (uNicht 60 beside the effective sides, uRed = 180 + 80 pi).
double Linienlast(double VEd)
{
    return VEd / ((180 + 80 * pi + 60) / 100);
}

std::vector<double> Aserf(const std::string& text)
{
    std::vector<double> w;
    for (std::size_t p = text.find("<Aserf>"); p != std::string::npos; p = text.find("<Aserf>", p + 1))
        w.push_back(TextToDouble(text.substr(p + 7, text.find('<', p + 7) - p - 7).c_str()));
    return w;
}

bool Enthaelt(const std::string& t, const char* teil)
{
    return t.find(teil) != std::string::npos;
}

}  // namespace

// EN 1992-1-1 (6.2a/b), national C_Rd,c = 0.18 / 1.5, strip b_w 100: d 20, rho_l 20 / (100 * 20) = 0.01,
// k = 2.0, v_Rd,c = 0.12 * 2 * (100 * 0.01 * 30)^(1/3) = 0.745736 MPa > v_min 0.542218:
// V_Rd,c = 149.147 kN per metre. q = V_Ed / ((uRed + uNicht) / 100): 101.765 kN/m at 500 kN,
// 162.824 kN/m at 800 kN.
TEST(DurchstanzenAltLinienschub, ElongatedColumnSlabStripByHand)
{
    struct Fall {
        double VEd;
        double Asw;
        bool traegt;
    };
    for (const Fall f : {Fall {500, 0, true}, Fall {800, 10, false}}) {
        DstDaten z = Langstuetze(f.VEd);
        z.Asw = f.Asw;
        z.ds = 1.0;
        z.maxDurchmesserSchub = 2.0;
        const BerNachEC2 n = Pruefung(z);
        const DstDaten& r = n.DstZeilen.front();
        ASSERT_EQ(std::string(r.Lastart), "keinekonzLast");
        const BemQuerschnitt& q = n.Bemessung->Querschnitt;
        EXPECT_NEAR(q.V2Strich, Linienlast(f.VEd), 1e-9) << f.VEd;
        EXPECT_NEAR(q.VRdcErgebnis, 149.147, 0.001) << f.VEd;
        EXPECT_NEAR(q.FaktorVRdc, 149.147 / Linienlast(f.VEd), 1e-5) << f.VEd;
        EXPECT_EQ(r.Querkraftnachweis, f.traegt) << f.VEd;
        EXPECT_EQ(std::string(n.Stab.Reihen->Gesamt.Name), "B1.15.1.1");
        EXPECT_EQ(std::string(n.Bemessung->Textvorsatz), "");
        EXPECT_DOUBLE_EQ(q.dKomponenten[1], 20);
        EXPECT_DOUBLE_EQ(q.bw1, 100);
    }
}

// (6.8) with theta 45, z = 0.9 d = 18 cm, f_ywd = 47.826 kN/cm²: a_sw = 162.824 / (18 * 47.826) * 100
// = 18.914 cm²/m, over the 60 cm beside the column 11.349 cm²; the row's line-shear links
// A_sw,quer = 10 * 60 / 491.327 = 1.2212 cm² are 2.0353 cm²/m: V_Rd,s = 18 * 0.020353 * 47.826 = 17.521 kN.
TEST(DurchstanzenAltLinienschub, StripThatNeedsLinksGetsTheirCount)
{
    BerNachEC2 n = Pruefung(LangstuetzeMitBuegeln());
    const DstDaten& r = n.DstZeilen.front();
    const BemQuerschnitt& q = n.Bemessung->Querschnitt;
    EXPECT_NEAR(r.AswQuer, 1.22118, 1e-5);
    EXPECT_NEAR(q.aswErf, 11.3484, 1e-4);
    EXPECT_NEAR(q.asw2, 1.22118, 1e-5) << "back to the strip's own area";
    EXPECT_NEAR(q.VRds2, 17.521, 0.001);
    ASSERT_FALSE(r.Buegelreihen.empty());
    ASSERT_GE(r.AnzahlStaebe, 1);
    // Links of the first row's diameter (1.0): n = ceil(11.3484 / (2 pi 0.5²)) = ceil(7.22) = 8. The
    // row's c2 bars are shared: r = floor(c2 c1 / (c1 + n)) stay punching links, n' = max(c2 - r, n)
    // go to the line shear, the row keeps c2 - n' (rectangle, Winkel 0).
    ASSERT_DOUBLE_EQ(r.Buegelreihen.front().ds, 1.0);
    const int c1 = r.AnzahlBuegel, c2 = r.AnzahlStaebe;
    const int n2 = std::max(c2 - c2 * c1 / (c1 + 8), 8);
    EXPECT_EQ(q.AnzahlSchubbewehrung, n2);
    EXPECT_EQ(r.AnzahlGewaehlt, std::max(c2 - n2, 1));

    // The group's text: the national tables, then the strip's tables with every Aserf over the share
    // f = uNicht / (uRed + uNicht) = 60 / 491.327 of the links the line shear carries.
    n.SetAlleTeilnachweise(3);
    const std::string streifen(n.Bemessung.Aendern().QuerschnittToXML("Max"));
    const std::string text(n.GruppenToXML("Durchstanzen_old"));
    const std::vector<double> vorher = Aserf(streifen);
    const std::size_t abschnitt = text.find("<Erg Name='T2'");
    ASSERT_NE(abschnitt, std::string::npos) << text;
    EXPECT_NE(text.find("<Erg Name='T41'"), std::string::npos) << "the national tables come first";
    const std::vector<double> nachher = Aserf(text.substr(abschnitt));
    ASSERT_FALSE(vorher.empty());
    ASSERT_EQ(nachher.size(), vorher.size());
    const double f = 60 / (180 + 80 * pi + 60);
    for (std::size_t i = 0; i < vorher.size(); ++i)
        EXPECT_NEAR(nachher[i], vorher[i] / f, 0.005 / f + 0.005) << i;
    EXPECT_TRUE(Enthaelt(text, "<Erg Name='T2' Typ='Max'>"));
    EXPECT_FALSE(Enthaelt(text, "<Erg Name='T42'"));
    EXPECT_FALSE(Enthaelt(text, "inf"));
}

// A strip foundation d 45, h 50, bottom bars 20 cm²/m: rho_l = 0.00444, k = 1.6667,
// v_Rd,c = 0.12 * 1.6667 * (100 * 0.00444 * 30)^(1/3) = 0.474252 MPa > v_min 0.412479,
// V_Rd,c = 213.414 kN per metre; the strip's own links are none.
TEST(DurchstanzenAltLinienschub, StripFoundationByHand)
{
    struct Fall {
        double VSds;
        bool traegt;
    };
    for (const Fall f : {Fall {150, true}, Fall {250, false}}) {
        DstDaten z = dstplatte::Platte();
        z.Art = "Streifenfundament";
        z.h = 50;
        z.dx = z.dy = 45;
        z.c3 = z.c5 = 10;
        z.c4 = z.c6 = 100;
        z.asxo = z.asyo = 0;
        z.asxu = z.asyu = 20;
        z.VEd = z.VEd0 = 400;
        z.sigma = 100;
        z.VSd = 300;
        z.VSds = f.VSds;
        z.Asw = 5;
        const BerNachEC2 n = Pruefung(z);
        const DstDaten& r = n.DstZeilen.front();
        const BemQuerschnitt& q = n.Bemessung->Querschnitt;
        EXPECT_DOUBLE_EQ(q.V2, 300);
        EXPECT_DOUBLE_EQ(q.V2Strich, f.VSds);
        EXPECT_NEAR(q.VRdcErgebnis, 213.414, 0.001) << f.VSds;
        EXPECT_EQ(r.Querkraftnachweis, f.traegt) << f.VSds;
        EXPECT_EQ(q.asw2, 0);
        EXPECT_EQ(std::string(n.Stab.Reihen->Gesamt.Name), "");
        EXPECT_EQ(std::string(n.Bemessung->Textvorsatz), "");
    }
}

// A long head (l_H 30 > 2 h_H = 20) on the 30 x 90 column: inside the head the section is 25 + 10 deep
// with d_H 30: rho_l = 0.00667, k = 1.8165, v_Rd,c = 0.591688 MPa, V_Rd,c = 177.506 kN; the slab outside
// the head (the column enlarged to 90 x 150, still a line load) is the 25 cm slab: 149.147 kN.
TEST(DurchstanzenAltLinienschub, ColumnHeadChecksInsideAndOutside)
{
    DstDaten z = Langstuetze(500);
    z.Stuetzenkopfverstaerkung = z.Saeulenkopf = "Ja";
    z.lH = 30;
    z.hH = 10;
    z.dHx = z.dHy = 30;
    z.Abstand_sr0_sk = 10;
    z.Abstand_sr_sk = 15;
    z.Abstand_t_sk = 30;
    BerNachEC2 n = Pruefung(z);
    ASSERT_EQ(n.DstZeilen.size(), 2u);
    const DstDaten& kopf = n.DstZeilen[0];
    const DstDaten& platte = n.DstZeilen[1];
    ASSERT_EQ(std::string(kopf.BerSaeulenkopf), "Ja");
    ASSERT_EQ(std::string(platte.SetSaeulenkopf), "Ja");
    ASSERT_EQ(std::string(platte.Lastart), "keinekonzLast");
    EXPECT_NEAR(n.Bemessung->Querschnitt.VRdcErgebnis, 177.506, 0.001);
    EXPECT_DOUBLE_EQ(n.Bemessung->Querschnitt.bw2, 35);
    EXPECT_NEAR(n.Bemessung2->Querschnitt.VRdcErgebnis, 149.147, 0.001);
    EXPECT_DOUBLE_EQ(n.Bemessung2->Querschnitt.bw2, 25);
    EXPECT_DOUBLE_EQ(n.Stab.QuerschnittHoehe, 25) << "the head deepens its own row only";
    EXPECT_EQ(std::string(n.Bemessung->Textvorsatz), "Im Stützenkopf: ");
    EXPECT_EQ(std::string(n.Bemessung2->Textvorsatz), "Platte: ");
    EXPECT_EQ(std::string(n.Bemessung2->Querschnitt.Buegelname), "B1.15.1.2");
    EXPECT_NEAR(n.Bemessung->Querschnitt.V2Strich, kopf.vQuer, 1e-12);
    EXPECT_NEAR(n.Bemessung2->Querschnitt.V2Strich, platte.vQuer, 1e-12);

    n.SetAlleTeilnachweise(3);
    n.Bemessung2->Schalter[EC2Bemessung::T42] = 2;
    const std::string text(n.GruppenToXML("Durchstanzen_old"));
    // Inside the head the tables keep their names and carry the prefix; outside they are T42 to T44.
    EXPECT_TRUE(Enthaelt(text, "<Erg Name='T2' Typ='Max'>")) << text;
    EXPECT_TRUE(Enthaelt(text, "<Formel>Im Stützenkopf: ")) << text;
    EXPECT_TRUE(Enthaelt(text, "<Erg Name='T42' Typ='Max'><Detailstufe>2</Detailstufe>")) << text;
    EXPECT_TRUE(Enthaelt(text, "<Formel>Platte: ")) << text;
}

// A concentrated-load row on a slab only gets its bar count; the strip records stay untouched.
TEST(DurchstanzenAltLinienschub, ConcentratedLoadRowHasNoLineShear)
{
    DstDaten z = dstplatte::Platte();
    z.VEd = z.VEd0 = 800;
    z.Asw = 20;
    z.ds = 1.0;
    z.maxDurchmesserSchub = 2.0;
    const BerNachEC2 n = Pruefung(z);
    const DstDaten& r = n.DstZeilen.front();
    EXPECT_EQ(std::string(r.Lastart), "konzLast");
    EXPECT_FALSE(r.Querkraftnachweis);
    EXPECT_EQ(r.AnzahlGewaehlt, r.AnzahlStaebe);
    EXPECT_EQ(n.Bemessung->Querschnitt.VRdcErgebnis, 0);
    EXPECT_EQ(n.Stab.V2Ed, 0);
}

// The same check run again with a load the concrete carries keeps no link requirement of the first run.
TEST(DurchstanzenAltLinienschub, SecondRunKeepsNoEarlierRequirement)
{
    BerNachEC2 n = Pruefung(LangstuetzeMitBuegeln());
    ASSERT_GT(n.Bemessung->Querschnitt.aswErf, 0);
    n.Stab.Ort.Aendern().Durchstanzdaten.front() = Langstuetze(500);
    n.Calc();
    EXPECT_TRUE(n.DstZeilen.front().Querkraftnachweis);
    EXPECT_EQ(n.Bemessung->Querschnitt.aswErf, 0);
    EXPECT_EQ(n.Bemessung->Asv3, 0);
}

// A member-level entry reads neither the bars of a place nor its forces: it has no row to check and
// must not stop the stage before the places' entries, which carry them, are calculated.
TEST(DurchstanzenAltEintrag, MemberLevelEntryChecksNothingAPlaceWithoutSteelIsAnError)
{
    for (const char* pos : {"", "0"}) {
        BerNachEC2 n;
        n.Stab = AlsAdapter(dstbeispiel::Innenstuetze());
        n.Stab.Ort.Aendern().Durchstanzdaten.front() = dstplatte::Platte();
        n.Stab.Ort.Aendern().Durchstanzdaten.front().gamma_s = n.Stab.Ort.Aendern().Durchstanzdaten.front().fyk = 0;
        n.NachweisArt = "Durchstanzen_old";
        n.StabName = "S1";
        n.PosName = pos;
        if (*pos) {
            EXPECT_THROW(n.Calc(), std::invalid_argument);
        } else {
            EXPECT_NO_THROW(n.Calc());
            EXPECT_EQ(n.ToXML().Length(), 0u);
        }
    }
}
