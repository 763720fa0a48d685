// Tokens: splitting texts and copying pieces out.
#include "kernel/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string str(const Ttext& t)
{
    return static_cast<const char*>(t);
}

TEST(Token, WritingReplacesTheRestOfTheView)
{
    Ttext t("hello world");
    t(6, 5) = "there";
    EXPECT_EQ(str(t), "hello there");
    t(6, 5) = "";
    EXPECT_EQ(str(t), "hello ");
    EXPECT_EQ(t.Length(), 6u);
    Ttext a("ab");
    a.fmtcat("%d", 42);
    EXPECT_EQ(str(a), "ab42");
}

TEST(Token, SuccessivePutsInsertInOrder)
{
    Ttext t("abcd");
    {
        Ttoken k = t(1, 2);
        EXPECT_EQ(k.put("X", 1), 1u);
        EXPECT_EQ(k.put("YZ", 2), 2u);
    }
    EXPECT_EQ(str(t), "aXYZd");
    EXPECT_EQ(t.Length(), 5u);
}

TEST(Token, CStringCutsUntilDestroyed)
{
    Ttext t("abcdef");
    {
        Ttoken k = t(1, 3);
        EXPECT_EQ(k.Length(), 3u);
        EXPECT_STREQ(static_cast<const char*>(k), "bcd");
        EXPECT_EQ(str(t), "abcd");
        EXPECT_EQ(t.Length(), 4u);
        Ttext copy(k);
        EXPECT_EQ(str(copy), "bcd");
    }
    EXPECT_EQ(str(t), "abcdef");
    EXPECT_EQ(t.Length(), 6u);
}

TEST(Token, ViewsAreClampedToTheText)
{
    Ttext t("abcdef");
    {
        Ttoken k = t(10, 5);
        EXPECT_EQ(k.Length(), 0u);
        k = "X";
    }
    EXPECT_EQ(str(t), "abcdefX");
    EXPECT_EQ(t(2).Length(), 5u);
    EXPECT_EQ(t().Length(), 7u);
    EXPECT_EQ(t(5, 100).Length(), 2u);
}

TEST(Token, ComparesShorterViewsFirst)
{
    Ttext t("abc");
    Ttoken all = t();
    EXPECT_EQ(all.strcmp("bc", Ttoken::kToEnd), 1);
    EXPECT_TRUE(all == "abc");
    EXPECT_TRUE(all != "abd");
    EXPECT_TRUE(all < "abd");
    EXPECT_TRUE(all > "zz");  // longer than "zz"
    EXPECT_EQ(all.strcmp(nullptr, 3), 1);
    Ttext u("abc");
    EXPECT_EQ(u(1, 1).strcmp("bc", Ttoken::kToEnd), -1);
}

TEST(Token, ReadsThroughTheView)
{
    Ttext t("abcdef");
    Ttoken k = t(1, 3);
    char buf[10] = {};
    EXPECT_EQ(k.get(buf, 10), 3u);  // the count actually copied
    EXPECT_STREQ(buf, "bcd");
    EXPECT_EQ(k.get(buf, 10), 0u);
    EXPECT_EQ(k.unget('D'), 'D');
    EXPECT_EQ(k.get(buf, 1), 1u);
    EXPECT_EQ(buf[0], 'D');
    EXPECT_EQ(k.tell(), 0u);
    EXPECT_FALSE(k.seek(0));
    Ttoken front = t(0, 2);
    EXPECT_EQ(front.unget('x'), 0);
}

TEST(Token, CopiesViewIntoText)
{
    Ttext t("abc");
    Ttext target("keep");
    EXPECT_EQ(t(3) >> target, 0u);
    EXPECT_EQ(str(target), "keep");
    EXPECT_EQ(t(1) >> target, 2u);
    EXPECT_EQ(str(target), "bc");
}

TEST(Token, TypedOperatorsWriteText)
{
    Ttext t;
    {
        Ttoken k = t();
        EXPECT_TRUE(k << 5);
        EXPECT_TRUE(k << static_cast<short>(-3));
        EXPECT_TRUE(k << ';');
        EXPECT_TRUE(k << 12.5);
        EXPECT_TRUE(k << static_cast<unsigned char>(200));
        EXPECT_TRUE(k << -5000000000LL);
        EXPECT_TRUE(k << 4000000000UL);
        EXPECT_EQ(k << "end", 3u);
        EXPECT_EQ(k << static_cast<const char*>(nullptr), 0u);
    }
    EXPECT_EQ(str(t), "5-3;12.5200-50000000004000000000end");
}

TEST(Token, TypedOperatorsReadText)
{
    Ttext t("42 -7 2.5 x 300 9000000000");
    Ttoken k = t();
    int i = 0;
    short s = 0;
    double d = 0;
    char c = 0;
    unsigned char b = 0;
    long long big = 0;
    EXPECT_TRUE(k >> i);
    EXPECT_TRUE(k >> s);
    EXPECT_TRUE(k >> d);
    k.getf(" ");
    EXPECT_TRUE(k >> c);
    EXPECT_TRUE(k >> b);
    EXPECT_TRUE(k >> big);
    EXPECT_EQ(i, 42);
    EXPECT_EQ(s, -7);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(c, 'x');
    EXPECT_EQ(b, 300 & 0xFF);
    EXPECT_EQ(big, 9000000000LL);
    EXPECT_FALSE(k >> i);  // used up
}

TEST(Token, AssignmentFromTokenOfSameText)
{
    Ttext t("abc def");
    {
        Ttoken left = t(0, 3);
        Ttoken right = t(4, 3);
        left = right;
    }
    EXPECT_EQ(str(t), "def def");
}

TEST(Token, WritesBytesOfItsOwnText)
{
    Ttext t("abcdef");
    {
        Ttoken k = t(1, 1);
        k.putf("[%s]", static_cast<const char*>(t) + 3);
    }
    EXPECT_EQ(str(t), "a[def]cdef");
}

TEST(Token, CaseConversionIsAscii)
{
    Ttext t("\xC4"
            "bC dE");
    t(0, 3).toupper();
    EXPECT_EQ(str(t),
              "\xC4"
              "BC dE");
    t(3).tolower();
    EXPECT_EQ(str(t),
              "\xC4"
              "BC de");
}

TEST(Token, ZeroByteWriteShortensText)
{
    Ttext t("ab");
    t.fmtcat("%c", 0);
    EXPECT_EQ(t.Length(), 2u);
    Ttext u("xy");
    u(1, 1).put("\0z", 2);
    EXPECT_EQ(u.Length(), 1u);
}

}  // namespace
