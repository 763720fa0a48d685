// The EN punching check of one column, step by step, against hand calculations to EN 1992-1-1 6.4.
#include "calc/punching/DstEC2.h"
#include "calc/punching/tests/DstBeispiel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using B1992::Rundschnitt;
using dstbeispiel::Abschnitt;

// Interior column 40 x 40, d = 20, C30/37, rho_l 0.8 %, beta 1.15, V_Ed 600 kN; by hand to
// EN 1992-1-1 (6.32), (6.38), (6.47), (6.53), (6.54) with C_Rd,c 0.18 / 1.5, k 2.0, k_1 0.1.
TEST(DstEC2Berechnung, InteriorColumnWithoutLinksByHand)
{
    DstEC2 d;
    dstbeispiel::Rechne(d, dstbeispiel::Innenstuetze());
    const Rundschnitt& u1 = d.Perimeter("1");
    EXPECT_DOUBLE_EQ(u1.d(), 20);
    EXPECT_DOUBLE_EQ(u1.Abstand, 40);
    EXPECT_NEAR(u1.Laenge(), 411.3274, 1e-4);  // 4 c + 4 pi d
    EXPECT_NEAR(u1.vEd, 0.0838748, 1e-7);  // beta V / (u1 d), kN/cm²
    EXPECT_NEAR(d.Perimeter("0").vEd, 0.215625, 1e-9);  // on u0 = 160
    const PunchingResistanceRecord& w = d.Widerstand;
    EXPECT_NEAR(w.rhoL, 0.008, 1e-12);
    EXPECT_DOUBLE_EQ(w.k, 2.0);
    EXPECT_DOUBLE_EQ(w.CRdc, 0.12);
    EXPECT_NEAR(w.vmin, 0.0542218, 1e-7);  // 0.035 k^1.5 sqrt(30) = 0.542 N/mm²
    EXPECT_NEAR(w.vRdc, 0.0692280, 1e-7);  // 0.12 x 2 x (0.8 x 30)^(1/3) = 0.692 N/mm²
    EXPECT_DOUBLE_EQ(w.fcd, 2.0);
    EXPECT_STREQ(w.Rundschnitt, "1");
    EXPECT_FALSE(w.Buegel);
    // u_out = beta V / (v_Rd,c d) = 498.35: 160 + 2 pi a reaches it at a = 54; u_out,kd at 54 - 1.5 d
    EXPECT_DOUBLE_EQ(w.aOut, 54);
    EXPECT_DOUBLE_EQ(d.Perimeter("out_kd").Abstand, 24);
    // Minimum moments m = 0.125 V over the column: a_s = m / (0.9 d f_yd), over 0.3 l = 180
    EXPECT_NEAR(d.ObenX.asMin, 9.5833, 1e-4);
    EXPECT_NEAR(d.ObenY.asMin, 9.5833, 1e-4);
    EXPECT_EQ(d.UntenX.asMin, 0);
    EXPECT_DOUBLE_EQ(d.ObenX.beff, 180);
    EXPECT_DOUBLE_EQ(d.ObenX.VerlegungErf[0], -90);
    EXPECT_DOUBLE_EQ(d.ObenX.VerlegungErf[1], 90);
    EXPECT_DOUBLE_EQ(d.ObenX.eta, 0.125);
    // Only upper bars: the lower layers sit as far below the middle
    EXPECT_DOUBLE_EQ(d.UntenX.z, -10);
    EXPECT_DOUBLE_EQ(d.UntenY.z, -10);
    EXPECT_EQ(d.Bewehrungssummen.at(24), 16);
    EXPECT_STREQ(d.ObenY.Name, "Pos y");
}

// The same column with 12 links of 0.785 cm² (Ø 10) on each of the rows at 8, 23 and 38:
// (6.52) with f_ywd,ef = 250 + 0.25 x 200 = 300 N/mm² and the governing row 2 counted x 0.625;
// (6.53) with nu = 0.6 (1 - 30/250); 9.4.3 for the detailing.
TEST(DstEC2Berechnung, InteriorColumnWithLinksByHand)
{
    B1992::Adapter a = dstbeispiel::Innenstuetze();
    for (const double r : {8.0, 23.0, 38.0})
        dstbeispiel::Buegelreihe(a.Bewehrung.Gruppen[0], 40, 40, r, 0.785, 1.0);
    DstEC2 d;
    dstbeispiel::Rechne(d, a);
    ASSERT_TRUE(d.Widerstand.Buegel);
    for (const char* key : {"8.000000", "23.000000", "38.000000"})
        EXPECT_EQ(d.Rundschnitte.count(Ttext(key)), 1u) << key;
    EXPECT_EQ(d.Rundschnitte.count(Ttext("53.000000")), 0u);
    const Rundschnitt& u1 = d.Perimeter("1");
    // Rows 1 and 2 tie at 12 x 0.785 x 0.625; "23.000000" comes first in key order
    EXPECT_EQ(u1.WirksameBuegel.Reihe, 2);
    EXPECT_NEAR(u1.WirksameBuegel.Asw, 5.8875, 1e-9);
    EXPECT_NEAR(u1.vRdcs, 0.0948612, 1e-7);  // 0.75 v_Rd,c + 1.5 (d / s_r) A_sw f_ywd,ef / (u1 d)
    EXPECT_TRUE(u1.UnterKappe);  // below 1.65 v_Rd,c = 0.1142
    EXPECT_NEAR(d.MaxWiderstand.nu, 0.528, 1e-12);
    EXPECT_NEAR(d.MaxWiderstand.vRdmax, 0.4224, 1e-12);  // 0.4 nu f_cd

    const LinkDetailingRecord& b = d.Buegelausbildung;
    EXPECT_NEAR(b.AswMin, 0.131453, 1e-6);  // 0.08 sqrt(30) 15 x 15 / (1.5 x 500)
    EXPECT_DOUBLE_EQ(b.AswVorh, 0.785);
    EXPECT_DOUBLE_EQ(b.ErsteReihe, 8);
    EXPECT_DOUBLE_EQ(b.ErsteReiheMin, 6);
    EXPECT_DOUBLE_EQ(b.ErsteReiheMax, 10);
    EXPECT_DOUBLE_EQ(b.srMax, 15);
    EXPECT_DOUBLE_EQ(b.stMax, 30);
    EXPECT_DOUBLE_EQ(b.hMin, 20);
    EXPECT_DOUBLE_EQ(b.h, 25);
    EXPECT_DOUBLE_EQ(b.ds, 1.0);
    EXPECT_DOUBLE_EQ(b.dsMax, 1.0);
    EXPECT_DOUBLE_EQ(b.VerlegebreiteErf, 38);
    EXPECT_DOUBLE_EQ(b.VerlegebreiteVorh, 38);
    EXPECT_DOUBLE_EQ(b.alpha, 90);
}

TEST(DstEC2Berechnung, RowsReachOneRowBeyondTheOuterPerimeter)
{
    B1992::Adapter a = dstbeispiel::Innenstuetze();
    a.RundschnittErster = 5;
    a.RundschnittAbstand = 10;
    DstEC2 d;
    d.BuildPerimeters(a);
    d.Perimeter("out_kd").Abstand = 28;
    d.LinkRows(a);
    for (const char* key : {"5.000000", "15.000000", "25.000000", "35.000000"})
        EXPECT_EQ(d.Rundschnitte.count(Ttext(key)), 1u) << key;
    EXPECT_EQ(d.Rundschnitte.count(Ttext("45.000000")), 0u);
    EXPECT_EQ(d.Perimeter("35.000000").WirksameBuegel.Reihe, 4);
    EXPECT_DOUBLE_EQ(d.Buegelausbildung.VerlegebreiteErf, 35);

    // Without a spacing there is one row only.
    a.RundschnittAbstand = 0;
    DstEC2 e;
    e.BuildPerimeters(a);
    e.LinkRows(a);
    EXPECT_EQ(e.Rundschnitte.size(), 5u);
}

TEST(DstEC2Berechnung, RowsWithoutLinks)
{
    // Links on row 1 only: the empty rows before it in key order never stay governing.
    B1992::Adapter a = dstbeispiel::Innenstuetze();
    dstbeispiel::Buegelreihe(a.Bewehrung.Gruppen[0], 40, 40, 8, 0.5, 0.8);
    DstEC2 d;
    dstbeispiel::Rechne(d, a);
    EXPECT_EQ(d.Perimeter("1").WirksameBuegel.Reihe, 1);
    EXPECT_NEAR(d.Perimeter("1").WirksameBuegel.Asw, 3.75, 1e-12);
    EXPECT_NEAR(d.Perimeter("1").vRdcs, 0.0792715, 1e-7);
    EXPECT_DOUBLE_EQ(d.Buegelausbildung.VerlegebreiteVorh, 8);

    // Links on row 2 only: the empty row 3 after it governs with nothing beyond 0.75 v_Rd,c,
    // and still the smallest link found stays 0.5 rather than 0.
    B1992::Adapter b = dstbeispiel::Innenstuetze();
    dstbeispiel::Buegelreihe(b.Bewehrung.Gruppen[0], 40, 40, 23, 0.5, 0.8);
    DstEC2 e;
    dstbeispiel::Rechne(e, b);
    EXPECT_NEAR(e.Perimeter("1").vRdcs, 0.75 * e.Widerstand.vRdc, 1e-12);
    EXPECT_DOUBLE_EQ(e.Buegelausbildung.AswVorh, 0.5);
    EXPECT_DOUBLE_EQ(e.Buegelausbildung.VerlegebreiteVorh, 23);
}

TEST(DstEC2Berechnung, EdgeColumnInX)
{
    B1992::Adapter a = dstbeispiel::Innenstuetze();
    Abschnitt(a).rxRand = true;
    Abschnitt(a).rx = 15;
    DstEC2 d;
    dstbeispiel::Rechne(d, a);
    EXPECT_EQ(d.Randfall, 2);
    for (const auto& [key, r] : d.Rundschnitte) {
        EXPECT_EQ(r->ex, 15) << key;
        EXPECT_EQ(r->ey, -1) << key;
    }
    EXPECT_DOUBLE_EQ(d.ObenX.eta, 0.125);
    EXPECT_DOUBLE_EQ(d.ObenY.eta, 0.25);
    EXPECT_DOUBLE_EQ(d.UntenX.eta, 0.125);
    // x bars run toward the edge: 0.3 l across them; y bars lie across the edge: 0.15 l
    EXPECT_DOUBLE_EQ(d.ObenX.beff, 180);
    EXPECT_DOUBLE_EQ(d.ObenY.beff, 90);
    // laid from the edge: c_lat - bx/2 + ds/2
    EXPECT_DOUBLE_EQ(d.ObenY.VerlegungErf[0], 4 - 20 + 1);
    // d = 20 >= e_x = 15 asks for U-bars in x
    EXPECT_TRUE(d.Randbuegel.UXErf);
    EXPECT_FALSE(d.Randbuegel.UYErf);
    EXPECT_FALSE(d.Randbuegel.UXVorh);
    // u1 = 2 x 40 + 40 + pi 40 + 2 x 15
    EXPECT_NEAR(d.Perimeter("1").Laenge(), 150 + 3.14159265359 * 40, 1e-6);

    // Bent ends of an upper x bar are U-bars at the edge; those of a lower y bar do not count.
    a.Bewehrung.Gruppen[0].Staebe[0].WinkelNach = 90;
    Einzelstab unten = dstbeispiel::Deckenstab(true, false, 5, 1.0);
    unten.WinkelVor = 90;
    a.Bewehrung.Gruppen[0].Staebe.push_back(unten);
    d.CollectSlabReinforcement(a);
    EXPECT_TRUE(d.Randbuegel.UXVorh);
    EXPECT_FALSE(d.Randbuegel.UYVorh);
    EXPECT_EQ(d.Bewehrungssummen.at(27), 5);
    EXPECT_EQ(d.Bewehrungssummen.at(24), 16);
}

TEST(DstEC2Berechnung, SlabBarsOutsideTheBandCarryNothing)
{
    struct Fall {
        const char* name;
        double breite;  // bars laid over [-w, w]
        double rhoX;
    } const faelle[] = {
        {"band covered", 200, 0.008},
        // band [-80, 80]: bars over [-40, 40] cover 80 of 160
        {"half the band", 40, 0.004},
        {"no overlap", -100, 0},
    };
    for (const Fall& f : faelle) {
        B1992::Adapter a = dstbeispiel::Innenstuetze();
        a.Bewehrung.Gruppen[0].Staebe[0] = dstbeispiel::Deckenstab(false, true, 16, 2.0, f.breite);
        a.Bewehrung.Gruppen[0].Staebe[1] = dstbeispiel::Deckenstab(true, true, 16, 2.0, f.breite);
        DstEC2 d;
        dstbeispiel::Rechne(d, a);
        EXPECT_NEAR(d.Widerstand.rhoL, f.rhoX, 1e-12) << f.name;
        EXPECT_GT(d.Widerstand.vRdc, 0) << f.name;
    }
}

TEST(DstEC2Berechnung, NoBarRecords)
{
    B1992::Adapter a = dstbeispiel::Innenstuetze();
    a.Bewehrung.Gruppen[0].Staebe.clear();
    DstEC2 d;
    dstbeispiel::Rechne(d, a);
    for (const SlabReinforcementRecord* r : {&d.ObenX, &d.UntenX, &d.ObenY, &d.UntenY})
        EXPECT_STREQ(r->Name, "");
    EXPECT_EQ(d.Perimeter("1").dx, 0);
    EXPECT_EQ(d.Perimeter("1").dy, 0);
    EXPECT_EQ(d.Widerstand.rhoL, 0);
    // u_out 0: the search still moves it to 1 cm
    EXPECT_DOUBLE_EQ(d.Perimeter("out").Abstand, 1);
    EXPECT_DOUBLE_EQ(d.Widerstand.aOut, 1);
}

TEST(DstEC2Berechnung, AnyLinkRecordMarksLinksPresent)
{
    B1992::Adapter a = dstbeispiel::Innenstuetze();
    a.Bewehrung.Gruppen[0].Staebe.push_back(dstbeispiel::Stab(500, 500, 0.5, 0.8, 30));
    DstEC2 d;
    d.BuildPerimeters(a);
    d.UpdateStresses(a);
    EXPECT_TRUE(d.Widerstand.Buegel);
}

TEST(DstEC2Berechnung, OpeningsNearTheColumnShortenThePerimeter)
{
    B1992::Adapter a = dstbeispiel::Innenstuetze();
    // a round opening Ø 20 at (0, 60), and one beyond 6 d that is not looked at
    Abschnitt(a).Durchbrueche.push_back({true, 20, 20, 0, 60});
    Abschnitt(a).Durchbrueche.push_back({false, 20, 20, 200, 0});
    DstEC2 d;
    d.BuildPerimeters(a);
    const Rundschnitt& u1 = d.Perimeter("1");
    ASSERT_EQ(u1.Schatten.Count(), 1);
    // The chord ends (0.17, 0.99) and (-0.17, 0.99), rounded to 0.01, project to 20.61 on y = 60.
    EXPECT_NEAR(u1.Gesamt.Length() - u1.Wirksam.Length(), 20.606, 1e-3);
    EXPECT_EQ(d.Perimeter("out").Schatten.Count(), 1);
}

TEST(DstEC2Berechnung, ColumnShapeMustBeKnown)
{
    B1992::Adapter a = dstbeispiel::Innenstuetze("Sechseck");
    DstEC2 d;
    EXPECT_THROW(d.BuildPerimeters(a), std::invalid_argument);
    B1992::Adapter ohne;
    EXPECT_THROW(d.BuildPerimeters(ohne), std::invalid_argument);
}

TEST(DstEC2Berechnung, RoundColumnByHand)
{
    // D = 40: u1 = pi (D + 4 d) = 376.99; beta V / (u1 d) = 690 / 7539.82
    DstEC2 d;
    dstbeispiel::Rechne(d, dstbeispiel::Innenstuetze("Rund", 40, 40));
    const Rundschnitt& u1 = d.Perimeter("1");
    EXPECT_EQ(std::string(u1.TypeName()), "Rund");
    EXPECT_NEAR(u1.Laenge(), 376.9911, 1e-4);
    EXPECT_NEAR(u1.vEd, 0.0915141, 1e-7);
    EXPECT_NEAR(d.Widerstand.vRdc, 0.0692280, 1e-7);
    // u_out = 498.35 = 2 pi (20 + a): a = 59.3 -> 60
    EXPECT_DOUBLE_EQ(d.Widerstand.aOut, 60);
}
