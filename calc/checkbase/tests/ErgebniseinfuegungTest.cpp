// The member results merged into the document text in one pass.
#include "calc/checkbase/Ergebniseinfuegung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kA = "<Nachweis Name=\"A\" NW_ID='       0'/>";
const std::string kB = "<Nachweis Name=\"B\" NW_ID='       1'/>";
const std::string kC = "<Nachweis Name=\"C\" NW_ID='       2'/>";
const std::string kQuelle = "<mavrost><Z>" + kA + kB + "</Z><Z>" + kC + "</Z></mavrost>";

}  // namespace

TEST(Ergebniseinfuegung, ResultsGoInReverseWithTheirLineEnds)
{
    struct Fall {
        const char* name;
        std::vector<Ergebnisausgabe> ausgabe;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {"three results then another entry",
         {{kA, "r1"}, {kA, "r2"}, {kA, "r3"}, {kC, "c"}},
         "<mavrost><Z><Nachweis Name=\"A\">\r\nr3\r\nr2\r\nr1\r\n</Nachweis>\r\n" + kB +
             "</Z><Z><Nachweis Name=\"C\">\r\n\r\nc\r\n</Nachweis>\r\n</Z></mavrost>"},
        {"the last entry gets one more line end",
         {{kB, "r1"}, {kB, "r2"}, {kB, "r3"}},
         "<mavrost><Z>" + kA + "<Nachweis Name=\"B\">\r\n\r\nr3\r\nr2\r\nr1\r\n</Nachweis>\r\n</Z><Z>" + kC +
             "</Z></mavrost>"},
        {"empty results close the entry without NW_ID",
         {{kA, ""}, {kA, ""}, {kB, "b"}},
         "<mavrost><Z><Nachweis Name=\"A\"/>\r\n<Nachweis Name=\"B\">\r\n\r\nb\r\n</Nachweis>\r\n</Z><Z>" + kC +
             "</Z></mavrost>"},
        {"nothing to merge", {}, kQuelle},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> uebersprungen;
        EXPECT_EQ(ErgebnisseEinfuegen(kQuelle, f.ausgabe, uebersprungen), f.erwartet) << f.name;
        EXPECT_TRUE(uebersprungen.empty()) << f.name;
    }
}

TEST(Ergebniseinfuegung, AnEntryNotFoundAheadIsSkippedAndNamed)
{
    // C before A: after C the read offset is past A, so A is not found again;
    // an unknown entry is not found at all. Neither writes at a wrong place.
    const std::string fremd = "<Nachweis Name=\"X\" NW_ID='       9'/>";
    std::vector<std::string> uebersprungen;
    const std::string text =
        ErgebnisseEinfuegen(kQuelle, {{kC, "c"}, {kA, "a"}, {fremd, "x"}, {kA, "a2"}}, uebersprungen);
    EXPECT_EQ(text, "<mavrost><Z>" + kA + kB + "</Z><Z><Nachweis Name=\"C\">\r\nc\r\n</Nachweis>\r\n</Z></mavrost>");
    EXPECT_EQ(uebersprungen, (std::vector<std::string> {kA, fremd, kA}));
}
