// Message texts in both languages, through the output engine's %m.
#include "formatted.h"
#include "kernel/text.h"
#include "language.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Messages, EnglishTextsTakeTheFollowingArguments)
{
    Language en("en_US.UTF-8");
    EXPECT_EQ(out("%m", 0xE0010007, "tmp"), "Directory 'tmp' does not exist");
    EXPECT_EQ(out("%m", 0xE0020010, "A", "B"), "Class 'A' is not derived from 'B'");
    EXPECT_EQ(out("%m: %d", 0xE0010001, "a.xml", 7), "Unable to open 'a.xml': 7");
    EXPECT_EQ(out("%m", 0xA002001A, 0x2F), "Interface ID(2F) already assigned");
    EXPECT_EQ(out("%m|%d", 0xE0010008, 3), "Unknown error code|3");  // no conversions: none taken
    EXPECT_EQ(out("%m", 0x60110000), "Wnt");
}

TEST(Messages, GermanTextsKeepTheirUmlauts)
{
    Language de("de_AT.UTF-8");
    EXPECT_EQ(out("%m", 0xE0010007, "tmp"), "Verzeichnis 'tmp' existiert nicht");
    EXPECT_EQ(out("%m", 0xE0010001, "x"), "Die Datei 'x' kann nicht geöffnet werden");
    EXPECT_EQ(out("%m", 0xE0020001), "Objekt unterstützt die angeforderte Schnittstelle nicht");
    EXPECT_EQ(out("%m", 0xE002000D), "Die gewählte Sprachumgebung wird nicht unterstützt");
    EXPECT_EQ(out("%m", 0xE0010003, 5), "Das Programm wurde mit Code #5 beendet");
}

TEST(Messages, LanguageFollowsTheEnvironment)
{
    const struct {
        const char* locale;
        const char* text;
    } cases[] = {{"de_DE.UTF-8", "Unbekannter Fehler"},
                 {"de", "Unbekannter Fehler"},
                 {"en_GB", "Unknown error code"},
                 {"fr_FR", "Unknown error code"},
                 {"C", "Unknown error code"}};
    for (const auto& c : cases) {
        Language l(c.locale);
        EXPECT_EQ(out("%m", 0xE0010008), c.text) << c.locale;
    }
}

// Every code the solid modeller reports has a text in both languages.
TEST(Messages, SolidModellerCodesHaveTexts)
{
    for (unsigned code : {0xE00A0002u, 0xE00A0008u, 0xE00A0009u, 0xE00A000Au, 0xE00A000Bu, 0xE00A0010u})
        for (const char* locale : {"de_AT.UTF-8", "en_US.UTF-8"}) {
            Language l(locale);
            const std::string text = out("%m", code);
            EXPECT_EQ(text.rfind(locale[0] == 'd' ? "Körpermodell: " : "Solid modeller: ", 0), 0u)
                << std::hex << code << " " << locale << ": " << text;
        }
}

TEST(Messages, UnknownCodesNameThemselves)
{
    EXPECT_EQ(out("%m", 0xE0010099), "Unknown message code(E0010099)");
    EXPECT_EQ(out("%m|%s", 0x600A0000, "next"), "Unknown message code(600A0000)|next");
}

}  // namespace
