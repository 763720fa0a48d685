// Ctrl-C, kill and kill -9 while the front end writes its result: the old result stays whole; the temporary
// file goes with the process, or with the next run beside it when the process could not remove it.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

#ifdef MAVROST_HALT_BEIM_SYNC
constexpr const char* kAnhalter = MAVROST_HALT_BEIM_SYNC;
#else
constexpr const char* kAnhalter = "";
#endif

std::string Lesen(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Temporaere(const fs::path& ordner)
{
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        if (e.path().filename().string().find(".mavrost-tmp-") != std::string::npos)
            namen.push_back(e.path().filename().string());
    return namen;
}

// Starts the front end on the job with the result alt.xml; with the stopper preloaded it halts once the
// temporary file is written in full, or records what it syncs.
enum class Vorgeladen { Nichts, Anhalten, Protokoll };

pid_t Starten(const fs::path& ordner, Vorgeladen vorgeladen)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::chdir(ordner.c_str());
        ::setenv("XDG_STATE_HOME", (ordner / "state").c_str(), 1);
        if (vorgeladen != Vorgeladen::Nichts)
            ::setenv("LD_PRELOAD", kAnhalter, 1);
        if (vorgeladen == Vorgeladen::Anhalten)
            ::setenv("MAVROST_SYNC_HALT", "1", 1);
        if (vorgeladen == Vorgeladen::Protokoll)
            ::setenv("MAVROST_SYNC_PROTOKOLL", (ordner / "syncs").c_str(), 1);
        ::freopen("/dev/null", "w", stderr);
        ::execl(MAVROST_RUN, MAVROST_RUN, "job.xml", "alt.xml", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return kind;
}

fs::path Vorbereitet(const char* name)
{
    const fs::path ordner = fs::temp_directory_path() / (name + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    fs::copy_file(fs::path(MAVROST_BEISPIELE) / "traeger-uebernahme.xml", ordner / "job.xml");
    std::ofstream(ordner / "alt.xml") << "<alt/>";
    return fs::canonical(ordner);
}

class Abbruch : public ::testing::TestWithParam<int> { };

TEST_P(Abbruch, BetweenWritingAndRenaming)
{
    if (!*kAnhalter)
        GTEST_SKIP() << "no stopper can be preloaded into a sanitizer build";
    const int signal = GetParam();
    const fs::path ordner = Vorbereitet("mavrost-abbruch-");

    const pid_t kind = Starten(ordner, Vorgeladen::Anhalten);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, WUNTRACED), kind);
    ASSERT_TRUE(WIFSTOPPED(status));
    // Stopped with the new text in its temporary file and the old result untouched.
    const std::vector<std::string> vorher = Temporaere(ordner);
    ASSERT_EQ(vorher.size(), 1u);
    EXPECT_EQ(vorher[0], "alt.xml.mavrost-tmp-" + std::to_string(kind) + "-0");
    EXPECT_NE(Lesen(ordner / vorher[0]).find("</mavrost>"), std::string::npos);

    ::kill(kind, signal);
    ::kill(kind, SIGCONT);
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(Lesen(ordner / "alt.xml"), "<alt/>");
    if (signal == SIGKILL) {
        // Nothing can run on kill -9: the next run beside it removes what it left.
        EXPECT_EQ(Temporaere(ordner), vorher);
        const pid_t naechster = Starten(ordner, Vorgeladen::Nichts);
        ASSERT_EQ(::waitpid(naechster, &status, 0), naechster);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_NE(Lesen(ordner / "alt.xml").find("</mavrost>"), std::string::npos);
    }
    EXPECT_TRUE(Temporaere(ordner).empty());
    fs::remove_all(ordner);
}

INSTANTIATE_TEST_SUITE_P(Signale, Abbruch, ::testing::Values(SIGINT, SIGTERM, SIGKILL));

// The new text is on disk before it replaces the old, and the folder's new entry after.
TEST(Ergebnisdatei, SyncsTheFileThenItsFolder)
{
    if (!*kAnhalter)
        GTEST_SKIP() << "nothing can be preloaded into a sanitizer build";
    const fs::path ordner = Vorbereitet("mavrost-sync-");
    const pid_t kind = Starten(ordner, Vorgeladen::Protokoll);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Lesen(ordner / "syncs"),
              (ordner / ("alt.xml.mavrost-tmp-" + std::to_string(kind) + "-0")).string() + "\n" + ordner.string() +
                  "\n");
    fs::remove_all(ordner);
}

}  // namespace
