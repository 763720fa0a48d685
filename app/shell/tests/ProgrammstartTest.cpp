// Start-up of the program: its folders.
#include "app/shell/Programmstart.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The start-up in a fresh process whose system temporary folder is `tmp`:
// exits 0 when the process folder was made there with a trailing "/".
[[noreturn]] void StartUndNormalesEnde(const fs::path& tmp)
{
    setenv("TMPDIR", tmp.c_str(), 1);
    setenv("XDG_STATE_HOME", (tmp.parent_path() / "state").c_str(), 1);
    ProgrammStart();
    const std::string ordner(GetTempDir());
    const bool gemacht = !ordner.empty() && ordner.back() == '/' && fs::is_directory(ordner) &&
        fs::path(ordner).parent_path().parent_path() == tmp;
    std::exit(gemacht ? 0 : 3);
}

TEST(Programmstart, TempFolderIsMadeAtStartAndRemovedAtNormalExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path basis = fs::temp_directory_path() / ("mavrost-programmstart-test-" + std::to_string(getpid()));
    const fs::path tmp = basis / "tmp";
    fs::remove_all(basis);
    fs::create_directories(tmp);

    EXPECT_EXIT(StartUndNormalesEnde(tmp), ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(tmp));
    fs::remove_all(basis);
}

}  // namespace
