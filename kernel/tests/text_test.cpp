// Texts: construction, editing, search and conversion.
#include "kernel/heap.h"
#include "kernel/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string str(const Ttext& t)
{
    return static_cast<const char*>(t) ? static_cast<const char*>(t) : "(null)";
}

TEST(Text, ConstructionCopiesAndBounds)
{
    EXPECT_EQ(str(Ttext()), "");
    EXPECT_EQ(Ttext(nullptr).Length(), 0u);
    EXPECT_EQ(str(Ttext("abc", 1)), "a");  // at most n bytes
    EXPECT_EQ(str(Ttext("abc", 10)), "abc");
    EXPECT_EQ(str(Ttext(nullptr, 3)), "");
    Ttext a("copy");
    Ttext b(a);
    a = "changed";
    EXPECT_EQ(str(b), "copy");
}

TEST(Text, AssignmentAndCountedCopies)
{
    Ttext t("keep");
    t = static_cast<const char*>(nullptr);
    EXPECT_EQ(str(t), "keep");
    EXPECT_EQ(t.strcpy(nullptr, 5), 0u);
    EXPECT_EQ(t.strcat(nullptr, 5), 0u);
    EXPECT_EQ(str(t), "keep");

    Ttext u("abcdef");
    EXPECT_EQ(u.strcpy("xyz", 2), 2u);
    EXPECT_EQ(str(u), "xy");
    EXPECT_EQ(u.strcat("12345", 3), 3u);
    EXPECT_EQ(str(u), "xy123");
    EXPECT_EQ(u.Length(), 5u);
    EXPECT_EQ(str(u + "!"), "xy123!");
    EXPECT_EQ(str(u + nullptr), "xy123");
}

TEST(Text, PiecesOfItselfStayValid)
{
    Ttext t("abcdef");
    t = static_cast<const char*>(t) + 2;
    EXPECT_EQ(str(t), "cdef");
    t.strcat(t, 100);
    EXPECT_EQ(str(t), "cdefcdef");
    t.strcpy(static_cast<const char*>(t) + 4, 2);
    EXPECT_EQ(str(t), "cd");
    t = t;
    EXPECT_EQ(str(t), "cd");
    t.fmtcpy("<%s>", static_cast<const char*>(t));
    EXPECT_EQ(str(t), "<cd>");
    t.fmtcat("%s", static_cast<const char*>(t));
    EXPECT_EQ(str(t), "<cd><cd>");
}

TEST(Text, ComparesAsUnsignedBytes)
{
    struct Case {
        const char* text;
        const char* arg;
        int sign;
    } cases[] = {{"abc", "abd", -1}, {"abc", "abc", 0}, {"abc", nullptr, 1},
                 {"", nullptr, 0},   {"b", "abc", 1},   {"\xE4", "z", 1}};
    for (const Case& c : cases) {
        Ttext t(c.text);
        EXPECT_EQ(t == c.arg, c.sign == 0) << c.text;
        EXPECT_EQ(t != c.arg, c.sign != 0) << c.text;
        EXPECT_EQ(t < c.arg, c.sign < 0) << c.text;
        EXPECT_EQ(t <= c.arg, c.sign <= 0) << c.text;
        EXPECT_EQ(t > c.arg, c.sign > 0) << c.text;
        EXPECT_EQ(t >= c.arg, c.sign >= 0) << c.text;
    }
    EXPECT_EQ(Ttext("abc").strcmp("abx", 2), 0);
    EXPECT_LT(Ttext("abc").strcmp("abx", 3), 0);
    EXPECT_GT(Ttext("abc").strcmp(nullptr, 3), 0);
}

TEST(Text, ReplaceResumesAfterInsertedText)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    } cases[] = {
        {"1.5.2", ".", ",", "1,5,2"}, {"abb", "ab", "aa", "aab"},
        {"axbx", "x", nullptr, "ab"}, {"axxb", "x", "", "ab"},
        {"aaa", "a", "aa", "aaaaaa"}, {"abc", nullptr, "y", "abc"},
        {"abc", "", "y", "abc"},      {"abcabc", "bc", "", "aa"},
        {"ab", "abc", "x", "ab"},     {"xyz", "xyz", "123456", "123456"},
    };
    for (const Case& c : cases) {
        Ttext t(c.text);
        t.strrep(c.from, c.to);
        EXPECT_EQ(str(t), c.result) << c.text << " " << (c.from ? c.from : "null");
        EXPECT_EQ(t.Length(), std::strlen(c.result));
    }
}

TEST(Text, FormatsIntoItself)
{
    Ttext a("a");
    EXPECT_EQ(a.fmtcat("%d;", 7), 2u);
    EXPECT_EQ(str(a), "a7;");
    Ttext b("long text");
    EXPECT_EQ(b.fmtcpy("%s", "q"), 1u);
    EXPECT_EQ(str(b), "q");
    EXPECT_EQ(b.Length(), 1u);
    Ttext big;
    for (int i = 0; i < 300; ++i)
        big.fmtcat("%s", "0123456789");  // spills past the stack buffer
    EXPECT_EQ(big.Length(), 3000u);
    Ttext wide;
    wide.fmtcpy("%2000s", "x");
    EXPECT_EQ(wide.Length(), 2000u);
}

TEST(Text, ElementAccess)
{
    const Ttext c("abc");
    EXPECT_EQ(c[1], 'b');
    char& out = c[3];
    EXPECT_FALSE(&out >= static_cast<const char*>(c) && &out < static_cast<const char*>(c) + 4);
    EXPECT_EQ(&c[-1], &out);

    Ttext t("abcdef");
    t[2] = 0;  // a terminator written through access shortens the text
    EXPECT_EQ(t.Length(), 2u);
    t[500] = 'x';  // beyond the block: it grows, the content stays
    EXPECT_EQ(str(t), "ab");
    EXPECT_EQ(t[500], 'x');
}

TEST(Text, ResizeKeepsOrCutsContent)
{
    Ttext t("abcdef");
    EXPECT_TRUE(t.Resize(100));
    EXPECT_EQ(str(t), "abcdef");
    EXPECT_TRUE(t.Resize(3));
    EXPECT_EQ(str(t), "ab");
    EXPECT_EQ(t.Length(), 2u);
}

long long reallocations()
{
    return Heap.Count(StcHeap::ReallocCalls);
}

// One byte at a time, each way a text is written at its end.
TEST(Text, ManyAppendsReallocateLogarithmically)
{
    const struct {
        const char* way;
        std::function<void(Ttext&)> append;
    } ways[] = {
        {"strcat", [](Ttext& t) { t.strcat("x", 1); }},
        {"fmtcat", [](Ttext& t) { t.fmtcat("%c", 'x'); }},
        {"token at the end", [](Ttext& t) { t(t.Length()) << "x"; }},
        {"element access",
         [](Ttext& t) {
             unsigned n = t.Length();
             t[n + 1] = 0;
             t[n] = 'x';
         }},
    };
    for (const auto& w : ways) {
        Ttext t;
        long long before = reallocations();
        for (int i = 0; i < 10000; ++i)
            w.append(t);
        EXPECT_LT(reallocations() - before, 40) << w.way;
        EXPECT_EQ(t.Length(), 10000u) << w.way;
        EXPECT_EQ(str(t), std::string(10000, 'x')) << w.way;
    }
}

TEST(Text, KeepsABigEnoughBlockAndGivesBackAFarLargerOne)
{
    Ttext t;
    t.fmtcpy("%5000s", "x");
    t = "a text of middling length, well over a fourth of nothing";
    t.strcat(" and more", 9);
    EXPECT_LE(Heap.msize(t), 256u);  // 5000 bytes for 66 given back
    EXPECT_EQ(t.Length(), 65u);

    Ttext u;
    u.fmtcpy("%1000s", "y");
    const char* block = u;
    long long before = reallocations();
    u = std::string(400, 'z').c_str();  // a fourth and more of the block: kept
    EXPECT_EQ(static_cast<const char*>(u), block);
    EXPECT_EQ(reallocations(), before);
    EXPECT_EQ(u.Length(), 400u);
}

TEST(Text, MovesTheBlockAndLeavesTheSourceEmpty)
{
    Ttext a("abc");
    const char* block = a;
    Ttext b(std::move(a));
    EXPECT_EQ(static_cast<const char*>(b), block);
    EXPECT_EQ(str(a), "");
    EXPECT_EQ(a.Length(), 0u);
    a.strcat("again", 5);  // a moved-from text is usable
    EXPECT_EQ(str(a), "again");

    Ttext c("old");
    c = std::move(b);
    EXPECT_EQ(static_cast<const char*>(c), block);
    EXPECT_EQ(str(c), "abc");
    EXPECT_EQ(str(b), "");
    b = "new";
    EXPECT_EQ(str(b), "new");
}

// Results hold millions of empty texts: making, copying and emptying them allocates nothing, and an
// empty text without a block reads and grows as any other.
TEST(Text, EmptyTextsTakeNoBlock)
{
    const long long before = Heap.Count(StcHeap::MallocCalls) + reallocations();
    {
        const Ttext leer;
        std::vector<Ttext> texte(1000, leer);
        texte.emplace_back("");
        texte.emplace_back(nullptr);
        texte.emplace_back(texte.front());
        texte.front() = "";
        texte.back().strcpy("", 0);
        for (const Ttext& t : texte) {
            EXPECT_EQ(str(t), "");
            EXPECT_EQ(t.Length(), 0u);
            EXPECT_TRUE(t == nullptr);
        }
        Ttext ohneBlock;
        EXPECT_EQ(std::string(static_cast<const char*>(ohneBlock())), "");
    }
    EXPECT_EQ(Heap.Count(StcHeap::MallocCalls) + reallocations(), before);

    Ttext t;
    t() << "via token";
    EXPECT_EQ(str(t), "via token");
    Ttext u;
    u.fmtcpy("%d", 42);
    EXPECT_EQ(str(u), "42");
}

// A text's first block is taken straight from the heap: a copy reads the length of a source cut by element
// access, and a first block the heap cannot give leaves an empty text that works on.
TEST(Text, FirstBlocksWithAndWithoutMemory)
{
    Ttext a("abcdef");
    a[3] = 0;
    const Ttext b(a);
    EXPECT_EQ(str(b), "abc");
    EXPECT_EQ(b.Length(), 3u);

    struct Fall {
        const char* was;
        std::function<void(Ttext&)> schreibe;
    };
    const Fall faelle[] = {
        {"copy", [&](Ttext& t) { t = Ttext(b); }},
        {"from a C string", [](Ttext& t) { t = Ttext("abc"); }},
        {"assigned", [&](Ttext& t) { t = b; }},
        {"appended", [](Ttext& t) { t.strcat("abc", 3); }},
        {"formatted", [](Ttext& t) { t.fmtcpy("%s", "abc"); }},
        {"grown", [](Ttext& t) { EXPECT_FALSE(t.Resize(8)); }},
    };
    for (const Fall& f : faelle) {
        Ttext t;
        Heap.FailAllocation(1);
        f.schreibe(t);
        EXPECT_FALSE(Heap.FailurePending()) << f.was;
        Heap.FailAllocation(0);
        EXPECT_EQ(str(t), "") << f.was;
        EXPECT_EQ(t.Length(), 0u) << f.was;
        t.strcat("xy", 2);
        EXPECT_EQ(str(t), "xy") << f.was;
    }
}

TEST(Text, WideAndMultibyteConversions)
{
    Ttext t("old");
    EXPECT_EQ(t.wcs2str(L"St\u00e4be", 10), 5u);
    EXPECT_EQ(str(t), "Stäbe");  // Latin-1 bytes, as documents hold them
    EXPECT_EQ(t.wcs2str(L"abc", 2), 2u);
    EXPECT_EQ(str(t), "ab");
    EXPECT_EQ(t.wcs2str(L"\u20ac", 5), 1u);
    EXPECT_EQ(str(t), "");
    EXPECT_EQ(t.wcs2str(nullptr, 5), 0u);

    wchar_t buf[4] = {L'k', 0, 0, 0};
    EXPECT_EQ(t.str2wcs(buf, 10), 0u);
    EXPECT_EQ(buf[0], L'k');
    EXPECT_EQ(t.mbs2str("x", 1), 0u);
    char out[4] = "kk";
    EXPECT_EQ(t.str2mbs(out, 4), 0u);
    EXPECT_STREQ(out, "kk");
}

}  // namespace
