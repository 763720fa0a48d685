// The steel section records: kinds, dimensions, first moments, plastic moduli, buckling curves,
// torsion constants and shear areas by shape family, against hand values and rolled-section tables.
#include "calc/ec3/SteelSectionData.h"
#include "calc/ec3/Querschnittswerte.h"
#include "calc/sections/Rechtecktorsion.h"

#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The rolled-section tables print the moduli to 0.1 cm³.
constexpr double kTabellenRundung = 0.05;
constexpr double kGenau = 1e-6;
// The hand values integrate the shapes in 400 000 strips.
constexpr double kStreifen = 2e-5;

XMLParser Dokument(const std::string& querschnitte)
{
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocumentString("<mavrost><Querschnitte>" + querschnitte + "</Querschnitte></mavrost>"));
    return doc;
}

std::string Querschnitt(const std::string& name, const std::string& typ, const std::string& zustand,
                        const std::string& abschnitt = "")
{
    return "<Querschnitt Name='" + name + "' Typ='" + typ + "'>" + abschnitt + "<Zustand Name='Z1'>" + zustand +
        "</Zustand></Querschnitt>";
}

SteelSectionData Lies(const std::string& typ, const std::string& zustand, const std::string& abschnitt = "")
{
    XMLParser doc = Dokument(Querschnitt("Q", typ, zustand, abschnitt));
    return LeseQuerschnitt(doc, "Q", "Z1");
}

void Nah(double ist, double soll, double relativ, const char* was, const char* fall)
{
    EXPECT_NEAR(ist, soll, relativ * std::max(1.0, std::fabs(soll))) << fall << ": " << was;
}

struct Familie {
    const char* name;
    const char* typ;
    std::string zustand;
    std::string abschnitt;
    double S2, S3, Wpl2, Wpl3, Av3, Av2;
    double toleranz;
};

// One section per family. S by the strip integration of the shape about its centroid (the
// document's ey, ez are those centroids); Wpl about the axis halving the area; Av by EN 1993-1-1
// 6.2.6(3); the table rows from EN 10365 (IPE 300 A_vz 25.7) and EN 10210-2 (CHS 114.3 × 6.3).
const Familie kFamilien[] = {
    {"IPE 300", "I-Form", "<A>53.81</A><h>30</h><b>15</b><tw>0.71</tw><tf>1.07</tf><r>1.5</r>", "", 314.2, 62.6, 628.4,
     125.2, 25.68, 53.81 - 27.86 * 0.71, 2e-4},
    // T 100 × 100 × 10 / 11, fillet = tw: the web side halves the area inside the flange.
    {"T", "T-Form", "<A>20.329204</A><h>10</h><b>10</b><tw>1</tw><tf>1.1</tf><ey>2.755297</ey>", "", 26.242861,
     15.017736, 45.681081, 30.035472, 20.329204 - 11 + 1.65, 0.9 * (20.329204 - 8.9), kStreifen},
    // Parallel flanges, no fillets (the formulas have none); r = tf for this kind.
    {"U", "U-Form", "<A>28.28</A><h>20</h><b>8</b><tw>0.6</tw><tf>1.1</tf><ez>2.602687</ez>", "", 106.923, 32.044081,
     213.846, 61.754364, 28.28 - 17.6 + 1.7 * 1.1, 28.28 - 17.8 * 0.6, kStreifen},
    // L 100 × 10 without fillets: r1 0.5 only shortens the legs of the shear areas.
    {"L", "L-Form gleich.", "<A>19</A><h>10</h><s>1</s><r1>0.5</r1><ey>2.868421</ey><ez>2.868421</ez>", "", 25.429709,
     25.429709, 45.475, 45.475, 8.5, 8.5, kStreifen},
    {"L ungleich", "L-Form ungleich.", "<A>24</A><h>15</h><b>10</b><s>1</s><r1>0.5</r1><ey>4.875</ey><ez>2.375</ez>",
     "", 51.258, 29.070313, 99.0, 47.4, 13.5 * 1, 8.5 * 1, kStreifen},
    // SHS 100 × 5 and RHS 200 × 100 × 6.3, outer corner radius 1.5 t: the corner's centroid is
    // taken at the mean radius, 0.1 % off the integral.
    {"SHS", "Quadrat hohl", "<A>18.570796</A><b>10</b><s>0.5</s><r>0.75</r>", "<Kaltverformt>Aus</Kaltverformt>",
     32.827526, 32.827526, 65.655051, 65.655051, 9.285398, 9.285398, 1e-3},
    {"RHS", "Rechteck hohl", "<A>35.530996</A><h>20</h><b>10</b><s>0.63</s><r>0.945</r>",
     "<Kaltverformt>Aus</Kaltverformt>", 112.971608, 69.409617, 225.943215, 138.819233, 23.687331, 11.843665, 1e-3},
    // The mean-diameter form is 0.1 % below the exact (d³ − d_i³)/6 = 73.57.
    {"CHS", "Rund hohl", "<A>21.375396</A><d>11.43</d><s>0.63</s>", "<Kaltverformt>Aus</Kaltverformt>", 36.7835,
     36.7835, 73.567, 73.567, 13.608, 13.608, 2e-3},
    {"Flach", "Flachstahl", "<A>800</A><h>40</h><b>20</b>", "", 4000, 2000, 8000, 4000, 800, 800, kGenau},
    {"Rund", "Rundstahl", "<A>78.539816</A><d>10</d>", "", 1000 / 12.0, 1000 / 12.0, 1000 / 6.0, 1000 / 6.0, 78.539816,
     78.539816, kGenau},
    {"Vierkant", "Vierkantstahl", "<A>100</A><b>10</b>", "", 125, 125, 250, 250, 100, 100, kGenau},
};

TEST(SteelSectionData, WerteJeFamilieGegenHandrechnungUndTabellen)
{
    for (const Familie& f : kFamilien) {
        const SteelSectionData q = Lies(f.typ, f.zustand, f.abschnitt);
        EXPECT_TRUE(q.Fehler.empty()) << f.name << ": " << q.Fehler;
        Nah(q.S2, f.S2, f.toleranz, "S2", f.name);
        Nah(q.S3, f.S3, f.toleranz, "S3", f.name);
        Nah(q.Wpl2, f.Wpl2, f.toleranz, "Wpl2", f.name);
        Nah(q.Wpl3, f.Wpl3, f.toleranz, "Wpl3", f.name);
        Nah(q.Av3, f.Av3, f.toleranz, "Av3", f.name);
        Nah(q.Av2, f.Av2, f.toleranz, "Av2", f.name);
    }
}

// Rolled I sections of EN 10365: Wpl,y, Wpl,z to the table's 0.1 cm³.
TEST(SteelSectionData, GewalzteIProfileNachTabelle)
{
    struct Profil {
        const char* name;
        const char* masse;
        double wply, wplz;
    };
    const Profil profile[] = {
        {"IPE 300", "<h>30</h><b>15</b><tw>0.71</tw><tf>1.07</tf><r>1.5</r>", 628.4, 125.2},
        {"HEB 200", "<h>20</h><b>20</b><tw>0.9</tw><tf>1.5</tf><r>1.8</r>", 642.5, 305.8},
        {"HEA 300", "<h>29</h><b>30</b><tw>0.85</tw><tf>1.4</tf><r>2.7</r>", 1383, 641.2},
    };
    for (const Profil& p : profile) {
        const SteelSectionData q = Lies("I-Form", p.masse);
        EXPECT_NEAR(q.Wpl2, p.wply, p.wply > 1000 ? 0.5 : kTabellenRundung) << p.name;
        EXPECT_NEAR(q.Wpl3, p.wplz, kTabellenRundung) << p.name;
    }
}

// A catalogue's moduli and first moments stand for the open shapes; hollow and solid ones take
// the formulas; a decimal comma reads as a point.
TEST(SteelSectionData, GegebeneWerteUndDezimalkomma)
{
    const std::string ipe = "<h>30</h><b>15</b><tw>0.71</tw><tf>1.07</tf>";
    SteelSectionData q = Lies("I-Form", ipe + "<S2>300</S2><S3>60,5</S3>");
    EXPECT_NEAR(q.Wpl2, 600, kGenau);
    EXPECT_NEAR(q.Wpl3, 121, kGenau);
    q = Lies("I-Form", ipe + "<S2>300</S2><Wpl2>628,4</Wpl2><It>20,12</It>");
    EXPECT_NEAR(q.Wpl2, 628.4, kGenau);
    EXPECT_NEAR(q.It, 20.12, kGenau);
    q = Lies("Flachstahl", "<A>800</A><h>40</h><b>20</b><S2>1</S2><S3>1</S3>");
    EXPECT_NEAR(q.S2, 4000, kGenau);
    // Radii of gyration: given ones stand, missing ones are √(I / A) (IPE 300: √(8356 / 53.81) = 12.4614 cm).
    q = Lies("I-Form", ipe + "<A>53.81</A><I2>8356</I2><I3>603.8</I3><i3>3.35</i3>");
    EXPECT_NEAR(q.i2, 12.4614, 1e-4);
    EXPECT_NEAR(q.i3, 3.35, kGenau);
}

struct Art {
    const char* typ;
    const char* abschnitt;
    int gruppe, art;
};

TEST(SteelSectionData, ArtAusDemTyp)
{
    const Art arten[] = {
        {"Rechteck liegend", "<Kaltverformt>Aus</Kaltverformt>", 6, 11},
        {"Rechteck liegend", "", 6, 14},
        {"Rechteck liegend", "<Kaltverformt>Ein</Kaltverformt>", 6, 14},
        {"Quadrat hohl", "<Kaltverformt>Aus</Kaltverformt>", 6, 10},
        {"Rund hohl", "", 7, 15},
        {"Schmale 1/2-I-Form", "", 2, 23},
        {"U-Form kaltv.", "", 3, 5},
        {"L-Form ungleich. kaltv.", "", 5, 9},
        {"C-Form", "", 4, 16},
        {"Sonderform", "", 11, 26},
    };
    for (const Art& a : arten) {
        const SteelSectionData q = Lies(a.typ, "<A>10</A>", a.abschnitt);
        EXPECT_EQ(q.Querschnittsgruppe, a.gruppe) << a.typ << a.abschnitt;
        EXPECT_EQ(q.Querschnittsart, a.art) << a.typ << a.abschnitt;
        EXPECT_TRUE(q.Fehler.empty()) << q.Fehler;
    }
}

// A C section has no dimension rules: nothing is read or derived, not even from given values.
TEST(SteelSectionData, CFormOhneMasseUndAbleitungen)
{
    const SteelSectionData q = Lies("C-Form", "<A>10</A><h>20</h><b>8</b><tw>0.6</tw><tf>1</tf><S2>50</S2>");
    EXPECT_EQ(q.Querschnittsart, 16);
    EXPECT_EQ(q.A, 10);
    EXPECT_EQ(q.h, 0);
    EXPECT_EQ(q.tw, 0);
    EXPECT_EQ(q.Wpl2, 0);
    EXPECT_EQ(q.Av3, 0);
    EXPECT_EQ(q.cSteg, 0);
}

TEST(SteelSectionData, IFormOhneAusrundungNimmtDieStegdicke)
{
    const SteelSectionData q = Lies("I-Form", "<h>30</h><b>15</b><tw>0.71</tw><tf>1.07</tf><r>0</r>");
    EXPECT_DOUBLE_EQ(q.r, 0.71);
    EXPECT_DOUBLE_EQ(q.tfr, 1.07 + 0.71);
    EXPECT_DOUBLE_EQ(q.cSteg, 30 - 2 * (1.07 + 0.71));
    EXPECT_DOUBLE_EQ(q.cFlansch, 7.5 - 0.355 - 0.71);
}

// EN 1993-1-1 Table 6.2 for rolled and welded I sections, h/b = 3.
TEST(SteelSectionData, KnicklinienDerIProfile)
{
    struct Fall {
        const char* tf;
        const char* abschnitt;
        double fy;
        int ksly, kslz;
    };
    const Fall faelle[] = {
        {"4", "", 23.5, 1, 2},
        {"4.1", "", 23.5, 2, 3},
        {"4", "", 46, 0, 0},
        {"4.1", "", 46, 1, 1},
        {"4", "<Geschweißt>Ein</Geschweißt>", 23.5, 2, 3},
        {"4", "<Geschweißt>Ein</Geschweißt>", 46, 2, 3},
        {"4.1", "<Geschweißt>Ein</Geschweißt>", 46, 3, 4},
    };
    for (const Fall& f : faelle) {
        SteelSectionData q =
            Lies("I-Form", std::string("<h>30</h><b>10</b><tw>2</tw><tf>") + f.tf + "</tf>", f.abschnitt);
        MitStreckgrenze(q, f.fy);
        EXPECT_EQ(q.ksly, f.ksly) << f.tf << f.abschnitt << f.fy;
        EXPECT_EQ(q.kslz, f.kslz) << f.tf << f.abschnitt << f.fy;
    }
    SteelSectionData gedrungen = Lies("I-Form", "<h>20</h><b>20</b><tw>1</tw><tf>10.1</tf>");
    EXPECT_EQ(gedrungen.ksly, 4);
    MitStreckgrenze(gedrungen, 46);
    EXPECT_EQ(gedrungen.kslz, 3);
}

// Welded sections: the web's η h_w t_w (η 1.2 up to S460, EN 1993-1-5 5.1(2)) and the T's t_w (h − t_f/2).
TEST(SteelSectionData, SchubflaechenGeschweissterQuerschnitte)
{
    const std::string steg = "<A>100</A><h>20</h><b>20</b><tw>1</tw><tf>2</tf>";
    SteelSectionData i = Lies("I-Form", steg, "<Geschweißt>Ein</Geschweißt>");
    MitStreckgrenze(i, 35.5);
    EXPECT_DOUBLE_EQ(i.Av3, 1.2 * 16 * 1);
    MitStreckgrenze(i, 69);
    EXPECT_DOUBLE_EQ(i.Av3, 16);
    const SteelSectionData t =
        Lies("T-Form", "<A>59</A><h>20</h><b>20</b><tw>1</tw><tf>2</tf><ey>5</ey>", "<Geschweißt>Ein</Geschweißt>");
    EXPECT_DOUBLE_EQ(t.Av3, 19);
}

// Saint-Venant's factor of a rectangle against Timoshenko's table (Theory of Elasticity, §109)
// and flat bars 20 × 6, 20 × 5, 20 × 4.9.
TEST(SteelSectionData, TorsionDesFlachstahls)
{
    const std::pair<double, double> tabelle[] = {{1, 0.141},   {1.5, 0.196}, {2, 0.229}, {3, 0.263},
                                                 {2.5, 0.249}, {4, 0.281},   {5, 0.291}, {10, 0.312}};
    for (auto [n, k] : tabelle)
        EXPECT_NEAR(Torsionsbeiwert(n), k, 0.0005) << n;
    const std::pair<const char*, double> flach[] = {{"6", 0.270312 * 216 * 20},
                                                    {"5", 0.280813 * 125 * 20},
                                                    {"4.9", 0.281863 * std::pow(4.9, 3) * 20}};
    for (auto [dicke, it] : flach) {
        const SteelSectionData q = Lies("Flachstahl", std::string("<A>1</A><h>20</h><b>") + dicke + "</b>");
        EXPECT_NEAR(q.It, it, 1e-5 * it) << dicke;
        EXPECT_EQ(q.Iw, 0);
    }
}

TEST(SteelSectionData, SonderformNimmtIhreWerte)
{
    const SteelSectionData q = Lies("Sonderform",
                                    "<Querschnittstyp>geschlossen</Querschnittstyp><W2>50</W2><Av3>7</Av3>"
                                    "<c2>30</c2><t2>1.5</t2><c3>10</c3><ksl2>a0</ksl2><QK4>Nein</QK4><Aeff>9</Aeff>");
    EXPECT_EQ(q.Querschnittsart, 25);
    EXPECT_EQ(q.W2, 50);
    EXPECT_EQ(q.Av3, 7);
    EXPECT_EQ(q.c2t2, 20);
    EXPECT_EQ(q.c3t3, 0);
    EXPECT_EQ(q.ksly, 0);
    EXPECT_EQ(q.kslz, 4);
    EXPECT_EQ(q.Aeff, 0);
}

// Every section is read from its own element; a second section's kind and dimensions never
// carry the first's. Names are matched literally.
TEST(SteelSectionData, JederQuerschnittAusSeinemElement)
{
    XMLParser doc = Dokument(Querschnitt("Q1", "I-Form", "<h>30</h><b>15</b><tw>0.71</tw><tf>1.07</tf><r>1.5</r>") +
                             Querschnitt("Q&apos;2]", "Rund hohl", "<A>21.375396</A><d>11.43</d><s>0.63</s>",
                                         "<Kaltverformt>Aus</Kaltverformt><Anzahl>2</Anzahl>"));
    const Querschnittsdaten daten = LeseQuerschnitte(doc);
    ASSERT_EQ(daten.size(), 2u);
    const SteelSectionData& rohr = daten.at("Z1|Q'2]");
    EXPECT_EQ(rohr.Querschnittsart, 12);
    EXPECT_EQ(rohr.Anzahl, 2);
    EXPECT_EQ(rohr.tw, 0);
    EXPECT_EQ(rohr.tf, 0);
    EXPECT_NEAR(daten.at("Z1|Q1").Wpl2, 628.4, kTabellenRundung);
    EXPECT_TRUE(daten.at("Z1|Q1").Querschnittsobjekt);
}

TEST(SteelSectionData, FehlerNennenQuerschnittUndGrund)
{
    XMLParser doc = Dokument(Querschnitt("Q1", "Rechteck", "<A>800</A>") +
                             Querschnitt("Q2", "I-Form", "<A>10</A>", "<Anzahl>0</Anzahl>"));
    EXPECT_EQ(LeseQuerschnitt(doc, "Q1", "Z1").Fehler,
              "Der Querschnitt 'Q1' hat den Typ 'Rechteck', den der Stahlnachweis nicht kennt.");
    EXPECT_EQ(LeseQuerschnitt(doc, "Q2", "Z1").Fehler,
              "Der Querschnitt 'Q2' hat die Anzahl 0; es muss mindestens einer tragen.");
    EXPECT_EQ(LeseQuerschnitt(doc, "Q3", "Z1").Fehler, "Der Querschnitt 'Q3' fehlt.");
    EXPECT_EQ(LeseQuerschnitt(doc, "Q2", "Z9").Fehler.find("Anzahl") != std::string::npos, true);
    XMLParser ohneAnzahl = Dokument(Querschnitt("Q", "I-Form", "<A>10</A>"));
    EXPECT_EQ(LeseQuerschnitt(ohneAnzahl, "Q", "Z9").Fehler, "Der Querschnitt 'Q' hat keinen Zustand 'Z9'.");
}

}  // namespace
