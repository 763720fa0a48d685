// Records appended to the run log: inside the root, which stays closed.
#include "platform/Logdatei.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

TEST(Logdatei, RecordsGoInsideTheClosedRoot)
{
    const struct {
        const char* vorher;  // nullptr: no file yet
        const char* nachher;
    } faelle[] = {
        {nullptr, "<mavrost><A/></mavrost>"},
        {"", "<mavrost><A/></mavrost>"},
        {"<mavrost><S/></mavrost>", "<mavrost><S/><A/></mavrost>"},
        // Left open by an older program: closed after the record.
        {"<mavrost><S/>", "<mavrost><S/><A/></mavrost>"},
    };
    const auto datei = std::filesystem::temp_directory_path() / ("mavrost-log-" + std::to_string(::getpid()) + ".xml");
    for (const auto& f : faelle) {
        std::filesystem::remove(datei);
        if (f.vorher)
            std::ofstream(datei, std::ios::binary) << f.vorher;
        ASSERT_TRUE(platform::LogSatzAnhaengen(datei, "<A/>"));
        std::ifstream in(datei, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), f.nachher) << (f.vorher ? f.vorher : "(none)");
    }
    std::filesystem::remove(datei);
    EXPECT_FALSE(platform::LogSatzAnhaengen(datei / "unter-einer-datei.xml", "<A/>"));
}
