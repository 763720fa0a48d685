// Section values of rolled and hollow steel profiles from their nominal dimensions
// against the values printed in the European profile tables.
#include "SectionDoc.h"
#include "calc/sections/berQuerCreate.h"

using namespace sections_test;

namespace {

struct Published {
    const char* name;
    const char* typ;
    const char* state;
    // Printed values and the half unit of their last printed digit.
    double A, dA, Iy, dIy, Iz, dIz, Wy, dWy, Wz, dWz;
};

const Published kProfiles[] = {
    {"IPE 300", "I-Form", "<h>30</h><b>15</b><tw>0,71</tw><tf>1,07</tf><r>1,5</r>", 53.81, 0.005, 8356, 0.5, 603.8,
     0.05, 557.1, 0.05, 80.50, 0.005},
    {"HEB 200", "I-Form", "<h>20</h><b>20</b><tw>0,9</tw><tf>1,5</tf><r>1,8</r>", 78.08, 0.005, 5696, 0.5, 2003, 0.5,
     569.6, 0.05, 200.3, 0.05},
    // The channel outline takes the web thickness as its root radius (0.85 for the real
    // 1.15) and a slope of 8 %: it stays within 2 % of the table, below it.
    {"UPN 200", "U-Form", "<h>20</h><b>7,5</b><tw>0,85</tw><tf>1,15</tf><r1>0,6</r1>", 32.2, 0.02 * 32.2, 1910,
     0.02 * 1910, 148, 0.02 * 148, 191, 0.02 * 191, 27.0, 0.02 * 27.0},
    {"RHS 200x100x8", "Rechteck hohl", "<h>20</h><b>10</b><s>0,8</s><r>1,2</r>", 44.8, 0.05, 2234, 0.5, 739, 0.5, 223,
     0.5, 148, 0.5},
    {"CHS 168.3x8", "Rund hohl", "<d>16,83</d><s>0,8</s>", 40.3, 0.05, 1297, 0.5, 1297, 0.5, 154, 0.5, 154, 0.5},
    {"L 100x10", "L-Form gleich.", "<b>10</b><s>1</s><r1>1,2</r1><r2>0,6</r2>", 19.2, 0.05, 177, 0.5, 177, 0.5, 24.6,
     0.05, 24.6, 0.05},
};

}  // namespace

TEST(SteelProfiles, NominalDimensionsGiveThePublishedValues)
{
    for (const auto& p : kProfiles) {
        SCOPED_TRACE(p.name);
        XMLParser doc;
        auto q = CreateAndRead(p.typ, p.state, doc);
        ASSERT_NE(q, nullptr);
        q->Compute();
        EXPECT_NEAR(q->A, p.A, p.dA);
        EXPECT_NEAR(q->Iy, p.Iy, p.dIy);
        EXPECT_NEAR(q->Iz, p.Iz, p.dIz);
        EXPECT_NEAR(q->Wy, p.Wy, p.dWy);
        EXPECT_NEAR(q->Wz, p.Wz, p.dWz);
    }
}
