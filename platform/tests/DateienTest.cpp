// Reading, classifying, deleting and copying files and folder trees, with patterns in the last part.
#include "platform/Dateien.h"
#include "platform/Ordner.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

void Schreiben(const fs::path& datei, const std::string& text)
{
    std::ofstream(datei, std::ios::binary) << text;
}

// A tree in the process's own temporary folder: a.txt, b.xml, folders mavrost_1/x.txt and mavrost_2.
struct Baum {
    fs::path o;
    Baum()
    {
        o = fs::path(platform::GetUniqueTempName());
        Schreiben(o / "a.txt", "A");
        Schreiben(o / "b.xml", "<b/>");
        fs::create_directories(o / "mavrost_1");
        Schreiben(o / "mavrost_1" / "x.txt", "X");
        fs::create_directories(o / "mavrost_2");
    }
    ~Baum() { fs::remove_all(o); }
};

}  // namespace

TEST(Dateien, ReadTextFileStopsAtAZeroByteAndIsEmptyWithoutAFile)
{
    Baum b;
    Schreiben(b.o / "null.bin", std::string("vor\0nach", 8));
    EXPECT_EQ(platform::ReadTextFile(b.o / "null.bin"), "vor");
    EXPECT_EQ(platform::ReadTextFile(b.o / "a.txt"), "A");
    EXPECT_EQ(platform::ReadTextFile(b.o / "fehlt.txt"), "");
    EXPECT_EQ(platform::ReadTextFile(b.o), "");  // a folder is no text
}

TEST(Dateien, PathKindOfPathsAndPatterns)
{
    Baum b;
    const std::pair<fs::path, platform::Pfadart> faelle[] = {
        {b.o / "mavrost_1", platform::Pfadart::NurOrdner},
        {b.o / "mavrost_*", platform::Pfadart::NurOrdner},
        {b.o / "*", platform::Pfadart::Datei},  // one file among folders
        {b.o / "?.xml", platform::Pfadart::Datei},
        {b.o / "a.txt", platform::Pfadart::Datei},
        {b.o / "fehlt", platform::Pfadart::Nichts},
        {b.o / "*.pdf", platform::Pfadart::Nichts},
        {b.o / "fehlt" / "*", platform::Pfadart::Nichts},
    };
    for (const auto& [pfad, art] : faelle)
        EXPECT_EQ(platform::GetPathKind(pfad), art) << pfad;
}

TEST(Dateien, DeleteFilesNeverTakesAFolder)
{
    Baum b;
    EXPECT_FALSE(platform::DeleteFiles(b.o / "mavrost_1"));
    EXPECT_TRUE(fs::exists(b.o / "mavrost_1" / "x.txt"));
    EXPECT_FALSE(platform::DeleteFiles(b.o / "mavrost_*"));
    EXPECT_TRUE(platform::DeleteFiles(b.o / "*"));
    EXPECT_FALSE(fs::exists(b.o / "a.txt"));
    EXPECT_FALSE(fs::exists(b.o / "b.xml"));
    EXPECT_TRUE(fs::exists(b.o / "mavrost_1" / "x.txt"));
    EXPECT_FALSE(platform::DeleteFiles(b.o / "*.txt"));  // nothing left to match
}

TEST(Dateien, DeleteFolderTakesTreesOfThePatternOnly)
{
    Baum b;
    EXPECT_TRUE(platform::DeleteFolder(b.o / "mavrost_*"));
    EXPECT_FALSE(fs::exists(b.o / "mavrost_1"));
    EXPECT_FALSE(fs::exists(b.o / "mavrost_2"));
    EXPECT_TRUE(fs::exists(b.o / "a.txt"));
    EXPECT_TRUE(platform::DeleteFolder(b.o / "mavrost_*"));  // nothing to delete is no failure
}

TEST(Dateien, CopyFilesCopiesTreesIntoANewFolderAndOverwrites)
{
    Baum b;
    Schreiben(b.o / "ziel-alt.txt", "alt");
    const fs::path ziel = b.o / "ziel" / "tief";
    ASSERT_TRUE(platform::CopyFiles(b.o / "mavrost_*", ziel));
    EXPECT_EQ(platform::ReadTextFile(ziel / "mavrost_1" / "x.txt"), "X");
    EXPECT_TRUE(fs::is_directory(ziel / "mavrost_2"));
    Schreiben(ziel / "a.txt", "alt");
    ASSERT_TRUE(platform::CopyFiles(b.o / "a.txt", ziel));
    EXPECT_EQ(platform::ReadTextFile(ziel / "a.txt"), "A");
    EXPECT_FALSE(platform::CopyFiles(b.o / "*.pdf", ziel));
}

TEST(Dateien, UniqueTempNamesAreNewFoldersOfTheRun)
{
    const std::string a = platform::GetUniqueTempName();
    const std::string b = platform::GetUniqueTempName();
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_NE(a.back(), '/');
    EXPECT_TRUE(fs::is_directory(a));
    EXPECT_EQ(fs::path(a).parent_path().string() + "/", platform::ProzessTempOrdner());
    EXPECT_EQ(fs::status(a).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::remove_all(a);
    fs::remove_all(b);
}

TEST(Dateien, LiegtInResolvesDotsAndLinks)
{
    Baum b;
    fs::create_directory_symlink("/etc", b.o / "mavrost_1" / "raus");
    const std::pair<fs::path, bool> faelle[] = {
        {b.o / "mavrost_1" / "x.txt", true},
        {b.o / "mavrost_1" / "neu" / "y.txt", true},  // need not exist
        {b.o / "mavrost_1" / ".." / "a.txt", false},
        {b.o / "mavrost_1", false},
        {b.o / "mavrost_10" / "x.txt", false},
        {b.o / "mavrost_1" / "raus" / "passwd", false},
        {"", false},
    };
    for (const auto& [pfad, drin] : faelle)
        EXPECT_EQ(platform::LiegtIn(pfad, b.o / "mavrost_1"), drin) << pfad;
    EXPECT_TRUE(platform::LiegtIn(b.o / "mavrost_1" / "x.txt", b.o.string() + "/mavrost_1/"));
    EXPECT_FALSE(platform::LiegtIn(b.o / "a.txt", ""));
}
