// Reinforcement items and the arrangement: provided and required areas, labels.
#include "calc/reinforcement/Bewehrung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The mesh is filled unevenly: the longitudinal bar gets a definition but no shape here, the cross
// bar a shape but no definition. Copying therefore has to cope with both kinds of gap.
Bewehrung MitMatte()
{
    Bewehrung b;
    b.Name = "As1";
    b.Funktion = 2;
    auto* matte = new BewMatte;
    matte->Name = "Q257A";
    matte->Laengs.Definition.reset(new BewDefinition);
    matte->Laengs.Definition->ds = 7;
    // release() passes the shape from the factory's pointer to the one held by the cross bar, so
    // it keeps exactly one owner.
    matte->Quer.Biegeform.reset(BewBiegeformCreate("Frei").release());
    matte->Quer.Biegeform->Laengen.emplace_back(new BewGerade);
    matte->Quer.Biegeform->Laengen.emplace_back(new BewBogen);
    matte->Quer.lbdEnde = 0.3;
    b.Eisen.reset(matte);
    b.Verlegungen.emplace_back(new BewVerlegungReihe);
    b.Verlegungen.back()->Name = "Reihe1";
    return b;
}

}  // namespace

TEST(Bewehrung, ConstructionDefaults)
{
    Bewehrung b;
    // Lage starts at 1, unlike the numbers checked next, which start at 0.
    EXPECT_EQ(b.Lage, 1);
    EXPECT_EQ(b.AsMin + b.PosNr + b.Funktion + b.ZugDruck, 0);
    EXPECT_FALSE(b.Konstruktiv || b.Rand);
    EXPECT_FALSE(b.Eisen);
    EXPECT_TRUE(b.Verlegungen.empty());
}

TEST(Bewehrung, CopyClonesMeshBarRecordsAndLayouts)
{
    Bewehrung quelle = MitMatte();
    Bewehrung kopie(quelle);
    // The copy must still be a BewMatte; copying it as a plain BewEisen would lose the cross bars.
    auto* matte = dynamic_cast<BewMatte*>(kopie.Eisen.get());
    ASSERT_NE(matte, nullptr);
    EXPECT_NE(matte, quelle.Eisen.get());
    ASSERT_TRUE(matte->Laengs.Definition);
    // Different addresses with equal contents show a deep copy: the definition is cloned, not
    // shared with the source.
    EXPECT_NE(matte->Laengs.Definition.get(), static_cast<BewMatte*>(quelle.Eisen.get())->Laengs.Definition.get());
    EXPECT_EQ(matte->Laengs.Definition->ds, 7);
    ASSERT_TRUE(matte->Quer.Biegeform);
    EXPECT_EQ(matte->Quer.Biegeform->Laengen.size(), 2u);
    EXPECT_EQ(matte->Quer.lbdEnde, 0.3);
    ASSERT_EQ(kopie.Verlegungen.size(), 1u);
    EXPECT_NE(dynamic_cast<BewVerlegungReihe*>(kopie.Verlegungen[0].get()), nullptr);

    // Renaming before clearing matters, because a layout shared by both items would then show the
    // new name in the source.
    kopie.Verlegungen[0]->Name = "geändert";
    kopie.Verlegungen.clear();
    EXPECT_EQ(std::string(quelle.Verlegungen.at(0)->Name), "Reihe1");
}

TEST(Bewehrung, AssigningAnItemWithoutBarsDropsTheOldOnes)
{
    Bewehrung ziel = MitMatte();
    Bewehrung leer;
    leer.Name = "As2";
    ziel = leer;
    EXPECT_FALSE(ziel.Eisen);
    EXPECT_TRUE(ziel.Verlegungen.empty());
    EXPECT_EQ(std::string(ziel.Name), "As2");

    Bewehrung selbst = MitMatte();
    BewEisen* vorher = selbst.Eisen.get();
    Bewehrung& ref = selbst;
    selbst = ref;
    // The steel must stay the same object. Releasing the old contents before copying would destroy
    // the source here, as source and target are one.
    EXPECT_EQ(selbst.Eisen.get(), vorher);
    EXPECT_EQ(selbst.Verlegungen.size(), 1u);
}

namespace {

// An item of one Reihe layout on member bar `stab`: As 1.131 at spacing 15.
Bewehrung Reihe(const char* stab, int funktion, int zugDruck, int lage, double aserf, const char* form = "")
{
    Bewehrung b;
    b.Funktion = funktion;
    b.ZugDruck = zugDruck;
    b.Lage = lage;
    b.Eisen.reset(new BewEisen);
    b.Eisen->Laengs.Definition.reset(new BewDefinition);
    b.Eisen->Laengs.Definition->As = 1.131;
    b.Eisen->Laengs.Biegeform.reset(BewBiegeformCreate(form).release());
    auto* reihe = new BewVerlegungReihe;
    reihe->Abstand = 15;
    reihe->Aserf = aserf;
    // The member bar is stored on the layout and not on the item, which is why an item without
    // layouts belongs to no group.
    reihe->Achse.Stab = stab;
    b.Verlegungen.emplace_back(reihe);
    return b;
}

// 6.667 bars per metre at spacing 15, times 1.131, gives 7.54.
constexpr double kAsvorh = 100.0 / 15 * 1.131;

}  // namespace

TEST(Bewehrung, ProvidedAreaTakesTheShapesSectionsUnlessLegsAreGiven)
{
    // With 0 legs the shape decides, two sections for a stirrup and one for a straight bar. A
    // given number replaces that and does not multiply it, so a stirrup with 1 leg counts once.
    const struct {
        const char* form;
        int schenkel;
        double erwartet;
    } faelle[] = {
        {"Gerade", 0, kAsvorh},
        {"Bügel", 0, 2 * kAsvorh},
        {"Bügel", 1, kAsvorh},
        {"Gerade", 3, 3 * kAsvorh},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(Reihe("S1", 0, 0, 1, 0, f.form).GetAsvorh(f.schenkel), f.erwartet, 1e-12) << f.form;

    Bewehrung zwei = Reihe("S1", 0, 0, 1, 2.0);
    // The clone is a layout of its own, so lowering its required area to 0.5 leaves the first at
    // 2.0 and the sum at 2.5.
    zwei.Verlegungen.emplace_back(zwei.Verlegungen[0]->Clone());
    zwei.Verlegungen[1]->Aserf = 0.5;
    EXPECT_NEAR(zwei.GetAsvorh(), 2 * kAsvorh, 1e-12);
    EXPECT_DOUBLE_EQ(zwei.GetAserfSumme(), 2.5);
    EXPECT_EQ(Bewehrung().GetAsvorh(), 0);
}

TEST(Bewehrungsanordnung, GroupSumsMatchBarFunctionAndTensionAndCountALayerOnce)
{
    Bewehrungsanordnung a;
    a.Bewehrungen.push_back(Reihe("S1", 5, 1, 1, 4.0));
    a.Bewehrungen.push_back(Reihe("S1", 5, 1, 1, 3.0));  // same layer as the one before
    a.Bewehrungen.push_back(Reihe("S2", 5, 1, 2, 100));  // other member bar
    a.Bewehrungen.push_back(Reihe("S1", 6, 1, 2, 100));  // other function
    a.Bewehrungen.push_back(Reihe("S1", 5, 0, 2, 100));  // compression
    a.Bewehrungen.push_back(Reihe("S1", 5, 1, 2, 2.0));
    a.Bewehrungen.push_back(Reihe("S1", 5, 1, 1, 1.0));  // layer 1 again, after layer 2
    a.Bewehrungen.emplace_back();  // no layouts: in no group
    a.Bewehrungen.back().Funktion = 5;
    a.Bewehrungen.back().ZugDruck = 1;

    // Required areas add up over all four matching items, 4 + 3 + 2 + 1, even where two share a
    // layer.
    EXPECT_DOUBLE_EQ(a.SummeAserf("S1", 5, 1), 10.0);
    // Of the four matching items only the second is left out, since its layer equals that of the
    // match before it. The last one counts again although layer 1 came up earlier, so a layer is
    // compared with the preceding match and not with all those seen; items of one layer must stand
    // together to count once.
    EXPECT_NEAR(a.SummeAsvorh("S1", 5, 1), 3 * kAsvorh, 1e-12);
    EXPECT_EQ(a.SummeAserf("S9", 5, 1), 0);
    EXPECT_EQ(a.SummeAsvorh("", 5, 1), 0);
}

TEST(Bewehrung, RestOfTheRequiredAreaIsWhatTheGroupsOtherItemsLeave)
{
    Bewehrungsanordnung a;
    a.Bewehrungen.push_back(Reihe("S1", 5, 1, 1, 20.0));
    a.Bewehrungen.push_back(Reihe("S1", 5, 1, 2, 0.0));
    a.Bewehrungen.push_back(Reihe("S2", 5, 1, 3, 50.0));
    // The group on S1 requires 20 + 0 = 20, and the other item provides 7.54, which leaves 12.46.
    // The second item gets the same rest although its own required area is 0. The item on S2 is
    // alone in its group and keeps the full 50.
    EXPECT_NEAR(a.Bewehrungen[0].RestAserf(a), 20.0 - kAsvorh, 1e-12);
    EXPECT_NEAR(a.Bewehrungen[1].RestAserf(a), 20.0 - kAsvorh, 1e-12);
    EXPECT_NEAR(a.Bewehrungen[2].RestAserf(a), 50.0, 1e-12);
}
