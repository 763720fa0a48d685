// Section values of the concrete and timber shapes against their closed forms.
#include "SectionDoc.h"
#include "calc/sections/berQuerCreate.h"
#include <cmath>
#include <numbers>

using namespace sections_test;

namespace {

struct Reference {
    const char* name;
    std::string typ;
    std::string state;
    double A, Iy, Iz, Wy, Wz;
};

// A T-beam by the parallel-axis rule: web b x h, two flanges bf x hf at the top.
Reference TBeam()
{
    const double b = 30, h = 70, hf = 20, bf = 100;
    const double aw = b * h, af = 2 * bf * hf;
    const double zc = (aw * h / 2 + af * (h - hf / 2)) / (aw + af);
    const double iy = b * h * h * h / 12 + aw * std::pow(h / 2 - zc, 2) + 2 * bf * hf * hf * hf / 12 +
        af * std::pow(h - hf / 2 - zc, 2);
    const double iz = h * b * b * b / 12 + 2 * (hf * bf * bf * bf / 12 + bf * hf * std::pow(b / 2 + bf / 2, 2));
    return {"T-beam",
            "Plattenbalken",
            "<b>30</b><h>70</h><hf1>20</hf1><hf2>20</hf2><b1>100</b1><b2>100</b2>",
            aw + af,
            iy,
            iz,
            iy / std::max(zc, h - zc),
            iz / (b / 2 + bf)};
}

std::vector<Reference> References()
{
    const double pi = std::numbers::pi;
    std::string layers;
    for (const char* mm : {"40", "20", "40", "20", "40"})
        layers += std::string("<Schicht><H\xf6he>") + mm + "</H\xf6he><Orientierung>0</Orientierung></Schicht>";
    return {
        {"rectangle", "Rechteck", "<b>30</b><h>60</h>", 1800, 30 * 216000 / 12.0, 60 * 27000 / 12.0, 18000, 9000},
        {"circle", "Rund", "<d>20</d>", pi * 100, pi * 160000 / 64, pi * 160000 / 64, pi * 8000 / 32, pi * 8000 / 32},
        TBeam(),
        {"socket",
         "K\xf6"
         "cher",
         "<Wandbreite Name=\"links\">25</Wandbreite><Wandbreite Name=\"rechts\">25</Wandbreite>"
         "<Wandbreite Name=\"vorne\">25</Wandbreite><Wandbreite Name=\"hinten\">25</Wandbreite>"
         "<Loch Name=\"X\">60</Loch><Loch Name=\"Y\">80</Loch>",
         110 * 130 - 60 * 80, (110 * std::pow(130, 3) - 60 * std::pow(80, 3)) / 12,
         (130 * std::pow(110, 3) - 80 * std::pow(60, 3)) / 12,
         (110 * std::pow(130, 3) - 60 * std::pow(80, 3)) / 12 / 65,
         (130 * std::pow(110, 3) - 80 * std::pow(60, 3)) / 12 / 55},
        {"cross-laminated slab", "BSP_Platte", layers, 1600, 100 * 4096 / 12.0, 16 * 1e6 / 12, 100 * 4096 / 12.0 / 8,
         16 * 1e6 / 12 / 50},
    };
}

}  // namespace

TEST(SectionValues, ConcreteAndTimberShapesMatchTheirClosedForms)
{
    for (const auto& ref : References()) {
        SCOPED_TRACE(ref.name);
        XMLParser doc;
        auto q = CreateAndRead(ref.typ.c_str(), ref.state, doc);
        ASSERT_NE(q, nullptr);
        q->Compute();
        const double tolerance = 1e-9;
        EXPECT_NEAR(q->A, ref.A, tolerance * ref.A);
        EXPECT_NEAR(q->Iy, ref.Iy, tolerance * ref.Iy);
        EXPECT_NEAR(q->Iz, ref.Iz, tolerance * ref.Iz);
        EXPECT_NEAR(q->Wy, ref.Wy, tolerance * ref.Wy);
        EXPECT_NEAR(q->Wz, ref.Wz, tolerance * ref.Wz);
        EXPECT_EQ(q->alf, 0.0);
        EXPECT_NEAR(q->Schwerpunkt.x, 0.0, 1e-9);
    }
}
