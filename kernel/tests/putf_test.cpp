// The kernel's output formats, compared byte for byte.
#include "formatted.h"
#include "kernel/seh.h"
#include "kernel/text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

struct Case {
    std::string got, want;
};

void check(const Case* cases, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(Putf, Integers)
{
    const Case cases[] = {
        {out("%5d|%-5d|%05d", 42, 42, -42), "   42|42   |-0042"},
        {out("%+d %+u %+d", 0, 5u, -3), "+0 5 -3"},
        {out("%x %X %#x %#o %o", 255, 255, 255, 8, 8), "ff FF 0xff 010 10"},
        {out("%#08x|%#8x|%#X", 255, 255, 255), "0x0000ff|    0xff|0XFF"},
        {out("%#x %#o %#u", 0, 0, 0), "0x0 00 0"},
        {out("%.5d", 42), "42"},
        {out("%hd %hu", 70000, -1), "4464 65535"},
        {out("%I64d %I64u", -5000000000LL, 18000000000000000000ULL), "-5000000000 18000000000000000000"},
        {out("%I32d %ld %lu %lld", 7, -5000000000L, 5000000000UL, 1LL << 40), "7 -5000000000 5000000000 1099511627776"},
        {out("%d %i", INT32_MIN, INT32_MAX), "-2147483648 2147483647"},
        {out("%*d|%*d", -4, 7, 4, 7), "7|   7"},
        {out("%-+6d|", 5), "+5    |"},
        {out("%p", reinterpret_cast<void*>(0xBEEF)), "beef"},
    };
    check(cases, std::size(cases));
}

TEST(Putf, FixedAndExponent)
{
    const Case cases[] = {
        {out("%.2f", 1.5), "1.50"},
        {out("%.0f", 2.75), "3"},
        {out("%8.3f", -1.5), "  -1.500"},
        {out("%08.2f", -1.5), "-0001.50"},
        {out("%-08.2f", 1.5), "1.500000"},
        {out("%-8.2f|", 1.5), "1.50    |"},
        {out("%f %+f", 0.0, 2.0), "0.000000 +2.000000"},
        {out("%#.0f", 3.0), "3"},
        {out("%e", 1234.5678), "1.234568e+003"},
        {out("%.3e", 1234.5678), "1.235e+003"},
        {out("%e %e", 0.5, 0.0), "5.000000e-001 0.000000e+000"},
        {out("%.0e", 5.0), "5e+000"},
        {out("%E", 1e-300), "1.000000E-300"},
        {out("%e", 1e100), "1.000000e+100"},
        {out("%012.2E", -12.5), "-001.25E+001"},
        {out("%-12.2e|", 12.5), "1.25e+001   |"},
        {out("%lf %lg", 0.25, 0.25), "0.250000 0.25"},
    };
    check(cases, std::size(cases));
}

// Few decimals take a short path of their own: it must round exactly as the library's general one, ties to
// even included, at every magnitude it takes and at its limits.
TEST(Putf, FixedFormsOfFewDecimalsRoundAsTheLibrary)
{
    auto library = [](double v, int p) {
        char buf[400];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, p).ptr);
    };
    const struct {
        double v;
        int p;
    } cases[] = {{0.125, 2},  {0.375, 2},   {2.5, 0},         {3.5, 0},           {0.5, 0},    {1.5, 0},
                 {0.005, 2},  {1.005, 2},   {999999999.5, 0}, {999999999.996, 2}, {1e9, 2},    {4.35, 1},
                 {1e-10, 9},  {5e-10, 9},   {0.0, 3},         {-0.0, 2},          {-0.004, 2}, {123.456, 9},
                 {4e-320, 2}, {0x1p-60, 9}, {0.99999, 4},     {9.9999999995, 9},  {7.0, 0}};
    for (const auto& c : cases) {
        const std::string vorzeichen = std::signbit(c.v) ? "-" : "";
        EXPECT_EQ(out("%.*f", c.p, c.v), vorzeichen + library(std::fabs(c.v), c.p)) << c.v << " to " << c.p;
    }
    std::mt19937_64 zufall(48);
    std::uniform_real_distribution<double> exponent(-12, 10);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::pow(10.0, exponent(zufall));
        const int p = static_cast<int>(zufall() % 11);
        ASSERT_EQ(out("%.*f", p, v), library(v, p)) << v << " to " << p;
    }
}

TEST(Putf, GeneralNotationRule)
{
    const struct {
        double v;
        const char* want;
    } cases[] = {{0, "0"},
                 {0.5, "0.5"},
                 {12.5, "12.5"},
                 {42, "42"},
                 {123456, "123456"},
                 {0.0001, "0.0001"},
                 {0.0035, "0.0035"},
                 {1234.5678, "1.234568e+003"},
                 {3.14159265, "3.141593e+000"},
                 {1234567, "1.234567e+006"},
                 {1000000, "1.000000e+006"},
                 {0.00001, "1e-005"},
                 {0.000015, "1.5e-005"},
                 {0.12345, "1.2345e-001"},
                 {-0.5, "-0.5"},
                 {1e-10, "1e-010"},
                 {100, "100"},
                 {0.1, "0.1"}};
    for (const auto& c : cases)
        EXPECT_EQ(out("%g", c.v), c.want) << c.v;
    const Case more[] = {
        {out("%#g", 12.5), "12.500000"},
        {out("%10g|%-10g|", 12.5, 12.5), "      12.5|12.5      |"},
        {out("%-010g|", 12.5), "12.5000000|"},  // fixed choice pads like fixed notation
        {out("%G %+g", 1234567.0, 12.5), "1.234567E+006 +12.5"},
        {out("%.2g", 0.5), "0.5"},
    };
    check(more, std::size(more));
}

TEST(Putf, StringsCharactersAndInvalidConversions)
{
    const Case cases[] = {
        {out("%.3s", "abcdef"), "abc"},
        {out("%.0s", "abc"), "abc"},
        {out("%5s|", static_cast<const char*>(nullptr)), "     |"},
        {out("%05s|%-4s|", "ab", "c"), "000ab|c   |"},
        {out("%3c|%c", 'x', 'y'), "  x|y"},
        {out("100%%"), "100%%"},
        {out("%q%d", 5), "%q5"},
        {out("%.x%d", 6), "%.x6"},
        {out("abc%"), "abc%"},
        {out("ab%-5"), "ab%-5"},
        {out("%S%d", L"w", 3), "%S3"},
        {out("%C%d", L'w', 4), "%C4"},
        {out("%Id %I%d", 9), "9 %I%d"},
        {out("%k%s", "s"), "%ks"},
    };
    check(cases, std::size(cases));
}

TEST(Putf, CountsWhatWasWritten)
{
    Ttext t;
    int at = -1;
    EXPECT_EQ(t.fmtcpy("abc%n%5d", &at, 1), 8u);
    EXPECT_EQ(at, 3);
    EXPECT_EQ(t.fmtcpy(""), 0u);
    EXPECT_EQ(t.fmtcpy(nullptr), 0u);
}

// A stream that takes at most `room` bytes.
class Narrow : public Tstream {
public:
    explicit Narrow(unsigned room) : room_(room) { }
    unsigned put(const void* data, unsigned n) override
    {
        unsigned k = n < room_ ? n : room_;
        text_.append(static_cast<const char*>(data), k);
        room_ -= k;
        ++puts_;
        return k;
    }
    unsigned get(void*, unsigned) override { return 0; }
    char unget(char) override { return 0; }
    unsigned tell() override { return 0; }
    bool seek(unsigned) override { return false; }
    std::string text_;
    unsigned room_;
    int puts_ = 0;
};

TEST(Putf, ShortWritesAreNotRetried)
{
    Narrow s(3);
    EXPECT_EQ(s.putf("%6d", 42), 3u);
    EXPECT_EQ(s.text_, "   ");
    EXPECT_EQ(s.puts_, 5);  // three spaces, the refused fourth, the digits

    Narrow pieces(100);
    pieces.putf("ab%+5dcd", 7);
    EXPECT_EQ(pieces.text_, "ab   +7cd");
    EXPECT_EQ(pieces.puts_, 1 + 3 + 1 + 1 + 1);  // literal, padding, sign, digits, literal
}

TEST(Putf, IgnoresTheProcessLocale)
{
    std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");  // the environment's, de_AT in the test runs
    EXPECT_EQ(out("%.2f %g %e", 1.5, 2.5, 0.5), "1.50 2.5 5.000000e-001");
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
