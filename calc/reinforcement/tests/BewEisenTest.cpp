// Bar definitions, bar records, bars and meshes: their elements, thickness, labels and diameter changes.
#include "calc/reinforcement/BewEisen.h"
#include "calc/reinforcement/tests/BewPruefung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

BewDefinition Definition(const char* name, double ds, double as = 0)
{
    BewDefinition d;
    d.Set(name, as, ds, 0.888, 1400);
    return d;
}

// Three straight legs: 10 at 90 degrees, 50 at 0, 10 at 90.
std::unique_ptr<BewBiegeform> Haken(const char* name)
{
    std::unique_ptr<BewBiegeform> form = BewBiegeformCreate(name);
    for (auto [w, l] : {std::pair {90.0, 10.0}, {0.0, 50.0}, {90.0, 10.0}}) {
        auto* g = new BewGerade;
        g->Winkel = w;
        g->Laenge = l;
        form->Laengen.emplace_back(g);
    }
    return form;
}

const char* const kStab = "<Eisen Typ=\"\" Liste=\"Bewehrungsstäbe\" Material=\"MB&amp;1\" Name=\"12\" ><Stab "
                          "Typ=\"Längs\"><lbdBeginn>10.50</lbdBeginn><lbdEnde>0.00</lbdEnde><Definition Name=\"12\" "
                          "><As>1.131000</As><ds>1.200000</ds><Gewicht>0.888000</Gewicht><Lagerlänge>1400.000000"
                          "</Lagerlänge></Definition><Biegeform Typ=\"Gerade\"><Einfügepunkt>1</Einfügepunkt><Länge "
                          "Typ=\"Gerade\" Tragend=\"ja\" Lagewinkel=\"0.000000\" Winkel=\"0.000000\">250.000000"
                          "</Länge></Biegeform></Stab></Eisen>";

}  // namespace

TEST(BewDefinition, ElementWrittenAndReadInAnyOrder)
{
    BewDefinition d = Definition("8\"", 0.8, 0.503);
    const std::string text(d.ToXML());
    EXPECT_EQ(text,
              "<Definition Name=\"8&quot;\" ><As>0.503000</As><ds>0.800000</ds><Gewicht>0.888000</Gewicht>"
              "<Lagerlänge>1400.000000</Lagerlänge></Definition>");
    BewDefinition gelesen;
    EXPECT_EQ(Umlauf(text, gelesen), text);
    EXPECT_STREQ(gelesen.Name, "8\"");

    // A diameter written before the area is kept, not lost; missing values are 0.
    BewDefinition anders;
    Umlauf("<Definition Name='10'><ds>1,0</ds><As>0.785</As></Definition>", anders);
    EXPECT_EQ(anders.ds, 1.0);
    EXPECT_EQ(anders.As, 0.785);
    EXPECT_EQ(anders.Gewicht, 0);
    const std::unique_ptr<BewDefinition> kopie(anders.Clone());
    EXPECT_EQ(kopie->As, 0.785);
}

TEST(BewEisen, BarAndMeshElementsRoundTripByteForByte)
{
    // A bar written with an empty Typ reads back as a bar.
    BewEisen stab;
    EXPECT_EQ(Umlauf(kStab, stab), kStab);
    EXPECT_STREQ(stab.GetMaterial(), "MB&1");
    EXPECT_STREQ(stab.GetListe(), "Bewehrungsstäbe");
    EXPECT_STREQ(stab.GetTyp(), "");
    EXPECT_EQ(stab.Laengs.lbdBeginn, 10.5);
    ASSERT_TRUE(stab.Laengs.Biegeform);
    EXPECT_STREQ(stab.Laengs.Biegeform->TypeName(), "Gerade");

    BewMatte matte;
    matte.Name = "Q257A";
    matte.Liste = "Matten";
    matte.Laengs.SetDefinition(Definition("Q257A", 0.7, 2.57));
    matte.SetQuerDefinition(Definition("Q257A", 0.7, 2.57));
    matte.SetQuerBiegeform(*Haken("Gerade"));
    const std::string text(matte.ToXML());
    EXPECT_EQ(text.rfind("<Eisen Name=\"Q257A\" Typ=\"Matte\" Liste=\"Matten\" Material=\"\"><Stab Typ=\"Längs\">", 0),
              0u);
    EXPECT_NE(text.find("</Stab><Stab Typ=\"Quer\"><lbdBeginn>0.00</lbdBeginn>"), std::string::npos);
    BewMatte gelesen;
    EXPECT_EQ(Umlauf(text, gelesen), text);
    EXPECT_STREQ(gelesen.GetTyp(), "Matte");
    ASSERT_TRUE(gelesen.GetQuerBiegeform());
    EXPECT_EQ(gelesen.GetQuerBiegeform()->AnzahlLaengen(), 3);
    EXPECT_EQ(gelesen.GetDs(1), 0.7);

    // A plain bar reads only its longitudinal bar; a shape of an unknown name reads no legs.
    BewEisen nurLaengs;
    Umlauf("<Eisen><Stab Typ='Quer'><lbdBeginn>3</lbdBeginn></Stab><Stab Typ='Längs'><Biegeform "
           "Typ='bügel'><Länge/></Biegeform></Stab></Eisen>",
           nurLaengs);
    EXPECT_EQ(nurLaengs.Laengs.lbdBeginn, 0);
    EXPECT_FALSE(nurLaengs.Laengs.Biegeform);
}

TEST(BewEisen, ThicknessLabelsAndCrossBars)
{
    BewEisen stab;
    stab.Name = "10";
    stab.Laengs.SetDefinition(Definition("10", 1.2));
    EXPECT_NEAR(stab.GetDicke(), 1.44, kRechengenauigkeit);
    EXPECT_STREQ(stab.GetBezeichnung(), "Ø 10");
    stab.Laengs.BewBiegeformCreate("Bügel");
    EXPECT_STREQ(stab.GetBezeichnung(), "Bü Ø 10");
    EXPECT_EQ(stab.GetQuerDefinition(), nullptr);
    stab.SetQuerDefinition(Definition("x", 2));
    EXPECT_EQ(stab.GetDs(1), 0);

    BewMatte matte;
    matte.Name = "Q257A";
    matte.Laengs.SetDefinition(Definition("L", 0.6));
    matte.SetQuerDefinition(Definition("Q", 0.5));
    EXPECT_NEAR(matte.GetDicke(), 1.21, kRechengenauigkeit);
    EXPECT_STREQ(matte.GetBezeichnung(), "Q257A");
    BewStab quer;
    quer.lbdEnde = 4;
    matte.SetQuerStab(quer);
    EXPECT_EQ(matte.GetStab(1).lbdEnde, 4);
    EXPECT_EQ(matte.GetStab(0).lbdEnde, 0);
    EXPECT_FALSE(matte.GetStab(1).Definition);
}

TEST(BewStab, NewDefinitionRescalesTheShapeAndShapesKeepTheirClass)
{
    BewStab stab;
    stab.Biegeform.reset(Haken("11").release());
    // Without a definition there is no old diameter: only the definition is stored.
    stab.SetDefinition(Definition("10", 1.0));
    EXPECT_EQ(stab.Biegeform->GetLaenge(1), 50);
    stab.SetDefinition(Definition("12", 1.2));
    EXPECT_NEAR(stab.Biegeform->GetLaenge(1), 49.8, kRechengenauigkeit);
    EXPECT_STREQ(stab.Definition->Name, "12");

    BewStab leer;
    leer.SetBiegeform(*Haken("Nadel"));
    ASSERT_TRUE(leer.Biegeform);
    EXPECT_STREQ(leer.Biegeform->TypeName(), "Nadel");
    leer.SetBiegeform(*Haken("41"));
    EXPECT_STREQ(leer.Biegeform->TypeName(), "Nadel");
    EXPECT_EQ(leer.Biegeform->AnzahlLaengen(), 3);
    leer.BewBiegeformCreate("Frei");
    EXPECT_STREQ(leer.Biegeform->TypeName(), "Nadel");
    leer.ResetBiegeform();
    leer.ResetDefinition();
    EXPECT_FALSE(leer.Biegeform || leer.Definition);
}

TEST(BewEisen, ExtentCountsTheOrigin)
{
    BewEisen stab;
    stab.Laengs.BewBiegeformCreate("Gerade");
    for (auto [w, l] : {std::pair {270.0, 10.0}, {0.0, 100.0}}) {
        auto* g = new BewGerade;
        g->Winkel = w;
        g->Laenge = l;
        stab.Laengs.Biegeform->Laengen.emplace_back(g);
    }
    // The insertion leg 1 starts at the origin: the hook stands above it.
    ExpectPoint(stab.GetAusdehnung(), 100, 10, 0);
    stab.Laengs.Biegeform->Einfuegepunkt = 2;
    ExpectPoint(stab.GetAusdehnung(), 100, 10, 0);
    EXPECT_EQ(BewEisen().GetAusdehnung().x, 0);
}
