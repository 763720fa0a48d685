// First moments and plastic moduli of the steel section records, by shape kind.
#include "calc/ec3/SteelSectionData.h"

#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The section tables print the moduli to 0.1 cm³.
constexpr double kTabellenRundung = 0.05;
constexpr double kGenau = 1e-6;

XMLParser Dokument(const std::string& querschnitte)
{
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocumentString("<mavrost><Querschnitte>" + querschnitte + "</Querschnitte></mavrost>"));
    return doc;
}

std::string Querschnitt(const char* name, const char* typ, const std::string& zustand)
{
    return std::string("<Querschnitt Name='") + name + "' Typ='" + typ + "'><Zustand Name='Z1'>" + zustand +
        "</Zustand></Querschnitt>";
}

struct Fall {
    const char* name;
    const char* typ;
    std::string zustand;
    double wpl2, wpl3;
    double toleranz;
};

// IPE 300 and HEB 200: Wpl,y 628.4 / 642.5, Wpl,z 125.2 / 305.8 cm³ (rolled-section tables to EN 10365);
// flat bar b·h²/4; round bar d³/6.
const Fall kFaelle[] = {
    {"IPE300", "I-Form", "<h>30</h><b>15</b><tw>0.71</tw><tf>1.07</tf><r>1.5</r>", 628.4, 125.2, kTabellenRundung},
    {"HEB200", "I-Form", "<h>20</h><b>20</b><tw>0.9</tw><tf>1.5</tf><r>1.8</r>", 642.5, 305.8, kTabellenRundung},
    {"Flach", "Flachstahl", "<A>800</A><h>40</h><b>20</b>", 20 * 40 * 40 / 4.0, 40 * 20 * 20 / 4.0, kGenau},
    {"Rund", "Rundstahl", "<A>78.5398163</A><d>10</d>", 1000 / 6.0, 1000 / 6.0, 1e-5},
    // Given first moments of an open shape stand.
    {"Gegeben", "I-Form", "<h>30</h><b>15</b><tw>0.71</tw><tf>1.07</tf><S2>300</S2><S3>60,5</S3>", 600, 120, kGenau},
    // A shape without a dimension rule keeps its moduli at 0.
    {"Rechteck", "Rechteck", "<A>800</A><h>40</h><b>20</b><S2>4000</S2>", 0, 0, 0},
};

TEST(SteelSectionData, PlastischeWiderstandsmomenteJeForm)
{
    for (const Fall& f : kFaelle) {
        XMLParser doc = Dokument(Querschnitt("Q", f.typ, f.zustand));
        const SteelSectionData q = LeseQuerschnitt(doc, "Q", "Z1");
        EXPECT_NEAR(q.Wpl2, f.wpl2, f.toleranz) << f.name;
        EXPECT_NEAR(q.Wpl3, f.wpl3, f.toleranz) << f.name;
    }
}

// Every section is read from its own element: a flat bar after an I-section
// gets its own moduli, not those of the first section.
TEST(SteelSectionData, JederQuerschnittAusSeinemElement)
{
    XMLParser doc = Dokument(Querschnitt("I", "I-Form", "<h>30</h><b>15</b><tw>0.71</tw><tf>1.07</tf><r>1.5</r>") +
                             Querschnitt("F", "Flachstahl", "<A>800</A><h>40</h><b>20</b>"));
    const Querschnittsdaten daten = LeseQuerschnitte(doc);
    ASSERT_EQ(daten.size(), 2u);
    EXPECT_NEAR(daten.at("Z1|I").Wpl2, 628.4, kTabellenRundung);
    EXPECT_NEAR(daten.at("Z1|F").Wpl2, 8000, kGenau);
    EXPECT_EQ(daten.at("Z1|F").Querschnittsart, 21);
}

TEST(SteelSectionData, HohlprofilWarmOderKaltUndUnbekannterName)
{
    const std::string rohr = "<d>10</d><s>1</s><A>28.2743339</A>";
    for (const char* kalt : {"<Kaltverformt>Aus</Kaltverformt>", ""}) {
        XMLParser doc = Dokument(std::string("<Querschnitt Name='R' Typ='Rund hohl'>") + kalt + "<Zustand Name='Z1'>" +
                                 rohr + "</Zustand></Querschnitt>");
        const SteelSectionData q = LeseQuerschnitt(doc, "R", "Z1");
        EXPECT_EQ(q.Querschnittsart, *kalt ? 12 : 15);
        // Mean-diameter form: A/2 · (d − t)/π, twice.
        EXPECT_NEAR(q.Wpl2, 28.2743339 * 9 / std::numbers::pi, 1e-5);
        EXPECT_EQ(LeseQuerschnitt(doc, "fehlt", "Z1").Wpl2, 0);
    }
}

}  // namespace
