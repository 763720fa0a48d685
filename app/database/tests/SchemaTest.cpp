// The file a new database is, read with the SQLite C library itself: header,
// log mode, text columns, the eight cascading relations, the default rows, and texts as UTF-8.
#include "Testdatenbank.h"

#include "app/database/C_DBPATH.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sqlite3.h>
#include <zlib.h>

namespace {

class Datei {
public:
    explicit Datei(const std::string& pfad) { sqlite3_open_v2(pfad.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr); }
    ~Datei() { sqlite3_close(db_); }
    std::vector<std::vector<std::string>> Zeilen(const std::string& sql)
    {
        std::vector<std::vector<std::string>> zeilen;
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            std::vector<std::string> zeile;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
                zeile.emplace_back(t ? t : "NULL");
            }
            zeilen.push_back(zeile);
        }
        sqlite3_finalize(s);
        return zeilen;
    }
    std::string Blob(const std::string& sql)
    {
        sqlite3_stmt* s = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            out.assign(static_cast<const char*>(sqlite3_column_blob(s, 0)), sqlite3_column_bytes(s, 0));
        sqlite3_finalize(s);
        return out;
    }
    std::string Wert(const std::string& sql)
    {
        auto z = Zeilen(sql);
        return z.empty() ? "NULL" : z[0][0];
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace

class Schema : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Testdatenbank::AufServer())
            GTEST_SKIP() << "the SQLite file only";
    }
};

TEST_F(Schema, TheFileIsASQLiteDatabaseInWriteAheadLogMode)
{
    Testdatenbank t;
    std::ifstream in(t.pfad, std::ios::binary);
    char kopf[20] = {};
    in.read(kopf, sizeof kopf);
    EXPECT_EQ(std::string(kopf, 16), std::string("SQLite format 3\0", 16));
    // Bytes 18 and 19 are 2 for the write-ahead log.
    EXPECT_EQ(kopf[18], 2);
    EXPECT_EQ(kopf[19], 2);
    Datei d(t.pfad);
    EXPECT_EQ(d.Wert("PRAGMA journal_mode"), "wal");
}

TEST_F(Schema, TablesColumnsAndRelations)
{
    Testdatenbank t;
    Datei d(t.pfad);
    const std::pair<const char*, int> spalten[] = {{"PRO", 9},
                                                   {"ABS", 7},
                                                   {"BTL", 17},
                                                   {"ANS", 6},
                                                   {"PLN", 6},
                                                   {"ZNG", 7},
                                                   {"USR", 4},
                                                   {"STL", 23},
                                                   {"HeadFoot", 6},
                                                   {"ANSinZNG", 2},
                                                   {"M_BETON", 16},
                                                   {"M_STAHL", 14},
                                                   {"M_MAT", 7},
                                                   {"M_STAB", 11},
                                                   {"M_ST_GUETEN", 8},
                                                   {"M_HOLZ_B4100", 17},
                                                   {"M_HOLZTYP_B4100", 4},
                                                   {"M_PROFILE", 6}};
    for (auto [tabelle, n] : spalten)
        EXPECT_EQ(d.Zeilen(std::string("PRAGMA table_info(") + tabelle + ")").size(), static_cast<size_t>(n))
            << tabelle;
    // Every text column is VARCHAR(255); yes/no is SMALLINT.
    for (const auto& z : d.Zeilen("SELECT m.name, p.name, p.type FROM sqlite_master m, pragma_table_info(m.name) p "
                                  "WHERE m.type = 'table' AND p.type NOT IN ('INTEGER', 'BLOB', 'REAL', 'SMALLINT') "
                                  "AND m.name <> 'sqlite_sequence'"))
        EXPECT_EQ(z[2], "VARCHAR(255)") << z[0] << "." << z[1];
    EXPECT_EQ(d.Wert("SELECT count(*) FROM sqlite_master m, pragma_table_info(m.name) p WHERE p.type = 'VARCHAR(255)'"),
              "37");
    std::vector<std::vector<std::string>> beziehungen;
    for (const char* kind : {"ABS", "BTL", "STL", "ANS", "ANSinZNG", "PLN", "ZNG"})
        for (auto z :
             d.Zeilen(std::string("SELECT \"table\", \"from\", on_update, on_delete FROM pragma_foreign_key_list('") +
                      kind + "')"))
            beziehungen.push_back({z[0] + "." + z[1] + " -> " + kind, z[2] + "/" + z[3]});
    std::sort(beziehungen.begin(), beziehungen.end());
    const std::vector<std::vector<std::string>> erwartet = {
        {"ABS.ABSnr -> BTL", "CASCADE/CASCADE"},      {"ABS.ABSnr -> STL", "CASCADE/CASCADE"},
        {"ANS.ANSnr -> ANSinZNG", "CASCADE/CASCADE"}, {"BTL.BTLnr -> ANS", "CASCADE/CASCADE"},
        {"BTL.BTLnr -> STL", "CASCADE/CASCADE"},      {"PRO.PROnr -> ABS", "CASCADE/CASCADE"},
        {"PRO.PROnr -> PLN", "CASCADE/CASCADE"},      {"PRO.PROnr -> ZNG", "CASCADE/CASCADE"},
    };
    EXPECT_EQ(beziehungen, erwartet);
}

TEST_F(Schema, DefaultRows)
{
    Testdatenbank t;
    Datei d(t.pfad);
    EXPECT_EQ(d.Zeilen("SELECT PROnr, Version FROM PRO"), (std::vector<std::vector<std::string>> {{"1", "5712"}}));
    EXPECT_EQ(d.Zeilen("SELECT ABSnr, PROnr FROM ABS"), (std::vector<std::vector<std::string>> {{"1", "1"}}));
    EXPECT_EQ(d.Zeilen("SELECT BTLnr, ABSnr FROM BTL"), (std::vector<std::vector<std::string>> {{"1", "1"}}));
    EXPECT_EQ(d.Zeilen("SELECT Nr, Txt, Img, Frame, Width, ImgHoehe FROM HeadFoot"),
              (std::vector<std::vector<std::string>> {{"0",
                                                       "Projekt: %pro\r\nAbschnitt: %abs\r\nBauherr: %bhr\r\nOrt: %ort",
                                                       "NULL", "1023", "1.0", "20.0"}}));
}

TEST_F(Schema, DeletingAProjectCascadesThroughEveryRelation)
{
    Testdatenbank t;
    t.Fixture();
    t.Sql("INSERT INTO PLN (PLNnr, PROnr) VALUES (3, 5)");
    t.Sql("INSERT INTO ZNG (ZNGnr, PROnr) VALUES (4, 5)");
    t.Sql("INSERT INTO STL (STLnr, ABSnr, BTLnr) VALUES (2, 7, 9)");
    t.Sql("INSERT INTO STL (STLnr, ABSnr, BTLnr) VALUES (3, 8, 13)");
    t.Sql("INSERT INTO ANS (ANSnr, BTLnr) VALUES (2, 9)");
    t.Sql("INSERT INTO ANSinZNG (ANSnr, ZNGnr) VALUES (2, 4)");
    t.Sql("DELETE FROM PRO WHERE PROnr = 5");
    t.con.DisconnectDatabase();
    Datei d(t.pfad);
    const char* zaehlung = "SELECT (SELECT count(*) FROM PRO), (SELECT count(*) FROM ABS), (SELECT count(*) FROM BTL), "
                           "(SELECT count(*) FROM PLN), (SELECT count(*) FROM ZNG), (SELECT count(*) FROM STL), "
                           "(SELECT count(*) FROM ANS), (SELECT count(*) FROM ANSinZNG)";
    // Left: PRO 1 and 6, ABS 1 and 8, BTL 1, 12 and 13, STL 3.
    EXPECT_EQ(d.Zeilen(zaehlung), (std::vector<std::vector<std::string>> {{"2", "2", "3", "0", "0", "1", "0", "0"}}));
}

TEST_F(Schema, TextsAreStoredAsUtf8AndDocumentsAsTheirBytes)
{
    Testdatenbank t;
    t.Fixture();
    t.Bauteil(20, 7, "St\xFCtze");
    ASSERT_EQ(t.con.SetBauteilXML(20, "<mavrost><Bauteil Name=\"St\xFCtze\"/></mavrost>", ""), 1);
    t.con.DisconnectDatabase();
    Datei d(t.pfad);
    EXPECT_EQ(d.Wert("SELECT hex(BTLkurz) || ' ' || hex(BTLsuch) || ' ' || hex(BTLtyp) FROM BTL WHERE BTLnr = 20"),
              "5374C3BC747A65 7374C3BC747A65 5374C3BC747A65");
    // The stored document is the codec's form of the ISO-8859-1 bytes.
    EXPECT_EQ(d.Wert("SELECT hex(substr(XMLEin, 1, 16)) FROM BTL WHERE BTLnr = 20"),
              "40434F4D50005A4C494200002C000000");
}
