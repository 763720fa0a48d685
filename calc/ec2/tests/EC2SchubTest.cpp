// Shear and torsion of a designed section against hand calculations to EN 1992-1-1 6.2 and 6.3.
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace querschnitt;

namespace {

// C30/37 (f_cd = 0.85 x 3.0 / 1.5 = 1.7 kN/cm², f_ctk,0.05 = 0.2) and links B500 (f_ywd 43.478):
// the web 30 wide, d = 50 and z = 45 in direction 1, as the bending design leaves them.
BemQuerschnitt Steg()
{
    BemQuerschnitt q;
    BetonTeil t = Beton(Rechteck(-15, -30, 15, 30), 3.0);
    t.Material.fctk005 = 0.2;
    t.Material.fctm = 0.29;
    q.Beton.Aendern().Teile.push_back(t);
    BewGruppe g = Staebe({{-10, -25}, {10, -25}}, 3.14);
    g.Material.Arbeitslinien = {Stahl(50, 1.15)};
    q.Bewehrung.Aendern().Gruppen.push_back(g);
    q.Ac = 1800;
    q.bw1 = 60;
    q.bw2 = 30;
    q.dKomponenten = {50, 55};
    q.zKomponenten = {45, 49.5};
    q.Summen.AsAusgenutzt = 15;
    q.sBuegel = 20;
    q.LastfaktorWiderstand = 2;
    return q;
}

}  // namespace

TEST(Schub, ResistanceWithoutLinks)
{
    // Hand calculation to EN 1992-1-1 (6.2a/b), gamma_c 1.5, k = 1 + sqrt(200 / d[mm]):
    // d 500, b 300, rho 0.01: 0.12 x 1.63246 x 30^(1/3) x 300 x 500 = 91.30 kN; with sigma_cp =
    // 300 kN / 1800 cm² = 1.667 N/mm²: + 0.15 x 1.667 x 150 = 128.80 kN; A_sl 0: v_min = 0.035 k^1.5
    // sqrt(30) = 0.3998 -> 59.98 kN; d 150 (k = 2), b 1000, A_sl 10: 97.72 kN; lightweight
    // (C_Rd,c = 0.1, eta_1 0.9): 68.48 kN; both directions, the second with d 40, b 20: hypot(91.30,
    // 62.79) = 110.81 kN.
    struct Fall {
        const char* name;
        double N, Asl, d, bw2, V2, eta1;
        const char* klasse;
        double VRdc;
    } faelle[] = {
        {"issue row", 0, 15, 50, 30, 0, 1.0, "C30/37", 91.3035},
        {"axial compression", -300, 15, 50, 30, 0, 1.0, "C30/37", 128.803},
        {"tension stays below the minimum", 0, 0, 50, 30, 0, 1.0, "C30/37", 59.9766},
        {"k limited to 2", 0, 10, 15, 100, 0, 1.0, "C30/37", 97.7190},
        {"lightweight concrete", 0, 15, 50, 30, 0, 0.9, "LC30/33", 68.4777},
    };
    for (const Fall& f : faelle) {
        BemQuerschnitt q = Steg();
        q.N = f.N;
        q.Summen.AsAusgenutzt = f.Asl;
        q.dKomponenten[0] = f.d;
        q.bw2 = f.bw2;
        q.V1 = 100;
        q.Beton.Aendern().Teile.front().Material.eta_1 = f.eta1;
        q.Beton.Aendern().Teile.front().Material.Bezeichnung = f.klasse;
        EXPECT_NEAR(q.VRdc(), f.VRdc, 1e-3) << f.name;
    }
    BemQuerschnitt q = Steg();
    q.V1 = q.V2 = 100;
    q.dKomponenten[1] = 40;
    q.bw1 = 20;
    EXPECT_NEAR(q.VRdc(), 110.8116, 1e-3);
}

TEST(Schub, TensionChordWhereTheMomentVanishes)
{
    // A slab metre 100 x 20 of C30/37 (f_ctd = 0.2 / 1.5 = 0.1333 kN/cm²) with 5.236 cm²/m at 3.5 cm above the
    // bottom face, V = 28.56 kN/m, the design's depth 3.5 cm and no bar in tension. At a hinged edge the corner
    // twisting leaves M = +0.15 kNm/m (top in tension): the top holds no bars and stays at 15 x 10 / 66667 =
    // 0.00225 kN/cm², so the shear's own moment puts the bottom in tension (EN 1992-1-1 6.2.2(1), 9.3.1.2(1)):
    // d = 16.5, rho = 5.236 / 1650 = 0.003173, k = 2, 0.12 x 2 x (100 rho 30)^(1/3) = 0.5087 below v_min =
    // 0.035 x 2^1.5 x sqrt(30) = 0.54222 N/mm² -> V_Rd,c = 0.54222 x 1000 x 165 / 1000 = 89.466 kN/m (28.56 /
    // 89.466 = 0.319, was 28.56 / 18.978 = 1.50 with d = 3.5). The design's chord stays where the top cracks
    // (30 kNm/m: 0.45 kN/cm²), where it holds bars, or the moment is biaxial: v_min x 35 = 18.978 kN/m; held
    // upside down (M = -0.15, bars only 3.5 cm below the top) the top bars serve at 16.5 from the bottom.
    struct Fall {
        const char* name;
        double Mx, My;
        bool unten, oben;
        double d, Asl, VRdc;
    } faelle[] = {
        {"hinged edge", 0.15, 0, true, false, 16.5, 5.236, 89.466},
        {"top face cracks", 30, 0, true, false, 3.5, 0, 18.978},
        {"bars in the top face", 0.15, 0, true, true, 3.5, 0, 18.978},
        {"biaxial moment", 0.15, 0.1, true, false, 3.5, 0, 18.978},
        {"upside down", -0.15, 0, false, true, 16.5, 5.236, 89.466},
    };
    for (const Fall& f : faelle) {
        BemQuerschnitt q;
        BetonTeil t = Beton(Rechteck(-50, -10, 50, 10), 3.0);
        t.Material.fctk005 = 0.2;
        q.Beton.Aendern().Teile.push_back(t);
        BewGruppe g;
        for (double y : {-6.5, 6.5})
            if ((y < 0 && f.unten) || (y > 0 && f.oben))
                for (const Einzelstab& s : Staebe({{-30, y}, {-10, y}, {10, y}, {30, y}}, 1.309).Staebe)
                    g.Staebe.push_back(s);
        g.Material.Arbeitslinien = {Stahl(55, 1.15)};
        q.Bewehrung.Aendern().Gruppen.push_back(g);
        q.Ac = 2000;
        q.bw1 = 100;
        q.bw2 = 20;
        q.dKomponenten = {50, 3.5};
        q.Mx = f.Mx;
        q.My = f.My;
        q.V2 = 28.56;
        EXPECT_NEAR(q.VRdc(), f.VRdc, 1e-3) << f.name;
        EXPECT_NEAR(q.SchubZuggurt.d, f.d, 1e-9) << f.name;
        EXPECT_NEAR(q.SchubZuggurt.Asl, f.Asl, 1e-9) << f.name;
    }
}

TEST(Schub, LinksAndStruts)
{
    // Hand calculation to EN 1992-1-1 (6.8), (6.9), (6.12)-(6.14), nu = 0.6 (1 - 30 / 250) = 0.528:
    // vertical links 5.03 / 20, z 45, theta 45: 45 x 1.006 / 20 x 43.478 = 98.41 kN, V_Rd,max =
    // 45 x 30 x 0.528 x 1.7 / 2 = 605.88 kN; links at 45 degrees: V_Rd,s x 2 sin 45 = 139.18 kN,
    // V_Rd,max x 2; links above the limit 0.5 nu f_cd b / f_ywd carry what the struts carry.
    struct Fall {
        const char* name;
        double alpha, asw, VRds, VRdmax;
    } faelle[] = {
        {"vertical links", 90, 5.03, 98.4130, 605.88},
        {"inclined links", 45, 5.03, 139.1771, 1211.76},
        {"links above the limit", 90, 50, 605.88, 605.88},
    };
    for (const Fall& f : faelle) {
        BemQuerschnitt q = Steg();
        q.V1 = q.V1Strich = 300;
        q.asw1 = f.asw;
        q.alpha = f.alpha;
        q.Querkraft();
        EXPECT_FALSE(q.KeineSchubbemessung) << f.name;
        EXPECT_NEAR(q.VRds1, f.VRds, 1e-3) << f.name;
        EXPECT_NEAR(q.VRdmax, f.VRdmax, 1e-3) << f.name;
        EXPECT_NEAR(q.FaktorBuegel, f.VRds / 300, 1e-6) << f.name;
        EXPECT_EQ(q.FaktorBuegelKopie, q.FaktorBuegel) << f.name;
        EXPECT_NEAR(q.FaktorDruckstrebe, f.VRdmax / 300, 1e-6) << f.name;
        EXPECT_NEAR(q.aswVorh1, f.asw * 20 / 100, 1e-12) << f.name;
    }
}

TEST(Schub, RequiredLinkAreaCarriesTheForce)
{
    // Whatever the angles, links of the required area give V_Rd,s = V' (reported even when the
    // provided links are larger).
    for (double alpha : {90.0, 60.0, 45.0})
        for (double theta : {45.0, 30.0, 21.8}) {
            BemQuerschnitt q = Steg();
            q.V1 = q.V1Strich = 250;
            q.alpha = alpha;
            q.theta = theta;
            q.asw1 = 40;
            q.Querkraft();
            const double erforderlich = q.aswErf;
            ASSERT_GT(erforderlich, 0);
            EXPECT_LT(erforderlich, 40);
            q.asw1 = erforderlich;
            q.Querkraft();
            EXPECT_NEAR(q.FaktorBuegel, 1.0, 1e-9) << alpha << " " << theta;
        }
}

TEST(Schub, CasesWithoutLinkDesign)
{
    // No force pair: nothing computed.
    BemQuerschnitt leer = Steg();
    leer.V1 = 100;
    leer.Querkraft();
    EXPECT_TRUE(leer.KeineSchubbemessung);
    EXPECT_EQ(leer.VRdcErgebnis, 0);
    EXPECT_EQ(leer.FaktorBuegel, 0);

    // The concrete carries the shear without torsion: the 99 factors.
    BemQuerschnitt beton = Steg();
    beton.V1 = beton.V1Strich = 50;
    beton.Querkraft();
    EXPECT_TRUE(beton.KeineSchubbemessung);
    EXPECT_NEAR(beton.FaktorVRdc, 91.3035 / 50, 1e-4);
    EXPECT_EQ(beton.FaktorDruckstrebe, 99.0);
    EXPECT_EQ(beton.FaktorBuegel, 99.0);
    EXPECT_EQ(beton.FaktorBuegelKopie, 99.0);
    EXPECT_EQ(beton.BuegelRichtung, 1);
    EXPECT_EQ(beton.VRdmax, 0);

    // A member without links is checked by V_Rd,c alone: its factor below 1 reports the failure.
    BemQuerschnitt ohneBuegel = Steg();
    ohneBuegel.V1 = ohneBuegel.V1Strich = 200;
    ohneBuegel.Querkraft();
    EXPECT_TRUE(ohneBuegel.KeineSchubbemessung);
    EXPECT_NEAR(ohneBuegel.FaktorVRdc, 91.3035 / 200, 1e-5);
    EXPECT_EQ(ohneBuegel.VRds1, 0);

    // With torsion the links are designed all the same.
    BemQuerschnitt torsion = Steg();
    torsion.V1 = torsion.V1Strich = 50;
    torsion.asw1 = 5.03;
    torsion.TEd = 10;
    torsion.Querkraft();
    EXPECT_FALSE(torsion.KeineSchubbemessung);
    EXPECT_NEAR(torsion.VRds1, 98.4130, 1e-3);
}

TEST(Schub, DirectionWithoutLinksGoverns)
{
    // Direction 1 needs links and has none: its factor 0 stands, although direction 2 has links.
    BemQuerschnitt q = Steg();
    q.V1 = q.V1Strich = 300;
    q.V2 = q.V2Strich = 300;
    q.asw2 = 5.03;
    q.TEd = 1;
    q.Querkraft();
    EXPECT_EQ(q.BuegelRichtung, 0);
    EXPECT_EQ(q.FaktorBuegel, 0);
    EXPECT_GT(q.VRds2, 0);

    // Both with links: the weaker direction governs.
    q.asw1 = 10;
    q.Querkraft();
    EXPECT_EQ(q.BuegelRichtung, 1);
    EXPECT_NEAR(q.FaktorBuegel, q.VRds2 / 300, 1e-12);
}

namespace {

// 40 x 40 with c_t = 3 as a box: t_ef = A / u = 10 (above 2 (3 + 0.8) = 7.6), A_k = 900,
// u_k = 120; concrete f_cd 2.0 (alpha 1.0), f_ctd = 0.2 / 1.5; four bars of 3.14, links 10 cm²/m.
BemQuerschnitt Kasten(double TEd)
{
    BemQuerschnitt q = Steg();
    q.Beton.Aendern().Teile.front().Material.Alpha = 1.0;
    q.bw1 = q.bw2 = 40;
    q.ct = 3;
    q.Summen = {};
    q.Summen.As2 = 2 * 3.14;
    q.Summen.As3 = 2 * 3.14;
    q.asw2 = 10;
    q.TEd = TEd;
    return q;
}

}  // namespace

TEST(Torsion, BoxResistances)
{
    // Hand calculation to EN 1992-1-1 6.3.2: T_Rd,max = 2 nu f_cd A_k t_ef sin cos = 2 x 0.528 x 2.0 x
    // 900 x 10 x 0.5 = 9504 kNcm; T_Rd,c = f_ctd t_ef 2 A_k = 0.13333 x 10 x 1800 = 2400 kNcm;
    // links (6.28): 43.478 x 0.1 x 1800 = 7826.09 kNcm; bars 2 A_k sum A_s f_yd / u_k = 8191.30 kNcm.
    BemQuerschnitt q = Kasten(20);
    q.Torsion();
    EXPECT_NEAR(q.Torsionswerte->tef, 10, 1e-12);
    EXPECT_NEAR(q.Torsionswerte->Ak, 900, 1e-9);
    EXPECT_NEAR(q.Torsionswerte->uk, 120, 1e-9);
    EXPECT_NEAR(q.Torsionswerte->TRdmax, 95.04, 1e-9);
    EXPECT_NEAR(q.Torsionswerte->TRdc, 24.0, 1e-9);
    EXPECT_NEAR(q.Torsionswerte->TRds, 78.2609, 1e-4);
    EXPECT_NEAR(q.Torsionswerte->TRdl, 81.9130, 1e-4);
    EXPECT_NEAR(q.Torsionswerte->FaktorTRdmax, 95.04 / 20, 1e-9);
    EXPECT_NEAR(q.Torsionswerte->FaktorTRdc, 1.2, 1e-9);
    // q = 2000 / 1800 kN/cm: required bars and links per metre 100 q / f_yd.
    EXPECT_NEAR(q.Torsionswerte->Schubfluss, 2000.0 / 1800, 1e-12);
    EXPECT_NEAR(q.Torsionswerte->AslErfTorsion, 2000.0 / 1800 / (50 / 1.15) * 100, 1e-9);
    EXPECT_NEAR(q.Torsionswerte->AswErfTorsion, q.Torsionswerte->AslErfTorsion, 1e-12);
    EXPECT_NEAR(q.Torsionswerte->FaktorLaengs, q.Torsionswerte->FaktorTRdl, 1e-9);
    // Without shear and with the bending factor 2 the bars share 1 / (1 / 4.0957 + 1 / 2).
    EXPECT_NEAR(q.Torsionswerte->FaktorTorsionLaengs, 1 / (20 / 81.9130 + 0.5), 1e-6);
    EXPECT_NEAR(q.Torsionswerte->FaktorTorsionStrebe, q.Torsionswerte->FaktorTRdmax, 1e-12);
    // T_Ed below T_Rd,c without shear: no torsion reinforcement.
    EXPECT_TRUE(q.Torsionswerte->KeineTorsionsbewehrung);
}

TEST(Torsion, InteractionWithShear)
{
    // Cracking adds up linearly (6.31): 1 / (1 / 1.2 + 1 / 2) = 0.75 < 1 needs reinforcement; the
    // struts quadratically as a load factor; links linearly and replacing the shear factor.
    BemQuerschnitt q = Kasten(20);
    q.KeineSchubbemessung = true;
    q.FaktorVRdc = 2;
    q.FaktorDruckstrebe = 3;
    q.FaktorBuegel = q.FaktorBuegelKopie = 2;
    q.Torsion();
    EXPECT_NEAR(q.Torsionswerte->FaktorTorsionRiss, 0.75, 1e-12);
    EXPECT_FALSE(q.Torsionswerte->KeineTorsionsbewehrung);
    EXPECT_FALSE(q.KeineSchubbemessung);
    const double r = 95.04 / 20;
    EXPECT_NEAR(q.Torsionswerte->FaktorTorsionStrebe, 1 / std::sqrt(1 / (r * r) + 1.0 / 9), 1e-9);
    EXPECT_NEAR(q.Torsionswerte->FaktorTorsionBuegel, 1 / (20 / 78.2609 + 0.5), 1e-5);
    EXPECT_EQ(q.FaktorBuegel, q.Torsionswerte->FaktorTorsionBuegel);
    EXPECT_EQ(q.FaktorBuegelKopie, 2);

    // A small torque beside a concrete that carries the shear needs no reinforcement.
    BemQuerschnitt klein = Kasten(5);
    klein.KeineSchubbemessung = true;
    klein.FaktorVRdc = 4;
    klein.Torsion();
    EXPECT_NEAR(klein.Torsionswerte->FaktorTorsionRiss, 1 / (5.0 / 24 + 0.25), 1e-12);
    EXPECT_TRUE(klein.Torsionswerte->KeineTorsionsbewehrung);
    EXPECT_TRUE(klein.KeineSchubbemessung);
}

TEST(Torsion, FailureKindFactorsReduced)
{
    // Bending holds (factor 2) but the bars fail with torsion: all three become (1 - f) 0.3 + f.
    BemQuerschnitt q = Kasten(60);
    q.Torsion();
    const double fl = 1 / (60 / 81.9130 + 0.5);
    ASSERT_LT(fl, 1);
    for (double f : {q.FaktorFliessen, q.FaktorOhneFliessen, q.Torsionswerte->FaktorTorsion})
        EXPECT_NEAR(f, (1 - fl) * 0.3 + fl, 1e-6);

    // Bending fails already (0.8) and the bars alone fail too (R_l = 0.9): each first factor with
    // R_l, the torsion factor from R_l alone.
    BemQuerschnitt w = Kasten(81.9130 / 0.9);
    w.LastfaktorWiderstand = 0.8;
    w.FaktorFliessen = 0.8;
    w.Torsion();
    const double g = 1 / (1 / 0.8 + 1 / 0.9), h = 1 / (1 + 1 / 0.9);
    EXPECT_NEAR(w.FaktorFliessen, (1 - g) * 0.3 + g, 1e-5);
    EXPECT_NEAR(w.FaktorOhneFliessen, (1 - h) * 0.3 + h, 1e-5);
    EXPECT_NEAR(w.Torsionswerte->FaktorTorsion, 0.1 * 0.3 + 0.9, 1e-5);

    // Without torque nothing changes, and the torsion results are not made.
    BemQuerschnitt ohne = Kasten(0);
    ohne.Torsion();
    EXPECT_FALSE(ohne.Torsionswerte);
    EXPECT_EQ(ohne.Torsionswerte->TRdmax, 0);
    EXPECT_EQ(ohne.Torsionswerte->FaktorTorsion, 1.0);
}

TEST(Torsion, NoClosedWallIsNotComputable)
{
    // b_w,1 10 > 7.6 raises t_ef to 7.6, more than b_w,2 = 5: no area inside the wall.
    BemQuerschnitt q = Kasten(10);
    q.bw1 = 10;
    q.bw2 = 5;
    q.Torsion();
    for (double f : {q.Torsionswerte->FaktorTRdmax, q.Torsionswerte->FaktorTRdc, q.Torsionswerte->FaktorTRds,
                     q.Torsionswerte->FaktorTRdl, q.Torsionswerte->FaktorTorsionStrebe})
        EXPECT_EQ(f, nichtBerechenbarerLastfaktor);
    EXPECT_TRUE(std::isfinite(q.Torsionswerte->Schubfluss));
    EXPECT_GT(q.Fehler.Length(), 0u);
}

TEST(Schub, AfterTheBendingDesign)
{
    // A beam 30/60 bent by Mx carries its shear in direction 2: d_y = 55, b_w,1 = 30, the yielding
    // bars 3 x 3.14 as A_sl. By hand to (6.2a), C25/30: k = 1.60302, rho = 0.0057091,
    // 0.12 k (100 rho 25)^(1/3) x 300 x 550 = 76.99 kN.
    BemQuerschnitt q = Bemessen(Rechteck(-15, -30, 15, 30), Staebe({{-10, -25}, {0, -25}, {10, -25}}, 3.14), 0, -150);
    ASSERT_TRUE(q.Konvergiert);
    // The angle search leaves the neutral axis turned by a trace.
    EXPECT_NEAR(q.dKomponenten[1], 55, 1e-3);
    EXPECT_NEAR(q.bw1, 30, 1e-6);
    EXPECT_NEAR(q.Summen.AsAusgenutzt, 9.42, 1e-6);
    q.V2 = q.V2Strich = 150;
    q.asw2 = 5;
    q.sBuegel = 20;
    q.Querkraft();
    EXPECT_NEAR(q.VRdcErgebnis, 76.991, 1e-3);
    EXPECT_FALSE(q.KeineSchubbemessung);
    EXPECT_EQ(q.BuegelRichtung, 1);
    // Links 5 cm²/m over the design's lever arm: V_Rd,s = z 0.05 f_ywd cot 45.
    EXPECT_NEAR(q.VRds2, std::fabs(q.zKomponenten.y) * 0.05 * 55 / 1.15, 1e-9);
}
