// The component lists' page commands: each command to its level, its names from the request, the caller's filters.
#include "app/html/GetDBTreeList.h"

#include "app/database/tests/Testdatenbank.h"

#include <gtest/gtest.h>

namespace {

// The Pfad of every element of the list in document order, each followed by ";".
std::string Pfade(const std::string& text)
{
    XMLMavr doc;
    if (!doc.SetDocument(text.c_str()))
        return "kein Dokument";
    std::string pfade;
    if (!doc.FindElement("/mavrost/Datenbank"))
        return "kein Datenbank-Element";
    doc.IntoElement();
    while (doc.FindElement()) {
        if (doc.GetTagName() == "Projekte") {
            doc.IntoElement();
            while (doc.FindElement())
                pfade += doc.GetAttribute("Pfad") + ";";
            doc.OutOfElement();
        } else {
            pfade += doc.GetAttribute("Pfad") + ";";
        }
    }
    return pfade;
}

TEST(GetDBTreeList, EachCommandItsLevelWithTheRequestsNames)
{
    // PRO 5 P, 6 O'Neil; ABS 7 A (in P), 8 S (system project); BTL 9 B (in A), 12 B1 (outside), 13 X (in S).
    Testdatenbank t;
    t.Fixture();
    t.Abschnitt(20, 6, "N");
    const struct {
        const char* aufgabe;
        const char* parameter;
        const char* erwartet;
    } faelle[] = {
        {"getDB_PRO", "Aufg=getDB_PRO&parentName=P&grandparentName=P", "O'Neil;P;B1;"},
        {"getDB_ABS", "Aufg=getDB_ABS&parentName=O%27Neil&grandparentName=P", "O'Neil\\N;"},
        {"getDB_ABS", "Aufg=getDB_ABS", ""},
        {"getDB_BTL", "Aufg=getDB_BTL&parentName=A&grandparentName=P", "P\\A\\B;"},
        {"getDB_BTL", "Aufg=getDB_BTL&parentName=A", "B1;"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Pfade(GetDBTreeList(f.aufgabe, f.parameter, {}, "", t.con)), f.erwartet) << f.parameter;
    for (const char* fremd : {"getdb_pro", "getDB_PRO ", "Material", ""})
        EXPECT_EQ(GetDBTreeList(fremd, "parentName=P", {}, "", t.con), "") << fremd;
}

TEST(GetDBTreeList, TheStartPagesFiltersListOnlyLoadComponents)
{
    Testdatenbank t;
    t.Fixture();
    t.Bauteil(21, 7, "L");
    t.Bauteil(22, 7, "W");
    t.Sql("UPDATE BTL SET BTLmat = 'EC1-1' WHERE BTLnr = 21");
    t.Sql("UPDATE BTL SET BTLmat = 'EC1' WHERE BTLnr = 22");
    const std::string anfrage = "Aufg=getDB_BTL&parentName=A&grandparentName=P";
    EXPECT_EQ(Pfade(GetDBTreeList("getDB_BTL", anfrage, {"ImportLast", "EC1-1", ""}, "P\\A\\L", t.con)), "P\\A\\L;");
    const std::string text = GetDBTreeList("getDB_BTL", anfrage, {"ImportLast", "EC1-1", ""}, "P\\A\\L", t.con);
    EXPECT_NE(text.find("Aktiv=\"Ein\""), std::string::npos) << text;
    EXPECT_EQ(Pfade(GetDBTreeList("getDB_BTL", anfrage, {"ImportLast", "", ""}, "", t.con)), "P\\A\\B;");
}

}  // namespace
