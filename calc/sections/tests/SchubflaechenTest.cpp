// The shear areas a section gives the frame statics: rectangles, flanged concrete sections, rolled I, the rest none.
#include "SectionDoc.h"

using namespace sections_test;

TEST(Schubflaechen, FromTheShapeOfTheSection)
{
    struct Fall {
        const char* fall;
        const char* typ;
        const char* zustand;
        double av2, av3;  // cm2
        double toleranz;
    };
    const Fall faelle[] = {
        // 5/6 b h of the rectangle 30/50; a given A counts.
        {"rectangle", "Rechteck", "<b>30</b><h>50</h>", 1250, 1250, 1e-9},
        {"rectangle with its area given", "Rechteck", "<b>30</b><h>50</h><A>1800</A>", 1500, 1500, 1e-9},
        // The web 30 x 50 of a T-beam with 100 cm flanges; nothing across it.
        {"T-beam", "Plattenbalken", "<b>30</b><h>50</h><hf1>15</hf1><hf2>15</hf2><b1>100</b1><b2>100</b2>", 0, 1500,
         1e-9},
        {"upstand",
         "\xdc"
         "berzug",
         "<b>30</b><h>50</h><hf1>15</hf1><hf2>15</hf2><b1>100</b1><b2>100</b2>", 0, 1500, 1e-9},
        // IPE 300 with its table area 53.81: A_vz = 53.81 - 2 * 15 * 1.07 + (0.71 + 2 * 1.5) * 1.07 = 25.68 (the
        // table's 25.68); along the flanges 53.81 - 27.86 * 0.71 = 34.03.
        {"IPE 300", "I-Form", "<h>30</h><b>15</b><tw>0,71</tw><tf>1,07</tf><r>1,5</r><A>53,81</A>", 34.0294, 25.6797,
         1e-4},
        // From its own outline (A 53.81 within 0.005).
        {"IPE 300 from its outline", "I-Form", "<h>30</h><b>15</b><tw>0,71</tw><tf>1,07</tf><r>1,5</r>", 34.0294,
         25.6797, 0.006},
        {"round: none", "Rund", "<d>30</d>", 0, 0, 0},
        {"hollow rectangle: none", "Rechteck hohl", "<h>20</h><b>10</b><s>0,8</s><r>1,2</r>", 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        XMLParser doc;
        auto q = CreateAndRead(f.typ, f.zustand, doc);
        ASSERT_NE(q, nullptr);
        q->Compute();
        const ShearAreas a = q->Schubflaechen();
        EXPECT_NEAR(a.Av2, f.av2, f.toleranz);
        EXPECT_NEAR(a.Av3, f.av3, f.toleranz);
    }
}
