// The mapping of the aggregation's EC2 values onto the fields of the EC2 check.
#include "calc/pipeline/EC2Aggregatfelder.h"
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec3/BerNachEC3.h"

#include <gtest/gtest.h>

TEST(EC2Aggregatfelder, EachValueReadsAndWritesItsOwnField)
{
    BerNachEC2 n;
    const EC2Felder& f = EC2Aggregatfelder();
    const std::pair<EC2Zahl, double*> zahlen[] = {
        {EC2Zahl::MEd, &n.Bemessung.Querschnitt.MEd},
        {EC2Zahl::z, &n.Bemessung.Querschnitt.z},
        {EC2Zahl::xGlobal, &n.Stab.xGlobal},
        {EC2Zahl::xLokal, &n.Stab.xLokal},
        {EC2Zahl::xEnde, &n.Stab.L},
        {EC2Zahl::DeltaFtd, &n.Bemessung.DeltaFtd},
        {EC2Zahl::Moment1, &n.Bemessung.Querschnitt.MVektor.x},
        {EC2Zahl::Moment2, &n.Bemessung.Querschnitt.MVektor.y},
        {EC2Zahl::Bemessungsmoment1, &n.Bemessung.Querschnitt.MInnenVektor.x},
        {EC2Zahl::Bemessungsmoment2, &n.Bemessung.Querschnitt.MInnenVektor.y},
        {EC2Zahl::DeltaMFtd, &n.Bemessung.MdFtd},
        {EC2Zahl::Deckungsfaktor0, &n.Bemessung.LambdaM},
        {EC2Zahl::Deckungsfaktor, &n.Bemessung.LambdaFtd},
        {EC2Zahl::Deckungsfaktor1, &n.Bemessung.Querschnitt.FaktorFliessen},
        {EC2Zahl::Deckungsfaktor2, &n.Bemessung.Querschnitt.FaktorOhneFliessen},
        {EC2Zahl::GurtDeltaM, &n.Stab.DM},
        {EC2Zahl::GurtDeltaX, &n.Stab.Dx},
    };
    double wert = 1;
    for (const auto& [w, feld] : zahlen) {
        f.Setze(n, w, ++wert);
        EXPECT_EQ(*feld, wert) << static_cast<int>(w);
        EXPECT_EQ(f.Lies(n, w), wert) << static_cast<int>(w);
    }
    f.Setze(n, EC2Schalter::BiegungAktiv, false);
    f.Setze(n, EC2Schalter::GurtAktiv, false);
    EXPECT_FALSE(n.Stab.BiegungAktiv);
    EXPECT_FALSE(n.Stab.GurtNW);

    // Another check has none of them.
    BerNachEC3 stahl;
    EXPECT_EQ(f.Lies(stahl, EC2Zahl::z), 0);
    f.Setze(stahl, EC2Zahl::z, 5);
}

TEST(EC2Aggregatfelder, FlangeStepRunsTheFlangeCheckWithItsArgumentsInOrder)
{
    BerNachEC2 n;
    EC2Aggregatfelder().GurtNachweis(n, {100, 50, 40, 38, 120, 2, 10, 20});
    EXPECT_EQ(n.Gurt.Mx, 100);
    EXPECT_EQ(n.Gurt.Mx2, 50);
    EXPECT_EQ(n.Gurt.zx, 40);
    EXPECT_EQ(n.Gurt.zx2, 38);
    EXPECT_EQ(n.Gurt.dx, 120);
    EXPECT_EQ(n.Gurt.dFd, 2);
    EXPECT_EQ(n.Gurt.xVon, 10);
    EXPECT_EQ(n.Gurt.xBis, 20);

    BerNachEC3 stahl;
    EC2Aggregatfelder().GurtNachweis(stahl, {100, 50, 40, 38, 120, 2, 10, 20});
}
