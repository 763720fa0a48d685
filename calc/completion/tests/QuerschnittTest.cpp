// The "Querschnitt" completion: section values added where missing, outline, the area check of the first section.
#include "calc/completion/Ergaenzungen.h"
#include "calc/completion/Querschnittswerte.h"
#include "calc/completion/tests/ErgaenzungsDokument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Rechteck(const char* name, const std::string& zustand, const char* typ = "Rechteck")
{
    return std::string("<Querschnitt Name='") + name + "' Typ='" + typ + "'><Zustand Name='Z1'>" + zustand +
        "</Zustand></Querschnitt>";
}

double Wert(ErgaenzungsDokument& doc, const std::string& querschnitt, const char* name)
{
    doc.pass.RewindToStart();
    const std::string pfad = "/mavrost/Querschnitte/Querschnitt[@Name='" + querschnitt + "']/Zustand";
    EXPECT_TRUE(doc.pass.FindIntoElement(pfad)) << pfad;
    const std::string text = doc.pass.FindFirstElementData(name);
    EXPECT_FALSE(text.empty()) << name;
    return TextToDouble(text);
}

Ttext Lauf(ErgaenzungsDokument& doc)
{
    StatikProtokoll statik;
    return RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf());
}

TEST(Querschnitt, RectangleValuesAgainstClosedForm)
{
    // b = 20, h = 40: A = b h, I = b h^3 / 12 and h b^3 / 12, W = I / (h/2), i = sqrt(I / A).
    ErgaenzungsDokument doc("<Querschnitte>" + Rechteck("Q1", "<b>20</b><h>40</h>") +
                            "</Querschnitte><Ergänzung Typ='Querschnitt'/>");
    EXPECT_EQ(std::string(Lauf(doc)), "");
    EXPECT_NEAR(Wert(doc, "Q1", "A"), 800.0, 1e-6);
    const double I2 = Wert(doc, "Q1", "I2"), I3 = Wert(doc, "Q1", "I3");
    EXPECT_NEAR(std::max(I2, I3), 20.0 * 40 * 40 * 40 / 12, 1e-3);
    EXPECT_NEAR(std::min(I2, I3), 40.0 * 20 * 20 * 20 / 12, 1e-3);
    EXPECT_NEAR(Wert(doc, "Q1", "ey"), 20.0, 1e-6);
    EXPECT_NEAR(Wert(doc, "Q1", "ez"), 10.0, 1e-6);
    EXPECT_NEAR(Wert(doc, "Q1", "alf"), 0.0, 1e-9);
    doc.pass.RewindToStart();
    EXPECT_TRUE(doc.pass.FindElement("/mavrost/Querschnitte/Querschnitt/Zustand/Geometrie"));
    EXPECT_TRUE(doc.pass.FindElement("/mavrost/Querschnitte/Querschnitt/Zustand/Punktliste"));
    // The point outline of the rectangle: one solid ring of its four corners.
    EXPECT_EQ(doc.Attribut("/mavrost/Querschnitte/Querschnitt/Zustand/Punktliste/Rand", "Aggregat"), "Fest");
    EXPECT_EQ(doc.Anzahl("/mavrost/Querschnitte/Querschnitt/Zustand/Punktliste/Rand/Punkt"), 4);
}

TEST(Querschnitt, GivenValuesWin)
{
    ErgaenzungsDokument doc("<Querschnitte>" + Rechteck("Q1", "<b>20</b><h>40</h><A>123,5</A><ey>7</ey>") +
                            "</Querschnitte><Ergänzung Typ='Querschnitt'/><Ergänzung Typ='Querschnitt'/>");
    EXPECT_EQ(std::string(Lauf(doc)), "");
    EXPECT_EQ(doc.Anzahl("/mavrost/Querschnitte/Querschnitt/Zustand/A"), 1);
    EXPECT_NEAR(Wert(doc, "Q1", "A"), 123.5, 1e-9);
    EXPECT_NEAR(Wert(doc, "Q1", "ey"), 7.0, 1e-9);
    // A second run replaces the outline instead of adding another.
    EXPECT_EQ(doc.Anzahl("/mavrost/Querschnitte/Querschnitt/Zustand/Geometrie"), 1);
}

TEST(Querschnitt, AreaCheckOfTheFirstSection)
{
    struct Fall {
        const char* name;
        std::string querschnitte;
        bool gueltig;
    };
    const Fall faelle[] = {
        {"first valid", Rechteck("Q1", "<b>20</b><h>40</h>") + Rechteck("Q2", "<A>0</A>"), true},
        {"first with A = 0", Rechteck("Q1", "<b>20</b><h>40</h><A>0</A>") + Rechteck("Q2", "<b>1</b><h>1</h>"), false},
        {"first with empty A", Rechteck("Q1", "<A></A>"), false},
        {"first without dimensions", Rechteck("Q1", ""), false},
        {"unknown type", Rechteck("Q1", "<b>20</b><h>40</h>", "Rechteckig"), false},
        {"unknown type after a valid first",
         Rechteck("Q1", "<b>20</b><h>40</h>") + Rechteck("Q2", "<b>20</b><h>40</h>", "Rechteckig"), true},
        {"no section at all", "", true},
    };
    for (const Fall& f : faelle) {
        ErgaenzungsDokument doc("<Querschnitte>" + f.querschnitte + "</Querschnitte>");
        EXPECT_EQ(std::string(PruefeQuerschnitte(doc.pass)),
                  f.gueltig ? "" : "<Fehler Text='kein gültiger Querschnitt!'/>")
            << f.name;
    }
}

TEST(Querschnitt, BodySectionsAndRotation)
{
    ErgaenzungsDokument doc("<Stäbe Verdrehung='90'/><Querschnitte>" + Rechteck("Q1", "<b>20</b><h>40</h>") +
                            "</Querschnitte><Körper><Querschnitte>" + Rechteck("K1", "<b>10</b><h>10</h>") +
                            "</Querschnitte></Körper>");
    ErgaenzeQuerschnittswerte(doc.pass);
    EXPECT_EQ(doc.Anzahl("/mavrost/Körper/Querschnitte/Querschnitt/Zustand/A"), 1);
    EXPECT_NEAR(Wert(doc, "Q1", "A"), 800.0, 1e-6);
}

TEST(Querschnitt, StepsThatWaitForTheirServicesSaySo)
{
    struct Fall {
        std::string inhalt;
        const char* fehlt;
    };
    const Fall faelle[] = {
        {"<Querschnitte>" + Rechteck("Q1", "<b>20</b>", "BSP_Platte") + Rechteck("Q2", "<b>20</b><h>40</h>") +
             "</Querschnitte>",
         "Brettsperrholz"},
    };
    for (const Fall& f : faelle) {
        ErgaenzungsDokument doc(f.inhalt + "<Ergänzung Typ='Querschnitt'/>");
        const std::string text = static_cast<const char*>(Lauf(doc));
        EXPECT_NE(text.find(f.fehlt), std::string::npos) << text;
        EXPECT_NE(text.find("nicht verfügbar"), std::string::npos) << text;
    }
    // With the cross-laminated section second, the first decides: no such step.
    ErgaenzungsDokument doc("<Querschnitte>" + Rechteck("Q1", "<b>20</b><h>40</h>") +
                            Rechteck("Q2", "<b>20</b>", "BSP_Platte") +
                            "</Querschnitte><Ergänzung Typ='Querschnitt'/>");
    EXPECT_EQ(std::string(Lauf(doc)), "");
}

// Flat bar 20 × 40: Wpl = b h²/4 = 8000 and h b²/4 = 4000, S = Wpl/2; given values stand.
TEST(Querschnitt, PlastischeWerteNurFuerStahlUndAluminium)
{
    struct Fall {
        const char* nachweis;
        bool mitWpl;
    };
    for (const Fall& f : {Fall {"EC3", true}, Fall {"EC9", true}, Fall {"EC2", false}}) {
        ErgaenzungsDokument doc(std::string("<Nachweise Name='") + f.nachweis + "'/><Querschnitte>" +
                                Rechteck("Q1", "<b>20</b><h>40</h>", "Flachstahl") +
                                Rechteck("Q2", "<b>20</b><h>40</h><S3>1</S3>", "Flachstahl") +
                                "</Querschnitte><Ergänzung Typ='Querschnitt'/>");
        EXPECT_EQ(std::string(Lauf(doc)), "") << f.nachweis;
        EXPECT_EQ(doc.Anzahl("/mavrost/Querschnitte/Querschnitt/Zustand/Wpl2"), f.mitWpl ? 2 : 0) << f.nachweis;
        if (!f.mitWpl)
            continue;
        EXPECT_NEAR(Wert(doc, "Q1", "Wpl2"), 8000, 1e-6);
        EXPECT_NEAR(Wert(doc, "Q1", "Wpl3"), 4000, 1e-6);
        EXPECT_NEAR(Wert(doc, "Q1", "S2"), 4000, 1e-6);
        EXPECT_NEAR(Wert(doc, "Q2", "S3"), 1, 1e-6);
    }
}

}  // namespace
