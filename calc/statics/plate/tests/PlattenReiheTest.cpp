// Hinged rectangular plates on the program's own mesh against Navier's double series, computed here: centre
// moments, shear at the supports, point loads; a plate and its transpose give one field.
#include "calc/statics/plate/PlattenLoesung.h"
#include "calc/statics/plate/PlattenSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

namespace {

constexpr double E = 3000;  // kN/cm2
constexpr double Dicke = 20;  // cm
constexpr double Druck = 0.001;  // kN/cm2
constexpr double D = E * Dicke * Dicke * Dicke / 12;  // nu = 0
constexpr double pi = std::numbers::pi;

// Centre deflection and moments (kNcm/cm); at the middle of the edges x = 0 and y = 0 (kN/cm) the support force
// v = q + dm_xy/ds and the transverse shear q.
struct Navier {
    double w, mx, my, vx, vy, qx, qy;
};

// Timoshenko & Woinowsky-Krieger, Theory of Plates and Shells, 5.28: the hinged a x b plate under uniform q,
// w = sum over odd m, n of W sin(am x) sin(bn y), W = 16 q / (pi^2 m n D (am^2 + bn^2)^2), am = m pi / a,
// bn = n pi / b; with nu = 0: mx = D am^2 w, v_x(0, y) = D sum W am (am^2 + 2 bn^2) sin(bn y),
// q_x(0, y) = D sum W am (am^2 + bn^2) sin(bn y).
Navier Reihe(double a, double b, int glieder)
{
    Navier r {};
    for (int m = 1; m <= glieder; m += 2)
        for (int n = 1; n <= glieder; n += 2) {
            const double am = m * pi / a;
            const double bn = n * pi / b;
            const double W = 16 * Druck / (pi * pi * m * n * D * std::pow(am * am + bn * bn, 2));
            const double sm = (m / 2) % 2 == 0 ? 1 : -1;  // sin(m pi / 2)
            const double sn = (n / 2) % 2 == 0 ? 1 : -1;
            r.w += W * sm * sn;
            r.mx += D * W * am * am * sm * sn;
            r.my += D * W * bn * bn * sm * sn;
            r.vx += D * W * am * (am * am + 2 * bn * bn) * sn;
            r.vy += D * W * bn * (bn * bn + 2 * am * am) * sm;
            r.qx += D * W * am * (am * am + bn * bn) * sn;
            r.qy += D * W * bn * (am * am + bn * bn) * sm;
        }
    return r;
}

// The shear terms fall as 1/m, so a sum to N misses c/N: Richardson's 2 S(2N) - S(N) removes it.
Navier Grenzwert(double a, double b, int glieder)
{
    static std::map<std::pair<std::pair<double, double>, int>, Navier> gerechnet;
    auto [it, neu] = gerechnet.try_emplace({{a, b}, glieder});
    if (neu) {
        const Navier n = Reihe(a, b, glieder);
        const Navier n2 = Reihe(a, b, 2 * glieder);
        it->second = {n2.w, n2.mx, n2.my, 2 * n2.vx - n.vx, 2 * n2.vy - n.vy, 2 * n2.qx - n.qx, 2 * n2.qy - n.qy};
    }
    return it->second;
}

constexpr int Glieder = 2000;

PlattenNetz Gelenkplatte(double lx, double ly, double netzweite)
{
    PlattenNetz netz;
    netz.Set(lx, ly, netzweite, Gelenkig, Gelenkig, Gelenkig, Gelenkig);
    return netz;
}

PlattenLast Gleichlast(const PlattenNetz& netz)
{
    PlattenLast last(netz);
    last.Verteilen({Druck, 0, 0, netz.Lx, netz.Ly});
    return last;
}

int Knoten(const PlattenNetz& netz, int c, int r)
{
    return (r - 1) * (netz.ElementeX() + 1) + c;
}

}  // namespace

TEST(PlattenReihe, TheSeriesHasConvergedToItsFigures)
{
    // Doubling the terms once more moves no value by 2e-4 of itself.
    for (auto [a, b] : {std::pair {500.0, 500.0}, {600.0, 400.0}, {1000.0, 100.0}}) {
        SCOPED_TRACE(std::to_string(a) + " x " + std::to_string(b));
        const Navier n = Grenzwert(a, b, Glieder / 2);
        const Navier n2 = Grenzwert(a, b, Glieder);
        // mx of 1000 x 100 is 3e-6: the moments are held to the larger of them.
        const double m = std::max(n2.mx, n2.my);
        for (auto [x, x2, skala] : {std::tuple {n.w, n2.w, n2.w},
                                    {n.mx, n2.mx, m},
                                    {n.my, n2.my, m},
                                    {n.vx, n2.vx, n2.vx},
                                    {n.vy, n2.vy, n2.vy}})
            EXPECT_NEAR(x, x2, 2e-4 * skala);
    }
    // Timoshenko & Woinowsky-Krieger table 8, a square: w = 0.00406 q a^4 / D, Q_x = 0.338 q a at the middle of
    // the edge; v = Q_x + dm_xy/dy = 0.420 q a at nu = 0.3, rising to 0.456 q a at nu = 0 (figures of this series).
    const Navier q = Grenzwert(500, 500, Glieder);
    EXPECT_NEAR(q.w / (Druck * std::pow(500, 4) / D), 0.00406, 0.00001);
    EXPECT_NEAR(q.vx / (Druck * 500), 0.4559, 0.0001);
}

// The program's edge shear is the support force of its nodes over their share of the edge, so it meets the
// series' support force v. The node average of the element corners, as the plate's first rule took it, lies half
// an element inside the support and falls short even of the transverse shear q there: kept as the figure it was
// on the same mesh, as the acceptance value it replaces.
TEST(PlattenReihe, SupportShearIsTheSupportForceOfTheSeries)
{
    struct Fall {
        double lx, ly;
        double vx, vy, qx, qy;  // series, kN/cm (as computed in the test, rounded)
        double altX, altY;  // node average of the element corners, kN/cm
    };
    const Fall faelle[] = {
        {500, 500, 0.227981, 0.227981, 0.168829, 0.168829, 0.146059, 0.146059},
        {600, 400, 0.211665, 0.204864, 0.145604, 0.169512, 0.119222, 0.146305},
        {1000, 100, 0.055684, 0.050000, 0.037123, 0.050000, 0.031580, 0.043750},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.lx) + " x " + std::to_string(f.ly));
        const Navier n = Grenzwert(f.lx, f.ly, Glieder);
        EXPECT_NEAR(n.vx, f.vx, 2e-6);
        EXPECT_NEAR(n.vy, f.vy, 2e-6);
        EXPECT_NEAR(n.qx, f.qx, 2e-6);
        EXPECT_NEAR(n.qy, f.qy, 2e-6);
        const PlattenNetz netz = Gelenkplatte(f.lx, f.ly, Standardnetzweite(f.lx, f.ly));
        const PlattenLoesung l(netz, Gleichlast(netz), E, Dicke);
        const int nx = netz.ElementeX();
        const int ny = netz.ElementeY();
        // kN/m in the lists.
        const double vx = l.FemErgebnisListe("QuerkraftX")[Knoten(netz, 1, ny / 2 + 1)] / 100;
        const double vxRechts = l.FemErgebnisListe("QuerkraftX")[Knoten(netz, nx + 1, ny / 2 + 1)] / 100;
        const double vy = l.FemErgebnisListe("QuerkraftY")[Knoten(netz, nx / 2 + 1, 1)] / 100;
        for (auto [programm, reihe, alt, quer] :
             {std::tuple {vx, n.vx, f.altX, n.qx}, {-vxRechts, n.vx, f.altX, n.qx}, {vy, n.vy, f.altY, n.qy}}) {
            EXPECT_NEAR(programm / reihe, 1, 0.03);
            EXPECT_LT(alt / quer, 0.97);  // 13.5 % short on the square, 12.5 to 18 % on the others
        }
    }
}

TEST(PlattenReihe, CentreMomentsAreWithinTwoPercentOfTheSeriesOnEveryMeshTheRuleGives)
{
    struct Fall {
        double lx, ly;
        int nx, ny;  // the mesh the rule gives
    };
    const Fall faelle[] = {
        {500, 500, 10, 10}, {600, 400, 10, 8},  {1000, 100, 80, 8}, {1000, 400, 20, 8},
        {500, 300, 14, 8},  {400, 600, 10, 16}, {100, 1000, 8, 80},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.lx) + " x " + std::to_string(f.ly));
        const PlattenNetz netz = Gelenkplatte(f.lx, f.ly, Standardnetzweite(f.lx, f.ly));
        ASSERT_EQ(netz.ElementeX(), f.nx);
        ASSERT_EQ(netz.ElementeY(), f.ny);
        const Navier n = Grenzwert(f.lx, f.ly, Glieder);
        const PlattenLoesung l(netz, Gleichlast(netz), E, Dicke);
        const int mitte = Knoten(netz, f.nx / 2 + 1, f.ny / 2 + 1);
        const double mx = l.FemErgebnisListe("MomentX")[mitte] / 100;
        const double my = l.FemErgebnisListe("MomentY")[mitte] / 100;
        const double groesser = std::max(n.mx, n.my);
        // A moment near nothing (mx of 1000 x 100 is 3e-6) is held to 2 % of the larger.
        EXPECT_NEAR(mx, n.mx, 0.02 * std::max(n.mx, 0.1 * groesser));
        EXPECT_NEAR(my, n.my, 0.02 * std::max(n.my, 0.1 * groesser));
        EXPECT_NEAR(-l.FemErgebnisListe("Durchbiegung")[mitte] / n.w, 1, 0.02);
    }
}

namespace {

// Timoshenko & Woinowsky-Krieger 5.30: a force P at (xi, eta) of the hinged a x b plate,
// w(x, y) = 4 P / (a b D) sum over all m, n of sin(am xi) sin(bn eta) sin(am x) sin(bn y) / (am^2 + bn^2)^2.
double Punktlastreihe(double a, double b, double P, double xi, double eta, double x, double y)
{
    double w = 0;
    for (int m = 1; m <= 400; ++m)
        for (int n = 1; n <= 400; ++n) {
            const double am = m * pi / a;
            const double bn = n * pi / b;
            w += std::sin(am * xi) * std::sin(bn * eta) * std::sin(am * x) * std::sin(bn * y) /
                std::pow(am * am + bn * bn, 2);
        }
    return 4 * P / (a * b * D) * w;
}

}  // namespace

TEST(PlattenReihe, APointLoadIsSharedByTheElementsAtItsPoint)
{
    // 10 kN on 600 x 600, 12 x 12 elements of 50 cm so that the quarter point is a node. The series gives
    // 0.01160 P a^2 / D at the centre for a centre load (Timoshenko & Woinowsky-Krieger table 23).
    const double a = 600;
    const double P = 10;
    EXPECT_NEAR(Punktlastreihe(a, a, P, 300, 300, 300, 300) / (P * a * a / D), 0.01160, 0.00001);
    const PlattenNetz netz = Gelenkplatte(a, a, 50);
    struct Fall {
        const char* fall;
        double x, y;  // the load's point
    };
    const Fall faelle[] = {
        {"at the centre", 300, 300},
        {"at the quarter point", 150, 150},
        {"inside an element", 175, 330},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        PlattenLast last(netz);
        last.Verteilen({P, f.x, f.y, 0, 0});
        const PlattenLoesung l(netz, last, E, Dicke);
        const auto& w = l.FemErgebnisListe("Durchbiegung");
        for (auto [c, r] : {std::pair {7, 7}, {4, 4}, {4, 10}}) {
            SCOPED_TRACE(std::to_string(c) + "/" + std::to_string(r));
            const double reihe = Punktlastreihe(a, a, P, f.x, f.y, (c - 1) * 50.0, (r - 1) * 50.0);
            EXPECT_NEAR(-w[Knoten(netz, c, r)] / reihe, 1, 0.02);
        }
        // A load on the diagonal x = y bends the plate alike on both sides of it.
        if (f.x != f.y)
            continue;
        const double skala = std::fabs(w[Knoten(netz, 7, 7)]);
        for (int r = 1; r <= 13; ++r)
            for (int c = 1; c <= 13; ++c) {
                EXPECT_NEAR(w[Knoten(netz, c, r)], w[Knoten(netz, r, c)], 1e-9 * skala);
                if (f.x == 300) {
                    EXPECT_NEAR(w[Knoten(netz, c, r)], w[Knoten(netz, 14 - c, r)], 1e-9 * skala);
                }
            }
    }
}

TEST(PlattenReihe, APlateAndItsTransposeGiveOneField)
{
    // Equations numbered across the shorter side either way: the field must not depend on which side is x.
    const PlattenNetz lang = Gelenkplatte(1000, 100, Standardnetzweite(1000, 100));
    PlattenNetz quer;
    quer.Set(100, 1000, Standardnetzweite(100, 1000), Gelenkig, Eingespannt, Frei, Gelenkig);
    PlattenNetz laengs;
    laengs.Set(1000, 100, Standardnetzweite(1000, 100), Gelenkig, Gelenkig, Eingespannt, Frei);
    // Turned by 90 degrees: x' = y, y' = 1000 - x; the edges move round with it.
    const PlattenLoesung a(laengs, Gleichlast(laengs), E, Dicke);
    const PlattenLoesung b(quer, Gleichlast(quer), E, Dicke);
    const auto& wa = a.FemErgebnisListe("Durchbiegung");
    const auto& wb = b.FemErgebnisListe("Durchbiegung");
    const auto& ma = a.FemErgebnisListe("MomentY");
    const auto& mb = b.FemErgebnisListe("MomentX");
    ASSERT_EQ(laengs.ElementeX(), quer.ElementeY());
    const double skala = std::fabs(wa[Knoten(laengs, 41, 5)]);
    const double mskala = std::fabs(ma[Knoten(laengs, 41, 5)]);
    for (int r = 1; r <= laengs.ElementeY() + 1; ++r)
        for (int c = 1; c <= laengs.ElementeX() + 1; ++c) {
            const int k = Knoten(laengs, c, r);
            const int kb = Knoten(quer, r, laengs.ElementeX() + 2 - c);
            EXPECT_NEAR(wa[k], wb[kb], 1e-9 * skala);
            EXPECT_NEAR(ma[k], mb[kb], 1e-9 * mskala);
        }
    EXPECT_EQ(PlattenSystem(lang, E, Dicke).Bandbreite(), 3 * (8 + 2) + 3);
    // What vanishes by symmetry is 0, not the elimination's noise, whose sign would choose factors and directions.
    const PlattenLoesung c(lang, Gleichlast(lang), E, Dicke);
    for (int r = 1; r <= lang.ElementeY() + 1; ++r) {
        EXPECT_EQ(c.FemErgebnisListe("MomentXY")[Knoten(lang, 41, r)], 0) << r;
        EXPECT_EQ(c.FemErgebnisListe("VerdrehungY")[Knoten(lang, 41, r)], 0) << r;
    }
}

TEST(PlattenReihe, TheSupportForcesCarryTheWholeLoad)
{
    PlattenNetz netz;
    netz.Set(600, 400, 50, Gelenkig, Eingespannt, Frei, Gelenkig);
    const PlattenSystem system(netz, E, Dicke);
    PlattenLast gleich = Gleichlast(netz);
    PlattenLast punkt(netz);
    punkt.Verteilen({7, 410, 333, 0, 0});
    for (auto [last, summe] : {std::pair {&gleich, Druck * 600 * 400}, {&punkt, 7.0}}) {
        const std::vector<double> u = system.Verschiebungen(*last);
        const std::vector<double> kraft = system.Auflagerkraefte(*last, u);
        double gesamt = 0;
        for (double k : kraft)
            gesamt += k;
        EXPECT_NEAR(-gesamt / summe, 1, 1e-9);
    }
}
