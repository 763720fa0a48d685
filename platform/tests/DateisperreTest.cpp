// The catalogue lock as a second process sees it: probed with F_OFD_GETLK, held by a forked holder.
#include "platform/Dateisperre.h"
#include "platform/tests/Fremdsperre.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using platform::Dateisperre;
namespace fs = std::filesystem;

class DateisperreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner_ = fs::temp_directory_path() / ("mavrost-sperre-" + std::to_string(::getpid()));
        fs::create_directories(ordner_);
        datei_ = ordner_ / "mavrUserOrtsDaten.xml";
        std::ofstream(datei_) << "<mavrost/>";
    }
    void TearDown() override { fs::remove_all(ordner_); }

    bool FremdGesehenGesperrt() const { return fremd::GesehenGesperrt(datei_); }

    fs::path ordner_;
    fs::path datei_;
};

TEST_F(DateisperreTest, HeldLockIsSeenByAnotherProcessUntilReleased)
{
    Dateisperre sperre;
    EXPECT_FALSE(FremdGesehenGesperrt());
    ASSERT_EQ(sperre.Sperren(datei_), Dateisperre::Ergebnis::Gesperrt);
    EXPECT_TRUE(sperre.Offen());
    EXPECT_TRUE(FremdGesehenGesperrt());

    // A POSIX record lock would end here: another descriptor of the same file closed in this process.
    const int zweiter = ::open(datei_.c_str(), O_RDONLY);
    ASSERT_GE(zweiter, 0);
    ::close(zweiter);
    EXPECT_TRUE(FremdGesehenGesperrt());

    Dateisperre verschoben = std::move(sperre);
    EXPECT_FALSE(sperre.Offen());
    EXPECT_TRUE(FremdGesehenGesperrt());
    verschoben.Freigeben();
    EXPECT_FALSE(FremdGesehenGesperrt());
}

TEST_F(DateisperreTest, AnotherProcessesLockRefusesAndItsReadingDoesNot)
{
    {
        fremd::Prozess leser(datei_, false);
        Dateisperre sperre;
        EXPECT_EQ(sperre.Sperren(datei_), Dateisperre::Ergebnis::Gesperrt);
    }
    fremd::Prozess halter(datei_, true);
    Dateisperre sperre;
    EXPECT_EQ(sperre.Sperren(datei_), Dateisperre::Ergebnis::Belegt);
    EXPECT_FALSE(sperre.Offen());
}

TEST_F(DateisperreTest, MissingFileIsNotCreated)
{
    Dateisperre sperre;
    EXPECT_EQ(sperre.Sperren(ordner_ / "EC1-1eigene.xml"), Dateisperre::Ergebnis::Fehlt);
    EXPECT_FALSE(fs::exists(ordner_ / "EC1-1eigene.xml"));
}

TEST_F(DateisperreTest, ReadOnlyFileIsStillLockedAgainstAWriter)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes every file";
    fs::permissions(datei_, fs::perms::owner_read);
    Dateisperre sperre;
    ASSERT_EQ(sperre.Sperren(datei_), Dateisperre::Ergebnis::Gesperrt);
    EXPECT_TRUE(FremdGesehenGesperrt());
}

}  // namespace
