// The "Querschnitt" completion: section values added where missing, outline, the area check of the first section.
#include "calc/completion/DokumentWerte.h"
#include "calc/completion/Ergaenzungen.h"
#include "calc/completion/Querschnittswerte.h"
#include "calc/completion/tests/ErgaenzungsDokument.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

std::string Rechteck(const char* name, const std::string& zustand, const char* typ = "Rechteck")
{
    return std::string("<Querschnitt Name='") + name + "' Typ='" + typ + "'><Zustand Name='Z1'>" + zustand +
        "</Zustand></Querschnitt>";
}

// Five layers 40/20/40/20/40 mm across a 100 cm strip; two parameter sets, the first with a reference length.
const std::string kLagen =
    "<b>100</b><Schicht><Höhe>40</Höhe><Orientierung>0</Orientierung></Schicht><Schicht><Höhe>20</Höhe>"
    "<Orientierung>90</Orientierung></Schicht><Schicht><Höhe>40</Höhe><Orientierung>0</Orientierung></Schicht>"
    "<Schicht><Höhe>20</Höhe><Orientierung>90</Orientierung></Schicht><Schicht><Höhe>40</Höhe>"
    "<Orientierung>0</Orientierung></Schicht>";
const std::string kParameter =
    "<Parameter><Parameter Name='P1'><Längen><BSP_refLänge Dir='2'>1</BSP_refLänge><BSP_refLänge "
    "Dir='3'>500</BSP_refLänge></Längen></Parameter><Parameter Name='P2'/></Parameter>";

double Wert(ErgaenzungsDokument& doc, const std::string& querschnitt, const char* name)
{
    doc.pass.RewindToStart();
    const std::string pfad = "/mavrost/Querschnitte/Querschnitt[@Name='" + querschnitt + "']/Zustand";
    EXPECT_TRUE(doc.pass.FindIntoElement(pfad)) << pfad;
    const std::string text = doc.pass.FindFirstElementData(name);
    EXPECT_FALSE(text.empty()) << name;
    return TextToDouble(text);
}

// The metal checks' section records stand in as the plastic values of a flat bar 20 x 40 for Q1 and Q2; the
// timber check's substitute of a layered state as its reference length alone, none for a section Q0.
Ttext Lauf(ErgaenzungsDokument& doc)
{
    StatikProtokoll statik;
    ErgaenzungsLauf lauf = statik.Lauf();
    lauf.BSPZustand = [](XMLParser&, const std::string& querschnitt, const std::string& zustand, double lref) {
        return querschnitt == "Q0"
            ? std::string()
            : "<Zustand Name=\"" + zustand + "\"><l2_0_ref>" + erg::Sechsstellig(lref) + "</l2_0_ref></Zustand>";
    };
    lauf.Metallquerschnitte = [](XMLParser&) {
        const PlastischeWerte flach {8000, 4000, 4000, 2000};
        return std::map<std::string, PlastischeWerte> {{"Z1|Q1", flach}, {"Z1|Q2", flach}};
    };
    return RunErgaenzungen(doc.ablauf, doc.pass, lauf);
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

// Only the first section decides whether the cross-laminated step runs.
TEST(Querschnitt, DerErsteQuerschnittEntscheidetUeberBSP)
{
    for (const bool bspZuerst : {true, false}) {
        const std::string bsp = Rechteck("B", kLagen, "BSP_Platte");
        // Every section that is not derived is a source, so the rectangle carries layers too.
        const std::string rechteck = Rechteck("R", "<h>40</h>" + kLagen);
        ErgaenzungsDokument doc("<Querschnitte>" + (bspZuerst ? bsp + rechteck : rechteck + bsp) + "</Querschnitte>" +
                                kParameter + "<Ergänzung Typ='Querschnitt'/>");
        EXPECT_EQ(std::string(Lauf(doc)), "");
        EXPECT_EQ(doc.Anzahl("/mavrost/Querschnitte/Querschnitt"), bspZuerst ? 6 : 2) << bspZuerst;
    }
}

// Q1 with P1 (reference length 500) and P2: the derived sections and the references of the member tree.
TEST(Querschnitt, BSPAbgeleiteteQuerschnitteUndVerweise)
{
    ErgaenzungsDokument doc(
        "<Materialien><Material Name='M'><Zustand Name='Z1'><E_Modul>1100</E_Modul><Grmean>5</Grmean></Zustand>"
        "</Material></Materialien><Querschnitte>" +
        Rechteck("Q1", kLagen, "BSP_Platte") + Rechteck("Q2", kLagen, "BSP_Platte") + "</Querschnitte>" + kParameter +
        "<Stäbe Querschnitt='Q1' Parameter='P1'>"
        "<Stab Name='S1' Parameter='P2'><Pos Name='a'/><Pos Name='b' Querschnitt='Q2'><Seite Name='o'/></Pos></Stab>"
        "<Stab Name='S2' Querschnitt='Q1-BSP-P1' Parameter='P2'/></Stäbe><Ergänzung Typ='Querschnitt'/>");
    EXPECT_EQ(std::string(Lauf(doc)), "");
    for (const char* name : {"Q1-BSP-P1", "Q1-BSP-P2", "Q2-BSP-P1", "Q2-BSP-P2"})
        EXPECT_EQ(doc.Anzahl(("/mavrost/Querschnitte/Querschnitt[@Name='" + std::string(name) + "']").c_str()), 1)
            << name;
    // Each state of a derived section is the service's answer for its set's reference length.
    EXPECT_NEAR(Wert(doc, "Q1-BSP-P1", "l2_0_ref"), 500, 1e-6);
    EXPECT_NEAR(Wert(doc, "Q1-BSP-P2", "l2_0_ref"), 0, 1e-6);
    EXPECT_EQ(doc.Attribut("/mavrost/Stäbe", "Querschnitt"), "Q1-BSP-P1");
    EXPECT_EQ(doc.Attribut("/mavrost/Stäbe/Stab[@Name='S1']", "Querschnitt"), "Q1-BSP-P2");
    EXPECT_EQ(doc.Attribut("/mavrost/Stäbe/Stab/Pos[@Name='a']", "Querschnitt"), "");
    EXPECT_EQ(doc.Attribut("/mavrost/Stäbe/Stab/Pos[@Name='b']", "Querschnitt"), "Q2-BSP-P2");
    EXPECT_EQ(doc.Attribut("/mavrost/Stäbe/Stab/Pos[@Name='b']/Seite", "Querschnitt"), "");
    EXPECT_EQ(doc.Attribut("/mavrost/Stäbe/Stab[@Name='S2']", "Querschnitt"), "Q1-BSP-P2");
    // Running the step again gives the same references.
    Lauf(doc);
    EXPECT_EQ(doc.Attribut("/mavrost/Stäbe/Stab[@Name='S2']", "Querschnitt"), "Q1-BSP-P2");
}

// A state without a substitute (no area) is reported and left out.
TEST(Querschnitt, BSPOhneErsatzquerschnittMeldetDieFlaeche)
{
    ErgaenzungsDokument doc("<Querschnitte>" +
                            Rechteck("Q0", "<b>0</b><Schicht><Höhe>40</Höhe></Schicht>", "BSP_Rechteck") +
                            "</Querschnitte>" + kParameter + "<Ergänzung Typ='Querschnitt'/>");
    const std::string text = static_cast<const char*>(Lauf(doc));
    EXPECT_NE(text.find("Fläche des Ersatzquerschnittes für Statik ist 0!"), std::string::npos) << text;
    EXPECT_EQ(doc.Anzahl("/mavrost/Querschnitte/Querschnitt[@Name='Q0-BSP-P1']"), 1);
    EXPECT_EQ(doc.Anzahl("/mavrost/Querschnitte/Querschnitt[@Name='Q0-BSP-P1']/Zustand"), 0);
}

// The run's plastic values go only to steel and aluminium sections; given values stand.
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
