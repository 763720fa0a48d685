// The head and foot that a project database holds, taken for print: texts, frames and pictures, and the
// pictures that cannot be taken.
#include "app/print/KopfFussDatenbank.h"
#include "app/database/CHeadFoot.h"
#include "app/database/tests/Testdatenbank.h"
#include "app/print/Druckdokument.h"
#include "app/print/tests/Formatiert.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A stored picture block: the 4-byte little-endian count, then the bytes.
std::string Block(const std::string& datei, std::uint32_t n)
{
    std::string block;
    for (int i = 0; i < 4; ++i)
        block += static_cast<char>(n >> (8 * i) & 0xFF);
    return block + datei;
}

class KopfFussAusDatenbank : public ::testing::Test {
protected:
    void SetUp() override { t.Verbinden(); }
    // Writes the head and foot rows as the editor would.
    void Speichern(const std::function<void(CHeadFoot&)>& setzen)
    {
        CHeadFoot h(t.con);
        ASSERT_EQ(h.Load(), 1);
        setzen(h);
        ASSERT_EQ(h.Save(), 1);
    }
    Testdatenbank t;
    const std::string png = Lesen(MAVROST_DRUCKTESTS "/Durchstanzen-Seite2.png");
};

TEST_F(KopfFussAusDatenbank, TexteRahmenUndBildKommenInsDruckdokument)
{
    Speichern([&](CHeadFoot& h) {
        h.texts[2] = "%dat\r\nSeite %sei";
        h.texts[4] = "Fu\xDF";
        h.pictures[2] = Block(png, static_cast<std::uint32_t>(png.size()));
    });
    KopfFuss kf;
    kf.seite.randLinks = 2500;
    ASSERT_EQ(LoadHeadFoot(t.con, t.ordner / "bilder", kf), "");
    EXPECT_EQ(kf.liste.Text(0), "Projekt: %pro\r\nAbschnitt: %abs\r\nBauherr: %bhr\r\nOrt: %ort");
    EXPECT_EQ(kf.liste.Text(4), "Fu\xDF");
    EXPECT_EQ(kf.liste.Text(1), "") << "a new database has only row 0";
    // A new database's row 0: every frame, width 1, pictures 20 mm high; the margins are the settings'.
    EXPECT_EQ(kf.seite.rahmen, 1023);
    EXPECT_EQ(kf.seite.rahmenStaerke, 1);
    EXPECT_EQ(kf.seite.bildHoehe, 20);
    EXPECT_EQ(kf.seite.randLinks, 2500);
    ASSERT_NE(kf.liste.Bild(2), "");
    EXPECT_EQ(fs::path(kf.liste.Bild(2)).extension(), ".png");
    EXPECT_EQ(Lesen(kf.liste.Bild(2)), png);
    EXPECT_EQ(kf.liste.Bild(0), "");

    // In the print document the picture is copied into the work folder and raises the head: four lines of
    // head left (4 x 4.5 + 1 = 19) lose against the two of head right with the picture (2 x 4.5 + 20 + 2).
    Druckvorgaben v;
    v.kopfFuss = kf;
    v.arbeitsordner = (t.ordner / "arbeit").string();
    fs::create_directories(v.arbeitsordner);
    std::string fehler;
    const std::string druck = ErzeugeDruckdokument("<mavrost/>", v, fehler);
    EXPECT_NE(druck.find("KopfH\xF6heGesammt=\"31.000000\""), std::string::npos) << druck;
    const std::size_t bild = druck.find("BildRechts=\"fop_");
    ASSERT_NE(bild, std::string::npos) << druck;
    const std::string name = druck.substr(bild + 12, druck.find('"', bild + 12) - bild - 12);
    EXPECT_EQ(Lesen(fs::path(v.arbeitsordner) / name), png);
}

TEST_F(KopfFussAusDatenbank, UnbrauchbareBilderWerdenBenannt)
{
    struct Fall {
        const char* name;
        std::string block;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"Zahl zu groß", Block(png, static_cast<std::uint32_t>(png.size() + 1)), "ist beschädigt"},
        {"Zahl 0", Block(png, 0), "ist beschädigt"},
        {"keine Zahl", "\x01\x02", "ist kürzer als seine Längenangabe"},
        {"kein Bild", Block("<svg/>", 6), "ist kein PNG-, JPEG-, GIF- oder BMP-Bild"},
    };
    for (const Fall& f : faelle) {
        Speichern([&](CHeadFoot& h) { h.pictures[5] = f.block; });
        KopfFuss kf;
        kf.liste.SetText(0, "wie vorher");
        const std::string fehler = LoadHeadFoot(t.con, t.ordner / "bilder", kf);
        EXPECT_NE(fehler.find("Fu\xDF rechts"), std::string::npos) << f.name << ": " << fehler;
        EXPECT_NE(fehler.find(f.meldung), std::string::npos) << f.name << ": " << fehler;
        EXPECT_EQ(kf.liste.Text(0), "wie vorher") << f.name << ": nothing taken";
    }
}

TEST_F(KopfFussAusDatenbank, RahmenOhneBreiteUndFehlendeTabelle)
{
    Speichern([](CHeadFoot& h) {
        h.frame = 8;
        h.width = 0;
    });
    KopfFuss kf;
    ASSERT_EQ(LoadHeadFoot(t.con, t.ordner, kf), "");
    EXPECT_EQ(kf.seite.rahmen, 8);
    EXPECT_EQ(kf.seite.rahmenStaerke, 1) << "frames set without a width get 1";
    t.Sql("DROP TABLE HeadFoot");
    kf.liste.SetText(0, "wie vorher");
    EXPECT_NE(LoadHeadFoot(t.con, t.ordner, kf).find("nicht lesbar (Tabelle HeadFoot)"), std::string::npos);
    EXPECT_EQ(kf.liste.Text(0), "wie vorher");
}

}  // namespace
