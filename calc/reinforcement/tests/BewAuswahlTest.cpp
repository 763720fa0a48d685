// The selection record with its bar and spacing list.
#include "calc/reinforcement/BewAuswahl.h"

#include <gtest/gtest.h>

#include <string>

TEST(BewAuswahl, CopyOwnsItsListAndSegmentLimits)
{
    BewAuswahl a;
    a.Liste.Name = "Stabstahl";
    a.Liste.AbstaendeTyp = "StabDsDlg";
    a.Liste.Eintraege.push_back({"ø10", 0.785, 1.0, 0.617, 1400, 0, 0, 0});
    a.Liste.Abstaende = {10, 12.5, 15};
    a.SegmentGrenzen[2] = 50;
    a.WinkelhakenVorn = "Add";

    BewAuswahl kopie = a;
    kopie.Liste.Eintraege[0].Name = "ø12";
    kopie.Liste.Eintraege[0].ds = 1.2;
    kopie.Liste.Eintraege.push_back({});
    kopie.Liste.Abstaende.clear();
    kopie.Liste.Name = "Matten";
    kopie.SegmentGrenzen[2] = 40;
    kopie.SegmentGrenzen[3] = 10;
    kopie.WinkelhakenVorn = "Rem";

    ASSERT_EQ(a.Liste.Eintraege.size(), 1u);
    EXPECT_EQ(std::string(a.Liste.Eintraege[0].Name), "ø10");
    EXPECT_EQ(a.Liste.Eintraege[0].ds, 1.0);
    EXPECT_EQ(a.Liste.Abstaende.size(), 3u);
    EXPECT_EQ(std::string(a.Liste.Name), "Stabstahl");
    EXPECT_EQ(a.SegmentGrenzen.size(), 1u);
    EXPECT_EQ(a.SegmentGrenzen.at(2), 50);
    EXPECT_EQ(std::string(a.WinkelhakenVorn), "Add");

    // Assignment over a filled record replaces it entirely.
    kopie = a;
    EXPECT_EQ(kopie.Liste.Eintraege.size(), 1u);
    EXPECT_EQ(std::string(kopie.Liste.Eintraege[0].Name), "ø10");
    EXPECT_EQ(kopie.SegmentGrenzen.size(), 1u);
}
