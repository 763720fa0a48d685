// The aluminium section records: kinds, plates, buckling curves from the proof strength, the
// closed forms of the first moments and constants, and the shear areas of EN 1999-1-1 6.2.6.
#include "calc/ec3/SteelSectionData.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

SteelSectionData Gelesen(const std::string& querschnitt)
{
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocumentString("<mavrost><Querschnitte>" + querschnitt + "</Querschnitte></mavrost>"));
    doc.ResetPosition();
    EXPECT_TRUE(doc.FindElement("/mavrost/Querschnitte/Querschnitt"));
    const std::string name = doc.GetAttribute("Name");
    SteelSectionData q = LeseQuerschnitt(doc, name, "Z1", Metall::Aluminium);
    EXPECT_EQ(q.Fehler, "");
    return q;
}

std::string Q(const char* typ, const std::string& werte, const std::string& vorher = "")
{
    return std::string("<Querschnitt Name='Q' Typ='") + typ + "'>" + vorher + "<Zustand Name='Z1'>" + werte +
        "</Zustand></Querschnitt>";
}

TEST(AluminiumQuerschnitt, ArtenPlattenUndKnicklinien)
{
    // A hollow section is cold formed unless Kaltverformt says "Aus".
    EXPECT_EQ(Gelesen(Q("Quadrat hohl", "<A>18</A><b>10</b><s>0.5</s>")).Querschnittsart, 13);
    EXPECT_EQ(Gelesen(Q("Quadrat hohl", "<A>18</A><b>10</b><s>0.5</s>", "<Kaltverformt>Aus</Kaltverformt>"))
                  .Querschnittsart,
              10);
    // The flat width: side less max(4 s, 2 r).
    struct Platte {
        const char* r;
        double c;
    };
    for (const Platte& p : {Platte {"0", 8.0}, Platte {"1.5", 7.0}}) {
        const SteelSectionData q =
            Gelesen(Q("Quadrat hohl", std::string("<A>18</A><b>10</b><s>0.5</s><r>") + p.r + "</r>"));
        EXPECT_DOUBLE_EQ(q.cSteg, p.c) << p.r;
        EXPECT_DOUBLE_EQ(q.cFlansch, p.c) << p.r;
    }
    // I sections at the limits h/b = 1.2 and tf = 4 cm, welded ones alike (no welded curve rule).
    struct Linien {
        const char* werte;
        const char* geschweisst;
        int y, z;
    };
    for (const Linien& l :
         {Linien {"<h>24</h><b>20</b><tf>4</tf>", "Aus", 2, 3}, Linien {"<h>24.01</h><b>20</b><tf>4</tf>", "Aus", 1, 2},
          Linien {"<h>24.01</h><b>20</b><tf>4</tf>", "Ein", 1, 2},
          Linien {"<h>24.01</h><b>20</b><tf>4.01</tf>", "Aus", 2, 3}}) {
        SteelSectionData q = Gelesen(Q("I-Form", std::string("<A>100</A><tw>1</tw>") + l.werte,
                                       std::string("<Geschweißt>") + l.geschweisst + "</Geschweißt>"));
        MitStreckgrenze(q, 25);
        EXPECT_EQ(q.ksly, l.y) << l.werte << l.geschweisst;
        EXPECT_EQ(q.kslz, l.z) << l.werte << l.geschweisst;
    }
    // The hot-finished hollow section's better curve belongs to fo = 46 kN/cm² exactly.
    for (auto [fo, linie] : {std::pair {46.0, 0}, std::pair {46.01, 1}}) {
        SteelSectionData q =
            Gelesen(Q("Rund hohl", "<A>15</A><d>10</d><s>0.5</s>", "<Kaltverformt>Aus</Kaltverformt>"));
        MitStreckgrenze(q, fo);
        EXPECT_EQ(q.ksly, linie) << fo;
    }
}

TEST(AluminiumQuerschnitt, GeschweissterIQuerschnittBehaeltSeineSchubflaeche)
{
    SteelSectionData q = Gelesen(Q("I-Form", "<A>28.5</A><h>20</h><b>10</b><tw>0.56</tw><tf>0.85</tf><r>1.2</r>",
                                   "<Geschweißt>Ein</Geschweißt>"));
    MitStreckgrenze(q, 25);
    // EN 1999-1-1 6.2.6: the web between the flanges, (h − 2 tf) tw.
    EXPECT_NEAR(q.ASteg, 10.248, 1e-12);
}

TEST(AluminiumQuerschnitt, SonderformSchubflaechenSindDieDesAluminiums)
{
    const SteelSectionData q = Gelesen(Q("Sonderform", "<A>10</A><Av2>3</Av2><Av3>4</Av3><ksl2>b</ksl2>"));
    EXPECT_EQ(q.AFlansch, 3);
    EXPECT_EQ(q.ASteg, 4);
    EXPECT_EQ(q.Av2, 0);
    EXPECT_EQ(q.Av3, 0);
    EXPECT_EQ(q.ksly, 2);
    EXPECT_EQ(q.kslz, 4);
}

// Hand values of the closed forms (first moments about the centroid, W_pl = 2 S, I_t of thin
// rectangles, I_w = (h − tf)² I3 / 4) and the shear areas of EN 1999-1-1 6.2.6(2).
TEST(AluminiumQuerschnitt, GeschlosseneFormenVonHand)
{
    constexpr double pi = std::numbers::pi;
    // IPE 200 dimensions: W_pl 220.6 / 44.61 cm³ in the makers' tables.
    const SteelSectionData i =
        Gelesen(Q("I-Form", "<A>28.48</A><h>20</h><b>10</b><tw>0.56</tw><tf>0.85</tf><r>1.2</r><I3>142.4</I3>"));
    EXPECT_NEAR(i.S2, 110.3194, 1e-4);
    EXPECT_NEAR(i.S3, 22.3060, 1e-4);
    EXPECT_NEAR(i.Wpl2, 220.6387, 1e-4);
    EXPECT_NEAR(i.Wpl3, 44.6121, 1e-4);
    EXPECT_NEAR(i.It, 5.16542, 1e-5);
    EXPECT_NEAR(i.Iw, 13055.32, 1e-2);
    EXPECT_NEAR(i.ASteg, 10.248, 1e-9);
    EXPECT_NEAR(i.AFlansch, 17.0, 1e-9);
    // UPN 200 dimensions: W_pl,y 228 cm³ in the makers' tables.
    const SteelSectionData u =
        Gelesen(Q("U-Form", "<A>32.2</A><h>20</h><b>7.5</b><tw>0.85</tw><tf>1.15</tf><r1>0.6</r1><ez>2.01</ez>"));
    EXPECT_NEAR(u.S2, 114.5777, 1e-4);
    EXPECT_NEAR(u.S3, 28.4924, 1e-4);
    EXPECT_NEAR(u.Wpl2, 229.1554, 1e-4);
    EXPECT_NEAR(u.It, 11.69854, 1e-5);
    // L 100×10.
    const SteelSectionData l =
        Gelesen(Q("L-Form gleich.", "<A>19.2</A><h>10</h><s>1</s><r1>1.2</r1><ey>2.82</ey><ez>2.82</ez>"));
    EXPECT_NEAR(l.S2, 25.7762, 1e-4);
    EXPECT_NEAR(l.It, 19.0 / 3, 1e-9);
    EXPECT_EQ(l.ksly, 2);
    // RHS 100×50×5 with r = 3 s: the corner rings' first moments with their centroid (2r − s)/π.
    const SteelSectionData rhs =
        Gelesen(Q("Rechteck hohl", "<A>13.6</A><h>10</h><b>5</b><s>0.5</s><r>1.5</r><S2>1</S2>"));
    EXPECT_NEAR(rhs.S2, 19.30973, 1e-5);
    EXPECT_NEAR(rhs.S3, 11.90100, 1e-5);
    EXPECT_NEAR(rhs.ASteg, 9.0, 1e-12);
    EXPECT_NEAR(rhs.AFlansch, 4.0, 1e-12);
    // A corner sharper than the wall has no inner radius: RHS 120×60×8 with r 0, the sharp tube b h² / 8 − (b − 2s)
    // (h − 2s)² / 8 = 108 − 59.488 = 48.512 (the form with r − s gave 49.904, 2.9 % over); with r 0.4 the outer
    // spandrels (1 − π/4) r² come off at h/2 − r + r / (6 (1 − π/4)): 48.106100.
    const SteelSectionData scharf = Gelesen(Q("Rechteck hohl", "<A>26.24</A><h>12</h><b>6</b><s>0.8</s><r>0</r>"));
    EXPECT_NEAR(scharf.S2, 48.512, 1e-9);
    EXPECT_NEAR(scharf.S3, 54 - 10.4 * 4.4 * 4.4 / 8, 1e-9);
    EXPECT_NEAR(Gelesen(Q("Rechteck hohl", "<A>26.1</A><h>12</h><b>6</b><s>0.8</s><r>0.4</r>")).S2, 48.106100, 1e-6);
    // CHS 100×5: S = (d − s)/π · A/2; thick-wall exact (d³ − dᵢ³)/12 = 22.583.
    const double a = pi / 4 * (100 - 81);
    const SteelSectionData chs = Gelesen(Q("Rund hohl", "<A>" + std::to_string(a) + "</A><d>10</d><s>0.5</s>"));
    EXPECT_NEAR(chs.S2, 22.5625, 1e-5);
    EXPECT_NEAR(chs.ASteg, 0.6 * a, 1e-5);
    // Solid bars: square A b / 8, round d A / (3π), shear area 0.8 A.
    const SteelSectionData vk = Gelesen(Q("Vierkantstahl", "<A>16</A><b>4</b>"));
    EXPECT_NEAR(vk.S2, 8.0, 1e-12);
    EXPECT_NEAR(vk.ASteg, 12.8, 1e-12);
    const SteelSectionData rd = Gelesen(Q("Rundstahl", "<A>" + std::to_string(4 * pi) + "</A><d>4</d>"));
    EXPECT_NEAR(rd.S2, 16.0 / 3, 1e-5);
    // Flat bars 10×3.5 and 12×3.5 by Saint-Venant's series (Timoshenko & Goodier §109): β 0.25982
    // and 0.27206, where the stepped table's 0.263 and 0.281 overstate I_t by 1.2 % and 3.3 %.
    EXPECT_NEAR(Gelesen(Q("Flachstahl", "<A>35</A><h>10</h><b>3.5</b>")).It, 111.399, 1e-3);
    EXPECT_NEAR(Gelesen(Q("Flachstahl", "<A>42</A><h>12</h><b>3.5</b>")).It, 139.976, 1e-3);
}

}  // namespace
