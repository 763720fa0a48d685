// The substitute sections of cross-laminated timber the run hands the completion: the timber check's section
// record of each state, through the completion's step.
#include "calc/pipeline/BSPQuerschnitte.h"

#include "calc/completion/ErgaenzeQuerschnittBSP.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Five layers 40/20/40/20/40 mm across a 100 cm strip; two parameter sets, the first with a reference length.
std::string Bauteil(const std::string& zustand, const char* typ)
{
    return std::string("<mavrost><Materialien><Material Name='M'><Zustand Name='Z1'><E_Modul>1100</E_Modul>"
                       "<Grmean>5</Grmean></Zustand></Material></Materialien><Querschnitte><Querschnitt Name='Q1' "
                       "Typ='") +
        typ + "'><Zustand Name='Z1'>" + zustand +
        "</Zustand></Querschnitt></Querschnitte><Parameter><Parameter Name='P1'><Längen><BSP_refLänge "
        "Dir='3'>500</BSP_refLänge></Längen></Parameter><Parameter Name='P2'/></Parameter><Stäbe "
        "Querschnitt='Q1' Parameter='P1'/></mavrost>";
}

const std::string kLagen =
    "<b>100</b><Schicht><Höhe>40</Höhe><Orientierung>0</Orientierung></Schicht><Schicht><Höhe>20</Höhe>"
    "<Orientierung>90</Orientierung></Schicht><Schicht><Höhe>40</Höhe><Orientierung>0</Orientierung></Schicht>"
    "<Schicht><Höhe>20</Höhe><Orientierung>90</Orientierung></Schicht><Schicht><Höhe>40</Höhe>"
    "<Orientierung>0</Orientierung></Schicht>";

double Wert(XMLParser& doc, const char* querschnitt, const char* name)
{
    doc.RewindToStart();
    const std::string pfad =
        std::string("/mavrost/Querschnitte/Querschnitt[@Name='") + querschnitt + "']/Zustand/" + name;
    EXPECT_TRUE(doc.FindElement(pfad.c_str())) << pfad;
    return TextToDouble(doc.GetElementData());
}

TEST(BSPQuerschnitte, FiveLayersGiveTheSubstituteSectionOfEachParameterSet)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(Bauteil(kLagen, "BSP_Platte").c_str()));
    EXPECT_EQ(std::string(ErgaenzeQuerschnittBSP(doc, BSPZustandElement)), "");
    // 40/20/40/20/40 mm, b 100: h 16, A_0_net 3 x 4 x 100 = 1200; the set's reference length.
    EXPECT_NEAR(Wert(doc, "Q1-BSP-P1", "h"), 16, 1e-6);
    EXPECT_NEAR(Wert(doc, "Q1-BSP-P1", "A_0_net"), 1200, 1e-6);
    EXPECT_NEAR(Wert(doc, "Q1-BSP-P1", "l2_0_ref"), 500, 1e-6);
    EXPECT_NEAR(Wert(doc, "Q1-BSP-P1", "I_0_ef"), 28528.924, 1e-3);  // γ-method by hand, see the ec5 tests
    EXPECT_NEAR(Wert(doc, "Q1-BSP-P2", "l2_0_ref"), 0, 1e-6);
    doc.RewindToStart();
    ASSERT_TRUE(doc.FindElement("/mavrost/Stäbe"));
    EXPECT_EQ(doc.GetAttribute("Querschnitt"), "Q1-BSP-P1");
}

// A build-up the check cannot use (a beam without width, no layer along the span, a layer material without
// Grmean) is named with its section and state and gets no substitute, once for all parameter sets.
TEST(BSPQuerschnitte, ABuildUpTheCheckCannotUseIsNamedAndHasNoSubstitute)
{
    struct Fall {
        std::string zustand;
        const char* typ;
        bool ohneGrmean;
        std::string grund;
    };
    const Fall faelle[] = {
        {"<b>0</b><Schicht><Höhe>40</Höhe></Schicht>", "BSP_Rechteck", false, "Breite 0"},
        {"<b>100</b><Schicht><Höhe>40</Höhe><Orientierung>90</Orientierung></Schicht>", "BSP_Platte", false,
         "keine tragende Schicht in Spannrichtung"},
        {kLagen, "BSP_Platte", true, "das Material der Schichten hat keinen Rollschubmodul Grmean"},
    };
    for (const Fall& f : faelle) {
        std::string text = Bauteil(f.zustand, f.typ);
        if (f.ohneGrmean)
            text.replace(text.find("<Grmean>5</Grmean>"), 18, "");
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocument(text.c_str()));
        const std::string meldung =
            "<Fehler Text='Brettsperrholz-Querschnitt &apos;Q1&apos;, Zustand &apos;Z1&apos;: " + f.grund + ".'/>";
        EXPECT_EQ(BSPZustandElement(doc, "Q1", "Z1", 500), meldung);
        const std::string fehler(ErgaenzeQuerschnittBSP(doc, BSPZustandElement));
        EXPECT_EQ(fehler, meldung);
        doc.RewindToStart();
        EXPECT_FALSE(doc.FindElement("/mavrost/Querschnitte/Querschnitt[@Name='Q1-BSP-P1']/Zustand")) << f.grund;
    }
}

}  // namespace
