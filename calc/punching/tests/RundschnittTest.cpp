// Control perimeters: round and rectangular, cloned with their class.
#include "calc/punching/Rundschnitt.h"

#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

using B1992::Rundschnitt;
using B1992::RundschnittRechteck;
using B1992::RundschnittRund;

TEST(Rundschnitt, NewPerimeterHasNoEdgesIsBelowTheCapAndOpenEmptyContours)
{
    const RundschnittRechteck r(40, 30);
    EXPECT_EQ(r.ex, -1);
    EXPECT_EQ(r.ey, -1);
    EXPECT_TRUE(r.UnterKappe);
    EXPECT_EQ(r.bx, 40);
    EXPECT_EQ(r.by, 30);
    for (const B2dContour* k : {&r.Gesamt, &r.Wirksam, &r.Unwirksam, &r.Schatten}) {
        EXPECT_EQ(k->Count(), 0);
        EXPECT_EQ(k->flags, 2);
    }
}

TEST(Rundschnitt, CloneKeepsTheClassItsDimensionsAndOwnsItsContoursAndLinks)
{
    RundschnittRund quelle(50);
    quelle.Abstand = 36;
    quelle.ex = 12;
    quelle.Gesamt.Add(std::make_unique<B2dArc>(B2dPoint {0, 0}, 61, 0, 1.5707963267950003));
    quelle.Schatten.Add(std::make_unique<B2dLine>(B2dPoint {1, 0}, B2dPoint {0, 1}));
    quelle.WirksameBuegel.Reihe = 2;
    quelle.WirksameBuegel.Punkte = {{70, 0}, {0, 70}};

    std::unique_ptr<Rundschnitt> klon(static_cast<const Rundschnitt&>(quelle).Clone());
    ASSERT_EQ(typeid(*klon), typeid(RundschnittRund));
    auto& k = static_cast<RundschnittRund&>(*klon);
    EXPECT_EQ(k.D, 50);
    EXPECT_EQ(k.Abstand, 36);
    EXPECT_EQ(k.ex, 12);
    ASSERT_EQ(k.Gesamt.Count(), 1);
    EXPECT_NE(&k.Gesamt[0], &quelle.Gesamt[0]);
    EXPECT_DOUBLE_EQ(k.Gesamt.Length(), quelle.Gesamt.Length());
    EXPECT_EQ(k.Schatten.Count(), 1);
    EXPECT_EQ(k.WirksameBuegel.Reihe, 2);

    k.Gesamt.Clear();
    k.WirksameBuegel.Punkte.clear();
    klon.reset();
    EXPECT_EQ(quelle.Gesamt.Count(), 1);
    EXPECT_NEAR(quelle.Gesamt.Length(), 61 * 1.5707963267950003, 1e-9);
    EXPECT_EQ(quelle.WirksameBuegel.Punkte.size(), 2u);
}

TEST(Rundschnitt, EveryClassClonesToItself)
{
    const std::unique_ptr<Rundschnitt> formen[] = {
        std::make_unique<Rundschnitt>(),
        std::make_unique<RundschnittRund>(30),
        std::make_unique<RundschnittRechteck>(40, 20),
    };
    for (const auto& f : formen) {
        std::unique_ptr<Rundschnitt> klon(f->Clone());
        EXPECT_EQ(typeid(*klon), typeid(*f));
    }
}
