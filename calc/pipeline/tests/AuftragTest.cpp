#include "calc/pipeline/Auftrag.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const std::string kDekl = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>";
}

TEST(SplitJobXml, TakesBothDocumentsOutOfTheJob)
{
    XMLParser eingabe;
    XMLParser ablauf;
    SplitJobXml("<mavrost><Ablauf><mavrost><Statik Typ='Fem'/></mavrost></Ablauf>"
                "<Eingabe><mavrost><Stäbe/></mavrost></Eingabe></mavrost>",
                eingabe, ablauf);
    EXPECT_EQ(ablauf.GetDocument(), kDekl + "<mavrost><Statik Typ='Fem'/></mavrost>\r\n");
    EXPECT_TRUE(ablauf.FindElement("/mavrost/Statik"));
    EXPECT_TRUE(eingabe.FindElement("/mavrost/Stäbe"));
}

TEST(SplitJobXml, MissingPartsAndBadTextsLeaveDocumentsEmpty)
{
    const char* faelle[] = {
        "<mavrost><Ablauf><mavrost/></Ablauf></mavrost>",
        "<mavrost><Ablauf><mavrost/></Ablauf><Eingabe><mavrost></Eingabe></mavrost>",
        "kein XML",
        "",
    };
    for (const char* job : faelle) {
        XMLParser eingabe;
        XMLParser ablauf;
        SplitJobXml(job, eingabe, ablauf);
        EXPECT_FALSE(eingabe.FindElement("/mavrost")) << job;
    }
}

TEST(FehlerBeendenSuche, OnlyErrorsWithoutAnalyseJaEndTheSearch)
{
    struct Fall {
        const char* text;
        bool endet;
    };
    const Fall faelle[] = {
        {"", false},
        {"<Fehler Text='a' Analyse='Ja'/>", false},
        {"<Fehler Text='a'/>", true},
        {"<Fehler Text='a' Analyse='ja'/>", true},
        {"<Fehler Text='a' Analyse='Ja'/><Info/><Fehler Text='b' Analyse='Nein'/>", true},
        {"<Rem><Fehler Text='tief'/></Rem>", true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FehlerBeendenSuche(f.text), f.endet) << f.text;
}

TEST(FehlerElement, EscapesTheText)
{
    EXPECT_EQ(FehlerElement("Stab \"S<1>\" & 'x'"),
              "<Fehler Text=\"Stab &quot;S&lt;1&gt;&quot; &amp; &apos;x&apos;\"/>");
    EXPECT_TRUE(EnthaeltFehler("abc<Fehler/>"));
    EXPECT_FALSE(EnthaeltFehler("<fehler/>"));
}
