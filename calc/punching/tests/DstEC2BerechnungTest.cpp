// The EN punching check of one column, step by step, against hand calculations to EN 1992-1-1 6.4.
#include "calc/punching/DstEC2.h"
#include "calc/punching/tests/DstBeispiel.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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
    dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
    for (const double r : {8.0, 23.0, 38.0})
        dstbeispiel::Buegelreihe(a.Bewehrung.Gruppen[0], 40, 40, r, 0.785, 1.0);
    DstEC2 d;
    dstbeispiel::Rechne(d, a);
    ASSERT_TRUE(d.Widerstand.Buegel);
    for (const char* key : {"8.000000", "23.000000", "38.000000"})
        EXPECT_EQ(d.Rundschnitte.count(Ttext(key)), 1u) << key;
    EXPECT_EQ(d.Rundschnitte.count(Ttext("53.000000")), 0u);
    const Rundschnitt& u1 = d.Perimeter("1");
    // Rows 1 and 2 tie at 12 x 0.785 x 0.625: the row nearer the column stays governing
    EXPECT_EQ(u1.WirksameBuegel.Reihe, 1);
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
    dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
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

// Links Ø 12 (1.131 cm², 12 a row) at 750 kN: v_Ed = 1.15 x 750 / (411.33 x 20) = 0.10484 kN/cm²;
// u_out = 862.5 / (0.069228 x 20) = 622.94 reached at a = 74, u_out,kd at 44: rows at 8, 23, 38, 53.
// By hand to EN 1992-1-1 (6.52): rows 1 and 2 count 12 x 1.131 x 0.625 = 8.4823 cm²,
// v_Rd,cs = 0.75 x 0.069228 + 1.5 (20 / 15) 8.4823 x 30 / (411.33 x 20) = 0.113786; a row without links
// carries nothing beyond 0.75 v_Rd,c = 0.051921. 9.4.3(1): s_r <= 0.75 d = 15, first row <= 0.5 d = 10;
// (9.11): A_sw,min = 0.08 sqrt(30) / 500 x s_r s_t / 1.5 = 0.13145 at s_r 15, 0.26291 at 30.
TEST(DstEC2Berechnung, EveryRowOfTheLinkLayoutIsChecked)
{
    struct Fall {
        const char* name;
        std::vector<double> mitBuegeln;  // rows that carry links
        int reihe;  // governing row
        double Asw, vRdcs;
        double erste, sr;  // present first-row distance and radial spacing
    } const faelle[] = {
        {"full layout: rows 1 and 2 tie, the nearer governs", {8, 23, 38, 53}, 1, 8.48230, 0.113786, 8, 15},
        {"row 2 left empty", {8, 38, 53}, 2, 0, 0.0519210, 8, 30},
        {"row 1 left empty", {23, 38, 53}, 1, 0, 0.0519210, 23, 15},
        {"the outer rows empty", {8}, 2, 0, 0.0519210, 8, 15},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
        a.Vertikalkraft = 750;
        for (const double r : f.mitBuegeln)
            dstbeispiel::Buegelreihe(a.Bewehrung.Gruppen[0], 40, 40, r, 1.13097, 1.2);
        DstEC2 d;
        dstbeispiel::Rechne(d, a);
        // The rows from the column outward, after the named perimeters; as text "8" sorts after "53".
        std::vector<std::string> keys;
        for (const auto& [key, r] : d.Rundschnitte)
            keys.emplace_back(key);
        EXPECT_EQ(keys,
                  (std::vector<std::string> {"0", "1", "out", "out_kd", "8.000000", "23.000000", "38.000000",
                                             "53.000000"}));
        const Rundschnitt& u1 = d.Perimeter("1");
        EXPECT_NEAR(u1.vEd, 0.104843, 1e-6);
        EXPECT_EQ(u1.WirksameBuegel.Reihe, f.reihe);
        EXPECT_NEAR(u1.WirksameBuegel.Asw, f.Asw, 1e-4);
        EXPECT_NEAR(u1.vRdcs, f.vRdcs, 1e-6);
        // An empty row still shows the configured spacing and angle in T57_7.
        EXPECT_DOUBLE_EQ(u1.WirksameBuegel.sr, 15);
        EXPECT_DOUBLE_EQ(u1.WirksameBuegel.alpha, 90);
        const LinkDetailingRecord& b = d.Buegelausbildung;
        EXPECT_DOUBLE_EQ(b.ErsteReihe, f.erste);
        EXPECT_DOUBLE_EQ(b.sr, f.sr);
        EXPECT_NEAR(b.AswMin, f.sr == 30 ? 0.262907 : 0.131453, 1e-6);
        EXPECT_DOUBLE_EQ(b.VerlegebreiteErf, 53);
        EXPECT_DOUBLE_EQ(b.VerlegebreiteVorh, f.mitBuegeln.back());
    }
}

TEST(DstEC2Berechnung, AnEmptyRowKeepsTheSmallestLinkFound)
{
    // Links on row 2 only: the empty row 1 governs with nothing beyond 0.75 v_Rd,c, and still the
    // smallest link found stays 0.5 rather than 0.
    dstbeispiel::Stuetze b = dstbeispiel::Innenstuetze();
    dstbeispiel::Buegelreihe(b.Bewehrung.Gruppen[0], 40, 40, 23, 0.5, 0.8);
    DstEC2 e;
    dstbeispiel::Rechne(e, b);
    EXPECT_NEAR(e.Perimeter("1").vRdcs, 0.75 * e.Widerstand.vRdc, 1e-12);
    EXPECT_DOUBLE_EQ(e.Buegelausbildung.AswVorh, 0.5);
    EXPECT_DOUBLE_EQ(e.Buegelausbildung.VerlegebreiteVorh, 23);
}

TEST(DstEC2Berechnung, ANewLayoutReplacesTheRowsOfTheLastOne)
{
    dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
    dstbeispiel::Buegelreihe(a.Bewehrung.Gruppen[0], 40, 40, 8, 0.5, 0.8);
    DstEC2 d;
    dstbeispiel::Rechne(d, a);
    ASSERT_EQ(d.Rundschnitte.count(Ttext("8.000000")), 1u);
    a.RundschnittErster = 5;
    d.LinkRows(a);
    EXPECT_EQ(d.Rundschnitte.count(Ttext("8.000000")), 0u);
    EXPECT_EQ(d.Rundschnitte.count(Ttext("5.000000")), 1u);
    // No row of the new layout meets the links at 8: every row is empty.
    EXPECT_EQ(d.Perimeter("1").WirksameBuegel.Asw, 0);
}

TEST(DstEC2Berechnung, EdgeColumnInX)
{
    dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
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

// u0 at the column face by EN 1992-1-1 6.4.5(3), d = 20: interior the outline; edge column
// u0 = c2 + 3d <= c2 + 2 c1 with c2 along the edge; corner u0 = 3d <= c1 + c2.
TEST(DstEC2Berechnung, FacePerimeterOfEdgeAndCornerColumns)
{
    struct Fall {
        const char* name;
        bool rund;
        double bx, by, ex, ey;
        double u0;
    } const faelle[] = {
        {"interior", false, 40, 40, -1, -1, 160},
        {"edge beyond -x: 40 + min(60, 80)", false, 40, 40, 0, -1, 100},
        // c1 = b_x across the edge, c2 = b_y along it; swapped they would give 90
        {"edge beyond -x, 30 x 50: 50 + min(60, 60)", false, 30, 50, 0, -1, 110},
        // c1 = b_y, c2 = b_x; swapped 110
        {"edge beyond -y, 30 x 50: 30 + min(60, 100)", false, 30, 50, -1, 0, 90},
        {"small edge column: 20 + min(60, 40)", false, 20, 20, 0, -1, 60},
        // around the column is shorter than to the edge 30 cm away
        {"an edge far from the column", false, 40, 40, 30, -1, 160},
        {"corner: min(60, 80)", false, 40, 40, 0, 0, 60},
        {"small corner column: min(60, 40)", false, 20, 20, 0, 0, 40},
        {"round interior: pi D", true, 40, 40, -1, -1, 125.6637},
        // as its bounding square
        {"round at an edge", true, 40, 40, 0, -1, 100},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<Rundschnitt> r;
        if (f.rund)
            r = std::make_unique<B1992::RundschnittRund>(f.bx);
        else
            r = std::make_unique<B1992::RundschnittRechteck>(f.bx, f.by);
        r->dx = r->dy = 20;
        r->ex = f.ex;
        r->ey = f.ey;
        r->BuildPerimeter();
        EXPECT_NEAR(r->Stuetzenumfang(), f.u0, 1e-4);
    }
}

// Edge column 40 x 40 at the slab edge, beta 1.4, 650 kN, without links: by hand u0 = 100,
// v_Ed,0 = 1.4 x 650 / (100 x 20) = 0.455 kN/cm² > v_Rd,max = 0.4 x 0.6 (1 - 30/250) x 2.0 = 0.4224
// (EN 1992-1-1 6.4.5(3), (6.53)): the face fails at 1.0772, where the outline of 120 gave 0.8976.
TEST(DstEC2Berechnung, EdgeColumnFaceByHand)
{
    dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
    Abschnitt(a).rxRand = true;
    Abschnitt(a).rx = 0;
    Abschnitt(a).beta = 1.4;
    a.Vertikalkraft = 650;
    DstEC2 d;
    dstbeispiel::Rechne(d, a);
    ASSERT_FALSE(d.Widerstand.Buegel);
    const Rundschnitt& u0 = d.Perimeter("0");
    EXPECT_NEAR(u0.Wirksam.Length(), 120, 1e-9);
    EXPECT_NEAR(u0.Stuetzenumfang(), 100, 1e-9);
    EXPECT_NEAR(u0.vEd, 0.455, 1e-12);
    EXPECT_NEAR(d.MaxWiderstand.vRdmax, 0.4224, 1e-12);
    EXPECT_NEAR(u0.vEd / d.MaxWiderstand.vRdmax, 1.077178, 1e-6);
    d.DetailstufenErgebnis[1] = 3;
    const std::string t(d.ErgXML("Ergebnis"));
    EXPECT_NE(t.find("<Erg Name='T57_6' Typ='Ergebnis'><Detailstufe>3</Detailstufe><Ausnutzung "
                     "Auswertung='1.077178'>1.0772</Ausnutzung>"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("u<T>0</T> = 100.00 cm; "), std::string::npos);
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
        dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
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
    dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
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
    dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
    a.Bewehrung.Gruppen[0].Staebe.push_back(dstbeispiel::Stab(500, 500, 0.5, 0.8, 30));
    DstEC2 d;
    d.BuildPerimeters(a);
    d.UpdateStresses(a);
    EXPECT_TRUE(d.Widerstand.Buegel);
}

TEST(DstEC2Berechnung, OpeningsNearTheColumnShortenThePerimeter)
{
    dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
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
    dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze("Sechseck");
    DstEC2 d;
    EXPECT_THROW(d.BuildPerimeters(a), std::invalid_argument);
    dstbeispiel::Stuetze ohne;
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
