// The check entries written into a component document and their numbering.
#include "calc/checkbase/Nachweisstruktur.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Member S1 with a support position and a field position, node K1, a
// foundation; S2 and K2 name another norm.
constexpr const char* kBauteil = R"(<mavrost>
<Nachweise Name="EC2"><Zustand Name="GZT">
<Nachweis Name="Biegung" Typ="BiegeSchub"/><Nachweis Name="Anker" Typ="Endverankerung"/><Nachweis Name="Lager" Typ="Auflager"/>
</Zustand><Zustand Name="GZG"/></Nachweise>
<Nachweise Name="EC3"><Zustand Name="GZT"><Nachweis Name="Stahl" Typ="Stab"/></Zustand></Nachweise>
<Stäbe Nachweise="EC2">
<Stab Name="S1"><Zustand Name="GZT"/><Zustand Name="GZG"/>
<Pos Name="0" AuflagerPos="Anfang"><Seite Name="rechts"><Zustand Name="GZT"/><Zustand Name="GZG"/></Seite></Pos>
<Pos Name="300"><Seite Name="links"><Zustand Name="GZT"/></Seite><Seite Name="rechts" Nachweise="EC3"><Zustand Name="GZT"/></Seite></Pos>
</Stab>
<Stab Name="S2" Nachweise="EC3"><Pos Name="0"><Seite><Zustand Name="GZT" Nachweise="EC2"/></Seite></Pos></Stab>
</Stäbe>
<Knoten Nachweise="EC2"><Knoten Name="K1"><Zustand Name="GZT"/></Knoten><Knoten Name="K2" Nachweise="EC3"><Zustand Name="GZT"/></Knoten></Knoten>
<Grundbau Nachweise="EC2"><Zustand Name="GZT"><Nachweis/></Zustand></Grundbau>
</mavrost>)";

// The inner entry names of the first wrapper of the state found by path.
std::vector<std::string> Eintraege(XMLParser& doc, const char* pfad)
{
    std::vector<std::string> namen;
    doc.RewindToStart();
    if (!doc.FindElement(pfad) || !doc.IntoElement() || !doc.FindElement("Nachweis") || !doc.IntoElement())
        return {"(kein Eintrag)"};
    while (doc.FindElement("Nachweis"))
        namen.push_back(doc.GetAttribute("Name") + (doc.GetAttribute("NW_ID").empty() ? "" : "#"));
    return namen;
}

}  // namespace

TEST(Nachweisstruktur, EveryPlaceGetsTheEntriesOfItsOwnNorm)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(kBauteil));
    AddStructNachweise(doc);
    struct Fall {
        const char* pfad;
        std::vector<std::string> namen;
    };
    // "#": a member entry with its NW_ID. Support positions also get the end
    // anchorage; node checks go to nodes only; EC3 places get EC3 entries.
    const Fall faelle[] = {
        {"/mavrost/Stäbe/Stab/Zustand", {"Biegung#"}},
        {"/mavrost/Stäbe/Stab/Zustand[@Name='GZG']", {}},
        {"/mavrost/Stäbe/Stab/Pos/Seite/Zustand", {"Biegung#", "Anker#"}},
        {"/mavrost/Stäbe/Stab/Pos[@Name='300']/Seite/Zustand", {"Biegung#"}},
        {"/mavrost/Stäbe/Stab/Pos[@Name='300']/Seite[@Name='rechts']/Zustand", {"Stahl#"}},
        {"/mavrost/Stäbe/Stab[@Name='S2']/Pos/Seite/Zustand", {"Biegung#"}},
        {"/mavrost/Knoten/Knoten/Zustand", {"Lager"}},
        {"/mavrost/Knoten/Knoten[@Name='K2']/Zustand", {"(kein Eintrag)"}},
        {"/mavrost/Grundbau/Zustand", {"Biegung", "Anker"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Eintraege(doc, f.pfad), f.namen) << f.pfad;
}

TEST(Nachweisstruktur, MemberEntriesAreExactTextsNumberedInDocumentOrder)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(kBauteil));
    EXPECT_GT(AddStructNachweise(doc), 0);
    const std::string& text = doc.GetDocument();
    // The member level comes first in the document.
    EXPECT_NE(text.find("<Stab Name=\"S1\"><Zustand Name=\"GZT\">\r\n<Nachweis>\n<Nachweis Name=\"Biegung\" "
                        "NW_ID='       0'/></Nachweis>"),
              std::string::npos);
    // A state definition without checks: the empty wrapper.
    EXPECT_NE(text.find("<Zustand Name=\"GZG\">\r\n<Nachweis>\n</Nachweis>"), std::string::npos);
    EXPECT_NE(text.find("<Nachweis Name=\"Biegung\" NW_ID='       1'/><Nachweis Name=\"Anker\" NW_ID='       2'/>"),
              std::string::npos);
    EXPECT_EQ(text.find("00000000"), std::string::npos);
}

// In place: the document keeps its length, and its elements are found and read as before without a new parse.
TEST(Nachweisstruktur, NumberingCountsUpInEightPlaces)
{
    std::string text = "<mavrost>";
    for (int i = 0; i < 11; ++i)
        text += NachweisEintrag("N");
    text += "<Ende/></mavrost>";
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(text.c_str()));
    ASSERT_TRUE(doc.FindElement("/mavrost/Nachweis"));
    doc.SavePosition("vorher");
    NachweiseNummerieren(doc);
    const std::string& nummeriert = doc.GetDocument();
    EXPECT_EQ(nummeriert.size(), text.size());
    EXPECT_EQ(nummeriert.find("NW_ID='       0'"), text.find("NW_ID"));
    EXPECT_NE(nummeriert.find("<Nachweis Name=\"N\" NW_ID='      10'/>"), std::string::npos);
    // As after a new parse: at the top, no saved position.
    EXPECT_FALSE(doc.RestorePosition("vorher"));
    std::vector<std::string> ids;
    ASSERT_TRUE(doc.FindElement("/mavrost"));
    doc.IntoElement();
    while (doc.FindElement("Nachweis"))
        ids.push_back(doc.GetAttribute("NW_ID"));
    ASSERT_EQ(ids.size(), 11u);
    EXPECT_EQ(ids.front(), "       0");
    EXPECT_EQ(ids.back(), "      10");
    EXPECT_TRUE(doc.FindElement("Ende"));
}

TEST(Nachweisstruktur, NamesWithMarkupCharactersStayOneWellFormedEntry)
{
    XMLParser doc;
    ASSERT_TRUE(
        doc.SetDocument("<mavrost><Nachweise Name='EC2'><Zustand Name='GZT'>"
                        "<Nachweis Name='a&quot;b&lt;c&amp;d' Typ='X'/></Zustand></Nachweise>"
                        "<Stäbe Nachweise='EC2'><Stab Name='S1'><Zustand Name='GZT'/></Stab></Stäbe></mavrost>"));
    AddStructNachweise(doc);
    EXPECT_EQ(Eintraege(doc, "/mavrost/Stäbe/Stab/Zustand"), std::vector<std::string> {"a\"b<c&d#"});
}

TEST(Nachweisstruktur, NoPlaceOfTheNormCountsNothing)
{
    const char* dokumente[] = {
        "<mavrost><Nachweise Name='EC2'><Zustand Name='GZT'/></Nachweise><Stäbe><Stab Name='S1'>"
        "<Zustand Name='GZT'/></Stab></Stäbe></mavrost>",
        "<mavrost><Stäbe Nachweise='EC2'><Stab Name='S1'><Zustand Name='GZT'/></Stab></Stäbe></mavrost>",
        "<mavrost/>",
    };
    for (const char* d : dokumente) {
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocument(d));
        EXPECT_EQ(AddStructNachweise(doc), 0) << d;
    }
}
