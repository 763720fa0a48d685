// The page head and foot rows: a new database's row 0, the six rows written and found again, pictures
// stored compressed or as NULL, and a table that does not open.
#include "Testdatenbank.h"

#include "app/database/CHeadFoot.h"

#include <gtest/gtest.h>

namespace {

class KopfFussZeilen : public ::testing::Test {
protected:
    void SetUp() override { t.Verbinden(); }
    Testdatenbank t;
};

TEST_F(KopfFussZeilen, EineNeueDatenbankHatNurZeileNull)
{
    CHeadFoot h(t.con);
    h.texts[3] = "bleibt";
    h.pictures[1] = "alt";
    ASSERT_EQ(h.Load(), 1);
    EXPECT_EQ(h.texts[0], "Projekt: %pro\r\nAbschnitt: %abs\r\nBauherr: %bhr\r\nOrt: %ort");
    EXPECT_EQ(h.frame, 1023);
    EXPECT_EQ(h.width, 1);
    EXPECT_EQ(h.pictureHeight, 20);
    // A missing row keeps its text and has no picture.
    EXPECT_EQ(h.texts[3], "bleibt");
    for (const std::string& bild : h.pictures)
        EXPECT_EQ(bild, "");
}

TEST_F(KopfFussZeilen, SechsZeilenGeschriebenUndWiedergelesen)
{
    t.Sql("DELETE FROM HeadFoot");
    CHeadFoot h(t.con);
    for (int i = 0; i < CHeadFoot::kSlots; ++i)
        h.texts[i] = "Bereich " + std::to_string(i) + "\r\n%sei";
    // Bytes of every value, zero bytes among them.
    std::string bild;
    for (int b = 0; b < 256; ++b)
        bild += static_cast<char>(b);
    h.pictures[2] = std::string("\x00\x01\x00\x00", 4) + bild;
    h.frame = 9;
    h.width = 0.35;
    h.pictureHeight = 12.5;
    ASSERT_EQ(h.Save(), 1);
    EXPECT_EQ(t.Wert("SELECT COUNT(*) FROM HeadFoot"), "6");
    // Only row 0 carries the frame settings; the others keep theirs.
    t.Sql("UPDATE HeadFoot SET Frame = 7 WHERE Nr = 1");
    h.texts[5] = "anders";
    ASSERT_EQ(h.Save(), 1);
    EXPECT_EQ(t.Wert("SELECT COUNT(*) FROM HeadFoot"), "6") << "saving again adds no row";
    EXPECT_EQ(t.Wert("SELECT Frame FROM HeadFoot WHERE Nr = 1"), "7");
    EXPECT_EQ(t.Wert("SELECT COUNT(*) FROM HeadFoot WHERE Img IS NULL"), "5") << "no picture, no bytes";
    odbc::Anweisung a(t.con.GetDatabase()->Verbindung());
    a.Ausfuehren("SELECT Img FROM HeadFoot WHERE Nr = 2");
    ASSERT_TRUE(a.Naechste());
    EXPECT_EQ(a.Lesen(1, odbc::Wert::Art::Bytes).daten.substr(0, 5), "@COMP");

    CHeadFoot gelesen(t.con);
    ASSERT_EQ(gelesen.Load(), 1);
    EXPECT_EQ(gelesen.texts[0], "Bereich 0\r\n%sei");
    EXPECT_EQ(gelesen.texts[5], "anders");
    EXPECT_EQ(gelesen.pictures[2], h.pictures[2]);
    EXPECT_EQ(gelesen.pictures[3], "");
    EXPECT_EQ(gelesen.frame, 9);
    EXPECT_EQ(gelesen.width, 0.35);
    EXPECT_EQ(gelesen.pictureHeight, 12.5);
}

TEST_F(KopfFussZeilen, OhneTabelleNull)
{
    t.Sql("DROP TABLE HeadFoot");
    CHeadFoot h(t.con);
    h.texts[0] = "wie vorher";
    EXPECT_EQ(h.Load(), 0);
    EXPECT_EQ(h.texts[0], "wie vorher");
    EXPECT_TRUE(t.ui.meldungen.empty()) << "reading shows no box";
    EXPECT_EQ(h.Save(), 0);
    EXPECT_EQ(t.ui.meldungen.size(), 1u) << "writing shows the connection's box";
}

}  // namespace
