// The stored form of long binaries: its header bytes, both forms read back, and damaged streams refused.
#include "Testdatenbank.h"

#include "app/database/Langbinaer.h"

#include <gtest/gtest.h>

#include <zlib.h>

using langbinaer::Gelesen;

TEST(Langbinaer, TextStandsWithHeaderLengthAndZeroByte)
{
    const std::string gespeichert = langbinaer::TextGespeichert("<mavrost/>");
    EXPECT_EQ(Hex(gespeichert, 17), "40 43 4F 4D 50 00 5A 4C 49 42 00 00 0B 00 00 00 78 ");
    // zlib itself, not the codec, reads the stream back.
    std::string klar(11, '\x7F');
    uLongf n = 11;
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(klar.data()), &n,
                         reinterpret_cast<const Bytef*>(gespeichert.data() + 16), gespeichert.size() - 16),
              Z_OK);
    EXPECT_EQ(klar, std::string("<mavrost/>\0", 11));
    EXPECT_EQ(langbinaer::TextGespeichert(""), "");
}

TEST(Langbinaer, OneMegabyteComesBackIdentical)
{
    std::string text;
    for (int i = 0; text.size() < 1000000; ++i)
        text += "<Stab Nr=\"" + std::to_string(i) + "\" L=\"" + std::to_string(i * 37 % 1000) + "\"/>";
    text.resize(1000000);
    const std::string gespeichert = langbinaer::TextGespeichert(text);
    EXPECT_EQ(Hex(gespeichert.substr(12), 4), "41 42 0F 00 ");
    Gelesen g = langbinaer::Entpackt(gespeichert);
    ASSERT_EQ(g.zustand, Gelesen::Zustand::Daten);
    EXPECT_EQ(langbinaer::TextAus(g.daten), text);
}

TEST(Langbinaer, ValuesWithoutTheHeaderOrWithAnotherMethod)
{
    struct Fall {
        std::string gespeichert;
        Gelesen::Zustand zustand;
        std::string daten;
    } faelle[] = {
        {std::string("@COMP\0abcd", 10), Gelesen::Zustand::Daten, std::string("@COMP\0abcd", 10)},
        {"<alt/>", Gelesen::Zustand::Daten, "<alt/>"},
        {std::string("@COMP\0LZMA\0\0\x05\0\0\0xxxxx", 21), Gelesen::Zustand::Leer, ""},
        {"", Gelesen::Zustand::Leer, ""},
    };
    for (const auto& f : faelle) {
        Gelesen g = langbinaer::Entpackt(f.gespeichert);
        EXPECT_EQ(g.zustand, f.zustand) << Hex(f.gespeichert, 16);
        EXPECT_EQ(g.daten, f.daten);
    }
}

TEST(Langbinaer, TheStatedLengthMustBeWhatTheStreamGives)
{
    const std::string leer(16 * 1024 * 1024, ' ');
    const std::string gross = langbinaer::Komprimiert(leer);
    EXPECT_LT(gross.size(), 40000u);
    Gelesen g = langbinaer::Entpackt(gross);
    ASSERT_EQ(g.zustand, Gelesen::Zustand::Daten);
    EXPECT_EQ(g.daten, leer);

    const std::string klein = langbinaer::Komprimiert("Bauteil S1 mit Text");
    auto mitLaenge = [&](uint32_t n) {
        std::string s = klein;
        for (int i = 0; i < 4; ++i)
            s[12 + i] = static_cast<char>((n >> (8 * i)) & 0xFF);
        return s;
    };
    // 4 GB stated for 27 bytes of stream is never allocated; a short or long length, a cut stream are damage.
    for (const std::string& kaputt :
         {mitLaenge(0xFFFFFFFFu), mitLaenge(18), mitLaenge(20), klein.substr(0, klein.size() - 3),
          klein.substr(0, 20) + std::string("\xFF\xFF\xFF", 3) + klein.substr(23)})
        EXPECT_EQ(langbinaer::Entpackt(kaputt).zustand, Gelesen::Zustand::Beschaedigt) << Hex(kaputt, 20);
}
