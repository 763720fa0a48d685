// The T-beam flange check: the flanges' shear against transverse reinforcement, strut and concrete,
// the strut angle, the switch transfer from T1 and the tables written.
#include "calc/ec2/BerNachEC2.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double genau = 0.00005;

// Web 100 cm², flanges 50 cm² each, 20 cm thick; Delta F_d = 200 kN over 100 cm; C30/37, f_ctk,0.05
// 0.2 kN/cm², gamma_c 1.5; transverse bars 5 cm²/m at f_yd 43.48 kN/cm²; theta_f 26.5.
Gurtdaten Gurt(double AsfLinks, double AsfRechts)
{
    Gurtdaten g;
    g.Aw = 100;
    for (Gurtseite* s : {&g.Links, &g.Rechts}) {
        s->A = 50;
        s->hf = 20;
        s->b = 60;
        s->x1 = s->x2 = 1000;
        s->Bewehrung = "Q1";
    }
    g.Links.Asf1 = AsfLinks;
    g.Rechts.Asf1 = AsfRechts;
    g.dFd = 200;
    g.dx = 100;
    g.fyd = 43.48;
    g.fck = 3.0;
    g.fctk = 0.2;
    g.gammac = 1.5;
    g.thetaf = 26.5;
    g.Druckgurt = true;
    g.NameQuerschnitt = "PB1";
    return g;
}

std::string Text(const Ttext& t)
{
    return static_cast<const char*>(t);
}

}  // namespace

// Hand calculation to EN 1992-1-1 6.2.4: v_Ed = Delta F_d / (h_f Delta x) (6.20), v_Rd,s from (6.21)
// A_sf / s_f f_yd cot theta_f / h_f, v_Rd,max = nu f_cd sin theta_f cos theta_f (6.22), nu (6.6N).
TEST(Gurtdaten, ShearOfEachFlangeAgainstItsThreeResistances)
{
    Gurtdaten g = Gurt(5, 0);
    g.Berechne();
    // A = 200: each flange takes 200 x 50 / 200 = 50 kN, v_Ed = 50 / (20 x 100).
    EXPECT_NEAR(g.Links.dFd, 50, genau);
    EXPECT_NEAR(g.Rechts.dFd, 50, genau);
    EXPECT_NEAR(g.Links.vEd, 0.025, genau);
    // 0.05 cm²/cm x 43.48 x cot 26.5 (2.00569) / 20 = 0.21802 kN/cm².
    EXPECT_NEAR(g.Links.vRds, 0.21802, genau);
    EXPECT_EQ(g.Rechts.vRds, 0);
    // nu = 0.6 (1 - 30/250) = 0.528, f_cd = 2.0, sin cos 26.5 = 0.39932.
    EXPECT_NEAR(g.nu, 0.528, genau);
    EXPECT_NEAR(g.vRdmax, 0.42168, genau);
    // k f_ctd = 0.4 x 0.2 / 1.5.
    EXPECT_NEAR(g.kfctd, 0.053333, genau);
}

TEST(Gurtdaten, TransverseBarsEndingBeforeTheRangeCountOnlyTheirSecondPart)
{
    Gurtdaten g = Gurt(5, 5);
    g.Links.Asf2 = 2.5;
    g.Links.x1 = 100;
    g.xVon = 150;
    g.Berechne();
    EXPECT_EQ(Text(g.Links.Bewehrung), "");
    EXPECT_EQ(g.Links.Asf1, 0);
    EXPECT_NEAR(g.Links.vRds, 0.21802 / 2, genau);
    EXPECT_NEAR(g.Rechts.vRds, 0.21802, genau);
}

TEST(Gurtdaten, T1BitsGoToTheGoverningFlangeTable)
{
    struct Fall {
        const char* was;
        double Asf, dFd;
        int t1;
        int t55_1, t55_2, t55_3;
    };
    const Fall faelle[] = {
        // u_c = 0.025 / 0.0533 = 0.47 beats u_s = 0.11 and u_max = 0.06.
        {"concrete governs", 5, 200, 4 | 32, 32, 32, 4 | 32},
        // Asf 0.5: u_s = 0.025 / 0.0218 = 1.15.
        {"reinforcement governs", 0.5, 200, 8 | 16 | 256, 8 | 16 | 256, 256, 256},
        {"trial output", 5, 200, 1 | 2, 0, 0, 0},
        {"no reinforcement", 0, 200, 64 | 128, 0, 0, 64 | 128},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Gurtdaten g = Gurt(f.Asf, f.Asf);
        g.dFd = f.dFd;
        g.Berechne();
        g.SchalterUebernehmen(f.t1);
        EXPECT_EQ(g.T55_1, f.t55_1);
        EXPECT_EQ(g.T55_2, f.t55_2);
        EXPECT_EQ(g.T55_3, f.t55_3);
    }
}

TEST(Gurtdaten, StrutGoverningSendsTheBitsToT55_2)
{
    // Without a tensile strength the concrete alone counts nothing: u_max = 0.059 > u_s = 0.011.
    Gurtdaten g = Gurt(50, 50);
    g.fctk = 0;
    g.Berechne();
    g.SchalterUebernehmen(4);
    EXPECT_EQ(g.T55_2, 4);
    EXPECT_EQ(g.T55_1 | g.T55_3, 0);
}

TEST(Gurtdaten, FlangesWithoutTransverseReinforcementWriteOnlyT55_3)
{
    Gurtdaten g = Gurt(0, 0);
    g.Druckgurt = false;
    g.Links.A = 0;
    g.Anforderung = "N1";
    g.Berechne();
    g.T55_1 = g.T55_2 = 4;
    EXPECT_EQ(Text(g.ToXML("Biegung")), "");
    g.T55_3 = 2;
    const std::string t = Text(g.ToXML("Biegung"));
    EXPECT_EQ(t.find("<Erg Name='T55_3' Typ='Biegung'><Detailstufe>2</Detailstufe><Ausnutzung Auswertung="), 0u);
    EXPECT_EQ(t.find("T55_1"), std::string::npos);
    // The left flange of a tension flange holds no bar: it asks for one.
    EXPECT_NE(t.find("<Add Typ='Gurt' Lage='links' NameQuerschnitt='PB1' Betondruckstrebe='26.50'>N1</Add>"),
              std::string::npos);
    EXPECT_EQ(t.find("Lage='rechts'"), std::string::npos);
    EXPECT_NE(t.find("<HilfeFormel><Text>ohne Schubbewehrung im Gurt 6.2.4(6)</Text></HilfeFormel>"),
              std::string::npos);
}

TEST(Gurtdaten, OverloadedReinforcementAsksForMoreInProportion)
{
    Gurtdaten g = Gurt(0.5, 0);
    g.Rechts.hf = 25;
    g.dFd = 600;
    g.Berechne();
    g.T55_1 = g.T55_2 = 2;
    const std::string t = Text(g.ToXML("Biegung"));
    // v_Ed = 150 / 2000 = 0.075 above k f_ctd = 0.0533; u = 0.075 / 0.021802 = 3.4401 on the left, so
    // 0.5 x 3.4401 is asked for; the right flange has none and a thickness of its own.
    EXPECT_NE(t.find("<Erg Name='T55_1' Typ='Biegung'><Detailstufe>2</Detailstufe><Ausnutzung "
                     "Auswertung='3.440075'>3.4401</Ausnutzung>"),
              std::string::npos);
    EXPECT_NE(t.find("<Bewehrung Name='Q1' Wahl='ja'><Aserf>1.72</Aserf></Bewehrung>"), std::string::npos);
    EXPECT_NE(t.find("<Add Typ='SchubGurt' Lage='rechts' NameQuerschnitt='PB1'></Add>"), std::string::npos);
    EXPECT_NE(t.find("<Erg Name='T55_2' Typ='Biegung'>"), std::string::npos);
    EXPECT_LT(t.find("T55_1"), t.find("T55_2"));
}

TEST(BerNachEC2, StrutAngleOfTheFlangeIsBoundedByTheFlangeKind)
{
    struct Fall {
        double theta;
        bool druck;
        double thetaf;
    };
    for (const Fall& f : {Fall {20, true, 26.5}, Fall {50, true, 45}, Fall {30, true, 30}, Fall {30, false, 38.6},
                          Fall {40, false, 40}}) {
        SCOPED_TRACE(f.theta);
        BerNachEC2 n;
        n.Bemessung.Aendern().QuerschnittTyp = "Plattenbalken";
        n.Bemessung.Aendern().Querschnitt.DruckBeton = {0, f.druck ? 10.0 : -10.0};
        n.Stab.Reihen.Aendern().Gesamt.Theta = f.theta;
        n.Plattenbalken(100, 50, 40, 38, 120, 2, 0, 0);
        EXPECT_EQ(n.Gurt->Druckgurt, f.druck);
        EXPECT_EQ(n.Gurt->thetaf, f.thetaf);
    }
}

TEST(BerNachEC2, PlattenbalkenTakesTheTransverseRowsAndStoresTheSections)
{
    BerNachEC2 n;
    n.Bemessung.Aendern().QuerschnittTyp = "Balken";
    n.Stab.Reihen.Aendern().GurtLinks = {3.0, 1.5, 20, "GL", 90, 0, 200, 300};
    n.Stab.Beton.Aendern().fk = 3.0;
    n.Stab.Beton.Aendern().Gamma = 1.5;
    n.Stab.Beton.Aendern().fctk005 = 0.2;
    n.Gurt->Links.A = 7;
    n.Plattenbalken(100, 50, 40, 38, 120, 2, 10, 20);
    // Not a T-beam: the flange part stays as it was.
    EXPECT_EQ(n.Gurt->Links.A, 7);
    EXPECT_EQ(Text(n.Gurt->Links.Bewehrung), "GL");
    EXPECT_EQ(n.Gurt->Links.Asf1, 3.0);
    EXPECT_EQ(n.Gurt->Links.Asf2, 1.5);
    EXPECT_EQ(n.Gurt->Links.sf, 20);
    EXPECT_EQ(n.Gurt->Links.x1, 200);
    EXPECT_EQ(n.Gurt->Links.x2, 300);
    EXPECT_EQ(n.Gurt->Mx2, 50);
    EXPECT_EQ(n.Gurt->zx2, 38);
    EXPECT_EQ(n.Gurt->dx, 120);
    EXPECT_EQ(n.Gurt->xBis, 20);
    EXPECT_EQ(n.Gurt->fck, 3.0);

    // The check itself takes the bits of T1 over.
    n.Bemessung.Aendern().Schalter[EC2Bemessung::T1] = 1 | 32;
    n.GurtNachweis(100, 50, 40, 38, 120, 2, 10, 20);
    EXPECT_EQ(n.Gurt->T55_1, 32);
    EXPECT_EQ(n.Gurt->T55_3, 32);
}
