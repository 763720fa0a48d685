// The corbel's strut-and-tie model (T56_1 to T56_6): a hand calculation, the edge cases and the two errors.
#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Stabdaten.h"
#include "calc/sections/berQuerBalken.h"
#include "calc/sections/berQuerCreate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The printed values carry two decimals.
constexpr double zweiStellen = 0.005;

Einzelstab Stab(const char* name, int funktion, double y, double Asv, double ds = 2.0)
{
    Einzelstab s;
    s.Name = name;
    s.CodeFunktion = funktion;
    s.y = y;
    s.Asv = Asv;
    s.ds = ds;
    return s;
}

// A corbel h_c 50, b_w 30, a_c 20, a_w 40 on a 30 cm column, plate 15 x 15 cm, C30/37 and B500 (f_yd 43.48),
// two loops Ø20 "K1" at y = 20 (d = 45), horizontal links "B1" 2 x 1.57 cm², F_Ed 300 kN, H_Ed 0.
B1992::Adapter Konsole(double fck = 3.0)
{
    B1992::Adapter a;
    auto* k = static_cast<berQuerKonsole*>(berQuerCreate("Konsole"));
    k->h = 50;
    k->b = 30;
    k->ac = 20;
    k->aw = 40;
    k->Breite = 30;
    k->a = 15;
    k->bKonsole = 15;
    a.Querschnitt.reset(k);
    a.Vertikalkraft = 300;
    a.Beton.Aendern().fk = fck;
    a.Beton.Aendern().Gamma = 1.5;
    a.Beton.Aendern().Alpha = 1.0;
    a.Beton.Aendern().fctk005 = 0.20;
    a.Ort.Aendern().lb1 = 60;
    a.Ort.Aendern().lb2 = 12;
    a.Ort.Aendern().BetondeckungSeitlich = 3;
    BewGruppe g;
    g.Material.fk = 50;
    g.Material.Gamma = 1.15;
    g.Staebe = {Stab("K1", 1, 20, 3.14), Stab("K1", 1, 20, 3.14), Stab("B1", 3, 0, 1.57), Stab("B1", 3, 0, 1.57)};
    a.Bewehrung.Aendern().Gruppen.push_back(g);
    return a;
}

Konsolenbemessung Rechne(const B1992::Adapter& a)
{
    Konsolenbemessung k;
    k.Vorbereiten(a);
    k.Berechne();
    return k;
}

bool Enthaelt(const Ttext& t, const char* s)
{
    return std::string(t).find(s) != std::string::npos;
}

std::string Code(int code)
{
    return "Code " + std::to_string(code);
}

// The corbel's section is shared by the copies of a check and never changed in place: a case gets a
// changed copy.
void SetzeAc(B1992::Adapter& a, double ac)
{
    auto* q = static_cast<berQuerKonsole*>(a.Querschnitt->Clone());
    q->ac = ac;
    a.Querschnitt.reset(q);
}

}  // namespace

// Hand calculation after EN 1992-1-1 J.3 and 6.5 with ÖNORM B 1992-1-1 (k_1 1.25, k_2 0.9): H_Ed = 0.1 F_Ed = 30;
// a_H = 5 * 30 / 300 = 0.5; a_F = 20 + 0.5 + 0.12 * 45 = 25.9; z_0 = 40.5; theta = atan(40.5 / 25.9) = 57.40°;
// F_td = 300 * 25.9 / 40.5 + 30 = 221.85; A_s = 221.85 / 43.48 = 5.10; F_cd = 300 / sin theta = 356.10;
// sigma_Ed = 356.10 / (11.25 * 30) = 1.055 against 1.25 * 0.88 * 2.0 = 2.20; node: u = 2 * 5 = 10,
// a_2 = (10 cot theta + 15) sin theta = 18.02, sigma_Ed,2 = 1.317, sigma_Ed,1 = 300 / 225 = 1.333 against 1.584;
// bond (8.4): sigma_sd = 221.85 / 6.28 = 35.33, eta_1 0.7 (upper bars), f_bd = 2.25 * 0.7 * 0.2 / 1.5 = 0.21,
// l_b,rqd = 2 / 4 * 35.33 / 0.21 = 84.11; loops: F_bt,Leibung = 2 * 10 * 2.0 / (1/4 + 1/5) = 88.89,
// l_b,Gerade = 40 - 20 + 7.5 - 3 - 2 - 5 = 17.5, F_bt,Gerade = 17.5 / 84.11 * 221.85 = 46.16.
TEST(Konsole, StrutAndTieAgainstHandCalculation)
{
    const Konsolenbemessung k = Rechne(Konsole());
    struct Wert {
        const char* name;
        double ist;
        double soll;
    };
    const Wert werte[] = {
        {"d", k.d, 45},
        {"H_Ed", k.HEd, 30},
        {"a_F", k.aF, 25.9},
        {"theta", k.theta, 57.40},
        {"F_td", k.Ftd, 221.85},
        {"A_s,erf", k.AsErf, 5.10},
        {"A_s,vorh", k.AsVorh, 6.28},
        {"F_cd", k.Fcd, 356.10},
        {"sigma_Ed", k.sigmaEd, 1.055},
        {"sigma_Rd", k.sigmaRd, 2.20},
        {"a_2", k.a2, 18.02},
        {"sigma_Ed,1", k.sigmaEd1, 1.333},
        {"sigma_Ed,2", k.sigmaEd2, 1.317},
        {"sigma_Rd,2", k.sigmaRd2, 1.584},
        {"A_s,lnk,erf", k.AsLnkErf, 0.4 * 5.1026},
        {"A_s,lnk,vorh", k.AsLnkVorh, 3.14},
        {"z_b", k.BuegelBis, -12.06},
        {"l_b,rqd", k.Verankerung.lbrqd, 84.11},
        {"eta_1", k.Verankerung.eta1, 0.7},
        {"F_bt,Leibung", k.FbtLeibung, 88.89},
        {"F_bt,Gerade", k.FbtGerade, 46.16},
        {"l_b,vorh,Stoss", k.lbVorhStoss, 59},
    };
    for (const Wert& w : werte)
        EXPECT_NEAR(w.ist, w.soll, zweiStellen) << w.name;
    EXPECT_EQ(k.HorizontaleBuegel, 1);
    EXPECT_EQ(k.nZugband, 2);
}

TEST(Konsole, EdgeCases)
{
    struct Fall {
        const char* name;
        void (*aendere)(B1992::Adapter&);
        double Konsolenbemessung::*wert;
        double soll;
    };
    const Fall faelle[] = {
        {"a given H_Ed above 0.1 F_Ed stays", [](B1992::Adapter& a) { a.Horizontalkraft = 50; },
         &Konsolenbemessung::HEd, 50},
        {"a_c = h_c/2 keeps horizontal links", [](B1992::Adapter& a) { SetzeAc(a, 25); }, &Konsolenbemessung::AsLnkVorh,
         3.14},
        // 0.5 * 300 / 43.48 over x from B/2 to B/2 + a_c.
        {"a_c above h_c/2: vertical links", [](B1992::Adapter& a) { SetzeAc(a, 30); }, &Konsolenbemessung::AsLnkErf,
         3.45},
        {"vertical links end at B/2 + a_c", [](B1992::Adapter& a) { SetzeAc(a, 30); }, &Konsolenbemessung::BuegelBis,
         45},
        {"one tie name: no layer spacing", [](B1992::Adapter&) {}, &Konsolenbemessung::sl, 0},
        {"one tie name: a_b = S_0", [](B1992::Adapter&) {}, &Konsolenbemessung::ab, 5},
        // A second name at y = 16: S = 4, s_l = 4, S_0 = 5 > 2, a_b = 2.
        {"two names: a_b = s_l / 2",
         [](B1992::Adapter& a) {
             a.Bewehrung.Aendern().Gruppen[0].Staebe[1].Name = "K2", a.Bewehrung.Aendern().Gruppen[0].Staebe[1].y = 16;
         },
         &Konsolenbemessung::ab, 2},
        // C70/85: f_cd 4.67 in the strut, 3.67 in the loops: 2 * 10 * 3.67 / 0.45.
        {"f_cd capped in the loops", [](B1992::Adapter& a) { a.Beton.Aendern().fk = 7.0; },
         &Konsolenbemessung::FbtLeibung, 163.11},
        {"f_cd not capped in the strut", [](B1992::Adapter& a) { a.Beton.Aendern().fk = 7.0; },
         &Konsolenbemessung::sigmaRd, 1.25 * (1 - 70 / 250.0) * 7.0 / 1.5},
        {"no load: nothing computed", [](B1992::Adapter& a) { a.Vertikalkraft = 0; }, &Konsolenbemessung::Ftd, 0},
        {"uplift: nothing computed", [](B1992::Adapter& a) { a.Vertikalkraft = -10; }, &Konsolenbemessung::theta, 0},
        {"no tie bars: d = h_c / 2",
         [](B1992::Adapter& a) {
             a.Bewehrung.Aendern().Gruppen[0].Staebe[0].CodeFunktion = 2,
             a.Bewehrung.Aendern().Gruppen[0].Staebe[1].CodeFunktion = 2;
         },
         &Konsolenbemessung::d, 25},
    };
    for (const Fall& f : faelle) {
        B1992::Adapter a = Konsole();
        f.aendere(a);
        const Konsolenbemessung k = Rechne(a);
        EXPECT_NEAR(k.*f.wert, f.soll, zweiStellen) << f.name;
    }
}

TEST(Konsole, TablesAndRequirements)
{
    Konsolenbemessung k = Rechne(Konsole());
    k.T56_1 = k.T56_2 = k.T56_3 = k.T56_4 = k.T56_5 = k.T56_6 = 3;
    const std::string t(k.ToXML("Grund"));
    // In the order T56_3, T56_1, T56_4, T56_2, T56_5, T56_6.
    size_t vorher = 0;
    for (const char* name : {"T56_3", "T56_1", "T56_4", "T56_2", "T56_5", "T56_6"}) {
        const size_t p = t.find(std::string("<Erg Name='") + name + "' Typ='Grund'>");
        ASSERT_NE(p, std::string::npos) << name;
        EXPECT_GE(p, vorher) << name;
        vorher = p;
    }
    EXPECT_TRUE(Enthaelt(t.c_str(),
                         "<Detailstufe>3</Detailstufe><Ausnutzung "
                         "Auswertung='0.812515'>0.8125</Ausnutzung><Formel>5.10 / 6.28 =</Formel>"));
    EXPECT_TRUE(Enthaelt(t.c_str(), "<SZ>Theta</SZ> = 57.40 \xB0; F<T>td</T> = 221.85 kN; "));
    EXPECT_TRUE(Enthaelt(t.c_str(), "v' = 0.88 ; "));
    EXPECT_TRUE(Enthaelt(t.c_str(), "A<T>s,main</T> = 5.10 cm\xB2; horizontale B\xFCgel; "));
    // The loops carry 221.85 / 135.05 = 1.64: with one name the 1.2 A branch, r2(1.2 * 6.28).
    EXPECT_TRUE(
        Enthaelt(t.c_str(),
                 "<AusBewehrungen><Bewehrung Name='K1' Wahl='ja'><Aserf>7.54</Aserf></Bewehrung></AusBewehrungen>"));
    EXPECT_FALSE(Enthaelt(t.c_str(), "VerlBeginn")) << "links that suffice ask for nothing";
    EXPECT_EQ(t.find("<AusBewehrungen>"),
              t.find("<Erg Name='T56_5'") +
                  std::string("<Erg Name='T56_5' Typ='Grund'><Detailstufe>3</Detailstufe><Ausnutzung "
                              "Auswertung='1.642776'>1.6428</Ausnutzung>")
                      .size());

    k.T56_1 = k.T56_2 = k.T56_4 = k.T56_5 = k.T56_6 = 0;
    k.T56_3 = 1;
    EXPECT_EQ(std::string(k.ToXML("Grund")),
              "<Erg Name='T56_3' Typ='Grund'><Detailstufe>1</Detailstufe><Ausnutzung "
              "Auswertung='0.812515'>0.8125</Ausnutzung></Erg>");
}

TEST(Konsole, LinkAndLapRequirements)
{
    B1992::Adapter a = Konsole();
    a.Bewehrung.Aendern().Gruppen[0].Staebe[3].CodeFunktion = 2;  // only 1.57 cm² of links against 2.04
    a.Ort.Aendern().lb1 = 40;  // lap 39 cm against l_0
    Konsolenbemessung k = Rechne(a);
    k.T56_4 = k.T56_6 = 2;
    const std::string t(k.ToXML("Grund"));
    EXPECT_TRUE(Enthaelt(t.c_str(),
                         "<Bewehrung Name='B1' VerlName='oben' Wahl='ja'><Aserf>2.04</Aserf><VerlBeginn "
                         "z='20.00'/><VerlEnde z='-12.06'/></Bewehrung>"));
    const double e = std::floor(k.Verankerung.l0 + 1) - 39;
    Ttext soll;
    soll.fmtcpy("<Bewehrung Name='K1' Wahl='ja'><LängeVorn>%.2f</LängeVorn><LängeNach>%.2f</LängeNach></Bewehrung>", e,
                e);
    EXPECT_TRUE(Enthaelt(t.c_str(), soll));
}

TEST(Konsole, UpliftAndTooHighCorbelEndTheCheckWithCode1)
{
    struct Fall {
        const char* name;
        double FEd, z0, aF;
        const char* fehler;
    };
    const Fall faelle[] = {
        {"uplift", -10, 0, 0, "<Fehler Text=\"Mindestens ein Lastfall ergibt eine nicht erlaubte Abhebekraft!\"/>"},
        {"too high", 300, 40.5, 20.0,
         "<Fehler Text=\"Konsole ist zu hoch! Berechnung nach \xD6NORM B1992-1-1 Pkt.25.4.3 ist mit mavrost nicht "
         "m\xF6glich.\"/>"},
        {"z_0 = 2 a_F is still calculated", 300, 40.5, 20.25, nullptr},
    };
    for (const Fall& f : faelle) {
        Konsolenbemessung k;
        k.FEd = f.FEd;
        k.z0 = f.z0;
        k.aF = f.aF;
        k.T56_3 = 1;
        const std::string text(StufeAusfuehren(Code, [&] { k.ToXML("Grund"); }));
        if (f.fehler)
            EXPECT_EQ(text, std::string(f.fehler) + FehlerElement(Code(1))) << f.name;
        else
            EXPECT_EQ(text, "") << f.name;
    }
}
