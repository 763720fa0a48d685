// The c/t classification of the check core: the grading of single plates by EN 1993-1-1 and
// EN 1993-1-4 Table 5.2, the buckling factors of EN 1993-1-5, and the class of a rolled I section.
#include "calc/ec3/MetallStab.h"

#include "calc/ec3/tests/SteelFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kGenau = 1e-9;

struct Platte {
    const char* fall;
    int art;
    const char* norm;
    bool innen;
    double ct, psi, ksigma;
    double N, M2, M3;
    int klasse;
    double grenze;  // as a multiple of ε (ε² for tubes)
};

// ε = 0.92 (S275); each row's limit from Table 5.2.
const Platte kPlatten[] = {
    {"I web, bending", 1, "1993-1-1", true, 80, -1, 23.9, 0, 100, 0, 2, 83},
    {"I web, minor-axis bending", 1, "1993-1-1", true, 80, 1, 4, 0, 0, 100, 2, 83},
    // With compression the compression row leaves class 4, the stress gradient decides: 42/(0.67 − 0.33·0.8).
    {"I web, N + M, psi -0.8", 1, "1993-1-1", true, 80, -0.8, 20, -10, 100, 0, 3, 42 / (0.67 - 0.264)},
    {"I web, N + M, psi -1", 1, "1993-1-1", true, 120, -1, 23.9, -10, 100, 0, 3, 124},
    {"I web, N + M, psi -1, too slender", 1, "1993-1-1", true, 125, -1, 23.9, -10, 100, 0, 4, 0},
    {"SHS wall, compression", 10, "1993-1-1", true, 36, 1, 4, -10, 0, 0, 2, 38},
    {"SHS wall, compression, stainless", 10, "1993-1-4", true, 36, 1, 4, -10, 0, 0, 3, 37},
    // 21 √0.43 = 13.771
    {"outstand, stainless", 1, "1993-1-4", false, 13, 1, 0.43, -10, 0, 0, 3, 21 * std::sqrt(0.43)},
    {"outstand, stainless, too slender", 1, "1993-1-4", false, 14, 1, 0.43, -10, 0, 0, 4, 0},
    {"outstand, compression", 1, "1993-1-1", false, 8.5, 1, 0.43, -10, 0, 0, 1, 9},
    {"CHS", 12, "1993-1-1", true, 60, 1, 4, -10, 0, 0, 2, 70},
    {"T outstand at best class 3", 2, "1993-1-1", false, 5, 1, 0.43, -10, 0, 0, 3, 9},
    {"tension only", 1, "1993-1-1", true, 80, -100, 0, 10, 0, 0, 0, 0},
};

TEST(Klassifizierung, PlattenNachTabelle52)
{
    const double e = 0.92;
    for (const Platte& f : kPlatten) {
        MetallStab s;
        s.Querschnittsart = f.art, s.Norm = f.norm, s.epsilon = e, s.N = f.N, s.M2 = f.M2, s.M3 = f.M3;
        PlatePart p;
        p.Art = f.innen ? "beidseitig" : "einseitig";
        p.Winkel = 90;
        p.ct = f.ct * (f.art == 12 ? e * e : e);
        p.psi = f.psi, p.ksigma = f.ksigma;
        if (s.Norm == "1993-1-4")
            s.CtGrenzwerteNichtrostend(p);
        else
            s.CtGrenzwerte(p);
        EXPECT_EQ(p.partClass, f.klasse) << f.fall;
        EXPECT_NEAR(p.Grenzwert, f.grenze * (f.art == 12 ? e * e : e), 1e-9) << f.fall;
    }
}

TEST(Klassifizierung, WinkelUndElastischElastisch)
{
    MetallStab s;
    s.Querschnittsart = 6, s.epsilon = 1, s.N = -10;
    PlatePart p;
    p.Art = "einseitig", p.ct = 8, p.bhDurch2t = 8, p.ksigma = 0.43;
    s.CtGrenzwerte(p);
    EXPECT_EQ(p.partClass, 3);
    EXPECT_EQ(p.Grenzwert2, 11.5);
    p.bhDurch2t = 12;
    s.CtGrenzwerte(p);
    EXPECT_EQ(p.partClass, 4);
    s.Querschnittsart = 1, s.ElastischElastisch = true;
    p.ct = 5;
    s.CtGrenzwerte(p);
    EXPECT_EQ(p.partClass, 3);
}

// EN 1993-1-5 Table 4.1 (internal) and 4.2 (outstands), at the rows' corner values.
TEST(Klassifizierung, Beulwerte)
{
    struct Fall {
        const char* art;
        double s1, s2;
        const char* lagerung1;
        const char* verteilung;
        double psi, ksigma;
    };
    const Fall faelle[] = {
        {"beidseitig", 10, 10, "gestützt", " ", 1, 4.0},
        {"beidseitig", 10, -10, "gestützt", " ", -1, 23.88},
        {"beidseitig", 10, 0, "gestützt", " ", 0, 8.2 / 1.05},
        {"einseitig", 10, 0, "gestützt", "fallend", 0, 1.7},
        {"einseitig", 0, 10, "gestützt", "steigend", 0, 0.57},
        {"einseitig", 10, -10, "gestützt", "fallend", -1, 23.8},
        {"einseitig", -10, 10, "gestützt", "steigend", -1, 0.85},
        {"einseitig", -10, -5, "gestützt", "Zug", -100, 1.83},
        // EN 1993-1-5 Table 4.2: the larger stress at the supported end "fallend", at the free end "steigend".
        {"einseitig", 10, 5, "gestützt", "fallend", 0.5, 0.578 / 0.84},
        {"einseitig", 5, 10, "gestützt", "steigend", 0.5, 0.57 - 0.105 + 0.0175},
        // End stresses within 0.001 count as rising: σ1 is the end's 10, ψ = 10.0005 / 10.
        {"einseitig", 10.0005, 10, "gestützt", "steigend", 1.00005, 0.43},
        // Table 4.1 below ψ = −1: 5.98 (1 − ψ)², and 95.68 below −3.
        {"beidseitig", 10, -20, "gestützt", " ", -2, 5.98 * 9},
        {"beidseitig", 10, -50, "gestützt", " ", -5, 95.68},
    };
    for (const Fall& f : faelle) {
        HeapVector<PlatePart> teile(1);
        PlatePart& p = teile[0];
        p.Art = f.art, p.Lagerung1 = f.lagerung1, p.sigma1 = f.s1, p.sigma2 = f.s2, p.Status = "Aus";
        MetallStab::Beulwert(teile, berQuer {});
        EXPECT_EQ(std::string(p.Verteilung), f.verteilung) << f.art << f.s1 << f.s2;
        EXPECT_NEAR(p.psi, f.psi, kGenau) << f.art << f.s1 << f.s2;
        EXPECT_NEAR(p.ksigma, f.ksigma, 1e-9) << f.art << f.s1 << f.s2;
    }
}

// IPE 300 of the fixture's member (Q1: h 30, b 10, tw 2, tf 4) read from the document: in bending
// the section is class 1; the point stresses give the plates their ends' stresses.
TEST(Klassifizierung, IProfilAusDemDokument)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(SteelJob(SteelStab("S1", "Querschnitt='Q1' Material='S460'"))));
    auto n = SteelWalk(doc, "S1");
    n->Vorbereitung();
    MetallStab& s = n->Stab;
    s.epsilon = std::sqrt(235 / 460.0);
    s.M2 = 5000;
    ASSERT_TRUE(s.Spannungsdaten[0].Compute(s.M2, s.M3, s.N));
    s.Klassifizierung();
    EXPECT_EQ(s.Klasse, 1);
    EXPECT_FALSE(s.Spannungsdaten[1].section) << "classes 1 to 3 check the gross section";
    const berQuer& q = *s.Spannungsdaten[0].section.get();
    ASSERT_FALSE(q.partsOuter.empty());
    bool druck = false;
    for (const PlatePart& p : q.partsCentre)
        druck = druck || p.sigmaMax > 0;
    EXPECT_TRUE(druck);
}

}  // namespace

namespace {

// A welded-like I 600 × 200 × 6 / 15 in S235 (ε = 1): web c/t = (60 − 3 − 2)/0.6 = 91.7 is class 3
// in bending (above 83, below 124 = 62 · 2 at ψ = −1), class 3 under a little compression by the
// stress gradient (ψ just above −1), class 4 in compression alone (above 42).
TEST(Klassifizierung, SchlankerStegNachBelastung)
{
    const std::string job = SteelJob(SteelStab("S1", "Querschnitt='QS' Material='S460'"));
    const std::string schlank =
        "<Querschnitt Name='QS' Typ='I-Form'><Zustand Name='Z1'><A>95.06</A><I2>60626</I2>"
        "<I3>2000</I3><h>60</h><b>20</b><tw>0.6</tw><tf>1.5</tf><r>1</r></Zustand></Querschnitt>";
    std::string mitSchlank = job;
    mitSchlank.insert(mitSchlank.find("</Querschnitte>"), schlank);
    struct Fall {
        double N, M2;
        int klasse;
    };
    for (const Fall f : {Fall {0, 10000, 3}, Fall {-50, 10000, 3}, Fall {-100, 0, 4}}) {
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocumentString(mitSchlank));
        auto n = SteelWalk(doc, "S1");
        n->Vorbereitung();
        MetallStab& s = n->Stab;
        s.epsilon = 1, s.N = f.N, s.M2 = f.M2;
        ASSERT_TRUE(s.Spannungsdaten[0].Compute(s.M2, s.M3, s.N));
        s.Klassifizierung();
        EXPECT_EQ(s.Klasse, f.klasse) << f.N << " " << f.M2;
    }
}

}  // namespace
