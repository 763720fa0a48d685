// Other programs: started without a shell, their output captured or discarded, and the instance marks.
#include "platform/Prozesse.h"
#include "platform/Dateien.h"
#include "platform/Ordner.h"
#include "platform/tests/Umgebung.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Prozesse, RunCaptureGivesBothStreamsFromItsFolderAndNoShell)
{
    const std::string ordner = platform::GetUniqueTempName();
    const std::string aus = platform::RunCapture("sh", {"-c", "echo aus; echo fehler >&2; pwd"}, ordner);
    EXPECT_EQ(aus, "aus\nfehler\n" + fs::canonical(ordner).string() + "\n");
    // An argument is one word, never a command.
    EXPECT_EQ(platform::RunCapture("printf", {"%s|", "a b; touch " + ordner + "/x", "$(id)"}),
              "a b; touch " + ordner + "/x|$(id)|");
    EXPECT_FALSE(fs::exists(ordner + "/x"));
    EXPECT_EQ(platform::RunCapture("mavrost-gibt-es-nicht", {}), "");
    EXPECT_EQ(platform::RunCapture("", {}), "");
    fs::remove_all(ordner);
}

TEST(Prozesse, RunWithPipeStartsWithoutWaiting)
{
    const std::string ordner = platform::GetUniqueTempName();
    const auto anfang = std::chrono::steady_clock::now();
    ASSERT_TRUE(platform::RunWithPipe({"sh", "-c", "echo laut; sleep 0.3; echo fertig > " + ordner + "/f"}));
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::milliseconds(250));
    for (int i = 0; i < 100 && platform::ReadTextFile(ordner + "/f").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(platform::ReadTextFile(ordner + "/f"), "fertig\n");
    EXPECT_FALSE(platform::RunWithPipe({"mavrost-gibt-es-nicht"}));
    EXPECT_FALSE(platform::RunWithPipe({}));
    EXPECT_FALSE(platform::ShellOpen("--help"));
    EXPECT_FALSE(platform::ShellOpen(""));
    fs::remove_all(ordner);
}

// The desktop's opener gets the address as one argument in UTF-8, from the search path.
TEST(Prozesse, ShellOpenHandsTheAddressToXdgOpen)
{
    const std::string ordner = platform::GetUniqueTempName();
    std::ofstream(ordner + "/xdg-open") << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " << ordner << "/aufruf\n";
    fs::permissions(ordner + "/xdg-open", fs::perms::owner_all);
    Umgebung pfad("PATH", (ordner + ":" + std::getenv("PATH")).c_str());
    ASSERT_TRUE(platform::ShellOpen("/tmp/Wand 1; M\xFCller.pdf"));
    for (int i = 0; i < 100 && platform::ReadTextFile(ordner + "/aufruf").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(platform::ReadTextFile(ordner + "/aufruf"), "1|/tmp/Wand 1; M\xC3\xBCller.pdf|");
    fs::remove_all(ordner);
}

// Another process's mark counts, this process's own does not, and a killed process leaves none.
TEST(Prozesse, IsProgramRunningSeesOtherInstancesOnly)
{
    const std::string ordner = platform::GetUniqueTempName();
    Umgebung state("XDG_STATE_HOME", ordner.c_str());
    const std::string name = "mavrost-probe-" + std::to_string(getpid());
    EXPECT_FALSE(platform::IsProgramRunning(name));
    ASSERT_TRUE(platform::ProgrammAnmelden(name));
    EXPECT_FALSE(platform::IsProgramRunning(name));

    const std::string fremd = name + "-fremd";
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    const pid_t kind = fork();
    if (kind == 0) {
        const char ok = platform::ProgrammAnmelden(fremd) ? '1' : '0';
        (void)!write(rohr[1], &ok, 1);
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(rohr[0], &ok, 1), 1);
    EXPECT_EQ(ok, '1');
    EXPECT_TRUE(platform::IsProgramRunning(fremd));
    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
    EXPECT_FALSE(platform::IsProgramRunning(fremd));
    close(rohr[0]);
    close(rohr[1]);
    fs::remove_all(ordner);
}
