// The name registry of statics values.
#include "calc/statics/NamensListe.h"
#include "calc/common/OhneMinusNull.h"
#include "calc/statics/BerStatik.h"
#include "xml/TextCoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

TEST(NamensListe, IdsArePositionsAndInnerMatchesStayStable)
{
    struct Fall {
        std::vector<const char*> namen;
        std::vector<int> ids;
    };
    const Fall faelle[] = {
        {{"A", "AB", "B"}, {0, 2, 3}},
        {{"B", "A", "AB"}, {0, 2, 4}},
        {{"Z1", "K1", "Z1"}, {0, 3, 0}},
        // The end of a name is found inside it, down to the empty name at the first bar.
        {{"LF12", "12", "2", "F12", "", "LF1"}, {0, 2, 3, 1, 4, 5}},
    };
    for (const Fall& f : faelle) {
        NamensListe liste;
        for (std::size_t i = 0; i < f.namen.size(); ++i) {
            EXPECT_EQ(liste.Id(f.namen[i]), f.ids[i]) << f.namen[i];
            EXPECT_EQ(std::string(liste.Name(f.ids[i])), f.namen[i]);
        }
    }
}

// The ids are where a search of the registry's text first finds the name and a bar, over names that end and
// begin one another; a name with a bar makes runs of its own and may span two names.
TEST(NamensListe, IdsAreWhereTheTextFirstHoldsTheName)
{
    const char* teile[] = {"", "1", "2", "L", "F", "|", "12"};
    std::uint64_t zustand = 88172645463325252u;
    const auto zufall = [&] {  // xorshift: the same names in every run
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        return zustand;
    };
    NamensListe liste;
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        std::string name;
        for (std::uint64_t n = zufall() % 4; n > 0; --n)
            name += teile[zufall() % std::size(teile)];
        const std::size_t da = text.find(name + '|');
        const int soll = static_cast<int>(da != std::string::npos ? da : text.size());
        if (da == std::string::npos)
            text += name + '|';
        ASSERT_EQ(liste.Id(name.c_str()), soll) << name;
    }
}

TEST(NamensListe, EmptyNameAndUnknownIds)
{
    NamensListe liste;
    EXPECT_EQ(liste.Id(""), 0);
    EXPECT_EQ(liste.Id("A"), 1);
    EXPECT_EQ(liste.Id(""), 0);
    EXPECT_EQ(std::string(liste.Name(0)), "");
    EXPECT_EQ(std::string(liste.Name(99)), "");
    EXPECT_EQ(std::string(liste.Name(-1)), "");
}

TEST(StatikWert, FormatsByQuantity)
{
    struct Fall {
        double wert;
        const char* typ;
        const char* text;
    };
    const Fall faelle[] = {
        {0.004, "F", "0.00"},
        {5e-11, "F", "0"},
        {-5e-11, "u", "0"},
        {1234.56, "M", "1235"},
        {0.0123456, "u", "0.01235"},
        {-12.345, "F", "-12.35"},
        {3.0, "F", "3.00"},
        // A small negative value that prints as zero carries no sign.
        {-0.004, "F", "0.00"},
        {-0.4, "M", "  0"},
        {-0.005, "F", "-0.01"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(std::string(StatikWert(f.wert, f.typ)), f.text) << f.wert << " " << f.typ;
}

namespace {

// The kernel's format engine's text of a statics value, the sign rule applied.
std::string Kernform(double w, const char* format)
{
    Ttext erwartet;
    if (std::fabs(w) < 1e-10)
        erwartet = "0";
    else
        erwartet.fmtcpy(format, w);
    OhneMinusNull(erwartet);
    return static_cast<const char*>(erwartet);
}

}  // namespace

// The text is written without the kernel's format engine: it must be the engine's text, sign rule applied.
TEST(StatikWert, IsTheKernelsFixedFormWithoutMinusNought)
{
    const double werte[] = {5,      -5,     0.3,     -0.3,    2.5,         -2.5,      0.499999, 999.995,  -999.995,
                            1e-10,  -1e-10, 1.5e-10, 1e7,     -123456.789, 1e300,     -1e-6,    0.000004, -0.000005,
                            12.345, 0.125,  -0.125,  1.0 / 3, INFINITY,    -INFINITY, NAN};
    const struct {
        const char* typ;
        const char* format;
    } arten[] = {{"F", "%4.2f"}, {"M", "%4.0f"}, {"u", "%4.5f"}, {"Fred", "%4.5f"}};
    for (const auto& art : arten)
        for (const double w : werte) {
            // Appended after what the text holds.
            std::string text = "x";
            StatikWertAnhaengen(w, art.typ, text);
            std::string soll = "x";
            soll += Kernform(w, art.format);
            EXPECT_EQ(text, soll) << w << " " << art.typ;
        }
}

// The digits are made from whole numbers where the scaled value lies clearly away from a half: over values
// of every magnitude, and on and next to the halves of each number of decimals, the text is still the
// engine's, and the value answered is what the text reads back as.
TEST(StatikWert, WholeNumberDigitsAreTheEnginesAndReadBackAsTheText)
{
    std::vector<double> werte;
    std::uint64_t zustand = 88172645463325252u;
    const auto zufall = [&] {  // xorshift: the same values in every run
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        return static_cast<double>(zustand >> 11) / 0x1p53;
    };
    for (int i = 0; i < 20000; ++i) {
        const double betrag = std::pow(10.0, -9 + 19 * zufall());
        werte.push_back(i % 2 ? betrag : -betrag);
    }
    for (const double zehn : {1.0, 100.0, 1e5})
        for (int k = 0; k < 3000; ++k) {
            const double haelfte = (k + 0.5) / zehn;
            for (const double w : {haelfte, std::nextafter(haelfte, 0.0), std::nextafter(haelfte, 1e9), -haelfte})
                werte.push_back(w);
        }
    const struct {
        const char* typ;
        const char* format;
    } arten[] = {{"F", "%4.2f"}, {"M", "%4.0f"}, {"u", "%4.5f"}};
    for (const auto& art : arten)
        for (const double w : werte) {
            std::string text;
            const double gelesen = StatikWertAnhaengen(w, art.typ, text);
            ASSERT_EQ(text, Kernform(w, art.format)) << w << " " << art.typ;
            ASSERT_EQ(gelesen, TextToNumber(text)) << text;
        }
}
