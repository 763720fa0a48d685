// The EN punching record: copies that own their control perimeters.
#include "calc/punching/DstEC2.h"

#include "geometry/B2dLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

using B1992::Rundschnitt;
using B1992::RundschnittRechteck;

namespace {

// A check after its perimeters were built: outline and basic perimeter of a
// 40 x 30 column, one link row, the slab sums.
struct DstEC2Fixture : ::testing::Test {
    DstEC2Fixture()
    {
        auto* aussen = new RundschnittRechteck(40, 30);
        aussen->Gesamt.Add(std::make_unique<B2dLine>(B2dPoint {20, 15}, B2dPoint {-20, 15}));
        quelle.Rundschnitte[Ttext("0")].reset(aussen);
        auto* basis = new RundschnittRechteck(40, 30);
        basis->Abstand = 36;
        basis->WirksameBuegel.Asw = 4.52;
        quelle.Rundschnitte[Ttext("1")].reset(basis);
        quelle.Rundschnitte[Ttext("5.000000")].reset(new Rundschnitt);
        quelle.Bewehrungssummen[24] = 7.85;
        quelle.Widerstand.Rundschnitt = "1";
        quelle.ObenX.Name = "Pos 1";
        quelle.bx = 40;
    }

    DstEC2 quelle;
};

}  // namespace

TEST(DstEC2, NewRecordIsEmptyWithTheFixedLayerFlags)
{
    const DstEC2 d;
    EXPECT_TRUE(d.Rundschnitte.empty());
    EXPECT_TRUE(d.Bewehrungssummen.empty());
    EXPECT_FALSE(d.Aktiv);
    struct {
        const SlabReinforcementRecord& r;
        bool richtungY;
        bool oben;
    } const lagen[] = {{d.ObenX, false, true},
                       {d.UntenX, false, false},
                       {d.ObenY, true, true},
                       {d.UntenY, true, false}};
    for (const auto& l : lagen) {
        EXPECT_EQ(l.r.RichtungY, l.richtungY);
        EXPECT_EQ(l.r.Oben, l.oben);
    }
}

TEST_F(DstEC2Fixture, CopyOwnsClonesOfTheSameClasses)
{
    auto kopie = std::make_unique<DstEC2>(quelle);
    ASSERT_EQ(kopie->Rundschnitte.size(), 3u);
    for (const auto& [key, r] : quelle.Rundschnitte) {
        const Rundschnitt* k = kopie->Rundschnitte.at(key).get();
        EXPECT_NE(k, r.get()) << key;
        EXPECT_EQ(typeid(*k), typeid(*r.get())) << key;
    }
    EXPECT_EQ(kopie->Rundschnitte.at(Ttext("1"))->WirksameBuegel.Asw, 4.52);
    EXPECT_EQ(kopie->Bewehrungssummen.at(24), 7.85);
    EXPECT_EQ(std::string(kopie->ObenX.Name), "Pos 1");

    Rundschnitt* basis = quelle.Rundschnitte.at(Ttext("1")).get();
    kopie.reset();
    EXPECT_EQ(quelle.Rundschnitte.at(Ttext("1")).get(), basis);
    EXPECT_EQ(basis->Abstand, 36);
    EXPECT_EQ(quelle.Rundschnitte.at(Ttext("0"))->Gesamt.Count(), 1);
}

TEST_F(DstEC2Fixture, AssignmentReplacesWhatTheTargetHeld)
{
    DstEC2 ziel;
    ziel.Rundschnitte[Ttext("out")].reset(new RundschnittRechteck(10, 10));
    ziel.Rundschnitte[Ttext("1")].reset(new Rundschnitt);
    ziel.Bewehrungssummen[27] = 1;
    ziel = quelle;
    EXPECT_EQ(ziel.Rundschnitte.count(Ttext("out")), 0u);
    EXPECT_EQ(typeid(*ziel.Rundschnitte.at(Ttext("1")).get()), typeid(RundschnittRechteck));
    EXPECT_NE(ziel.Rundschnitte.at(Ttext("1")).get(), quelle.Rundschnitte.at(Ttext("1")).get());
    EXPECT_EQ(ziel.Bewehrungssummen.count(27), 0u);
    EXPECT_EQ(ziel.bx, 40);
}

TEST_F(DstEC2Fixture, SelfAssignmentLeavesThePerimeters)
{
    const Rundschnitt* aussen = quelle.Rundschnitte.at(Ttext("0")).get();
    DstEC2& selbst = quelle;
    quelle = selbst;
    ASSERT_EQ(quelle.Rundschnitte.size(), 3u);
    EXPECT_EQ(quelle.Rundschnitte.at(Ttext("0")).get(), aussen);
    EXPECT_EQ(aussen->Gesamt.Count(), 1);
    EXPECT_EQ(quelle.Bewehrungssummen.at(24), 7.85);
}
