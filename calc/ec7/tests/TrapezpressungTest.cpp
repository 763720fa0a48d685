// The edge strip's trapezoidal base pressure: the symmetric case, an offset wall against its two
// equilibrium equations solved by hand, what the check takes over, and a level without load.
#include "calc/ec7/GrundbauModell.h"
#include "calc/ec7/tests/Grundbaulauf.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// b 2, l 1, h_F 0.5, t_W 0.3, h_W 3, d_S 0.2 m, E_W 3·10⁷ kN/m², k_s 20000 kN/m³, G 100 kN/m,
// γ 25 kN/m³, q 10 kN/m² on both projections, no soil: V = 100 + 25 + 22.5 + 10 · (a_L + a_R) = 164.5.
GrundbauModell Randstreifen(double eW)
{
    GrundbauModell m;
    RandfundamentDaten& d = m.Rand.Daten;
    d.b = 2;
    d.l = 1;
    d.h = 0.5;
    d.c1 = 0.3;
    d.c3 = eW;
    d.a1 = std::max(0.0, d.b / 2 + eW - d.c1 / 2);
    d.a2 = d.b / 2 - eW - d.c1 / 2;
    d.hWand = 3;
    d.hDecke = 0.2;
    d.Ec_Wand = 3e7;
    d.k_s = 20000;
    for (Randlaststufe& s : m.Rand.Stufen) {
        s.G = 100;
        s.gammaF = s.gammaW = 25;
        s.qL = s.qR = 10;
    }
    return m;
}

// Centred wall: the pressure is uniform whatever the stiffness, 164.5 / 2 = 82.25, e = M = H = 0.
TEST(Trapezpressung, CentredWallUniform)
{
    GrundbauModell m = Randstreifen(0);
    m.Trapezpressung();
    for (const Randlaststufe& s : m.Rand.Stufen) {
        EXPECT_NEAR(s.V, 164.5, 1e-12);
        EXPECT_NEAR(s.q_a, 82.25, 1e-9);
        EXPECT_NEAR(s.q_b, 82.25, 1e-9);
        EXPECT_NEAR(s.e, 0, 1e-12);
        EXPECT_NEAR(s.M, 0, 1e-9);
        EXPECT_NEAR(s.H, 0, 1e-9);
    }
    EXPECT_EQ(m.ResGesamt.Neigung, 0);
    EXPECT_EQ(m.ResGesamt.Fz, 164.5);
}

// Wall at the left edge (e_W = −0.85, a_L = 0, a_R = 1.70, x_W = 0.15): by hand from
// (1) (q_a + q_b) · b · l / 2 = V and
// (2) l·b²·(q_a/6 + q_b/3) − x_W·V − m_G = c · M, M = 3·E·I·(q_a − q_b)/(k_s·b·h_sys) (the wall's end
//     rotation M·h_sys/(3EI) equal to the base's), with I = 0.3³/12, h_sys = 0.1 + 3 + 0.25 = 3.35,
//     c = 1 + 0.25/3.35, m_G = (1.85 − 0.85) · Q_R 17 + 0.85 · G_F 25 = 38.25 kNm/m,
// solved by Cramer's rule: q_a 108.197694, q_b 56.302306, M 78.424000 kNm/m, H = M/h_sys 23.410149;
// x̄ = (2 q_b + q_a)/(q_a + q_b) · b/3 = 0.894842, e = x̄ − b/2 = −0.105158 m.
TEST(Trapezpressung, OffsetWallAgainstEquilibriumByHand)
{
    GrundbauModell m = Randstreifen(-0.85);
    m.Trapezpressung();
    const Randlaststufe& s = m.Rand.Stufen[0];
    EXPECT_NEAR(s.V, 164.5, 1e-12);
    EXPECT_NEAR(s.q_a, 108.197694, 1e-6);
    EXPECT_NEAR(s.q_b, 56.302306, 1e-6);
    EXPECT_NEAR(s.M, 78.424000, 1e-6);
    EXPECT_NEAR(s.H, 23.410149, 1e-6);
    EXPECT_NEAR(s.e, -0.105158, 1e-6);
    EXPECT_NEAR(m.Rand.phi_W, (s.q_a - s.q_b) / (20000 * 2), 1e-12);
    // The model's resultants in its own units: e in cm, moments in kNcm, the couple force horizontal.
    EXPECT_NEAR(m.ResGesamt.e_b, -10.5158, 1e-4);
    EXPECT_NEAR(m.ResGesamt.M_b, -10.5158 * 164.5, 1e-2);
    EXPECT_NEAR(m.ResGesamt.Fx, 23.410149, 1e-6);
    // 90° − atan(164.5 / 23.410149) = 8.099431°.
    EXPECT_NEAR(m.ResGesamt.Neigung, 8.099431, 1e-6);
}

TEST(Trapezpressung, LevelWithoutVerticalLoadIsRefused)
{
    GrundbauModell m = Randstreifen(0);
    m.Rand.Stufen[1] = {};
    try {
        m.Trapezpressung();
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Der Trapezsohldruck des Randfundaments ist nicht berechenbar: die Laststufe "
                     "Ständig hat keine vertikale Last.");
    }
    m = Randstreifen(0);
    m.Rand.Daten.k_s = 0;
    EXPECT_THROW(m.Trapezpressung(), std::invalid_argument);
}

// Along the walk the edge strip takes its resultants from the trapezoid: 100 kN/m at the wall axis
// of a centred wall gives 50 kN/m² under the 2 m strip; T101 50 / 250.
TEST(Trapezpressung, CheckTakesTheTrapezoid)
{
    Bauteil b;
    b.plattensystem = "<Plattensystem Typ='Streifen' Art='Randfundament'><LängeX>200</LängeX><LängeY>100</LängeY>"
                      "<h>50</h><c1>30</c1><c3>0</c3><Sohle><Wand_h>300</Wand_h><Decken_h>20</Decken_h></Sohle>"
                      "</Plattensystem>";
    Lauf lauf(b, "<Nachweis Typ='Sohldruck'/>");
    BerNachEC7& n = lauf.Kraefte(100, 0, 0, 0, 0);
    n.Calc();
    ASSERT_TRUE(n.Fehlertext.empty()) << n.Fehlertext;
    EXPECT_EQ(n.Modell.ResGesamt.Fz, 100);
    EXPECT_EQ(n.Modell.ResStaendig.Fz, 100);
    EXPECT_NEAR(n.Modell.Rand.Stufen[0].q_a, 50, 1e-9);
    EXPECT_NE(Tabellen(n).find("<Formel>50.00 / 250.00 =</Formel>"), std::string::npos);
}

}  // namespace
