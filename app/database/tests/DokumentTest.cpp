// Component documents stored by number or path: the stored bytes, both
// documents back, the type fields, and the failures that change nothing.
#include "Testdatenbank.h"

#include "app/database/C_DBPATH.h"
#include "app/database/Langbinaer.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

class Dokumente : public ::testing::Test {
protected:
    void SetUp() override { t.Fixture(); }
    // The stored bytes of a column of component 9, read past the codec; "NULL" for NULL.
    std::string Gespeichert(const char* spalte)
    {
        odbc::Anweisung a(t.con.GetDatabase()->Verbindung());
        a.Ausfuehren(std::string("SELECT ") + spalte + " FROM BTL WHERE BTLnr = 9");
        EXPECT_TRUE(a.Naechste());
        odbc::Wert w = a.Lesen(1, odbc::Wert::Art::Bytes);
        return w.IstNull() ? "NULL" : w.daten;
    }
    Testdatenbank t;
};

}  // namespace

TEST_F(Dokumente, AShortDocumentIsStoredCompressedAndAnEmptyOneAsNull)
{
    ASSERT_EQ(t.con.SetBauteilXML(9, "<mavrost/>", ""), 1);
    EXPECT_EQ(Hex(Gespeichert("XMLEin"), 17), "40 43 4F 4D 50 00 5A 4C 49 42 00 00 0B 00 00 00 78 ");
    EXPECT_EQ(Gespeichert("XMLErg"), "NULL");
    std::string ein = "x", erg = "y";
    EXPECT_EQ(t.con.GetBauteilXML(9, ein, erg), 1);
    EXPECT_EQ(ein, "<mavrost/>");
    EXPECT_EQ(erg, "");
}

TEST_F(Dokumente, AMegabyteDocumentComesBackIdentical)
{
    std::string ein = "<mavrost>";
    for (int i = 0; ein.size() < 1000000 - 10; ++i)
        ein += "<Knoten Nr=\"" + std::to_string(i) + "\" x=\"" + std::to_string(i * 25) + "\" T=\"\xE4\xF6\xFC\"/>";
    ein.resize(1000000 - 10);
    ein += "</mavrost>";
    const std::string erg = "<mavrost><Ergebnis Ausnutzung=\"0.79\"/></mavrost>";
    C_DBPATH pfad(t.con, "P\\A\\B");
    ASSERT_EQ(pfad.BTLnr(), 9);
    ASSERT_EQ(t.con.SetBauteilXML(pfad, ein, erg), 1);
    EXPECT_EQ(Hex(Gespeichert("XMLEin").substr(12), 4), "41 42 0F 00 ");
    std::string ein2, erg2;
    ASSERT_EQ(t.con.GetBauteilXML(pfad, ein2, erg2), 1);
    EXPECT_TRUE(ein2 == ein) << ein2.size();
    EXPECT_EQ(erg2, erg);
}

TEST_F(Dokumente, OlderFormsAndOtherMethodsReadAsTheCodecSays)
{
    struct Fall {
        std::string gespeichert;
        std::string gelesen;
    } faelle[] = {
        {std::string("@COMP\0abcd", 10), "@COMP"},
        {"<mavrost><alt/></mavrost>", "<mavrost><alt/></mavrost>"},
        {std::string("@COMP\0LZMA\0\0\x05\0\0\0xxxxx", 21), ""},
    };
    for (const auto& f : faelle) {
        t.Sql("UPDATE BTL SET XMLEin = ? WHERE BTLnr = 9", {odbc::Wert::Bytes(f.gespeichert)});
        std::string ein = "x", erg;
        EXPECT_EQ(t.con.GetBauteilXML(9, ein, erg), 1);
        EXPECT_EQ(ein, f.gelesen);
    }
    EXPECT_TRUE(t.ui.meldungen.empty());
}

TEST_F(Dokumente, ADamagedStreamIsAnErrorNamingTheComponent)
{
    std::string kaputt = langbinaer::TextGespeichert("<mavrost><Bauteil Name=\"Träger\"/></mavrost>");
    kaputt.resize(kaputt.size() - 4);
    t.Sql("UPDATE BTL SET XMLEin = ? WHERE BTLnr = 9", {odbc::Wert::Bytes(kaputt)});
    std::string ein = "x", erg = "y";
    EXPECT_EQ(t.con.GetBauteilXML(9, ein, erg), 0);
    EXPECT_EQ(ein, "");
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0],
              "Das Dokument XMLEin des Bauteils B (Nr 9) ist beschädigt und kann nicht gelesen werden.");
}

TEST_F(Dokumente, TypeFieldsComeFromTheInputDocument)
{
    struct Fall {
        std::string ein;
        const char* typ;
        const char* nachweis;
    } faelle[] = {
        {"<mavrost><Bauteil Name=\"Träger\"/><Nachweis Name=\"EC2\"/></mavrost>", "Träger", "EC2"},
        {"<mavrost><Bauteil Name=\"Stütze\"/></mavrost>", "Stütze", ""},
        {"", "", ""},
        {"<mavrost><Bauteil Name=", "", ""},
    };
    for (const auto& f : faelle) {
        t.Sql("UPDATE BTL SET Datum = 0, BTLtyp = 'alt', BTLmat = 'alt' WHERE BTLnr = 9");
        const auto vorher = std::time(nullptr);
        ASSERT_EQ(t.con.SetBauteilXML(9, f.ein, ""), 1) << f.ein;
        std::string nachweis = "x", typ = "x";
        t.con.GetBauteilTyp(C_DBPATH(t.con, "P\\A\\B"), nachweis, typ);
        EXPECT_EQ(typ, f.typ);
        EXPECT_EQ(nachweis, f.nachweis);
        EXPECT_GE(std::stoll(t.Wert("SELECT Datum FROM BTL WHERE BTLnr = 9")), vorher);
    }
    ASSERT_EQ(t.con.SetBauteilInfo(9, "Platte", "EC5"), 1);
    std::string nachweis, typ;
    t.con.GetBauteilTyp(C_DBPATH(t.con, "P\\A\\B"), nachweis, typ);
    EXPECT_EQ(typ + "/" + nachweis, "Platte/EC5");
}

TEST_F(Dokumente, NumberZeroAndMissingRows)
{
    std::string ein = "x", erg = "y";
    EXPECT_EQ(t.con.GetBauteilXML(0, ein, erg), 0);
    EXPECT_EQ(ein, "x");
    EXPECT_EQ(t.con.GetBauteilXML(999, ein, erg), 1);
    EXPECT_EQ(ein + erg, "");
    EXPECT_TRUE(t.ui.meldungen.empty());
    // Storing into a missing row is a database error with its box.
    EXPECT_EQ(t.con.SetBauteilXML(999, "<mavrost/>", ""), 0);
    EXPECT_EQ(t.con.SetBauteilInfo(999, "T", "N"), 0);
    ASSERT_EQ(t.ui.meldungen.size(), 2u);
    EXPECT_EQ(t.ui.meldungen[0].rfind("Fehler Nr -1 beim Kontaktieren der Datenbank !!!", 0), 0u);
    EXPECT_EQ(t.Wert("SELECT count(*) FROM BTL"), "4");
}

TEST_F(Dokumente, AFailedSaveChangesNothing)
{
    ASSERT_EQ(t.con.SetBauteilXML(9, "<mavrost><Bauteil Name=\"Alt\"/></mavrost>", "<alt/>"), 1);
    // A trigger stands for a write the database refuses halfway.
    const bool server = Testdatenbank::AufServer();
    if (server) {
        t.Sql(
            "CREATE FUNCTION verweigern() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'voll'; END $$ LANGUAGE plpgsql");
        t.Sql("CREATE TRIGGER voll BEFORE UPDATE ON BTL FOR EACH ROW EXECUTE FUNCTION verweigern()");
    } else {
        t.Sql("CREATE TRIGGER voll BEFORE UPDATE ON BTL BEGIN SELECT RAISE(ABORT, 'voll'); END");
    }
    EXPECT_EQ(t.con.SetBauteilXML(9, "<mavrost><Bauteil Name=\"Neu\"/></mavrost>", "<neu/>"), 0);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_NE(t.ui.meldungen[0].find("voll"), std::string::npos);
    t.Sql("DROP TRIGGER voll" + std::string(server ? " ON BTL" : ""));
    std::string ein, erg, nachweis, typ;
    ASSERT_EQ(t.con.GetBauteilXML(9, ein, erg), 1);
    t.con.GetBauteilTyp(C_DBPATH(t.con, "P\\A\\B"), nachweis, typ);
    EXPECT_EQ(ein + erg + typ, "<mavrost><Bauteil Name=\"Alt\"/></mavrost><alt/>Alt");
}
