// The resultants of the foundation model's load rows: components, eccentricities, inclination and plan direction.
#include "calc/ec7/GrundbauModell.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sums of a few products differ from their closed form only by rounding.
constexpr double rundung = 1e-9;

GrundbauLast Zeile(double Fx, double Fy, double Fz, double x = 0, double z = 0, double My = 0)
{
    GrundbauLast l;
    l.Fx = Fx;
    l.Fy = Fy;
    l.Fz = Fz;
    l.x = x;
    l.z = z;
    l.My = My;
    return l;
}

TEST(Resultierende, TableOfLoadRows)
{
    struct Fall {
        const char* name;
        GrundbauLast zeile;
        double gammaH, gammaV;
        double Rz, eb, neigung, richtung, R;
    };
    const double h = std::hypot(30.0, 40.0);
    const Fall faelle[] = {
        // 100 kN at x = 20 cm: e_b = 20 cm, no horizontal part.
        {"vertikal ausmittig", Zeile(0, 0, 100, 20), 1, 1, 100, 20, 0, 0, 100},
        {"nur Fy", Zeile(0, 50, 100), 1, 1, 100, 0, 90 - std::atan(100 / 50.0) * 180 / M_PI, 90, std::hypot(100, 50)},
        // 30 and 40 kN horizontal at z = 10 cm, factored 1.5: M_b = 45 * 10 + 60 = 510 kNcm on R_z = 200.
        {"schraeg mit Faktoren", Zeile(30, 40, 100, 0, 10, 60), 1.5, 2, 200, 510 / 200.0,
         90 - std::atan(200 / (1.5 * h)) * 180 / M_PI, std::atan(40 / 30.0) * 180 / M_PI, std::hypot(200, 1.5 * h)},
        {"Zug", Zeile(10, 0, -100), 1, 1, -100, 0, 90 - std::atan(-100 / 10.0) * 180 / M_PI, 0, -std::hypot(100, 10)},
        {"leer", Zeile(0, 0, 0), 1, 1, 0, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        GrundbauModell m;
        m.gamma_H = f.gammaH;
        m.gamma_V = f.gammaV;
        m.LastenGesamt.push_back(f.zeile);
        EXPECT_EQ(m.Resultierende(), 0);
        const Lastresultierende& r = m.ResGesamt;
        EXPECT_NEAR(r.Fz, f.Rz, rundung) << f.name;
        EXPECT_NEAR(r.e_b, f.eb, rundung) << f.name;
        EXPECT_NEAR(r.Neigung, f.neigung, rundung) << f.name;
        EXPECT_NEAR(r.Richtung, f.richtung, rundung) << f.name;
        EXPECT_NEAR(r.R, f.R, rundung) << f.name;
        EXPECT_EQ(m.ResStaendig.R, 0) << f.name;
    }
}

}  // namespace
