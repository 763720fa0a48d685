// The material tables of the project database on either driver: statements, records with their default and an
// old record, writing back within the selection, turned hollow sections, bound names and quoted table stems, and
// the concrete answer over its table.
#include "app/catalogues/Materialtabellen.h"
#include "Antworttext.h"
#include "app/catalogues/DatenbankAntworten.h"
#include "app/catalogues/MaterialAntworten.h"
#include "app/catalogues/Profiltabellen.h"
#include "app/database/tests/Testdatenbank.h"
#include "platform/Logdatei.h"

#include <gtest/gtest.h>

namespace {

// "Default" and "As" as the dialect's scripts spell them.
std::string Spalte(const char* name)
{
    std::string s = name;
    if (Testdatenbank::AufServer())
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "\"" + s + "\"";
}

class Materialtabellen : public ::testing::Test {
protected:
    void SetUp() override { t.Verbinden(); }
    C_MavrDB* Db() { return t.con.GetDatabase(); }
    void Stab(const char* name, int typ, double as, int standard)
    {
        t.Sql("INSERT INTO M_STAB (Name, Typ, " + Spalte("As") + ", " + Spalte("Default") + ") VALUES (?, ?, ?, ?)",
              {odbc::Wert::Text(name), odbc::Wert::Ganz(typ), odbc::Wert::Reell(as), odbc::Wert::Ganz(standard)});
    }
    std::vector<std::string> Zeilen(const std::string& sql)
    {
        std::vector<std::string> zeilen;
        CODBCRecordset rs(Db());
        rs.Open(sql);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::string zeile;
            for (int i = 0; i < rs.GetODBCFieldCount(); ++i) {
                if (i > 0)
                    zeile += '|';
                zeile += rs.Field(i).ToString();
            }
            zeilen.push_back(zeile);
        }
        return zeilen;
    }
    Testdatenbank t;
};

bool Altes(STAB_REC& satz, void* user)
{
    std::strcpy(satz.Name, static_cast<const char*>(user));
    satz.As = 9.99;
    return true;
}

struct Gedreht : C_Mat_St_RE {
    using C_Mat_St_RE::C_Mat_St_RE;
    using C_Mat_St_RE::SwitchName;
};

}  // namespace

TEST_F(Materialtabellen, StatementsAsBuiltBeforeRendering)
{
    C_Mat_BSt_Stab staebe(Db());
    staebe.Load(3);
    EXPECT_EQ(staebe.GetStatement(), "SELECT * FROM [M_STAB] WHERE Typ = 3 ORDER BY [As]");
    C_Mat_BSt_Beton beton(Db());
    beton.Load();
    EXPECT_EQ(beton.GetStatement(), "SELECT * FROM [M_BETON]");
    C_Mat_BSt_Stahlbeton stahl(Db());
    stahl.Load(std::vector<int> {1, 2});
    EXPECT_EQ(stahl.GetStatement(), "SELECT * FROM [M_STAHL] WHERE Typ = 1 OR Typ = 2 ORDER BY Nr");
    C_Mat_HolzTyp typen(Db());
    typen.Load(HolzArt(0));
    EXPECT_EQ(typen.GetStatement(), "SELECT * FROM [M_HOLZTYP_B4100] ORDER BY Nr");
    C_Mat_Profile reihen(Db());
    reihen.Load(StahlGruppe(2));
    EXPECT_EQ(reihen.GetStatement(), "SELECT * FROM [M_PROFILE] WHERE Gruppe = 2 ORDER BY Nr");
    C_Mat_St_Q quadrat(Db());
    EXPECT_THROW(quadrat.Load("QRO", MAT_LAGE_NORMAL), CDBException);  // no such series table
    EXPECT_EQ(quadrat.GetStatement(), "SELECT * FROM [M_QRO] ORDER BY b, s");
}

TEST_F(Materialtabellen, RecordsWithTheirDefaultAndAnOldRecord)
{
    Stab("Ø10", 3, 0.785, -1);
    Stab("Ø8", 3, 0.503, -1);
    Stab("Ø8", 3, 0.5, 0);
    Stab("Ø14 mit langem Namen", 3, 1.54, 0);
    Stab("Ø6", 4, 0.283, 0);
    C_Mat_BSt_Stab staebe(Db());
    staebe.Load(3);
    ASSERT_EQ(staebe.GetSize(), 4);
    // Ordered by As; of two rows marked, the later one is the default.
    EXPECT_EQ(staebe.GetName(0), "Ø8");
    EXPECT_EQ(staebe.GetData(0u).As, 0.5);
    EXPECT_EQ(staebe.GetDefault(), 2);
    EXPECT_EQ(staebe.GetNr("Ø8"), 1);
    EXPECT_STREQ(staebe.GetDataName(3), "Ø14 mit lan");  // cut to the field of 12 bytes
    EXPECT_EQ(staebe.GetData(4u).As, 0.0);
    EXPECT_EQ(staebe.GetData("fehlt").Name[0], '\0');
    EXPECT_FALSE(staebe.IsOld(0));

    char alt[] = "Ø5 alt";
    staebe.SetOld(Altes, alt);
    staebe.ReLoad();
    ASSERT_EQ(staebe.GetSize(), 5);
    EXPECT_EQ(staebe.GetName(4), "*Ø5 alt");
    EXPECT_TRUE(staebe.IsOld(4));
    EXPECT_FALSE(staebe.IsOld(5));
    EXPECT_EQ(staebe.GetNr("Ø5 alt"), 4);
    EXPECT_EQ(staebe.GetDefault(), 4);
    EXPECT_EQ(std::vector<STAB_REC>(staebe).size(), 5u);

    // A table without Default leaves the default at 0; an empty type list keeps what was loaded.
    C_Mat_BSt_Stahlbeton stahl(Db());
    t.Sql("INSERT INTO M_STAHL (Name, Typ, EModul) VALUES ('B550A', 1, 200000), ('B550B', 1, 200000)");
    stahl.Load(std::vector<int> {1});
    EXPECT_EQ(stahl.GetSize(), 2);
    stahl.Load(std::vector<int> {});
    EXPECT_EQ(stahl.GetSize(), 2);
    EXPECT_EQ(stahl.GetData(1u).EModul, 200000.0);
    EXPECT_EQ(stahl.GetData(1u).Typ, 1);
    EXPECT_EQ(stahl.GetRecNr(1), std::stol(t.Wert("SELECT Nr FROM M_STAHL WHERE Name = 'B550B'")));
    EXPECT_EQ(stahl.GetRecNr(7), -1);
    C_Mat_SpannDehn spann(Db());
    spann.Load(C_Mat_SpannDehn::TYP(5));
    EXPECT_EQ(spann.GetSize(), 0);
    EXPECT_EQ(spann.GetStatement(), "");
}

TEST_F(Materialtabellen, SaveWritesOverTheSelectionAndKeepsItsTyp)
{
    Stab("a", 3, 1, 0);
    Stab("b", 3, 2, 0);
    Stab("c", 3, 3, 0);
    Stab("fremd", 4, 1, -1);
    C_Mat_BSt_Stab staebe(Db());
    staebe.Load(3);
    staebe.GetData(1u).As = 2.5;
    STAB_REC neu {};
    std::strcpy(neu.Name, "d");
    neu.As = 4;
    staebe.AddData(neu);
    staebe.SetDefault(3);
    staebe.Save();
    EXPECT_EQ(Zeilen("SELECT Name, Typ, " + Spalte("Default") + " FROM [M_STAB] ORDER BY Nr"),
              (std::vector<std::string> {"a|3|0", "b|3|0", "c|3|0", "fremd|4|-1", "d|3|-1"}));
    EXPECT_EQ(Zeilen("SELECT [As] FROM [M_STAB] WHERE Name = 'b'"), (std::vector<std::string> {"2.500000"}));
    // Fewer records than rows: the rows beyond them stay.
    staebe.Load(3);
    staebe.Clear();
    std::strcpy(neu.Name, "e");
    staebe.AddData(neu);
    staebe.Save();
    EXPECT_EQ(Zeilen("SELECT Name FROM [M_STAB] WHERE Typ = 3 ORDER BY Nr"),
              (std::vector<std::string> {"e", "b", "c", "d"}));
    staebe.UpdateTyp(5);
    EXPECT_EQ(t.Wert("SELECT count(*) FROM M_STAB WHERE Typ = 5"), "4");
}

TEST_F(Materialtabellen, TurnedRectangularHollowSectionSwapsAndWritesItsOwnName)
{
    std::string spalten;
    for (const char* s : {"A", "G", "I_y", "I_z", "W_y", "W_z", "j_y", "j_z", "S_y", "h", "b", "s", "r"})
        spalten += std::string(", ") + s + " DOUBLE PRECISION";
    t.Sql("CREATE TABLE M_RRO (Nr INTEGER PRIMARY KEY, Name VARCHAR(255)" + spalten + ")");
    t.Sql("INSERT INTO M_RRO VALUES (1, '200x100x5', 28.4, 22.3, 1447, 491, 145, 98.2, 7.14, 4.16, 87.4, 200, 100, 5, "
          "7.5)");
    Gedreht re(Db());
    re.Load("RRO", MAT_LAGE_GEDREHT);
    ASSERT_EQ(re.GetSize(), 1);
    const ST_PROFIL_EIN p = re.GetData(0u);
    EXPECT_STREQ(p.Name, "100x200x5");
    EXPECT_EQ(re.GetName(0), "100x200x5");
    EXPECT_EQ(p.Abm1, 10.0);
    EXPECT_EQ(p.Abm2, 20.0);
    EXPECT_EQ(p.Abm3, 0.5);
    EXPECT_EQ(p.I1, 491.0);
    EXPECT_EQ(p.I2, 1447.0);
    EXPECT_EQ(p.S1, 0.0);
    EXPECT_EQ(p.S2, 87.4);
    re.Save();
    EXPECT_EQ(Zeilen("SELECT Name, h, b, I_y FROM [M_RRO]"),
              (std::vector<std::string> {"200x100x5|200.000000|100.000000|1447.000000"}));
    re.Load("RRO", MAT_LAGE_NORMAL);
    EXPECT_STREQ(re.GetData(0u).Name, "200x100x5");
    EXPECT_EQ(re.GetData(0u).Abm1, 20.0);
    for (const auto& [vorher, nachher] : {std::pair {"200x100x5", "100x200x5"}, std::pair {"60x4", "60x4"},
                                          std::pair {"", ""}, std::pair {"1x2x3x4", "2x3x1x4"}}) {
        char name[24] = {};
        std::strcpy(name, vorher);
        Gedreht::SwitchName(name);
        EXPECT_STREQ(name, nachher) << vorher;
    }
}

TEST_F(Materialtabellen, NamesAreBoundAndTableStemsQuoted)
{
    t.Sql("INSERT INTO M_STAHL (Name, Typ) VALUES (?, 1)", {odbc::Wert::Text("B550'A")});
    const std::string nr = t.Wert("SELECT Nr FROM M_STAHL WHERE Name = ?", {odbc::Wert::Text("B550'A")});
    Stab("Ø8", std::stoi(nr), 0.5, 0);
    Stab("Ø6", 99, 0.3, 0);
    C_Mat_BSt_Stab staebe(Db());
    staebe.Load("B550'A");
    EXPECT_EQ(staebe.GetStatement(), "SELECT * FROM [M_STAB] WHERE Typ = " + nr + " ORDER BY [As]");
    EXPECT_EQ(staebe.GetSize(), 1);
    // A grade the table lacks selects the whole table.
    staebe.Load("x' OR '1'='1");
    EXPECT_EQ(staebe.GetStatement(), "SELECT * FROM [M_STAB] ORDER BY [As]");
    EXPECT_EQ(staebe.GetSize(), 2);
    C_Mat_BSt_Stahlbeton stahl(Db());
    stahl.Load("B550'A");
    EXPECT_EQ(stahl.GetStatement(), "SELECT * FROM [M_MAT] WHERE Name = ? ORDER BY Nr");

    C_Mat_Stahl reihe(Db());
    EXPECT_THROW(reihe.Load("x]; DROP TABLE M_PROFILE; --", MAT_LAGE_NORMAL), CDBException);
    EXPECT_EQ(reihe.GetStatement(), "SELECT * FROM [M_x]]; DROP TABLE M_PROFILE; --]");
    EXPECT_EQ(t.Wert("SELECT count(*) FROM M_PROFILE"), "0");
}

TEST_F(Materialtabellen, TheConcreteAnswerListsTheConcreteTable)
{
    t.Sql("INSERT INTO M_BETON (Name, Sigma) VALUES ('C25/30', 1.42), ('C30/37', 1.7)");
    EXPECT_EQ(Inhalt(MatGetBeton(Db())), "<mavrost><Beton>C25/30</Beton><Beton>C30/37</Beton></mavrost>");
    EXPECT_EQ(Inhalt(MatGetBeton(nullptr)), "<mavrost/>");
    // A database without the table: the empty answer, no box, and the run log names the table.
    t.Sql("DROP TABLE M_BETON");
    std::string protokoll;
    platform::RunLogSammeln(&protokoll);
    EXPECT_EQ(Inhalt(MatGetBeton(Db())), "<mavrost/>");
    platform::RunLogSammeln(nullptr);
    EXPECT_NE(protokoll.find("<Materialtabelle Tabelle=\"M_BETON\">"), std::string::npos) << protokoll;
    EXPECT_TRUE(t.ui.meldungen.empty());
}

TEST_F(Materialtabellen, ConcreteAndSteelValuesConcretesFirst)
{
    t.Sql("INSERT INTO M_BETON (Name, fk, Gamma, EModul, Sigma, fbd, fctm, Taud) VALUES "
          "('C30/37', 30, 1.5, 33000, 17, 3, 2.9, 0.5)");
    t.Sql("INSERT INTO M_STAHL (Name, Typ, fk, Gamma, EModul) VALUES ('B550A', 1, 550, 1.15, 200000), "
          "('MQ', 2, 550, 1.15, 200000), ('M550', 1, 500, 1.15, 200000), ('B550B', 1, 550, 1.15, 200000)");
    EXPECT_EQ(Inhalt(MatGetStahlbeton({"MQ", "fehlt", "C30/37", "M550"}, Db())),
              "<mavrost><Materialien><Material Name=\"C30/37\" Typ=\"Beton\"><fk>3.000000</fk><Gamma>1.500000</Gamma>"
              "<EModul>3300.000000</EModul><fcwk>1.700000</fcwk><fbd>0.300000</fbd><fctm>0.290000</fctm>"
              "<Taud>0.050000</Taud></Material>"
              "<Material Name=\"MQ\" Typ=\"QMatte\"><fk>550.000000</fk><Gamma>1.150000</Gamma>"
              "<EModul>20000.000000</EModul></Material>"
              "<Material Name=\"M550\" Typ=\"Matte\"><fk>500.000000</fk><Gamma>1.150000</Gamma>"
              "<EModul>20000.000000</EModul></Material></Materialien></mavrost>");
    // The steels of type 1, by their Nr.
    EXPECT_EQ(Inhalt(MatGetStahlbetongueten(Db())),
              "<mavrost><Stahl>B550A</Stahl><Stahl>M550</Stahl><Stahl>B550B</Stahl></mavrost>");
    EXPECT_EQ(Inhalt(MatGetStahlbeton({"C30/37"}, nullptr)), "<mavrost><Materialien/></mavrost>");

    // A table that cannot be read: nothing, no box, the grade list names it in the run log.
    t.Sql("DROP TABLE M_STAHL");
    std::string protokoll;
    platform::RunLogSammeln(&protokoll);
    EXPECT_EQ(Inhalt(MatGetStahlbetongueten(Db())), "<mavrost/>");
    platform::RunLogSammeln(nullptr);
    EXPECT_NE(protokoll.find("<Materialtabelle Tabelle=\"M_STAHL\">"), std::string::npos);
    EXPECT_EQ(Inhalt(MatGetStahlbeton({"B550A"}, Db())), "<mavrost><Materialien/></mavrost>");
    EXPECT_TRUE(t.ui.meldungen.empty());
}

TEST_F(Materialtabellen, BarListsByNameOrType)
{
    t.Sql("INSERT INTO M_STABLISTEN_EC2 (Name) VALUES ('Standard')");
    const std::string nr = t.Wert("SELECT Nr FROM M_STABLISTEN_EC2 WHERE Name = 'Standard'");
    t.Sql(
        "INSERT INTO M_STAB_EC2 (Typ, Name, ds, dsy, " + Spalte("As") +
            ", Asy, kg, Laenge, Breite) VALUES (?, 'Ø8', 0.8, 0.6, 0.503, 0.283, 0.395, 1200.5, 0.5), "
            "(?, 'Ø10', 1.2, 0.6, 0.785, 0.283, 0.617, 1200.5, 0.5), (99, 'fremd', 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5)",
        {odbc::Wert::Ganz(std::stoi(nr)), odbc::Wert::Ganz(std::stoi(nr))});
    EXPECT_EQ(Inhalt(MatGetStablisteEC2("Standard", Db())),
              "<mavrost><Liste><StabListe><Name>Ø8</Name><ds>0.8</ds><dsy>0.6</dsy><As>0.503</As><Asy>0.283</Asy>"
              "<kg>0.395</kg><Laenge>1200.5</Laenge><Breite>0.5</Breite></StabListe>"
              "<StabListe><Name>Ø10</Name><ds>1.2</ds><dsy>0.6</dsy><As>0.785</As><Asy>0.283</Asy>"
              "<kg>0.617</kg><Laenge>1200.5</Laenge><Breite>0.5</Breite></StabListe></Liste></mavrost>");
    for (const char* name : {"", "fehlt", "' OR ''='"})
        EXPECT_EQ(Inhalt(MatGetStablisteEC2(name, Db())), "<mavrost><Liste/></mavrost>") << name;

    t.Sql("INSERT INTO M_STABLISTEN (Name, Typ) VALUES ('Liste A', 7), ('Liste B', 8)");
    Stab("a7", 7, 1, 0);
    Stab("b8", 8, 1, 0);
    Stab("c7", 7, 1, 0);
    EXPECT_EQ(Inhalt(MatGetStablisten(Db())),
              "<mavrost><Material><Name>Liste A</Name></Material><Material><Name>Liste B</Name></Material></mavrost>");
    const std::pair<const char*, const char*> faelle[] = {
        {"Liste A", "<Material><Name>a7</Name></Material><Material><Name>c7</Name></Material>"},
        {"8", "<Material><Name>b8</Name></Material>"},
        {"",
         "<Material><Name>a7</Name></Material><Material><Name>b8</Name></Material>"
         "<Material><Name>c7</Name></Material>"},
        // A name that is neither a list's nor wholly an integer names no bar.
        {"7 OR 1=1", ""},
        {"8x", ""},
    };
    for (const auto& [name, staebe] : faelle) {
        std::string erwartet = "<mavrost>";
        erwartet.append(staebe).append("</mavrost>");
        EXPECT_EQ(Inhalt(MatGetStabliste(name, Db())), *staebe ? erwartet : "<mavrost/>") << name;
    }
    EXPECT_EQ(Inhalt(MatGetStabliste("", nullptr)), "<mavrost/>");
    EXPECT_TRUE(t.ui.meldungen.empty());
}
