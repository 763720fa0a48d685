// The page command "addDetailstufen": the request's parameters split as the page sends them, and the answer.
#include "app/html/SeiteDetailstufen.h"
#include "app/html/CSyncObj.h"

#include <gtest/gtest.h>

namespace {

using Liste = std::vector<std::string>;

TEST(SeiteDetailstufen, ParameterDerAnfrage)
{
    const wind::Detailstufenanfrage a = LeseDetailstufenanfrage(
        "Aufg=addDetailstufen&Detailstufe=F,k1,G,k2,H&Richtungen=0,90&Max=true&Druckbeiwert=e10,e1&Lage=D"
        "&Seite=oben,unten&Lastf%C3%A4lle=1,2&Zusammengefasst=true,false,TRUE,true&Form=x&FormName=Dach");
    // the unpaired last element has no key and is left out
    EXPECT_EQ(a.Detailstufen, (std::vector<wind::Detailstufe> {{"F", "k1"}, {"G", "k2"}}));
    EXPECT_EQ(a.Richtungen, (Liste {"0", "90"}));
    EXPECT_TRUE(a.Max);
    EXPECT_EQ(a.Druckbeiwert, (Liste {"e10", "e1"}));
    EXPECT_EQ(a.Lage, "D");
    EXPECT_EQ(a.Seite, (Liste {"oben", "unten"}));
    EXPECT_EQ(a.Lastfaelle, (Liste {"1", "2"}));
    EXPECT_EQ(a.Zusammengefasst, (std::vector<bool> {true, false, false, true}));
    EXPECT_EQ(a.FormName, "Dach");

    const wind::Detailstufenanfrage leer = LeseDetailstufenanfrage("Aufg=addDetailstufen&Max=True");
    EXPECT_TRUE(leer.Detailstufen.empty());  // "" is one element, unpaired
    EXPECT_FALSE(leer.Max);
    EXPECT_EQ(leer.Richtungen, (Liste {""}));

    EXPECT_THROW(LeseDetailstufenanfrage("Aufg=addDetailstufen&Richtung=0"), std::invalid_argument);
    EXPECT_THROW(LeseDetailstufenanfrage("Aufg=addDetailstufen&lage=D"), std::invalid_argument);
}

std::string Antwort(const std::string& daten, const std::string& parameter, bool& fehler)
{
    std::string antwort;
    auto anfrage = std::make_unique<CSyncObj>(nullptr, daten, [&](const std::string& text) { antwort = text; });
    SeiteDetailstufen(std::move(anfrage), parameter);
    fehler = antwort.find("<Fehler") != std::string::npos;
    return antwort;
}

TEST(SeiteDetailstufen, AntwortStattDerDaten)
{
    const std::string seite =
        "<mavrost><WLErgebnis><Ort><Form Name=\"Dach\" Bezeichnung=\"Dach\"/></Ort></WLErgebnis></mavrost>";
    bool fehler = true;
    const std::string antwort =
        Antwort(seite, "Aufg=addDetailstufen&Druckbeiwert=e10&Seite=oben&FormName=Dach", fehler);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(antwort.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><mavrost Typ=\"Windlasten\"", 0), 0u)
        << antwort;
    EXPECT_NE(antwort.find("Lasten der Dachoberseite;"), std::string::npos);

    const std::string abgelehnt = Antwort(seite, "Aufg=addDetailstufen&Seiten=oben", fehler);
    EXPECT_TRUE(fehler);
    EXPECT_NE(abgelehnt.find("Unbekannter Parameter &quot;Seiten&quot;"), std::string::npos) << abgelehnt;

    // a page text that is no document has no form: the bare root answers
    const std::string kaputt =
        Antwort("<mavrost><WLErgebnis>", "Aufg=addDetailstufen&Druckbeiwert=F&FormName=Dach", fehler);
    EXPECT_FALSE(fehler);
    EXPECT_NE(kaputt.find("<mavrost Typ=\"Gesamtwindkraft\" Info=\"\" Bezeichnung=\"Dach: \""), std::string::npos);
    EXPECT_EQ(kaputt.find("<Bereich"), std::string::npos);
}

}  // namespace
