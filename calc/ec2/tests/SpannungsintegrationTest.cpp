// Stress-strain laws and the strip and bar integrators of one strain plane.
#include "calc/ec2/Streifenumriss.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"
#include "xml/MarkupSTL.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

using namespace querschnitt;

namespace {

constexpr double fcd = 2.0 * 0.85 / 1.5;

struct Gesetz {
    const char* name;
    Arbeitslinie linie;
    double eps;
    double sigma;
};

Arbeitslinie Mit(Arbeitslinie l, double k, double potenz, double epsFliess)
{
    l.k = k;
    l.Potenz = potenz;
    l.EpsFliess = epsFliess;
    return l;
}

// The compression integral of a part in the working frame at curvature x.
Teilintegral Druck(BetonTeil& teil, double x, int modus = Dehnungsmodus::Allgemein, bool* gleich = nullptr)
{
    Streifenumriss u;
    u.Setze(teil.Umriss);
    Teilintegral t;
    Spannungsstatistik s;
    const bool g = teil.DruckIntegral(u, x, t, s, modus);
    if (gleich)
        *gleich = g;
    return t;
}

}  // namespace

TEST(Arbeitslinie, BranchesOfTheLaw)
{
    const Arbeitslinie pr = ParabelRechteck(2.0);
    const Gesetz faelle[] = {
        // parabola: ((1 - e / e_c2)^2 - 1) f at half the yield strain: (0.25 - 1) f
        {"Parabel", pr, -0.001, -0.75 * fcd},
        {"Plateau", pr, -0.003, -fcd},
        {"Plateau am Ende", pr, -0.0035, -fcd},
        {"k 0 nach Fliessen", Mit(pr, 0, 2, -0.002), -0.003, 0},
        // k 0.5: 1 + (0.5 - 1) * 0.5 halfway down the second branch
        {"k 0.5", Mit(pr, 0.5, 2, -0.002), -0.00275, -0.75 * fcd},
        // Potenz 1 and e_y = -f / E: linear with E = 3000 kN/cm²
        {"linear", Mit(pr, 1, 1, -fcd / 3000), -0.0002, -0.0002 * 3000},
        {"Null", pr, 0, 0},
    };
    for (const Gesetz& g : faelle)
        EXPECT_NEAR(g.linie.Druckspannung(g.eps, fcd), g.sigma, 1e-12) << g.name;
    const Arbeitslinie st = Stahl(55, 1.15);
    const double fyd = 55 / 1.15;
    EXPECT_NEAR(st.Zugspannung(0.001, fyd), 20.0, 1e-12);
    EXPECT_NEAR(st.Zugspannung(0.01, fyd), fyd, 1e-12);
    Arbeitslinie ohneAst = st;
    ohneAst.EpsGrenzZug = ohneAst.EpsFliessZug;
    EXPECT_NEAR(ohneAst.Zugspannung(0.01, fyd), fyd, 1e-12) << "a branch without length is a plateau";
}

TEST(Spannungsintegration, CompressionIntegralOfTheRectangle)
{
    // 30 wide from y = -20 to 30, curvature 0.000175: -0.0035 at the bottom, f = 2.0 * 0.85 / 1.5.
    // Exact: the plateau from -20 to -11.43 and the parabola up to 0 give -550.476 kN; the
    // 50-strip midpoint sum gives -550.516 kN with the first moment 6429.707 kNcm.
    BetonTeil teil = Beton(Rechteck(-15, -20, 15, 30), 2.0);
    const Teilintegral t = Druck(teil, 0.000175);
    EXPECT_NEAR(t.Flaeche, 600, 1e-9);
    EXPECT_NEAR(t.Kraft, -550.516, 5e-4);
    EXPECT_NEAR(t.Moment.Fy, 6429.707, 5e-3);
    EXPECT_NEAR(t.Moment.Fy / t.Kraft, -11.679, 5e-4);
    EXPECT_NEAR(t.Moment.Fx, 0, 1e-9);
    EXPECT_NEAR(teil.SigmaDruck, -fcd, 1e-12);
    EXPECT_NEAR(teil.Extrempunkt.y, -20, 0.01);
    EXPECT_NEAR(teil.Extrempunkt.x, -15, 1e-9);
}

TEST(Spannungsintegration, PartsAboveTheAxisAndUniformStrains)
{
    BetonTeil oben = Beton(Rechteck(0, 0, 30, 50), 2.0);
    const Teilintegral t = Druck(oben, 0.0001);
    EXPECT_EQ(t.Kraft, 0);
    EXPECT_NEAR(t.Flaeche, 1500, 1e-9) << "its area output is its whole area";

    // Mode 2 with -0.002 on the parabola: -f on the whole area, uniform.
    BetonTeil teil = Beton(Rechteck(-15, -25, 15, 25), 2.0);
    bool gleich = false;
    const Teilintegral d = Druck(teil, -0.002, Dehnungsmodus::Druck, &gleich);
    EXPECT_NEAR(d.Kraft, -1500 * fcd, 1e-9);
    EXPECT_TRUE(gleich);

    // Fully on the plateau the zone is uniform; across the parabola it is not.
    Druck(teil, 0.01, Dehnungsmodus::Allgemein, &gleich);
    EXPECT_TRUE(gleich);
    Druck(teil, 0.0001, Dehnungsmodus::Allgemein, &gleich);
    EXPECT_FALSE(gleich);
}

TEST(Spannungsintegration, CircleOfArcsAgainstTheClosedForm)
{
    // Radius 20 about the origin, every strip on the plateau (curvature 1): -f * pi r² / 2 and
    // the first moment -f * (-2 r³ / 3). The midpoint strips lose the lens at the bottom (< 0.2 %).
    BetonTeil teil = Beton(Kreis({0, 0}, 20), 2.0);
    const Teilintegral t = Druck(teil, 1.0);
    const double kraft = -fcd * std::numbers::pi * 400 / 2, moment = fcd * 2 * 8000.0 / 3;
    EXPECT_NEAR(t.Kraft / kraft, 1, 2e-3);
    EXPECT_NEAR(t.Moment.Fy / moment, 1, 2e-3);
    // Turned by any angle the circle integrates the same.
    Streifenumriss u, gedreht;
    u.Setze(teil.Umriss);
    B2dMatrix m;
    m.SetRotation(0.7);
    gedreht.Transformiere(u, m);
    Teilintegral t2;
    Spannungsstatistik s;
    teil.DruckIntegral(gedreht, 1.0, t2, s, Dehnungsmodus::Allgemein);
    EXPECT_NEAR(t2.Kraft, t.Kraft, 1e-6);
    EXPECT_NEAR(gedreht.Grenzen().yMin, -20, 1e-9);
}

TEST(Spannungsintegration, AMovedOutlineIntegratesAsAFreshOne)
{
    // One working outline moved between two places and integrated under two curvatures gives
    // bit for bit what a fresh outline gives at each: nothing of the place before is kept.
    BetonTeil teil = Beton(Rechteck(-15, -25, 15, 25), 2.0);
    Streifenumriss quelle, arbeit;
    quelle.Setze(teil.Umriss);
    B2dMatrix oben, unten;
    oben.SetTranslation(0, -10);
    unten.SetTranslation(0, 12);
    const auto integral = [&](Streifenumriss& u, double x) {
        Teilintegral d, z;
        Spannungsstatistik s;
        teil.DruckIntegral(u, x, d, s, Dehnungsmodus::Allgemein);
        const B2dPoint extrem = teil.Extrempunkt;
        teil.ZugIntegral(u, x, z, s, Dehnungsmodus::Allgemein);
        return std::array {d.Kraft, d.Moment.Fy, d.Moment.Fx, z.Kraft, z.Moment.Fy, extrem.x, extrem.y};
    };
    for (const B2dMatrix* m : {&oben, &unten, &oben, &oben})
        for (const double x : {0.0001, 0.0003}) {
            arbeit.Transformiere(quelle, *m);
            Streifenumriss frisch;
            frisch.Transformiere(quelle, *m);
            EXPECT_EQ(integral(arbeit, x), integral(frisch, x));
        }
}

TEST(Spannungsintegration, HolesAreLeftOut)
{
    // A 40 x 40 box with a 20 x 20 hole, all below the axis on the plateau: -f * 1200.
    BetonTeil teil = Beton(Rechteck(-20, -41, 20, -1), 2.0);
    B2dContour loch = Polygon({{-10, -31}, {-10, -11}, {10, -11}, {10, -31}});
    teil.Umriss.AddContour(loch);
    const Teilintegral t = Druck(teil, 1.0);
    EXPECT_NEAR(t.Kraft, -1200 * fcd, 1e-9);
    EXPECT_NEAR(t.Flaeche, 1200, 1e-9);
}

TEST(Spannungsintegration, BarForces)
{
    BewGruppe g = Staebe({{0, -10}, {0, 0}, {0, 10}, {0, 2}}, 2.0);
    g.Umriss();
    const double fyd = 55 / 1.15;
    Teilintegral d, z;
    Spannungsstatistik s;
    // Strain 0.001 per 10 cm: -20 kN/cm² at the bottom bar, 20 at the top, 4 at y = 2.
    g.DruckKraefte(0.0001, d, s, Dehnungsmodus::Allgemein, true);
    g.ZugKraefte(0.0001, z, s, Dehnungsmodus::Allgemein, true);
    EXPECT_NEAR(d.Kraft, -40, 1e-9);
    EXPECT_NEAR(z.Kraft, 48, 1e-9);
    EXPECT_EQ(g.Staebe[1].Spannung, 0) << "a bar on the neutral axis carries nothing";
    EXPECT_NEAR(g.MassgebendeStahldehnung, 0.001, 1e-15);
    // Without all bars the compression bars and the lowest quarter of the tension zone drop out.
    g.ZugKraefte(0.0001, z, s, Dehnungsmodus::Allgemein, false);
    EXPECT_NEAR(z.Kraft, 40, 1e-9);
    EXPECT_TRUE(g.DruckKraefte(0.0001, d, s, Dehnungsmodus::Allgemein, false));
    EXPECT_EQ(d.Kraft, 0);
    // Uniform tension beyond yield: every bar at f_yd.
    EXPECT_TRUE(g.ZugKraefte(0.01, z, s, Dehnungsmodus::Zug, true));
    EXPECT_NEAR(z.Kraft, 8 * fyd, 1e-9);
    // A group without strength reports uniform and carries nothing.
    BewGruppe leer = g;
    leer.Material.Arbeitslinien[0].fkZug = 0;
    EXPECT_TRUE(leer.ZugKraefte(0.0001, z, s, Dehnungsmodus::Allgemein, true));
    EXPECT_EQ(z.Kraft, 0);
}

TEST(Arbeitslinie, ReadFromTheDocumentInPerMille)
{
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocument("<L><Druck fk=\"2,5\" Potenz=\"2\" k=\"1\" EpsFliess=\"2.0\" EpsGrenz=\"3.5\" "
                                "Eps0=\"2\"/><Zug fk=\"0\" Potenz=\"1\" k=\"0\" EpsFliess=\"0\" EpsGrenz=\"0\" "
                                "Vorspannung=\"0.5\"/></L>"));
    ASSERT_TRUE(doc.FindElement("/L"));
    Arbeitslinie l;
    EXPECT_EQ(l.LeseXML(doc), "");
    EXPECT_DOUBLE_EQ(l.fk, 2.5);
    EXPECT_DOUBLE_EQ(l.EpsGrenz, -0.0035);
    EXPECT_DOUBLE_EQ(l.Eps0, -0.002);
    EXPECT_DOUBLE_EQ(l.Vorspannung, 0.0005);

    CMarkupSTL schlecht;
    ASSERT_TRUE(schlecht.SetDocument("<L><Druck fk=\"zwei\"/><Zug/></L>"));
    ASSERT_TRUE(schlecht.FindElement("/L"));
    Arbeitslinie alt = l;
    EXPECT_NE(alt.LeseXML(schlecht).find("fk"), std::string::npos);
    EXPECT_DOUBLE_EQ(alt.fk, 2.5) << "a bad law leaves the old one";
    CMarkupSTL ohneZug;
    ASSERT_TRUE(ohneZug.SetDocument("<L><Druck fk=\"1\"/></L>"));
    ASSERT_TRUE(ohneZug.FindElement("/L"));
    EXPECT_NE(alt.LeseXML(ohneZug), "");
}
