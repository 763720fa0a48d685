// Saved positions and their table across edits.
#include "MarkupTestAccess.h"
#include "xml/MarkupSTL.h"
#include "xml/SavedPositions.h"

#include <gtest/gtest.h>

namespace {

using mavrost::xml::SavedPositions;

class Positions : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(doc.SetDocument("<r><a><b/><c/></a><d/></r>")); }
    // Index 0 stands for no element, and as a parent for the document level.
    void ExpectCursor(int32_t parent, int32_t current, int32_t child)
    {
        EXPECT_EQ(doc.GetParentIndex(), parent);
        EXPECT_EQ(doc.GetCurrentIndex(), current);
        EXPECT_EQ(doc.GetChildIndex(), child);
    }
    CMarkupSTL doc;
};

// c is selected as the child of a when the position is saved, so parent, current element and child
// all have to come back, although the moves in between change each of them.
TEST_F(Positions, ChildPositionComesBackAfterMovingAround)
{
    doc.FindElement("/r/a");
    doc.FindChildElement("c");
    const int32_t r = doc.GetParentIndex(), a = doc.GetCurrentIndex(), c = doc.GetChildIndex();
    ASSERT_TRUE(doc.SavePosition("x"));
    doc.IntoElement();
    doc.FindElement("/r/d");
    doc.OutOfElement();
    ASSERT_TRUE(doc.RestorePosition("x"));
    ExpectCursor(r, a, c);
}

TEST_F(Positions, CurrentAndParentModes)
{
    doc.FindElement("/r/d");
    const int32_t d = doc.GetCurrentIndex();
    doc.SavePosition("current");
    doc.FindElement("/r/a");
    const int32_t a = doc.GetCurrentIndex();
    doc.IntoElement();
    doc.SavePosition("inside a");
    doc.ResetPosition();
    doc.SavePosition("top");
    ASSERT_TRUE(doc.RestorePosition("current"));
    ExpectCursor(1, d, 0);
    ASSERT_TRUE(doc.RestorePosition("inside a"));
    // Nothing was current inside a when this was saved, so only the parent comes back and the next
    // search starts at a's first child.
    ExpectCursor(a, 0, 0);
    EXPECT_TRUE(doc.FindElement("c"));
    ASSERT_TRUE(doc.RestorePosition("top"));
    ExpectCursor(0, 0, 0);
    EXPECT_TRUE(doc.FindElement(nullptr));
    EXPECT_EQ(doc.GetTagName(), "r");
}

TEST_F(Positions, UnknownNamesFailAndLeaveTheCursor)
{
    doc.FindElement("r");
    EXPECT_FALSE(doc.RestorePosition("never"));
    EXPECT_FALSE(doc.SavePosition(nullptr));
    EXPECT_FALSE(doc.RestorePosition(nullptr));
    doc.SavePosition("x");
    // Names differ by case: only the small x was saved, and the failed restore leaves the cursor
    // on r.
    EXPECT_FALSE(doc.RestorePosition("X"));
    ExpectCursor(0, 1, 0);
}

TEST_F(Positions, SecondSaveOverwritesInPlace)
{
    doc.FindElement("/r/a");
    doc.SavePosition("x");
    doc.FindElement("/r/d");
    doc.SavePosition("x");
    doc.ResetPosition();
    doc.RestorePosition("x");
    EXPECT_EQ(doc.GetTagName(), "d");
    const auto& bucket = MarkupTestAccess::Saved(doc)->Bucket(SavedPositions::Hash("x"));
    // A bucket with one name has two slots. The second save must reuse the first slot; a new entry
    // would set used in both.
    EXPECT_EQ(bucket.size(), 2u);
    EXPECT_TRUE(bucket[0].used);
    EXPECT_FALSE(bucket[1].used);
}

TEST(SavedPositionTable, HashAndGrowth)
{
    EXPECT_EQ(SavedPositions::Hash("ab"), SavedPositions::Hash("ba"));
    // The bytes count as signed: -28 - 10 - 4 is -42, which gives bucket 0. Adding 7 and taking
    // the remainder again brings a negative sum into 0 to 6, because % keeps the sign of the
    // dividend.
    EXPECT_EQ(SavedPositions::Hash("\xe4\xf6\xfc"), (((-28 - 10 - 4) % 7) + 7) % 7);
    // Names long enough to be summed by words, high bytes in every lane: the same sum as byte by byte.
    for (const std::string name : {"GetDetailstufenstruktur", "\xff\xff\xff\xff\xff\xff\xff\xff\xff\x80",
                                   "Stäbe/Stab/Pos/Zustand", "\x7f\x80\x7f\x80\x7f\x80\x7f\x80\x01"}) {
        int sum = 0;
        // The cast makes the sum the same whether plain char is signed or unsigned on the
        // platform.
        for (char c : name)
            sum += static_cast<signed char>(c);
        EXPECT_EQ(SavedPositions::Hash(name), ((sum % 7) + 7) % 7) << name;
    }
    SavedPositions table;
    // Names with the same byte sum share a bucket.
    const char* names[] = {"ab", "ba", "`c", "c`", "\x61\x61\x01"};
    table.Save("ab", 1, 1);
    table.Save("ba", 2, 1);
    EXPECT_EQ(table.Bucket(SavedPositions::Hash("ab")).size(), 2u);
    // The backquote and c have the codes 96 and 99, which add up to 195 like those of a and b. The
    // third name no longer fits the two slots, so the bucket grows to 14.
    table.Save("`c", 3, 1);
    EXPECT_EQ(table.Bucket(SavedPositions::Hash("ab")).size(), 14u);
    for (int i = 0; i < 12; ++i)
        table.Save(std::string(1, static_cast<char>(0x62 - i)) + static_cast<char>(0x61 + i) + "-" + std::to_string(i),
                   10 + i, 0);
    EXPECT_EQ(table.Find("ab")->element, 1);
    EXPECT_EQ(table.Find("ba")->element, 2);
    EXPECT_EQ(table.Find(names[2])->element, 3);
    // Same sum and bucket as the saved names, but not saved itself: the text decides.
    EXPECT_EQ(table.Find("c`"), nullptr);
}

TEST(SavedPositionTable, FifteenthEntryGrowsTo38)
{
    SavedPositions table;
    std::vector<std::string> names;
    // Seven-name strides keep the byte sum, so every name lands in one bucket.
    for (int i = 0; i < 15; ++i)
        names.push_back(std::string(i, '\x07') + "n");
    for (size_t i = 0; i < names.size(); ++i)
        table.Save(names[i], static_cast<int32_t>(i), 1);
    const int bucket = SavedPositions::Hash("n");
    // With 14 slots full, the fifteenth name forces the second growth. All earlier entries have to
    // survive it with their element numbers.
    EXPECT_EQ(table.Bucket(bucket).size(), 38u);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(table.Find(names[i])->element, static_cast<int32_t>(i));
}

TEST(SavedPositionTable, NameTextAtTheSameAddressIsStillCompared)
{
    // The table remembers where a name's text lay: another text there, or the entry moved by Keep, must not
    // answer for it.
    SavedPositions table;
    char name[] = "ab";
    table.Save(name, 1, 1);
    name[0] = 'b';
    name[1] = 'a';  // the same bucket, another name
    // Address and bucket are those of the saved entry; only the text differs.
    EXPECT_EQ(table.Find(name), nullptr);
    table.Save(name, 2, 1);
    EXPECT_EQ(table.Find("ab")->element, 1);
    EXPECT_EQ(table.Find(name)->element, 2);
    name[0] = 'a';
    name[1] = 'b';
    EXPECT_EQ(table.Find(name)->element, 1);
    table.Save(name, 3, 2);
    EXPECT_EQ(table.Find("ab")->element, 3);
    EXPECT_EQ(table.Find("ab")->mode, 2);
    // "ab" goes; "ba" moves into its slot, where the memo of name points.
    table.Keep([](int32_t element) { return element != 3; });
    EXPECT_EQ(table.Find(name), nullptr);
    EXPECT_EQ(table.Find("ba")->element, 2);
    table.Save(name, 4, 1);
    EXPECT_EQ(table.Find("ba")->element, 2);
    EXPECT_EQ(table.Find(name)->element, 4);
    // The freed slot is used again, so the two names still fit without growth.
    EXPECT_EQ(table.Bucket(SavedPositions::Hash("ab")).size(), 2u);
}

TEST_F(Positions, ParseDropsAllAndRemovalDropsOnlyTheRemoved)
{
    doc.FindElement("/r/a");
    doc.IntoElement();
    doc.FindElement("b");
    doc.SavePosition("b");
    doc.OutOfElement();
    doc.SavePosition("a");
    doc.FindElement("/r/d");
    doc.SavePosition("d");
    doc.RestorePosition("a");
    // b lies inside a and goes with it, so both bookmarks are lost, while the one for d still
    // leads to its element.
    ASSERT_TRUE(doc.RemoveElement());
    EXPECT_FALSE(doc.RestorePosition("a"));
    EXPECT_FALSE(doc.RestorePosition("b"));
    ASSERT_TRUE(doc.RestorePosition("d"));
    EXPECT_EQ(doc.GetTagName(), "d");
    doc.SetDocument("<r/>");
    EXPECT_FALSE(doc.RestorePosition("d"));
}

}  // namespace
