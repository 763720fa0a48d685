// The data folder resolver: installed and build-tree layouts, and the errors for paths that do not lead to a file.
#include "platform/Daten.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A scratch tree below the temporary folder, removed afterwards.
class DatenOrdnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        basis = fs::temp_directory_path() / ("mavrost-daten-test-" + std::to_string(::getpid()));
        fs::remove_all(basis);
        fs::create_directories(basis);
    }
    void TearDown() override { fs::remove_all(basis); }
    void Datei(const fs::path& p)
    {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "<mavrost/>";
    }
    fs::path basis;
};

}  // namespace

TEST_F(DatenOrdnerTest, InstalledProgramFindsShareBesideBin)
{
    Datei(basis / "prefix" / "share" / "mavrost" / "DatenBank" / "a.xml");
    fs::create_directories(basis / "prefix" / "bin");
    EXPECT_EQ(platform::DatenOrdnerZu(basis / "prefix" / "bin" / "mavrost-run"),
              basis / "prefix" / "share" / "mavrost");
}

TEST_F(DatenOrdnerTest, BuildTreeBinaryFindsTheFolderOfItsBuildRoot)
{
    Datei(basis / "build" / "CMakeCache.txt");
    Datei(basis / "build" / "share" / "mavrost" / "DatenBank" / "a.xml");
    fs::create_directories(basis / "build" / "calc" / "ec2" / "tests");
    EXPECT_EQ(platform::DatenOrdnerZu(basis / "build" / "calc" / "ec2" / "tests" / "ec2_tests"),
              basis / "build" / "share" / "mavrost");
}

TEST_F(DatenOrdnerTest, BuildRootWithoutDataStopsTheSearch)
{
    // A data folder further up belongs to another installation, never to this build.
    Datei(basis / "share" / "mavrost" / "DatenBank" / "a.xml");
    Datei(basis / "x" / "build" / "CMakeCache.txt");
    fs::create_directories(basis / "x" / "build" / "xml" / "tests");
    EXPECT_TRUE(platform::DatenOrdnerZu(basis / "x" / "build" / "xml" / "tests" / "xml_tests").empty());
    EXPECT_TRUE(platform::DatenOrdnerZu("mavrost-run").empty());
}

TEST_F(DatenOrdnerTest, FileIsFoundOnlyInsideTheFolderAndErrorsNameThePath)
{
    Datei(basis / "share" / "DatenBank" / "Tabelle Brandfall EC2.xml");
    const fs::path ordner = basis / "share";
    const platform::DatenDatei gefunden = platform::DatenDateiIn(ordner, "DatenBank\\Tabelle Brandfall EC2.xml");
    EXPECT_EQ(gefunden.pfad, ordner / "DatenBank" / "Tabelle Brandfall EC2.xml");
    EXPECT_TRUE(gefunden.fehler.empty());
    EXPECT_EQ(platform::DatenDateiIn(ordner, "DatenBank/Tabelle Brandfall EC2.xml").pfad, gefunden.pfad);

    // The name is a document text in ISO-8859-1, the file's name on disk UTF-8.
    const fs::path traeger = ordner / fs::path(u8"Vorlagen/Bauteile/Träger.xml");
    Datei(traeger);
    EXPECT_EQ(platform::DatenDateiIn(ordner, "Vorlagen\\Bauteile\\Träger.xml").pfad, traeger);

    struct Fall {
        fs::path ordner;
        const char* name;
    } faelle[] = {
        {ordner, "DatenBank\\Tabelle Setzungen.xml"},  // missing file
        {ordner, "DatenBank"},  // a folder is no file
        {ordner, "..\\share\\DatenBank\\Tabelle Brandfall EC2.xml"},
        {ordner, "DatenBank\\..\\..\\x.xml"},
        {ordner, "/etc/passwd"},
        {ordner, ""},
        {fs::path(), "DatenBank\\Tabelle Brandfall EC2.xml"},  // no data folder
    };
    for (const Fall& f : faelle) {
        const platform::DatenDatei d = platform::DatenDateiIn(f.ordner, f.name);
        EXPECT_TRUE(d.pfad.empty()) << f.name;
        EXPECT_NE(d.fehler.find(f.name), std::string::npos) << d.fehler;
    }
}

TEST(DatenOrdner, RunningTestFindsTheDataOfItsBuildTree)
{
    const fs::path& ordner = platform::DatenOrdner();
    ASSERT_FALSE(ordner.empty());
    EXPECT_TRUE(fs::exists(ordner.parent_path().parent_path() / "CMakeCache.txt"));
    EXPECT_TRUE(platform::DatenDateiFinden("DatenBank\\Tabelle Brandfall EC3.xml").fehler.empty());
}
