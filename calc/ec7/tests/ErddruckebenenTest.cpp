// Earth-pressure planes: wall face, sliding plane from the heel end, heel and toe end faces.
#include "calc/ec7/earthpressure/Erddruckebenen.h"
#include "calc/ec7/tests/Mauerfall.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kGenau = 1e-6;

// φ_d 30°, wall friction 30° on both faces.
StuetzmauerModell RaueMauer(double wandUeberErd = 0, double tLuft = 30)
{
    return Mauer(Mauermasse {.wandUeberErd = wandUeberErd, .tLuft = tLuft, .reibung = 30});
}

struct Ebene {
    double ax, ay, ex, ey, alpha, delta;
};

void Pruefe(const std::vector<ErddruckLastbild>& ist, const std::vector<Ebene>& soll, const char* fall)
{
    ASSERT_EQ(ist.size(), soll.size()) << fall;
    for (size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(ist[i].a_x, soll[i].ax, kGenau) << fall << i;
        EXPECT_NEAR(ist[i].a_y, soll[i].ay, kGenau) << fall << i;
        EXPECT_NEAR(ist[i].e_x, soll[i].ex, kGenau) << fall << i;
        EXPECT_NEAR(ist[i].e_y, soll[i].ey, kGenau) << fall << i;
        EXPECT_NEAR(ist[i].alpha, soll[i].alpha, kGenau) << fall << i;
        EXPECT_NEAR(ist[i].delta, soll[i].delta, kGenau) << fall << i;
        EXPECT_EQ(ist[i].phi, 30) << fall << i;
        EXPECT_EQ(ist[i].Halbbreite, 105) << fall << i;
    }
}

// The sliding line from the heel top (210, 50) at θ meets the face x = 90 at 50 + 120·tan θ.
TEST(Erddruckebenen, MitGleitflaeche)
{
    const StuetzmauerModell w = RaueMauer();
    std::vector<ErddruckLastbild> e;
    const double x60 = 50 + 120 * std::tan(60 * M_PI / 180);
    EbenenMitGleitflaeche(e, w.KantenErd, w, 60);
    // Face and heel planes take δ = min(30, 2/3·30) = 20.
    Pruefe(e, {{90, 350, 90, x60, 0, 20}, {90, x60, 210, 50, 29.9999, 30}, {210, 50, 210, 0, 0, 20}}, "60");
    // Steeper than the wall is high: the line reaches the terrain at 350 first.
    EbenenMitGleitflaeche(e, w.KantenErd, w, 80);
    Pruefe(e, {{210 - 300 / std::tan(80 * 3.14159265359 / 180), 350, 210, 50, 9.9999, 30}, {210, 50, 210, 0, 0, 20}},
           "80");
    EbenenMitGleitflaeche(e, w.KantenErd, w, 90);
    EXPECT_NEAR(e.front().alpha, 0, kGenau);
    // Terrain at the heel top: only the heel end face.
    const StuetzmauerModell flach = RaueMauer(300);
    EbenenMitGleitflaeche(e, flach.KantenErd, flach, 60);
    Pruefe(e, {{210, 50, 210, 0, 0, 20}}, "flach");
}

TEST(Erddruckebenen, OhneGleitflaecheUndPassiv)
{
    const StuetzmauerModell w = RaueMauer();
    std::vector<ErddruckLastbild> e;
    Ebenen(e, w);
    // No limit of the wall friction without wedge angle.
    Pruefe(e, {{90, 350, 90, 50, 0, 30}, {210, 50, 210, 0, 0, 30}}, "ohne");
    PassivEbenen(e, w);
    Pruefe(e, {{60, 80, 60, 50, 0, 30}, {0, 50, 0, 0, 0, 30}}, "passiv");
    // Air-side terrain below the toe top: the toe face from the terrain; below the base no plane at all.
    const StuetzmauerModell tief = RaueMauer(0, -20);
    PassivEbenen(e, tief);
    Pruefe(e, {{0, 30, 0, 0, 0, 30}}, "tief");
    const StuetzmauerModell unten = RaueMauer(0, -70);
    PassivEbenen(e, unten);
    EXPECT_TRUE(e.empty());
}

}  // namespace
