// Direct statements: result codes, columns as text read once per row, names, long and binary values.
#include "Testdatenbank.h"

#include "app/database/CSQLDirect.h"

#include <gtest/gtest.h>

class Direkt : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.Fixture();
        q = std::make_unique<CSQLDirect>(*t.con.GetDatabase());
        q->SetOberflaeche(t.ui);
    }
    Testdatenbank t;
    std::unique_ptr<CSQLDirect> q;
};

TEST_F(Direkt, RowsColumnsAndTheEnd)
{
    ASSERT_EQ(q->ExecuteSQL("SELECT PROnr, PROkurz, PROlang FROM PRO WHERE PROnr > ? ORDER BY PROnr",
                            {odbc::Wert::Ganz(1)}),
              0);
    ASSERT_EQ(q->Fetch(), 0);
    EXPECT_EQ(q->GetCol(2), "P");
    EXPECT_EQ(q->GetCol(2), "P");  // from the cache: the driver gives a column once
    EXPECT_EQ(q->GetCol(3), "");  // NULL
    EXPECT_EQ(q->GetCol("prokurz"), "P");
    EXPECT_EQ(q->GetCol("PROkurz", "PRO"), "P");
    EXPECT_EQ(q->GetCol("Gibtsnicht"), "");
    EXPECT_EQ(q->GetColumnID("Gibtsnicht"), 4);
    ASSERT_EQ(q->Fetch(), 0);
    EXPECT_EQ(q->GetCol(1), "6");
    EXPECT_EQ(q->GetCol(2), "O'Neil");
    EXPECT_EQ(q->Fetch(), 100);
    EXPECT_TRUE(t.ui.meldungen.empty());
}

TEST_F(Direkt, TextsLoseTrailingBlanksAndStopAtTheBuffer)
{
    t.Sql("UPDATE PRO SET PROlang = ? WHERE PROnr = 5", {odbc::Wert::Text("Halle  \t ")});
    // Longer than any column of the schema: a text the statement itself makes.
    ASSERT_EQ(q->ExecuteSQL("SELECT PROlang, '" + std::string(10000, 'x') +
                            "', PROkurz AS a, PROort AS a FROM PRO WHERE PROnr = 5"),
              0);
    ASSERT_EQ(q->Fetch(), 0);
    EXPECT_EQ(q->GetCol(1), "Halle");
    EXPECT_EQ(q->GetCol(2), std::string(8191, 'x'));
    EXPECT_EQ(q->GetColumnID("A"), 3);
    EXPECT_EQ(q->GetColumnName(1), Testdatenbank::AufServer() ? "prolang" : "PROlang");
}

TEST_F(Direkt, LongBinariesAreTheirOwnType)
{
    t.Sql("UPDATE PRO SET PROmemo = ? WHERE PROnr = 5", {odbc::Wert::Bytes(std::string("ab\0cd", 5))});
    ASSERT_EQ(q->ExecuteSQL("SELECT PROmemo, PROkurz FROM PRO WHERE PROnr = 5"), 0);
    ASSERT_EQ(q->Fetch(), 0);
    EXPECT_EQ(q->GetColumnType(1), 99);
    EXPECT_EQ(q->GetColumnType(2), 1);
    std::string binaer;
    EXPECT_EQ(q->GetColBinary(1, binaer), 1);
    EXPECT_EQ(binaer, std::string("ab\0cd", 5));
    EXPECT_EQ(q->GetColBinary(2, binaer), 0);
}

TEST_F(Direkt, FailuresAreResultCodesWithTheDriversText)
{
    EXPECT_EQ(q->ExecuteSQL("SELECT * FROM KeineTabelle"), -1);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(q->GetError(), t.ui.meldungen[0]);
    q->SupressErrors(true);
    EXPECT_EQ(q->ExecuteSQL("SELECT * FROM KeineTabelle"), -1);
    EXPECT_EQ(t.ui.meldungen.size(), 1u);
    // The statement handle is fresh after a failure.
    EXPECT_EQ(q->ExecuteSQL("SELECT count(*) FROM PRO"), 0);
    ASSERT_EQ(q->Fetch(), 0);
    EXPECT_EQ(q->GetCol(1), "3");
    EXPECT_EQ(q->GetStatement(), "SELECT count(*) FROM PRO");
}

TEST_F(Direkt, AnOwnConnection)
{
    CSQLDirect eigene(t.pfad);
    ASSERT_EQ(eigene.ExecuteSQL("SELECT Version FROM PRO WHERE PROnr = 1"), 0);
    ASSERT_EQ(eigene.Fetch(), 0);
    EXPECT_EQ(eigene.GetCol(1), "5712");
    // A second database object of the connection's own.
    C_MavrDB zweite;
    t.con.GetCopy_CDatabase(zweite);
    CSQLDirect daneben(zweite);
    ASSERT_EQ(daneben.ExecuteSQL("SELECT PROkurz FROM PRO WHERE PROnr = 6"), 0);
    ASSERT_EQ(daneben.Fetch(), 0);
    EXPECT_EQ(daneben.GetCol(1), "O'Neil");
    CSQLDirect ohne;
    ohne.SetOberflaeche(t.ui);
    EXPECT_NE(ohne.Connect((t.ordner / "fehlt.db").string()), 0);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0], "Die Datei gibt es nicht.");
    EXPECT_EQ(ohne.ExecuteSQL("SELECT 1"), SQL_INVALID_HANDLE);
    EXPECT_EQ(ohne.Fetch(), SQL_INVALID_HANDLE);
}
