// The project tree one level at a time: order, filters, the active element and names the database does not know.
#include "Testdatenbank.h"

#include "app/database/BuildDbTreeXML.h"

#include <gtest/gtest.h>

namespace {

// The elements below Datenbank (and inside Projekte), each as "name Pfad", "*" after the active one.
std::string Eintraege(XMLMavr& doc)
{
    std::string text;
    doc.RewindToStart();
    if (!doc.FindElement("/mavrost/Datenbank"))
        return "kein Datenbank-Element";
    doc.IntoElement();
    while (doc.FindElement()) {
        const std::string name = doc.GetTagName();
        if (name == "Projekte") {
            doc.IntoElement();
            text += "[";
            while (doc.FindElement())
                text += doc.GetTagName() + " " + doc.GetAttribute("Pfad") +
                    (doc.GetAttribute("Aktiv") == "Ein" ? "*" : "") + ";";
            text += "]";
            doc.OutOfElement();
            continue;
        }
        text += name + " " + doc.GetAttribute("Pfad") + (doc.GetAttribute("Aktiv") == "Ein" ? "*" : "") + ";";
    }
    return text;
}

class Projektbaum : public ::testing::Test {
protected:
    void SetUp() override
    {
        // PRO 5 P, 6 O'Neil; ABS 7 A (in P), 8 S (system project); BTL 9 B (in A), 12 B1 (outside), 13 X (in S).
        t.Fixture();
        t.ui.pfad = "/daten/Projekte.db";
        t.Projekt(20, "m");
        t.Abschnitt(21, 5, "0");
        t.Abschnitt(26, 6, "N");
        t.Bauteil(22, 7, "Stahl");
        t.Bauteil(23, 7, "last");
        t.Bauteil(24, 7, "Wind");
        t.Bauteil(25, 1, "B0");
        Art(9, "EC2", "Träger");
        Art(22, "EC2", "Stahlliste");
        Art(23, "EC1-1", "Lasten");
        Art(24, "EC1", "Wind");
        Art(25, "EC1-1", "Lasten");
    }
    void Art(int btl, const std::string& mat, const std::string& typ)
    {
        t.Sql("UPDATE BTL SET BTLmat = ?, BTLtyp = ? WHERE BTLnr = ?",
              {odbc::Wert::Text(mat), odbc::Wert::Text(typ), odbc::Wert::Ganz(btl)});
    }
    std::string Baum(const Baumfilter& filter, const std::string& ebene, const std::string& parent,
                     const std::string& grandparent, const std::string& aktiv = "")
    {
        XMLMavr doc;
        doc.SetDocument("<alt/>");
        BuildDbTreeXML(doc, filter, ebene, parent, grandparent, aktiv, t.con);
        return Eintraege(doc);
    }
    Testdatenbank t;
};

TEST_F(Projektbaum, EachLevelInOrderOfItsShortNames)
{
    const struct {
        const char* ebene;
        const char* parent;
        const char* grandparent;
        const char* aktiv;
        const char* erwartet;
    } faelle[] = {
        // Without case: "m" between "B…" and "O…"; the system project never; then the components outside projects.
        {"PRO", "", "", "", "[Projekt m;Projekt O'Neil;Projekt P;]Bauteil B0;Bauteil B1;"},
        {"PRO", "", "", "P\\A\\B", "[Projekt m;Projekt O'Neil;Projekt P*;]Bauteil B0;Bauteil B1;"},
        {"PRO", "", "", "B1", "[Projekt m;Projekt O'Neil;Projekt P;]Bauteil B0;Bauteil B1*;"},
        {"ABS", "P", "", "P\\A\\B", "Abschnitt P\\0;Abschnitt P\\A*;"},
        // Looked up without case, the path as the page asked.
        {"ABS", "p", "", "", "Abschnitt p\\0;Abschnitt p\\A;"},
        {"ABS", "O'Neil", "", "", "Abschnitt O'Neil\\N;"},
        {"ABS", "Q", "", "", ""},
        // No name finds the system project's sections.
        {"ABS", "", "", "", ""},
        {"BTL", "A", "P", "P\\A\\B", "Bauteil P\\A\\B*;Bauteil P\\A\\last;Bauteil P\\A\\Stahl;Bauteil P\\A\\Wind;"},
        {"BTL", "A", "P", "P\\0\\B", "Bauteil P\\A\\B;Bauteil P\\A\\last;Bauteil P\\A\\Stahl;Bauteil P\\A\\Wind;"},
        {"BTL", "A", "Q", "", ""},
        {"BTL", "Z", "P", "", ""},
        {"BTL", "", "P", "", ""},
        // No grandparent: the components outside projects, whatever the parent; the system component never.
        {"BTL", "S", "", "", "Bauteil B0;Bauteil B1;"},
        {"pro", "", "", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Baum({}, f.ebene, f.parent, f.grandparent, f.aktiv), f.erwartet)
            << f.ebene << " " << f.parent << " " << f.grandparent << " " << f.aktiv;
}

TEST_F(Projektbaum, FiltersOfTheLists)
{
    const struct {
        Baumfilter filter;
        const char* erwartet;
    } faelle[] = {
        {{"ImportLast", "", ""}, "Bauteil P\\A\\B;Bauteil P\\A\\Stahl;"},
        // A kind replaces the mode's exclusion of the load components (the start page's lists).
        {{"ImportLast", "EC1-1", ""}, "Bauteil P\\A\\last;"},
        {{"ohne Stahlliste", "", ""}, "Bauteil P\\A\\B;Bauteil P\\A\\last;Bauteil P\\A\\Wind;"},
        {{"", "", "Träger"}, "Bauteil P\\A\\B;"},
        {{"", "EC2", "Stahlliste"}, "Bauteil P\\A\\Stahl;"},
        {{"ohne Stahlliste", "EC2", ""}, "Bauteil P\\A\\B;"},
        {{"", "EC", ""}, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Baum(f.filter, "BTL", "A", "P"), f.erwartet)
            << f.filter.modus << "|" << f.filter.material << "|" << f.filter.typ;
    // A component without a kind is no load component.
    t.Sql("UPDATE BTL SET BTLmat = NULL WHERE BTLnr = 24");
    EXPECT_EQ(Baum({"ImportLast", "", ""}, "BTL", "A", "P"), "Bauteil P\\A\\B;Bauteil P\\A\\Stahl;Bauteil P\\A\\Wind;");
}

TEST_F(Projektbaum, AttributesOfTheElements)
{
    XMLMavr doc;
    BuildDbTreeXML(doc, {}, "BTL", "A", "P", "", t.con);
    ASSERT_TRUE(doc.FindElement("/mavrost/Datenbank"));
    EXPECT_EQ(doc.GetAttribute("Pfad"), "/daten/Projekte.db");
    ASSERT_TRUE(doc.FindElement("/mavrost/Datenbank/Bauteil"));
    EXPECT_EQ(doc.GetAttribute("BTLkurz"), "B");
    EXPECT_EQ(doc.GetAttribute("BTLNachweis"), "EC2");
    EXPECT_EQ(doc.GetAttribute("BTLTyp"), "Träger");
    EXPECT_EQ(doc.GetAttribute("BTLnr"), "9");
    EXPECT_EQ(doc.GetAttribute("Aktiv"), "");

    BuildDbTreeXML(doc, {}, "PRO", "", "", "", t.con);
    ASSERT_TRUE(doc.FindElement("/mavrost/Datenbank/Projekte/Projekt"));
    EXPECT_EQ(doc.GetAttribute("PROkurz"), "m");
    EXPECT_EQ(doc.GetAttribute("PROnr"), "20");
    BuildDbTreeXML(doc, {}, "ABS", "P", "", "", t.con);
    ASSERT_TRUE(doc.FindElement("/mavrost/Datenbank/Abschnitt"));
    EXPECT_EQ(doc.GetAttribute("ABSkurz"), "0");
    EXPECT_EQ(doc.GetAttribute("ABSnr"), "21");
}

TEST(ProjektbaumOhneDatenbank, DatenbankAlone)
{
    Aufzeichnung ui;
    ui.pfad = "weg.db";
    C_DBCON con;
    con.SetOberflaeche(ui);
    XMLMavr doc;
    BuildDbTreeXML(doc, {}, "PRO", "", "", "P\\A\\B", con);
    EXPECT_EQ(Eintraege(doc), "[]");
    ASSERT_TRUE(doc.FindElement("/mavrost/Datenbank"));
    EXPECT_EQ(doc.GetAttribute("Pfad"), "weg.db");
}

}  // namespace
