// The state and temporary folders, where they are found and their rights.
#include "platform/Ordner.h"
#include "platform/tests/Umgebung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

TEST(Ordner, StateFolderFollowsXdg)
{
    const auto basis = std::filesystem::temp_directory_path() / ("mavrost-ordner-test-" + std::to_string(getpid()));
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

// The data folder is only named by GetDataFolder; CreateDataFolder makes it for the owner alone.
TEST(Ordner, DataFolderFollowsXdgAndIsMadeOnRequest)
{
    const auto basis = std::filesystem::temp_directory_path() / ("mavrost-daten-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(basis);
    {
        Umgebung daten("XDG_DATA_HOME", (basis / "daten").c_str());
        EXPECT_EQ(platform::GetDataFolder(), basis / "daten" / "mavrost");
        EXPECT_FALSE(std::filesystem::exists(basis / "daten"));
        EXPECT_EQ(platform::CreateDataFolder(), basis / "daten" / "mavrost");
        EXPECT_EQ(std::filesystem::status(basis / "daten" / "mavrost").permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
    }
    {
        Umgebung daten("XDG_DATA_HOME", "relativ");
        Umgebung home("HOME", (basis / "home").c_str());
        EXPECT_EQ(platform::GetDataFolder(), basis / "home" / ".local" / "share" / "mavrost");
    }
    {
        Umgebung daten("XDG_DATA_HOME", nullptr);
        Umgebung home("HOME", nullptr);
        EXPECT_TRUE(platform::CreateDataFolder().empty());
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

namespace {

std::filesystem::perms Rechte(const std::filesystem::path& p)
{
    return std::filesystem::status(p).permissions() & std::filesystem::perms::all;
}

// The number of a process that has ended.
pid_t BeendeterProzess()
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

}  // namespace

TEST(Ordner, FoldersAreTheOwnersAlone)
{
    const auto basis = std::filesystem::temp_directory_path() / ("mavrost-rechte-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(basis);
    std::filesystem::create_directory(basis);
    Umgebung state("XDG_STATE_HOME", (basis / "state").c_str());
    Umgebung tmp("TMPDIR", basis.c_str());
    platform::ProzessTempOrdnerEntfernen();
    EXPECT_EQ(Rechte(platform::ZustandsOrdner()), std::filesystem::perms::owner_all);
    EXPECT_EQ(Rechte(platform::ProzessTempOrdner()), std::filesystem::perms::owner_all);
    platform::ProzessTempOrdnerEntfernen();
    std::filesystem::remove_all(basis);
}

// A folder left by a process that ended by a signal goes at the next start;
// those of running processes and other names stay.
TEST(Ordner, FoldersOfEndedProcessesAreRemovedAtStart)
{
    const auto basis = std::filesystem::temp_directory_path() / ("mavrost-verwaist-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(basis);
    std::filesystem::create_directory(basis);
    Umgebung tmp("TMPDIR", basis.c_str());
    const auto verwaist = basis / ("mavrost-" + std::to_string(BeendeterProzess()) + "-1");
    const auto laufend = basis / ("mavrost-" + std::to_string(getppid()) + "-1");
    const auto fremd = basis / "mavrost-ordner";
    for (const auto& p : {verwaist, laufend, fremd})
        std::filesystem::create_directories(p / "statik");
    platform::ProzessTempOrdnerEntfernen();
    platform::ProzessTempOrdner();
    EXPECT_FALSE(std::filesystem::exists(verwaist));
    EXPECT_TRUE(std::filesystem::exists(laufend));
    EXPECT_TRUE(std::filesystem::exists(fremd));
    platform::ProzessTempOrdnerEntfernen();
    std::filesystem::remove_all(basis);
}
