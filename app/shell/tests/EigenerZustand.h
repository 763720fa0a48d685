// Test helpers of the example runs: a state folder of the test's own for the run log, a browser that hears
// nothing, and reading a file whole.
#pragma once

#include "app/html/c_cefBrowser.h"
#include "app/shell/Programmstart.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string DateiLesen(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The progress messages of a run go nowhere.
struct StillerBrowser : c_cefBrowser {
    bool ExecuteJSArg(const char*, const char*) override { return true; }
};

// The run log of the test's runs goes to a fresh folder below the temporary folder, removed afterwards; the
// process id in its name keeps test runs at the same time apart.
class EigenerZustand : public ::testing::Test {
protected:
    explicit EigenerZustand(const char* name)
        : state(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid())))
    {
    }
    void SetUp() override
    {
        std::filesystem::remove_all(state);
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        ProgrammStart();
    }
    void TearDown() override { std::filesystem::remove_all(state); }

    std::filesystem::path state;
};
