#include "calc/reinforcement/Bewehrung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Bewehrung MitMatte()
{
    Bewehrung b;
    b.Name = "As1";
    b.Funktion = 2;
    auto* matte = new BewMatte;
    matte->Name = "Q257A";
    matte->Laengs.Definition.reset(new BewDefinition);
    matte->Laengs.Definition->ds = 7;
    matte->Quer.Biegeform.reset(new BewBiegeform);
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
    auto* matte = dynamic_cast<BewMatte*>(kopie.Eisen.get());
    ASSERT_NE(matte, nullptr);
    EXPECT_NE(matte, quelle.Eisen.get());
    ASSERT_TRUE(matte->Laengs.Definition);
    EXPECT_NE(matte->Laengs.Definition.get(), static_cast<BewMatte*>(quelle.Eisen.get())->Laengs.Definition.get());
    EXPECT_EQ(matte->Laengs.Definition->ds, 7);
    ASSERT_TRUE(matte->Quer.Biegeform);
    EXPECT_EQ(matte->Quer.Biegeform->Laengen.size(), 2u);
    EXPECT_EQ(matte->Quer.lbdEnde, 0.3);
    ASSERT_EQ(kopie.Verlegungen.size(), 1u);
    EXPECT_NE(dynamic_cast<BewVerlegungReihe*>(kopie.Verlegungen[0].get()), nullptr);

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
    EXPECT_EQ(selbst.Eisen.get(), vorher);
    EXPECT_EQ(selbst.Verlegungen.size(), 1u);
}
