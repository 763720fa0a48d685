// Component paths resolved to their numbers and numbers back to paths, names compared without case.
#include "Testdatenbank.h"

#include "app/database/C_DBPATH.h"

#include <gtest/gtest.h>

#include <unistd.h>

class Pfade : public ::testing::Test {
protected:
    void SetUp() override { t.Fixture(); }
    Testdatenbank t;
};

TEST_F(Pfade, SetPathResolvesTheIssuesRows)
{
    struct Fall {
        const char* pfad;
        int ergebnis, pro, abs, btl;
    } faelle[] = {
        {"P\\A\\B", 1, 5, 7, 9},
        {"P\\A", 0, 5, 7, 0},
        {"B1", 1, 1, 1, 12},
        {"Q\\S\\X", 1, 1, 8, 13},
        {"O'Neil\\", 0, 6, 1, 0},
        // Names compare without case, ISO-8859-1 letters too.
        {"p\\a\\b", 1, 5, 7, 9},
        {"b1", 1, 1, 1, 12},
        {"P\\A\\C", 0, 5, 7, 0},
        {"", 0, 1, 1, 0},
    };
    for (const auto& f : faelle) {
        C_DBPATH p(t.con);
        EXPECT_EQ(p.setPath(f.pfad), f.ergebnis) << f.pfad;
        EXPECT_EQ(p.PROnr(), f.pro) << f.pfad;
        EXPECT_EQ(p.ABSnr(), f.abs) << f.pfad;
        EXPECT_EQ(p.BTLnr(), f.btl) << f.pfad;
        EXPECT_EQ(p.getPath(), f.pfad);
    }
    EXPECT_TRUE(t.ui.meldungen.empty());
}

TEST_F(Pfade, LatinOneNamesFoldAsAccessFoldsThem)
{
    t.Projekt(30, "Brücke Öd");
    t.Abschnitt(31, 30, "Widerlager");
    t.Bauteil(32, 31, "Stütze");
    C_DBPATH p(t.con);
    EXPECT_EQ(p.setPath("BRÜCKE öD\\widerlager\\STÜTZE"), 1);
    EXPECT_EQ(p.BTLnr(), 32);
    EXPECT_EQ(Suchname("ÀÉÎÕÜÞ×ß Aa"), "àéîõüþ×ß aa");
}

TEST_F(Pfade, AnAbsoluteFilePathLosesTheWorkingFolder)
{
    char ordner[4096];
    ASSERT_NE(getcwd(ordner, sizeof ordner), nullptr);
    std::string oben = ordner;
    for (char& c : oben)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    C_DBPATH p(t.con);
    EXPECT_EQ(p.setPath(std::string(ordner) + "/P/A/B"), 1);
    EXPECT_EQ(p.getPath(), "P\\A\\B");
    EXPECT_EQ(p.setPath(oben + "/P/A/B"), 1);
    EXPECT_EQ(p.BTLnr(), 9);
}

TEST_F(Pfade, NumbersBackToPaths)
{
    struct Fall {
        int pro, abs, btl;
        const char* pfad;
    } faelle[] = {
        {5, 7, 9, "P\\A\\B"}, {5, 7, 0, "P\\A\\"},   {5, 0, 0, "P\\"},
        {0, 7, 9, "B"},       {6, 0, 0, "O'Neil\\"}, {99, 98, 97, "\\\\"},
    };
    for (const auto& f : faelle) {
        C_DBPATH p(t.con, "P\\A\\B");
        EXPECT_EQ(p.setNr(f.pro, f.abs, f.btl), 1);
        EXPECT_EQ(p.getPath(), f.pfad);
        // setNr leaves the numbers as they were.
        EXPECT_EQ(p.BTLnr(), 9);
    }
    C_DBPATH p(t.con, "P\\A\\B");
    EXPECT_EQ(p.getProjekt(), "P");
    EXPECT_EQ(p.getProjekt(6), "O'Neil");
    EXPECT_EQ(p.getProjekt(99), "");
    EXPECT_EQ(p.getAbschnitt(), "A");
    EXPECT_EQ(p.getAbschnitt(8), "S");
    EXPECT_EQ(p.getDir(), "P\\A");
    EXPECT_EQ(p.getFile(), "B");
    EXPECT_EQ(C_DBPATH::getFile("B"), "B");
    p.setFile("Neu");
    EXPECT_EQ(p.getPath(), "P\\A\\B\\Neu");
}

TEST(PfadOhneDatenbank, LookupsWithoutAConnectionKeepTheirDefaults)
{
    Testdatenbank t;
    C_DBPATH p(t.con);
    EXPECT_EQ(p.setPath("P\\A\\B"), 0);
    EXPECT_EQ(p.PROnr(), 1);
    EXPECT_EQ(p.ABSnr(), 1);
    EXPECT_EQ(p.getProjekt(5), "");
}
