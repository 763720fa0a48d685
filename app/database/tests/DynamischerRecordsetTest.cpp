// The dynamic recordset: field values and their conversions, columns bound by their types and found by name on
// either driver, names in brackets quoted by the dialect, rows edited and added.
#include "Testdatenbank.h"

#include "app/database/CODBCRecordset.h"

#include <gtest/gtest.h>

namespace {

CDBField Feld(CDBField::Typ typ)
{
    CDBField f;
    f.Einrichten(typ, "F");
    f.SetNull(false);
    return f;
}

}  // namespace

TEST(Feldwerte, ConversionsByType)
{
    CDBField lang = Feld(CDBField::DBVT_LONG);
    lang.Assign(2.9);
    EXPECT_EQ(lang.ToLong(), 2);
    lang.Assign(-2.9);
    EXPECT_EQ(lang.ToLong(), -2);
    EXPECT_EQ(lang.ToString(), "-2");
    EXPECT_TRUE(lang.ToBool());
    lang.Assign(1e30);  // no number of 32 bits: 0, not undefined
    EXPECT_EQ(lang.ToLong(), 0);

    for (const auto& [text, wahr, ganz, zahl] :
         {std::tuple {"1", true, 1, 1.0}, std::tuple {"T", true, 0, 0.0}, std::tuple {"true", false, 0, 0.0},
          std::tuple {"12.5 kN", true, 12, 12.5}}) {
        CDBField s = Feld(CDBField::DBVT_STRING);
        s.Assign(text);
        EXPECT_EQ(s.ToBool(), wahr) << text;
        EXPECT_EQ(s.ToLong(), ganz) << text;
        EXPECT_EQ(s.ToDouble(), zahl) << text;
        EXPECT_EQ(s.ToString(), text);
    }

    CDBField leer = Feld(CDBField::DBVT_LONG);
    leer.SetNull(true);
    leer.Assign(7);  // the null flag stays
    EXPECT_EQ(leer.ToLong(), 0);
    EXPECT_EQ(leer.ToString(), "");
    EXPECT_FALSE(leer.ToBool());
    EXPECT_TRUE(leer.Geaendert());

    CDBField kurz = Feld(CDBField::DBVT_SHORT);
    kurz.Assign(70000);
    EXPECT_EQ(kurz.ToLong(), 70000 - 65536);
    CDBField reell = Feld(CDBField::DBVT_DOUBLE);
    reell.Assign("2.5");
    EXPECT_EQ(reell.ToString(), "2.500000");
    EXPECT_EQ(reell.ToLong(), 2);
    CDBField text = Feld(CDBField::DBVT_STRING);
    text.Assign(0.1);
    EXPECT_EQ(text.ToString(), "0.100000");
    CDBField wahr = Feld(CDBField::DBVT_BOOL);
    wahr.Assign(-1);
    EXPECT_EQ(wahr.ToString(), "T");
    EXPECT_EQ(wahr.ToLong(), 1);
}

TEST(Feldwerte, DatesReadFromTextOrLeftAsTheyWere)
{
    CDBField d = Feld(CDBField::DBVT_DATE);
    EXPECT_EQ(d.ToString(), "Invalid DateTime");
    d.Assign("2024-05-06 07:08:09");
    EXPECT_EQ(d.ToString(), "06.05.2024 07:08:09");
    for (const char* unlesbar : {"kein Datum", "31.02.2024", "06.05.2024 25:00", "06.05.2024 x", ""}) {
        d.Assign(unlesbar);
        EXPECT_EQ(d.ToString(), "06.05.2024 07:08:09") << unlesbar;
    }
    d.Assign("29.02.2024 12:30");
    EXPECT_EQ(d.ToString(), "29.02.2024 12:30:00");
    EXPECT_EQ(d.IsoText(), "2024-02-29 12:30:00");
    EXPECT_EQ(d.ToDouble(), 0.0);
}

TEST(DynamischerRecordset, ColumnsBoundByTheirTypesAndFoundByName)
{
    Testdatenbank t;
    t.Verbinden();
    t.Sql("INSERT INTO M_BETON (Name, Sigma, \"" + std::string(Testdatenbank::AufServer() ? "default" : "Default") +
              "\") VALUES (?, 1.5, -1)",
          {odbc::Wert::Text("C25/30 Außen")});
    t.Sql("INSERT INTO M_STAHL (Name, Typ) VALUES ('B550', 1)");
    t.Sql("CREATE TABLE Zeiten (Nr INTEGER, Wann TIMESTAMP, Lang TEXT)");
    t.Sql("INSERT INTO Zeiten VALUES (1, '2024-05-06 07:08:09', '12')");
    CODBCRecordset rs(t.con.GetDatabase());
    ASSERT_TRUE(rs.Open("SELECT a.Name, b.name, a.Sigma, a.[Default], b.Typ FROM [M_BETON] a, [M_STAHL] b"));
    EXPECT_EQ(rs.GetFieldName(0), "NAME");
    EXPECT_EQ(rs.GetFieldName(1), "NAME2");
    EXPECT_EQ(rs.GetFieldName(9), "");
    EXPECT_EQ(rs.GetFieldIndex("name2"), 1);
    EXPECT_EQ(rs.GetFieldIndex("default"), 3);
    EXPECT_EQ(rs.GetFieldIndex("fehlt"), -1);
    ASSERT_FALSE(rs.IsEOF());
    // The texts of the material tables are VARCHAR(255): strings on both drivers, never long binaries.
    EXPECT_EQ(rs.Field(0).GetType(), CDBField::DBVT_STRING);
    EXPECT_EQ(rs.Field(0).ToString(), "C25/30 Außen");
    EXPECT_EQ(rs.Field(1).ToString(), "B550");
    EXPECT_EQ(rs.Field(2).GetType(), CDBField::DBVT_DOUBLE);
    EXPECT_EQ(rs.Field(2).ToDouble(), 1.5);
    EXPECT_TRUE(rs.Field(3).ToBool());
    EXPECT_EQ(rs.Field(4).ToLong(), 1);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_TRUE(rs.Field(0).IsNull());
    EXPECT_THROW(rs.Field(5), std::out_of_range);

    // Timestamps arrive with the codes of ODBC 3.
    ASSERT_TRUE(rs.Open("SELECT Wann, Lang FROM Zeiten"));
    EXPECT_EQ(rs.GetODBCFieldCount(), 2);
    EXPECT_EQ(rs.Field(0).GetType(), CDBField::DBVT_DATE);
    EXPECT_EQ(rs.Field(0).ToString(), "06.05.2024 07:08:09");
    EXPECT_EQ(rs.GetFieldIndex("Name"), -1);
    // TEXT: a long binary on SQLite, which reads as no number.
    EXPECT_EQ(rs.Field(1).ToDouble(), Testdatenbank::AufServer() ? 12.0 : 0.0);

    CODBCRecordset ohne(nullptr);
    EXPECT_FALSE(ohne.Open("SELECT 1"));
}

TEST(DynamischerRecordset, BracketedNamesQuotedWhateverTheyHold)
{
    Testdatenbank t;
    t.Verbinden();
    t.Sql("INSERT INTO M_STAB (Name, Typ, \"" + std::string(Testdatenbank::AufServer() ? "as" : "As") +
          "\") VALUES ('a[b]', 3, 2.0), ('c''d', 3, 1.0)");
    CODBCRecordset rs(t.con.GetDatabase());
    ASSERT_TRUE(rs.Open("SELECT * FROM [M_STAB] WHERE Typ = 3 AND Name <> 'x[y' ORDER BY [As]"));
    EXPECT_EQ(rs.Field(rs.GetFieldIndex("Name")).ToString(), "c'd");
    ASSERT_TRUE(rs.Open("SELECT * FROM [M_STAB] WHERE Name = 'a[b]'"));
    EXPECT_EQ(rs.Field(rs.GetFieldIndex("As")).ToDouble(), 2.0);

    const std::string boese = CODBCRecordset::Klammer("M_x]; DROP TABLE M_STAB; --");
    EXPECT_EQ(boese, "[M_x]]; DROP TABLE M_STAB; --]");
    EXPECT_THROW(rs.Open("SELECT * FROM " + boese), CDBException);
    EXPECT_EQ(t.Wert("SELECT count(*) FROM M_STAB"), "2");
    EXPECT_THROW(rs.Open("SELECT * FROM [M_STAB"), CDBException);
    EXPECT_THROW(rs.Open("SELECT * FROM [M_STAB] WHERE Name = 'a"), CDBException);
}

TEST(DynamischerRecordset, EditsAndAddsRowsOfTheTableByItsKey)
{
    Testdatenbank t;
    t.Verbinden();
    // Bound, as every name the program writes: the SQLite driver would store a literal's Latin-1 bytes as they are.
    t.Sql("INSERT INTO M_STAB (Name, Typ, ds) VALUES (?, 3, 0.8), (?, 3, 1.0)",
          {odbc::Wert::Text("Ø8"), odbc::Wert::Text("Ø10")});
    CODBCRecordset rs(t.con.GetDatabase());
    ASSERT_TRUE(rs.Open("SELECT * FROM [M_STAB] WHERE Name = ?", -1, 0, {odbc::Wert::Text("Ø10")}));
    rs.Edit();
    rs.Field(rs.GetFieldIndex("ds")).Assign(1.2);
    rs.Field(rs.GetFieldIndex("Laenge")).Assign(1200.0);  // NULL until now
    rs.Update();
    EXPECT_EQ(rs.Field(rs.GetFieldIndex("ds")).ToDouble(), 1.2);
    rs.MoveNext();
    EXPECT_THROW(rs.Edit(), CDBException);
    rs.AddNew();
    rs.Field(rs.GetFieldIndex("Name")).Assign("Ø12");
    rs.Field(rs.GetFieldIndex("Typ")).Assign(3);
    rs.Update();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_THROW(rs.Update(), CDBException);
    EXPECT_EQ(t.Wert("SELECT ds FROM M_STAB WHERE Name = ?", {odbc::Wert::Text("Ø10")}).substr(0, 3), "1.2");
    EXPECT_EQ(t.Wert("SELECT Laenge FROM M_STAB WHERE Name = ?", {odbc::Wert::Text("Ø10")}).substr(0, 4), "1200");
    EXPECT_EQ(t.Wert("SELECT ds FROM M_STAB WHERE Name = ?", {odbc::Wert::Text("Ø8")}).substr(0, 3), "0.8");
    EXPECT_EQ(t.Wert("SELECT count(*) FROM M_STAB WHERE Typ = 3 AND ds IS NULL"), "1");
    // A statement that names no table cannot change one.
    ASSERT_TRUE(rs.Open("SELECT Nr FROM M_STAB"));
    EXPECT_THROW(rs.Edit(), CDBException);
    EXPECT_THROW(rs.AddNew(), CDBException);
}
