// The state and temporary folders and where they are found.
#include "platform/Ordner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Sets an environment variable for one test and restores it.
struct Umgebung {
    std::string name;
    std::string alt;
    bool hatteWert;
    Umgebung(const char* n, const char* wert) : name(n)
    {
        const char* a = std::getenv(n);
        hatteWert = a != nullptr;
        alt = a ? a : "";
        if (wert)
            setenv(n, wert, 1);
        else
            unsetenv(n);
    }
    ~Umgebung()
    {
        if (hatteWert)
            setenv(name.c_str(), alt.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

}  // namespace

TEST(Ordner, StateFolderFollowsXdg)
{
    const auto basis = std::filesystem::temp_directory_path() / "mavrost-ordner-test";
    std::filesystem::remove_all(basis);
    {
        Umgebung state("XDG_STATE_HOME", (basis / "state").c_str());
        EXPECT_EQ(platform::ZustandsOrdner(), basis / "state" / "mavrost");
        EXPECT_TRUE(std::filesystem::is_directory(basis / "state" / "mavrost"));
    }
    {
        Umgebung state("XDG_STATE_HOME", "relativ");
        Umgebung home("HOME", (basis / "home").c_str());
        EXPECT_EQ(platform::ZustandsOrdner(), basis / "home" / ".local" / "state" / "mavrost");
    }
    {
        Umgebung state("XDG_STATE_HOME", nullptr);
        Umgebung home("HOME", nullptr);
        EXPECT_TRUE(platform::ZustandsOrdner().empty());
    }
    std::filesystem::remove_all(basis);
}

TEST(Ordner, ProcessTempFolderIsMadeOnceAndKept)
{
    const std::string a = platform::ProzessTempOrdner();
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(a));
    EXPECT_EQ(platform::ProzessTempOrdner(), a);
    EXPECT_EQ(std::filesystem::path(a).parent_path().parent_path(), std::filesystem::temp_directory_path());
}

TEST(Ordner, RemovedProcessTempFolderTakesItsFilesAndIsMadeAnew)
{
    const std::string a = platform::ProzessTempOrdner();
    std::filesystem::create_directory(a + "statik");
    std::FILE* f = std::fopen((a + "statik/input.dat").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    platform::ProzessTempOrdnerEntfernen();
    EXPECT_FALSE(std::filesystem::exists(a));
    platform::ProzessTempOrdnerEntfernen();  // nothing left to remove

    const std::string b = platform::ProzessTempOrdner();
    ASSERT_FALSE(b.empty());
    EXPECT_NE(b, a);
    EXPECT_TRUE(std::filesystem::is_directory(b));
    platform::ProzessTempOrdnerEntfernen();
}
