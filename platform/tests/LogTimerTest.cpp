// The timing and memory probe: the element it writes, its time and its memory.
#include "platform/LogTimer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

// The value of an attribute of the first element in the text.
long long Zahl(const std::string& text, const std::string& attribut)
{
    const auto p = text.find(attribut + "=\"");
    return p == std::string::npos ? -1 : std::stoll(text.substr(p + attribut.size() + 2));
}

// The text with every run of digits as "#".
std::string Form(const std::string& text)
{
    std::string form;
    for (char c : text)
        if (c < '0' || c > '9')
            form += c;
        else if (form.empty() || form.back() != '#')
            form += '#';
    return form;
}

double Sekunden(const std::string& text)
{
    const auto p = text.find("DiffTime=\"");
    return p == std::string::npos ? -1 : std::stod(text.substr(p + 10));
}

}  // namespace

TEST(LogTimer, SecondsWithSixDecimalsFromMicroseconds)
{
    const struct {
        long long mikrosekunden;
        const char* text;
    } faelle[] = {{0, "0.000000"},
                  {1, "0.000001"},
                  {1'500'000, "1.500000"},
                  {123'456'789, "123.456789"},
                  {999'999, "0.999999"}};
    for (const auto& f : faelle)
        EXPECT_EQ(platform::ZeitAttribute(4096, 8192, f.mikrosekunden),
                  std::string(" MemAnfang=\"4096\" MemEnde=\"8192\" DiffTime=\"") + f.text + "\"/>")
            << f.mikrosekunden;
}

TEST(LogTimer, TwoProbesOnOneTextWriteTwoWholeElements)
{
    std::string log = "<Log>";
    platform::LogTimer probe;
    probe.Start(log, "Statik");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    probe.Stop();
    probe.Stop();  // a second stop adds nothing
    platform::LogTimer zweite;
    zweite.Start(log, "Nachweis");
    zweite.Stop();
    log += "</Log>";

    EXPECT_EQ(Form(log),
              "<Log><Statik MemAnfang=\"#\" MemEnde=\"#\" DiffTime=\"#.#\"/>"
              "<Nachweis MemAnfang=\"#\" MemEnde=\"#\" DiffTime=\"#.#\"/></Log>")
        << log;
    const double statik = Sekunden(log);
    EXPECT_GE(statik, 0.020);
    EXPECT_LT(statik, 5.0);
    EXPECT_LT(Sekunden(log.substr(log.find("<Nachweis"))), statik);
}

TEST(LogTimer, MemoryTouchedDuringTheStageShowsAtItsEnd)
{
    EXPECT_GT(platform::PrivaterSpeicher(), 0);
    platform::Testzeitmessung probe;
    probe.Start("Schritt");
    constexpr std::size_t groesse = 64u << 20;
    std::vector<char> block(groesse);
    std::memset(block.data(), 1, block.size());
    probe.Stop();
    const std::string& text = probe.Text();
    ASSERT_EQ(text.rfind("<Schritt MemAnfang=", 0), 0u) << text;
    EXPECT_GE(Zahl(text, "MemEnde") - Zahl(text, "MemAnfang"), static_cast<long long>(groesse) * 9 / 10) << text;
    EXPECT_EQ(block[groesse - 1], 1);
}
