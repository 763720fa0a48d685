// The steel member input: the material and section tables, the walk's parameters, the forces of a
// position, and the faults that stop a member's check.
#include "calc/ec3/MetallStabDaten.h"

#include "calc/ec3/tests/SteelFixture.h"
#include "calc/statics/ErgebnisCache.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kGenau = 1e-12;

TEST(MetallStabDaten, MaterialtabelleJeZustandMaterialUndKombination)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(SteelJob("")));
    const auto tabellen = MetallStabDaten::LeseTabellen(doc);
    ASSERT_EQ(tabellen->Materialien.size(), 4u);
    const MetallZustand& s460 = tabellen->Materialien.at("Z1|S460|GZT");
    EXPECT_EQ(s460.Gamma_M0, 1.05);
    EXPECT_EQ(s460.Gamma_M1, 1.0);
    EXPECT_EQ(s460.Gamma_Mfi, 1.0);
    EXPECT_NEAR(s460.v, 0.3, kGenau);
    EXPECT_EQ(s460.Norm, "1993-1-1");
    EXPECT_EQ(s460.nl, 0);
    // Nothing of S460's entry before it leaks into the stainless one.
    const MetallZustand& x5 = tabellen->Materialien.at("Z1|X5|GZT");
    EXPECT_EQ(x5.Norm, "1993-1-4");
    EXPECT_EQ(x5.nl, 7);
    EXPECT_EQ(x5.Gamma_M0, 1.0);
    EXPECT_EQ(x5.Gamma_M1, 1.1);
    EXPECT_EQ(x5.Gamma_Mfi, 1.2);
    // The entry of a combination type without its own factor keeps 1.0.
    EXPECT_EQ(tabellen->Materialien.at("Z1|X5|S").Gamma_M1, 1.0);
    EXPECT_EQ(tabellen->Querschnitte.size(), 3u);
}

TEST(MetallStabDaten, ParameterDesWegsBisZumNachweis)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(SteelJob(SteelStab("S1", "Querschnitt='Q1' Material='S460' Parameter='P1'"))));
    const auto n = SteelWalk(doc, "S1");
    const MetallStabDaten& d = n->Daten;
    EXPECT_EQ(d.Fehler(), "");
    EXPECT_EQ(d.ZustandName, "Z1");
    EXPECT_EQ(d.ZustandTyp, "Normal");
    EXPECT_EQ(d.Kombination, "GZT");
    EXPECT_EQ(d.MinMax, "Max");
    EXPECT_EQ(d.Dir, "2");
    EXPECT_EQ(d.NachweisTyp, "Tragsicherheit");
    EXPECT_EQ(d.Zustand.fy, 46);
    EXPECT_EQ(d.Zustand.Gamma_M0, 1.05);
    EXPECT_EQ(d.Querschnitt.Anzahl, 2);
    const MetallMaterial& p = d.Material;
    EXPECT_EQ(p.Nachweisverfahren, "EL-EL");
    EXPECT_NEAR(p.kcy, 0.94, kGenau);
    EXPECT_EQ(p.LKnick2, 500);
    EXPECT_EQ(p.LKnick3, 0);
    EXPECT_EQ(p.LKipp3, 250);
    EXPECT_EQ(p.KombinationsTyp, "Grund");
    EXPECT_EQ(p.ZulDurchbiegung, 2);
    EXPECT_EQ(p.LaengeDurchbiegung, 600);
    EXPECT_EQ(p.Cmy, 0.9);
    // Fire factors only in a fire state.
    EXPECT_EQ(p.betamy, 0);
    EXPECT_EQ(p.Hauptebene, "3,1");
}

// The buckling curves follow the member's own material: Q1 (h/b = 3, tf = 4) is S460's (a0, a0)
// with S460 and (a, b) with the other steel, whatever material was read last.
TEST(MetallStabDaten, KnicklinienUndNormVomEigenenMaterial)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(SteelJob(SteelStab("S1", "Querschnitt='Q1' Material='S460'") +
                                               SteelStab("S2", "Querschnitt='Q1' Material='X5' Parameter='P2'"))));
    const auto s1 = SteelWalk(doc, "S1");
    EXPECT_EQ(s1->Daten.Querschnitt.ksly, 0);
    EXPECT_EQ(s1->Daten.Querschnitt.kslz, 0);
    const auto s2 = SteelWalk(doc, "S2");
    EXPECT_EQ(s2->Daten.Querschnitt.ksly, 1);
    EXPECT_EQ(s2->Daten.Querschnitt.kslz, 2);
    EXPECT_EQ(s2->Daten.Zustand.Norm, "1993-1-4");
    EXPECT_EQ(s2->Daten.Material.Hauptebene, "2,1");
    EXPECT_EQ(s2->Daten.Material.Nachweisverfahren, "");
}

struct Fehlerfall {
    const char* attribute;
    const char* nachweis;
    const char* fehler;
};

TEST(MetallStabDaten, FehlendeAngabenStoppenDenStab)
{
    const Fehlerfall faelle[] = {
        {"Querschnitt='Q9' Material='S460'", "N1", "Der Querschnitt 'Q9' fehlt oder hat keinen Zustand 'Z1'."},
        {"Querschnitt='Q1' Material='M9'", "N1",
         "Das Material 'M9' hat im Zustand 'Z1' keine Werte für die Kombination 'GZT'."},
        // The table knows the entry by its Bezeichnung S, the definition names the combination Selten.
        {"Querschnitt='Q1' Material='S460'", "N2",
         "Das Material 'S460' hat im Zustand 'Z1' keine Werte für die Kombination 'Selten'."},
        {"Material='S460'", "N1", "Es ist kein Querschnitt angegeben."},
        {"Querschnitt='Q1'", "N1", "Es ist kein Material angegeben."},
    };
    for (const Fehlerfall& f : faelle) {
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocumentString(
            SteelJob(SteelStab("S1", f.attribute, "<Nachweis Name='N1'/><Nachweis Name='N2'/>"))));
        const auto n = SteelWalk(doc, "S1", f.nachweis);
        EXPECT_EQ(n->Daten.Fehler(), f.fehler) << f.attribute;
    }
}

ErgebnisCache Schnittgroessen()
{
    ErgebnisCache cache;
    const auto setze = [&cache](const char* typ, const char* dir, const char* art, const char* quelle, double w) {
        cache[std::string("GZT") + typ + dir + art + quelle] = {w, 0};
    };
    setze("F", "1", "Max", "LF1", -100);
    setze("M", "2", "Max", "LF1", 400);
    setze("F", "3", "Max", "LF1", -30);
    setze("u", "z", "Max", "LF1", 1.5);
    setze("F", "x", "Max", "LF1", 12);
    setze("F", "z", "Max", "LF1", -8);
    setze("F", "x", "Min", "Gesamt", -40);
    setze("F", "z", "Max", "Gesamt", 5);
    return cache;
}

// A bearing force of the wrong sign takes the extreme of the whole combination.
TEST(MetallStabDaten, SchnittgroessenEinerPosition)
{
    MetallStabDaten d;
    d.Kombination = "GZT";
    d.MinMax = "Max";
    d.LeseSchnittgroessen(Schnittgroessen(), "LF1");
    EXPECT_EQ(d.N, -100);
    EXPECT_EQ(d.M2, 400);
    EXPECT_EQ(d.V3, -30);
    EXPECT_EQ(d.uz, 1.5);
    EXPECT_TRUE(d.uzGefunden);
    EXPECT_FALSE(d.uxGefunden);
    EXPECT_EQ(d.Fx, -40);
    EXPECT_EQ(d.Fz, 5);
    EXPECT_EQ(d.Fy, 0);
}

// Every copy of the check shares the tables, the section object as read and its gross outline (which every class-4
// effective section of the section and state starts from); the check core has its own section.
TEST(MetallStabDaten, KopieTeiltDieTabellen)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(SteelJob(SteelStab("S1", "Querschnitt='Q1' Material='S460'"))));
    auto n = SteelWalk(doc, "S1");
    const MetallStabDaten kopie = n->Daten;
    EXPECT_EQ(kopie.Tabellen.get(), n->Daten.Tabellen.get());
    ASSERT_TRUE(kopie.Querschnitt.Querschnittsobjekt);
    EXPECT_EQ(kopie.Querschnitt.Querschnittsobjekt.get(), n->Daten.Querschnitt.Querschnittsobjekt.get());
    n->Vorbereitung();
    ASSERT_TRUE(n->Stab.Spannungsdaten[0].section);
    EXPECT_NE(n->Stab.Spannungsdaten[0].section.get(), n->Daten.Querschnitt.Querschnittsobjekt.get());
    ASSERT_TRUE(n->Stab.Umriss);
    EXPECT_EQ(n->Stab.Umriss.get(), kopie.Querschnitt.Umriss.get());
    EXPECT_GT(n->Stab.Umriss->flaeche, 0) << "counter-clockwise";
    EXPECT_NEAR(n->Stab.Umriss->flaeche, std::fabs(n->Daten.Querschnitt.Querschnittsobjekt->outline.Area()), 1e-9);
}

}  // namespace
