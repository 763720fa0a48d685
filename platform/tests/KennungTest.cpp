// GUID strings: form and uniqueness.
#include "platform/Kennung.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> Gruppen(const std::string& id)
{
    std::vector<std::string> teile;
    std::istringstream in(id);
    for (std::string teil; std::getline(in, teil, '-');)
        teile.push_back(teil);
    return teile;
}

bool Hex(const std::string& s)
{
    return s.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

}  // namespace

TEST(NewGuidString, HexGroupsOfTheGuidAndNoRepeats)
{
    std::set<std::string> gesehen;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = platform::NewGuidString();
        const auto g = Gruppen(id);
        ASSERT_EQ(g.size(), 5u) << id;
        for (const auto& teil : g)
            EXPECT_TRUE(Hex(teil)) << id;
        // Data1 to Data3 are not padded beyond two digits.
        EXPECT_GE(g[0].size(), 2u);
        EXPECT_LE(g[0].size(), 8u);
        EXPECT_EQ(g[2].size(), 4u);  // version 4 always has four digits
        EXPECT_EQ(g[2][0], '4');
        EXPECT_EQ(g[3].size(), 4u);
        EXPECT_NE(std::string("89AB").find(g[3][0]), std::string::npos) << id;
        EXPECT_EQ(g[4].size(), 12u);
        EXPECT_TRUE(gesehen.insert(id).second) << id;
    }
}
