// The table recordsets: every layout opens on a new database, opening retries, rows are edited and added with their own
// key.
#include "Testdatenbank.h"

#include <gtest/gtest.h>

namespace {

// Opening raises the given number of times before it succeeds.
class Widerspenstig : public CdbPRO {
public:
    Widerspenstig(C_MavrDB& db, int fehler) : CdbPRO(db), fehler_(fehler) { }
    int versuche = 0;

protected:
    void Oeffnen() override
    {
        ++versuche;
        if (versuche <= fehler_)
            throw CDBException(SQL_ERROR, "gesperrt " + std::to_string(versuche), "");
        CdbPRO::Oeffnen();
    }

private:
    int fehler_;
};

}  // namespace

TEST(Recordsets, EveryLayoutOpensWithItsColumns)
{
    Testdatenbank t;
    t.Verbinden();
    C_MavrDB& db = *t.con.GetDatabase();
    CdbPRO pro(db);
    CdbABSnoEditor abs(db);
    CdbBTL btl(db);
    CdbBTLnoText btlOhne(db);
    CdbBTLshort btlKurz(db);
    CdbANS ans(db);
    CdbPLN pln(db);
    CdbZNG zng(db);
    CdbUSR usr(db);
    CdbSTL stl(db);
    CdbHeadFoot kopf(db);
    const std::pair<CRecordCon*, int> saetze[] = {{&pro, 7},     {&abs, 6},  {&btl, 16}, {&btlOhne, 7},
                                                  {&btlKurz, 2}, {&ans, 6},  {&pln, 6},  {&zng, 7},
                                                  {&usr, 4},     {&stl, 23}, {&kopf, 6}};
    for (auto [satz, n] : saetze) {
        EXPECT_EQ(satz->GetFieldCount(), n) << satz->Form().tabelle;
        EXPECT_TRUE(satz->OpenWithRetry(CRecordCon::kDefault, CRecordCon::kReadOnly, &t.con)) << satz->Form().tabelle;
        satz->Close();
    }
    EXPECT_EQ(btl.GetDefaultSQL(), "[BTL]");
    kopf.OpenWithRetry();
    ASSERT_FALSE(kopf.IsEOF());
    EXPECT_EQ(kopf.Wert("Frame").zahl, 1023);
    EXPECT_EQ(kopf.Wert("Width").gleitzahl, 1.0);
    EXPECT_TRUE(kopf.Wert("Img").IstNull());
    EXPECT_TRUE(t.ui.meldungen.empty());
    EXPECT_THROW(kopf.Wert("Hoehe"), std::logic_error);
    // The full layout of older sections binds a column this schema has not; where a
    // table still has it, the connection's layout reads its six columns and ignores it.
    CdbABS alt(db);
    EXPECT_FALSE(alt.OpenWithRetry(CRecordCon::kDefault, 0, &t.con));
    EXPECT_EQ(t.ui.meldungen.size(), 1u);
    t.Sql(std::string("ALTER TABLE ABS ADD ABSeditor ") + (Testdatenbank::AufServer() ? "BYTEA" : "BLOB"));
    t.Sql("UPDATE ABS SET ABSeditor = ?", {odbc::Wert::Bytes("alt")});
    EXPECT_TRUE(alt.OpenWithRetry(CRecordCon::kDefault, 0, &t.con));
    EXPECT_EQ(alt.Wert("ABSeditor").daten, "alt");
    EXPECT_TRUE(abs.OpenWithRetry(CRecordCon::kDefault, 0, &t.con));
    EXPECT_EQ(abs.Wert("ABSnr").zahl, 1);
    EXPECT_THROW(abs.Wert("ABSeditor"), std::logic_error);
}

TEST(Recordsets, OpeningIsTriedFiveTimesBeforeOneBox)
{
    Testdatenbank t;
    t.Verbinden();
    struct Fall {
        int fehler;
        bool offen;
        size_t meldungen;
        int versuche;
    } faelle[] = {{4, true, 0, 5}, {5, false, 1, 5}, {0, true, 0, 1}};
    for (const auto& f : faelle) {
        t.ui.meldungen.clear();
        Widerspenstig w(*t.con.GetDatabase(), f.fehler);
        EXPECT_EQ(w.OpenWithRetry(CRecordCon::kDefault, 0, &t.con), f.offen);
        EXPECT_EQ(w.versuche, f.versuche);
        ASSERT_EQ(t.ui.meldungen.size(), f.meldungen);
        if (f.meldungen) {
            EXPECT_NE(t.ui.meldungen[0].find("gesperrt 5"), std::string::npos);
        }
    }
}

TEST(Recordsets, FilterSortEditAndAddWithTheOwnKey)
{
    Testdatenbank t;
    t.Fixture();
    CdbBTL& btl = *t.con.BTL();
    btl.SetFilter("ABSnr", odbc::Wert::Ganz(1));
    btl.SetSort("BTLkurz");
    ASSERT_TRUE(btl.OpenWithRetry());
    ASSERT_FALSE(btl.IsEOF());
    EXPECT_EQ(btl.Wert("BTLnr").zahl, 1);
    btl.MoveNext();
    EXPECT_EQ(btl.Wert("BTLkurz").daten, "B1");
    btl.Edit();
    btl["BTLlang"] = odbc::Wert::Text("Decke über EG");
    btl.Update();
    btl.AddNew();
    btl["ABSnr"] = odbc::Wert::Ganz(8);
    btl["BTLkurz"] = odbc::Wert::Text("Neu");
    const int32_t nr = btl.Update();
    // Numbers go on from the largest the fixture gave.
    EXPECT_EQ(nr, 14);
    btl.MoveNext();
    EXPECT_TRUE(btl.IsEOF());
    btl.Close();
    EXPECT_EQ(t.Wert("SELECT BTLlang FROM BTL WHERE BTLnr = 12"), "Decke über EG");
    EXPECT_EQ(t.Wert("SELECT ABSnr FROM BTL WHERE BTLnr = ?", {odbc::Wert::Ganz(nr)}), "8");
    // A misspelt column is refused, not ignored.
    EXPECT_THROW(btl.SetFilter("BTLNR; --", odbc::Wert::Ganz(1)), std::logic_error);
    // A read-only open refuses editing.
    btl.ClearFilter();
    ASSERT_TRUE(btl.OpenWithRetry(CRecordCon::kDefault, CRecordCon::kReadOnly));
    EXPECT_THROW(btl.Edit(), CDBException);
    btl.Close();
    EXPECT_THROW(btl.Edit(), CDBException);
}
