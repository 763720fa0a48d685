// Biaxial bending with axial force against a second integration of the failure state: the section's
// resistance along the requested eccentricity, found by a brute-force search over strain planes.
#include "calc/ec2/tests/Querschnittsbeispiel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace querschnitt;

namespace {

// B550 as in the section examples: f_yd = 55 / 1.15, E_s 20000 kN/cm², limit 25 per mille; parabola-rectangle
// with eps_c2 2 and eps_cu2 3.5 per mille (EN 1992-1-1 3.1.7, 3.2.7); f_cd = alpha_cc f_ck / 1.5 in kN/cm².
constexpr double fyd = 55 / 1.15, Es = 20000;
constexpr double epsC2 = 0.002, epsCu2 = 0.0035, epsUd = 0.025;

struct Stab {
    double x, y, As;
};

struct Schnitt {
    double N = 0, Mx = 0, My = 0;
};

// Concrete stress for a strain (compression negative).
double Betonspannung(double eps, double fcd)
{
    if (eps >= 0)
        return 0;
    if (eps <= -epsC2)
        return -fcd;
    const double r = 1 + eps / epsC2;
    return -fcd * (1 - r * r);
}

double Stahlspannung(double eps)
{
    return std::clamp(Es * eps, -fyd, fyd);
}

// The forces of the plane eps(p) = k (s - p.n), n = (cos t, sin t), integrated over the polygon by Green's theorem
// in the frame (u, v) = (p.n, p.t): -integral of v g(u) du along each edge, cut where the stress law kinks (u = s
// and the end of the parabola), three Gauss points each: exact for the parabola times the linear chord.
Schnitt Ebene(const std::vector<B2dPoint>& umriss, const std::vector<Stab>& staebe, double fcd, double t, double s,
              double k)
{
    const double c = std::cos(t), sn = std::sin(t);
    const double knick[2] = {s, s + epsC2 / k};
    const double gx[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, gw[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    double F = 0, Fu = 0, Fv = 0;
    for (std::size_t i = 0; i < umriss.size(); ++i) {
        const B2dPoint a = umriss[i], b = umriss[(i + 1) % umriss.size()];
        const double u1 = a.x * c + a.y * sn, v1 = -a.x * sn + a.y * c;
        const double u2 = b.x * c + b.y * sn, v2 = -b.x * sn + b.y * c;
        if (u1 == u2)
            continue;
        std::vector<double> grenzen {u1, u2};
        for (double kn : knick)
            if ((kn - u1) * (kn - u2) < 0)
                grenzen.push_back(kn);
        std::sort(grenzen.begin(), grenzen.end());
        if (u2 < u1)
            std::reverse(grenzen.begin(), grenzen.end());
        for (std::size_t j = 0; j + 1 < grenzen.size(); ++j) {
            const double ua = grenzen[j], ub = grenzen[j + 1], m = (ua + ub) / 2, h = (ub - ua) / 2;
            for (int g = 0; g < 3; ++g) {
                const double u = m + h * gx[g], v = v1 + (v2 - v1) * (u - u1) / (u2 - u1);
                const double sigma = Betonspannung(k * (s - u), fcd) * gw[g] * h;
                F -= v * sigma;
                Fu -= v * u * sigma;
                Fv -= v * v / 2 * sigma;
            }
        }
    }
    Schnitt r;
    for (const Stab& st : staebe) {
        const double u = st.x * c + st.y * sn, f = Stahlspannung(k * (s - u)) * st.As;
        F += f;
        Fu += f * u;
        Fv += f * (-st.x * sn + st.y * c);
    }
    // x = u cos t - v sin t, y = u sin t + v cos t; M_x = integral of sigma y, M_y = -integral of sigma x.
    r.N = F;
    r.Mx = Fu * sn + Fv * c;
    r.My = -(Fu * c - Fv * sn);
    return r;
}

// The largest curvature no strain limit forbids for the axis at s: eps_cu2 at the most compressed fibre, the pivot
// 3/7 of the depth below it when the whole concrete is compressed, 25 per mille in the bar farthest in tension.
double Grenzkruemmung(const std::vector<B2dPoint>& umriss, const std::vector<Stab>& staebe, double t, double s)
{
    const double c = std::cos(t), sn = std::sin(t);
    double uMin = 1e300, uMax = -1e300;
    for (B2dPoint p : umriss) {
        uMin = std::min(uMin, p.x * c + p.y * sn);
        uMax = std::max(uMax, p.x * c + p.y * sn);
    }
    double k = 1e300;
    if (uMin >= s)
        k = epsC2 / (uMax - 3.0 / 7.0 * (uMax - uMin) - s);
    else if (uMax > s)
        k = epsCu2 / (uMax - s);
    for (const Stab& st : staebe) {
        const double u = st.x * c + st.y * sn;
        if (u < s)
            k = std::min(k, epsUd / (s - u));
    }
    return k;
}

// The failure state whose eccentricity M / N is the requested one: a grid over axis angle and depth, then finer
// grids around the best cell until the cells are far below the accuracy asked for.
Schnitt Widerstand(const std::vector<B2dPoint>& umriss, const std::vector<Stab>& staebe, double fcd,
                   const Schnitt& last)
{
    double uMaxAll = 0;
    for (B2dPoint p : umriss)
        uMaxAll = std::max(uMaxAll, std::hypot(p.x, p.y));
    const double ex = last.Mx / last.N, ey = last.My / last.N;
    const auto fehler = [&](double t, double s, Schnitt& aus) {
        aus = Ebene(umriss, staebe, fcd, t, s, Grenzkruemmung(umriss, staebe, t, s));
        if (aus.N * last.N <= 0)
            return 1e300;
        return std::hypot(aus.Mx / aus.N - ex, aus.My / aus.N - ey);
    };
    double t0 = 0, s0 = 0, dt = 2 * std::numbers::pi / 360, ds = 5 * uMaxAll / 200, best = 1e300;
    Schnitt bester;
    for (int i = 0; i < 360; ++i)
        for (int j = 0; j <= 200; ++j) {
            Schnitt sn;
            const double t = i * dt, s = -4 * uMaxAll + j * ds, f = fehler(t, s, sn);
            if (f < best) {
                best = f;
                t0 = t;
                s0 = s;
                bester = sn;
            }
        }
    // A level is done when the best cell lies inside its grid; the valley may run across the cells.
    for (int stufe = 0; stufe < 40 && dt > 1e-10;) {
        const double tm = t0, sm = s0;
        for (int i = -5; i <= 5; ++i)
            for (int j = -5; j <= 5; ++j) {
                Schnitt sn;
                const double t = tm + i * dt, s = sm + j * ds, f = fehler(t, s, sn);
                if (f < best) {
                    best = f;
                    t0 = t;
                    s0 = s;
                    bester = sn;
                }
            }
        if (std::fabs(t0 - tm) < 4.5 * dt && std::fabs(s0 - sm) < 4.5 * ds) {
            dt /= 3;
            ds /= 3;
            ++stufe;
        }
    }
    return bester;
}

std::vector<B2dPoint> RechteckUmriss(double b, double h)
{
    return {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
}

// Bars at 4 cm from the faces, at most about 20 cm apart along each face.
std::vector<Stab> Randstaebe(double b, double h, double As)
{
    const double xa = b / 2 - 4, ya = h / 2 - 4;
    const int nx = std::max(1, static_cast<int>(std::ceil(2 * xa / 20))),
              ny = std::max(1, static_cast<int>(std::ceil(2 * ya / 20)));
    std::vector<Stab> s;
    for (int i = 0; i <= nx; ++i) {
        const double x = -xa + 2 * xa * i / nx;
        s.push_back({x, -ya, As});
        s.push_back({x, ya, As});
    }
    for (int j = 1; j < ny; ++j) {
        const double y = -ya + 2 * ya * j / ny;
        s.push_back({-xa, y, As});
        s.push_back({xa, y, As});
    }
    return s;
}

struct Ergebnis {
    bool konvergiert;
    double N, Mx, My;
};

Ergebnis Programm(const std::vector<B2dPoint>& umriss, const std::vector<Stab>& staebe, double alpha,
                  const Schnitt& last)
{
    BemQuerschnitt q;
    B2dRegion r;
    B2dContour kontur;
    for (std::size_t i = 0; i < umriss.size(); ++i)
        kontur.Add(std::make_unique<B2dLine>(umriss[i], umriss[(i + 1) % umriss.size()]));
    kontur.flags = B2dContour::Closed;
    r.AddContour(kontur);
    q.Beton.Aendern().Teile.push_back(Beton(std::move(r), alpha < 1 ? 2.5 : 3.0));
    q.Beton.Aendern().Teile.front().Material.Alpha = alpha;
    BewGruppe g = Staebe({}, 0);
    for (const Stab& st : staebe) {
        Einzelstab e;
        e.Name = "N1";
        e.x = st.x;
        e.y = st.y;
        e.As = e.Asv = st.As;
        e.ds = 2.0;
        g.Staebe.push_back(e);
    }
    q.Bewehrung.Aendern().Gruppen.push_back(g);
    q.l01 = q.l02 = 0;
    q.N = last.N;
    q.Mx = last.Mx / 100;
    q.My = last.My / 100;
    q.Bemessung("Stuetze");
    return {q.Konvergiert, q.NInnen, q.MInnen1 * 100, q.MInnen2 * 100};
}

// C25/30 with alpha_cc 0.85 as the section examples, or C30/37 with alpha_cc 1.0 as the wall example.
double Fcd(double alpha)
{
    return alpha < 1 ? 0.85 * 2.5 / 1.5 : 3.0 / 1.5;
}

void Vergleiche(const std::vector<B2dPoint>& umriss, const std::vector<Stab>& staebe, const Schnitt& last,
                const std::string& name, double alpha = 0.85)
{
    const Schnitt ref = Widerstand(umriss, staebe, Fcd(alpha), last);
    const Ergebnis p = Programm(umriss, staebe, alpha, last);
    ASSERT_TRUE(p.konvergiert) << name;
    EXPECT_NEAR(p.N, ref.N, 0.001 * std::fabs(ref.N)) << name;
    // The failure state's moment points where the applied one does.
    const double soll = std::atan2(last.My, last.Mx), ist = std::atan2(p.My, p.Mx);
    EXPECT_NEAR(std::remainder(ist - soll, 2 * std::numbers::pi), 0, 1e-3) << name;
    // The reference itself lies on the requested ray.
    EXPECT_NEAR(std::remainder(std::atan2(ref.My, ref.Mx) - soll, 2 * std::numbers::pi), 0, 1e-6) << name;
}

}  // namespace

// The wall example's metre, 100 x 20 cm of C30/37 with 2 x 5 dia 10 at +-6.5 cm (the case): N_Ed -975 kN
// at e = 3.33 cm along the wall and 2.0 cm across it. The strip search gives N_Rd 3312.1 kN, below either axis
// alone (3394.9 across, 3974.3 along); an axis turned about its own point gave 3854 kN.
TEST(SchiefeBiegung, WallUnderBothMomentsAgainstTheStripSearch)
{
    const std::vector<B2dPoint> wand = RechteckUmriss(100, 20);
    std::vector<Stab> staebe;
    for (int i = 0; i < 5; ++i)
        for (double y : {-6.0, 6.0})
            staebe.push_back({-40.0 + 20 * i, y, 0.7854});
    const Schnitt last {-975, -975 * 2.0, 975 * 3.33};
    Vergleiche(wand, staebe, last, "Wand", 1.0);
    // One axis at a time bounds it from above.
    const Schnitt quer = Widerstand(wand, staebe, Fcd(1.0), {-975, -975 * 2.0, 0});
    const Schnitt laengs = Widerstand(wand, staebe, Fcd(1.0), {-975, 0, 975 * 3.33});
    const Schnitt beide = Widerstand(wand, staebe, Fcd(1.0), last);
    EXPECT_GT(beide.N, std::max(quer.N, laengs.N));
    EXPECT_NEAR(beide.N, -3312.1, 0.5);
}

// Rectangles of aspect 1 to 5, either way up, under N with a moment at 0 to 90 degrees between the axes.
TEST(SchiefeBiegung, RectanglesOfEveryAspectFollowTheRequestedDirection)
{
    for (int seiten = 1; seiten <= 5; ++seiten)
        for (bool hoch : {false, true}) {
            if (seiten == 1 && hoch)
                continue;
            const double b = hoch ? 30 : 30.0 * seiten, h = hoch ? 30.0 * seiten : 30;
            const std::vector<B2dPoint> umriss = RechteckUmriss(b, h);
            const std::vector<Stab> staebe = Randstaebe(b, h, 3.14);
            const double N = -0.4 * b * h * Fcd(0.85);
            for (int grad = 0; grad <= 90; grad += 15) {
                const double a = grad * std::numbers::pi / 180;
                // e = 0.15 of the depth in each direction of the moment.
                const Schnitt last {N, N * 0.15 * h * std::cos(a), -N * 0.15 * b * std::sin(a)};
                Vergleiche(umriss, staebe, last,
                           std::to_string(b) + " x " + std::to_string(h) + " at " + std::to_string(grad));
            }
        }
}

// A T-section (flange 100 x 15, web 30 x 45) in compression and bending both ways, and little compression where
// the web's bars yield in tension.
TEST(SchiefeBiegung, TSectionFollowsTheRequestedDirection)
{
    const double oben = 21.710526, unten = oben - 60, steg = oben - 15;
    const std::vector<B2dPoint> t {{-15, unten}, {15, unten}, {15, steg},  {50, steg},
                                   {50, oben},   {-50, oben}, {-50, steg}, {-15, steg}};
    const std::vector<Stab> staebe {{-10, unten + 5, 3.14},
                                    {0, unten + 5, 3.14},
                                    {10, unten + 5, 3.14},
                                    {-45, oben - 4, 1.13},
                                    {45, oben - 4, 1.13}};
    struct Fall {
        double N, Mx, My;
    };
    const Fall faelle[] = {{-2500, -20000, 30000}, {-800, -30000, 10000}, {-200, -30000, 5000}, {-1500, 15000, 20000}};
    for (const Fall& f : faelle)
        Vergleiche(t, staebe, {f.N, f.Mx, f.My},
                   "T " + std::to_string(f.N) + " " + std::to_string(f.Mx) + " " + std::to_string(f.My));
}
