// The kernel's input formats, read from text views.
#include "kernel/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Reads `input` with `format`; `rest` receives what the view has left.
struct Scan {
    explicit Scan(const char* input) : text(input), view(text()) { }
    // Drains the view one character at a time, so whatever it returns is no longer there for a
    // later getf.
    std::string rest()
    {
        std::string r;
        char c;
        while (view.get(&c, 1) == 1)
            r += c;
        return r;
    }
    // Must stay declared before view: members are initialised in declaration order, and view is
    // built from text.
    Ttext text;
    Ttoken view;
};

TEST(Getf, FrameAnalysisResultLine)
{
    Scan s("  12  1.5 -2e3\r\nX");
    double a = 0, b = 0;
    // The count is of characters consumed, skipped white space included: 4 for "  12", 5 for "
    // 1.5", 5 for " -2e3" and 2 for the line end. The suppressed %*d takes no argument.
    EXPECT_EQ(s.view.getf("%*d %lf %lf\r\n", &a, &b), 16u);
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, -2000.0);
    EXPECT_EQ(s.rest(), "X");
}

TEST(Getf, LineWithSetConversion)
{
    Scan s("  Kopf 1\n\n  next");
    char line[32] = {};
    // The set conversion skips leading blanks, and the newline in the format then takes the whole
    // run of white space, both newlines and the indent of "next".
    s.view.getf("%[^\n]\n", line);
    EXPECT_STREQ(line, "Kopf 1");
    EXPECT_EQ(s.rest(), "next");
}

TEST(Getf, IntegersAreDecimalWithOneSign)
{
    struct Case {
        const char* input;
        const char* format;
        int value;
        unsigned count;
    } cases[] = {
        {"  -5", "%d", -5, 4},  // a sign after white space is read
        {"-5", "%d", -5, 2},
        {"- 5", "%d", -5, 3},
        {"+17x", "%d", 17, 3},
        {"1f", "%x", 1, 1},
        {"12345", "%2d", 12, 2},
        {"--5", "%d", 0, 1},
        {"abc", "%d", 0, 0},
        {"0777", "%o", 777, 4},
        {"99999999999999999999", "%d", -1, 20},  // saturates at the 64-bit limit; low 32 bits kept
    };
    for (const Case& c : cases) {
        Scan s(c.input);
        // No row expects 123, so the rows expecting 0 show that a target is written even when no
        // digit was found.
        int v = 123;
        EXPECT_EQ(s.view.getf(c.format, &v), c.count) << c.input;
        EXPECT_EQ(v, c.value) << c.input;
    }
}

TEST(Getf, IntegerSizes)
{
    Scan s("70000 -9000000000 5000000000 8");
    short h = 0;
    long long big = 0;
    long l = 0;
    int n = 0;
    s.view.getf("%hd %I64d %ld %d", &h, &big, &l, &n);
    // 70000 does not fit a 16-bit short; the low bits that remain are 70000 - 65536 = 4464.
    EXPECT_EQ(h, static_cast<short>(70000));
    EXPECT_EQ(big, -9000000000LL);
    EXPECT_EQ(l, 5000000000L);
    EXPECT_EQ(n, 8);
}

TEST(Getf, FloatsAndMissingNumbers)
{
    // A number takes in more text than it uses: "1e5.3x" gives 1e5 but consumes ".3" too, and "7e"
    // loses its bare exponent letter.
    struct Case {
        const char* input;
        double value;
        unsigned count;
        const char* rest;
    } cases[] = {
        {"1.5", 1.5, 3, ""}, {"  -2.5;", -2.5, 6, ";"},  {"1e5.3x", 1e5, 5, "x"},
        {".5", 0.5, 2, ""},  {"+3.", 3.0, 3, ""},        {"7e", 7.0, 2, ""},
        {"-.", 0.0, 2, ""},  {"1e999", HUGE_VAL, 5, ""}, {"4e-999", 0.0, 6, ""},
    };
    for (const Case& c : cases) {
        Scan s(c.input);
        double v = -1;
        EXPECT_EQ(s.view.getf("%lf", &v), c.count) << c.input;
        EXPECT_EQ(v, c.value) << c.input;
        EXPECT_EQ(s.rest(), c.rest) << c.input;
    }
    Scan none("xyz");
    float f = 1;
    EXPECT_EQ(none.view.getf("%f", &f), 0u);
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    // Without any number the float gets all bits set. That pattern is a NaN, which never equals
    // itself, so the bits are compared instead.
    EXPECT_EQ(bits, 0xFFFFFFFFu);
    EXPECT_EQ(none.rest(), "xyz");
}

TEST(Getf, WordsAreTerminatedAlways)
{
    Scan s("ab-cd");
    char w[8];
    std::memset(w, 'Z', sizeof w);
    s.view.getf("%s", w);
    EXPECT_STREQ(w, "ab");

    Scan t("abcdef");
    std::memset(w, 'Z', sizeof w);
    // The width leaves out the terminator: %3s writes four bytes.
    EXPECT_EQ(t.view.getf("%3s", w), 3u);
    EXPECT_STREQ(w, "abc");
    EXPECT_EQ(t.rest(), "def");
}

TEST(Getf, CharacterFields)
{
    Scan s("xyz");
    char c[3] = {'-', '-', '-'};
    EXPECT_EQ(s.view.getf("%c", c), 1u);
    EXPECT_EQ(c[0], 'x');
    EXPECT_EQ(c[1], '-');  // a filled field gets no terminator
    char f[6];
    std::memset(f, 'Z', sizeof f);
    // Only two characters remain for a field of five, and this short field does get a terminator;
    // the 'Z' filling would expose a missing one.
    EXPECT_EQ(s.view.getf("%5c", f), 2u);
    EXPECT_STREQ(f, "yz");
}

TEST(Getf, TextTargets)
{
    Scan s("alpha;beta gamma");
    Ttext first("0123456789");
    Ttext second("old");
    // Unlike %*d, the suppressed %*ts still needs its argument. The count is 5 + 1 + 4.
    EXPECT_EQ(s.view.getf("%t[^;];%*ts", &first, &second), 10u);
    EXPECT_STREQ(first, "alpha");  // no old characters left behind
    EXPECT_STREQ(second, "beta");  // text targets are filled even when suppressed
}

TEST(Getf, SetText)
{
    // A quote makes the next character an ordinary member, even '-', ']' or '^'. Negated sets
    // still stop at '~' and at the byte E4.
    struct Case {
        const char* format;
        const char* input;
        const char* want;
    } cases[] = {
        {"%[a-c'-]", "ab-cz", "ab-c"}, {"%[^\n]", "ab~cd", "ab"}, {"%[^\n]", "a\xE4z", "a"}, {"%[]", "abc", ""},
        {"%[^a-c]", "xyzb", "xyz"},    {"%[']x]", "]x]y", "]x]"}, {"%[a'^]", "^a^b", "^a^"},
    };
    for (const Case& c : cases) {
        Scan s(c.input);
        char buf[16] = "untouched";
        s.view.getf(c.format, buf);
        EXPECT_STREQ(buf, c.want) << c.format;
    }
    Scan bad("abc");
    char buf[8] = "same";
    // A malformed set leaves the target alone, whereas the valid empty set "%[]" above stores an
    // empty string.
    EXPECT_EQ(bad.view.getf("%[a", buf), 0u);
    EXPECT_STREQ(buf, "same");
    EXPECT_EQ(bad.view.getf("%[\x01]", buf), 0u);
    EXPECT_STREQ(buf, "same");
}

TEST(Getf, LiteralsAndCounts)
{
    Scan s("abdZ");
    EXPECT_EQ(s.view.getf("abc"), 0u);
    EXPECT_EQ(s.rest(), "Z");  // the mismatching character is lost

    Scan p("%%7 xy");
    int v = 0, at = 0;
    // The format's %% takes both percent signs of the input; with the 7 that makes 3, the figure
    // %n stores.
    EXPECT_EQ(p.view.getf("%%%d%n", &v, &at), 3u);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(at, 3);

    Scan q("12 ab");
    int n = 0;
    char word[4] = {};
    EXPECT_EQ(q.view.getf("%d %q%s", &n, word), 5u);  // the invalid conversion takes no argument
    EXPECT_EQ(n, 12);
    EXPECT_STREQ(word, "ab");
}

TEST(Getf, UsedUpViewEndsReading)
{
    Scan s("5");
    int v = 0;
    s.view.getf("%d", &v);
    int w = 42;
    // Once the view is used up the target keeps its value, unlike "abc" read with %d, which also
    // counts 0 but stores 0.
    EXPECT_EQ(s.view.getf("%d", &w), 0u);
    EXPECT_EQ(w, 42);
    char word[4] = "old";
    EXPECT_EQ(s.view.getf("%s", word), 0u);
    EXPECT_STREQ(word, "old");
}

TEST(Getf, IgnoresTheProcessLocale)
{
    // Copied into a string because a later setlocale call may overwrite the returned buffer.
    std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");
    Scan s("1.5 2,5");
    double a = 0, b = 0;
    s.view.getf("%lf %lf", &a, &b);
    EXPECT_EQ(a, 1.5);
    // The comma ends the number whatever the locale's decimal sign.
    EXPECT_EQ(b, 2.0);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
