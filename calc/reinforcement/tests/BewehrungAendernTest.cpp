// Changing reinforcement items and the arrangement's maxima: bars from list entries, layouts taken out, moved.
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/tests/BewPruefung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One item with a single longitudinal bar and a row along x from 0 to 150 at spacing 15, lying at
// z 0. The attribute text is spliced into the tag as it stands, so it must already be well-formed,
// with its values quoted. The item has no bending shape.
std::string Item(const char* attribute, const char* ds)
{
    return std::string("<Bewehrung ") + attribute + "><Eisen Typ=''><Stab Typ='Längs'><Definition><ds>" + ds +
        "</ds><As>1.131</As></Definition></Stab></Eisen><Verlegung Name='R' Typ='Reihe'><Stab>S1</Stab><Abstand>15"
        "</Abstand><Strecke><von><x>0</x><y>0</y><z>0</z></von><bis><x>150</x><y>0</y><z>0</z></bis></Strecke>"
        "</Verlegung></Bewehrung>";
}

}  // namespace

TEST(BewehrungAendern, ListEntriesGiveBarsOrMeshes)
{
    const struct {
        const char* fall;
        bool mitEisen;
        WahlListeEintrag eintrag;
        const char* typ;
        double querAs;
    } faelle[] = {
        {"Stab", false, {"12", 1.131, 1.2, 0.888, 0, 0, 0, 0}, "Stab", -1},
        {"Matte", false, {"Q257A", 2.57, 0.7, 4.1, 500, 2.57, 0.7, 230}, "Matte", 2.57},
        // A bar keeps its kind and has no cross bars to take.
        {"Stab bleibt", true, {"Q257A", 2.57, 0.7, 4.1, 500, 2.57, 0.7, 230}, "Stab", -1},
    };
    for (const auto& f : faelle) {
        Bewehrung b;
        // Giving the item a bar first is what separates the last case from the second: the same
        // mesh entry creates a mesh on an empty item but only fills in the existing bar here.
        if (f.mitEisen)
            b.SetEisenTyp("Stab");
        b.SetEisenDefinition(f.eintrag);
        ASSERT_TRUE(b.Eisen) << f.fall;
        EXPECT_STREQ(b.Eisen->TypeName(), f.typ) << f.fall;
        EXPECT_STREQ(b.Eisen->Name, f.eintrag.Name) << f.fall;
        EXPECT_EQ(b.Eisen->GetAs(0), f.eintrag.As) << f.fall;
        EXPECT_EQ(b.Eisen->GetDs(0), f.eintrag.ds) << f.fall;
        const BewDefinition* quer = b.Eisen->GetQuerDefinition();
        // -1 stands for no cross definition at all, so a missing one cannot be mistaken for one
        // with area 0.
        EXPECT_EQ(quer ? quer->As : -1, f.querAs) << f.fall;
        if (quer) {
            EXPECT_EQ(quer->Lagerlaenge, f.eintrag.Breite) << f.fall;
        }
    }
}

TEST(BewehrungAendern, LayoutsTakenOutSetAllAndTheLargestRequiredArea)
{
    Bewehrung b;
    for (const char* name : {"A", "B", "C"}) {
        BewVerlegungReihe r;
        r.Name = name;
        b.AddVerlegung(r);
    }
    // The removed layout is handed to the caller, who owns it from then on. The later layouts move
    // up, so C is found at index 1 afterwards.
    const std::unique_ptr<BewVerlegung> raus = b.RemoveVerlegung(1);
    EXPECT_STREQ(raus->Name, "B");
    ASSERT_EQ(b.Verlegungen.size(), 2u);
    EXPECT_STREQ(b.Verlegungen[1]->Name, "C");

    b.SetAserfAlle(-2);
    EXPECT_EQ(b.GetAserfMax(), 0);  // none positive
    // The other layout still holds -2, so a sum would give 3 where the maximum gives 5.
    b.Verlegungen[1]->Aserf = 5;
    EXPECT_EQ(b.GetAserfMax(), 5);
    b.SetAbstandAlle(20);
    EXPECT_EQ(b.GetAsFaktorSumme(), 10);  // 2 x 100/20
    b.ClearVerlegungen();
    EXPECT_EQ(b.GetAserfMax(), 0);
}

TEST(BewehrungAendern, ArrangementMaximaAreasByCategoryAndMovingAllButTheEdge)
{
    Bewehrungsanordnung a =
        LiesAnordnung(Item("Funktion='3' AsMin='1'", "0.8") + Item("Funktion='3' AsMin='1'", "1.2") +
                      Item("Funktion='4' Rand='ja'", "1.6") + "<Bewehrung Funktion='3' Rand='ja'/>");
    // Category 3 also contains the last item, which has no bars and must add nothing to the
    // maximum of 0.8 and 1.2. No item has category 7, which gives 0.
    const struct {
        int funktion;
        double ds;
    } faelle[] = {{3, 1.2}, {4, 1.6}, {7, 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(a.GetMaxDs(f.funktion), f.ds) << f.funktion;
    EXPECT_EQ(a.GetMaxDsRand(), 1.6);
    // Two rows of spacing 15 with 1.131: 2 x 7.54.
    EXPECT_NEAR(a.GetAsvorhAsMin(1), 2 * 100 / 15.0 * 1.131, kRechengenauigkeit);
    EXPECT_EQ(a.GetAsvorhAsMin(2), 0);

    a.AnpassenAlle(5, 0, 0, 100, false, false);
    // The first item is moved off z 0, while the third, marked Rand='ja', has to stay where it was
    // read.
    EXPECT_NE(a.Bewehrungen[0].Verlegungen[0]->Strecke.von.z, 0);
    EXPECT_EQ(a.Bewehrungen[2].Verlegungen[0]->Strecke.von.z, 0);
}
