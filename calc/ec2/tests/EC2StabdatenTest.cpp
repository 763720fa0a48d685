// The EC2 member data with its anchorage records.
#include "calc/ec2/EC2Stabdaten.h"
#include "calc/ec2/tests/Bewehrungsbeispiel.h"

#include <gtest/gtest.h>

#include <string>

using beispiel::Gruppe;

TEST(EC2Stabdaten, NewRecordsCarryTheirNonZeroDefaults)
{
    const Endverankerungsdaten anker;
    // An anchorage before any section design divides by 1, not by 0.
    EXPECT_EQ(anker.z, 1.0);
    EXPECT_TRUE(anker.UseWinkelhaken);
    EXPECT_EQ(anker.Auflagerart, 0);
    EXPECT_TRUE(anker.Gruppen.Gruppen.empty());

    const Gurtdaten gurt;
    EXPECT_EQ(gurt.k, 0.4);
    EXPECT_EQ(gurt.Links.hf, 1.0);
    EXPECT_EQ(gurt.Rechts.hf, 1.0);
    EXPECT_EQ(gurt.Links.b, 0);
    EXPECT_FALSE(gurt.Druckgurt);

    const Konsolenbemessung konsole;
    EXPECT_EQ(konsole.HorizontaleBuegel, 1);
    EXPECT_TRUE(konsole.Lagenflaechen.empty());
    EXPECT_EQ(konsole.T56_6, 0);
}

TEST(Endverankerungsdaten, CopyOwnsItsReinforcementGroups)
{
    Endverankerungsdaten quelle;
    quelle.Gruppen.Gruppen.push_back(Gruppe("B550Grundkombination"));
    quelle.Gruppen.Grenzen.xMax = 12;
    quelle.Bauteil = "Träger";

    Endverankerungsdaten kopie = quelle;
    kopie.Gruppen.Gruppen[0].Staebe[0].lbd = 40;
    kopie.Gruppen.Gruppen[0].Staebe.pop_back();
    EXPECT_EQ(quelle.Gruppen.Gruppen[0].Staebe.size(), 2u);
    EXPECT_EQ(quelle.Gruppen.Gruppen[0].Staebe[0].lbd, 0);
    EXPECT_EQ(kopie.Gruppen.Grenzen.xMax, 12);
    EXPECT_EQ(std::string(kopie.Bauteil), "Träger");
}
