// Matches and group ranges of regular expressions over texts.
#include "kernel/regex.h"
#include "kernel/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The ranges as the texts they cover.
std::vector<std::string> pieces(Tregex& r)
{
    std::vector<std::string> got;
    for (int i = 0; i < r.Items(); ++i)
        got.emplace_back(static_cast<const char*>(r[i]));
    return got;
}

TEST(Regex, RecordsMatchesAndGroupsInTextOrder)
{
    const struct {
        const char* text;
        const char* pattern;
        std::vector<std::string> ranges;
        const char* span;
    } cases[] = {
        {"C:/x", "[A-Za-z]:", {"C:"}, "C:"},
        {"/a/b/c", "[^\\/]+", {"a", "b", "c"}, "a/b/c"},
        {"run\\x", "^[\\/]+|[A-Za-z]:", {}, ""},
        {"ac", "(a)(b)?", {"a", "a"}, "a"},
        {"k=1, m=22", "([a-z])=([0-9]+)", {"k=1", "k", "1", "m=22", "m", "22"}, "k=1, m=22"},
        {"abab", "(ab)\\1", {"abab", "ab"}, "abab"},
        {"x\ny", "x.y", {"x\ny"}, "x\ny"},  // . matches a newline
        {"a1 B2", "[[:upper:]][[:digit:]]", {"B2"}, "B2"},
        {"a)b", "a)b", {"a)b"}, "a)b"},  // unmatched ) is ordinary
        {"xyz", "[z-a]", {}, ""},  // does not compile
        {"xyz", "q", {}, ""},
        {"", "x*", {}, ""},
    };
    for (const auto& c : cases) {
        Ttext t(c.text);
        Tregex r = t(c.pattern);
        EXPECT_EQ(std::string(static_cast<const char*>(r)), c.span) << c.pattern;
        EXPECT_EQ(pieces(r), c.ranges) << c.pattern;
        EXPECT_EQ(std::string(static_cast<const char*>(r[r.Items()])), "") << c.pattern;
        EXPECT_TRUE(r[-1] == "");
    }
}

TEST(Regex, RangesHoldStartAndEndOffsets)
{
    Ttext t("C:/x");
    Tregex r = t("[A-Za-z]:");
    ASSERT_EQ(r.Items(), 1);
    EXPECT_EQ(r.Tvector<unsigned long long>::operator[](0), 2ull);  // (0 << 32) | 2
    EXPECT_TRUE(r[0] == "C:");
    EXPECT_TRUE(r[1] == "");
}

TEST(Regex, EmptyMatchesMoveOnByOneCharacter)
{
    Ttext t("ab");
    Tregex r = t("x*");
    EXPECT_EQ(r.Items(), 2);  // one search at each of the two positions
    Ttext u("aab");
    Tregex s = u("a*");
    EXPECT_EQ(pieces(s), (std::vector<std::string> {"aa", ""}));
}

TEST(Regex, ViewingRangesLeavesTheTextWhole)
{
    Ttext t("one two three");
    {
        Tregex r = t("[a-z]+");
        EXPECT_TRUE(r[1] == "two");
        Tregex copy(r);
        EXPECT_TRUE(copy == "two");
        EXPECT_EQ(copy.Items(), 3);
        Ttext other("zz");
        Tregex assigned = other("q");
        assigned = r;
        EXPECT_EQ(assigned.Items(), 3);
        EXPECT_EQ(r.put("x", 1), 0u);
    }
    EXPECT_TRUE(t == "one two three");
    EXPECT_EQ(t.Length(), 13u);
}

TEST(Regex, TextWithoutBufferMatchesNothing)
{
    Ttext empty;
    Tregex r = empty("x*");
    EXPECT_EQ(r.Items(), 0);
    EXPECT_TRUE(r == "");
}

}  // namespace

namespace {

TEST(Regex, AtMost64RangesPerMatch)
{
    std::string pattern, text(70, 'a');
    for (int i = 0; i < 70; ++i)
        pattern += "(a)";
    Ttext t(text.c_str());
    Tregex r = t(pattern.c_str());
    EXPECT_EQ(r.Items(), Tregex::kMostRanges);
    EXPECT_EQ(std::string(static_cast<const char*>(r[0])), text);
    EXPECT_TRUE(r[63] == "a");
}

}  // namespace
