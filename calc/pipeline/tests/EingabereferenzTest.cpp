// The input reference in docs/eingabe.md is the one the input check's tables write: a row added to a table without
// the reference rewritten (scripts/update-eingabe) fails here.
#include "calc/pipeline/Eingabereferenz.h"
#include "platform/Zeichensatz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

TEST(Eingabereferenz, TheDocumentIsWhatTheTablesWrite)
{
    const std::string geschrieben = Latin1NachUtf8(Eingabereferenz());
    if (std::getenv("MAVROST_REFERENZ_SCHREIBEN")) {
        std::ofstream(MAVROST_EINGABEREFERENZ, std::ios::binary) << geschrieben;
    }
    std::ifstream datei(MAVROST_EINGABEREFERENZ, std::ios::binary);
    std::ostringstream text;
    text << datei.rdbuf();
    EXPECT_EQ(text.str(), geschrieben) << "docs/eingabe.md is out of date: run scripts/update-eingabe";
}
