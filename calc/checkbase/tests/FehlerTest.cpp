// Fehler elements: writing one escaped, naming its stage, and which errors end a search.
#include "calc/checkbase/Fehler.h"

#include <gtest/gtest.h>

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

TEST(FehlerDerStufe, NamesTheStageOfEveryErrorThatHasNone)
{
    struct Fall {
        const char* text;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"", ""},
        {"<Info/>", "<Info/>"},
        {"<Fehler Text='a'/>", "<Fehler Stufe=\"Statik\" Text='a'/>"},
        {"<Fehler/><x/><Fehler Text='b'></Fehler>",
         "<Fehler Stufe=\"Statik\"/><x/><Fehler Stufe=\"Statik\" Text='b'></Fehler>"},
        // An error an inner stage has named keeps its stage.
        {"<Fehler Text='a' Stufe='Wahl'/>", "<Fehler Text='a' Stufe='Wahl'/>"},
        // The Status wrapper and other elements are left alone.
        {"<Fehler><Fehlerliste/></Fehler>", "<Fehler><Fehlerliste/></Fehler>"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FehlerDerStufe(f.text, "Statik"), f.erwartet) << f.text;
}
