// The page command "Lastfall": the flag of "Teillastfälle", the answer with and without combinations.
#include "app/html/SeiteLastfall.h"

#include "app/html/CSyncObj.h"

#include <gtest/gtest.h>

namespace {

// Load case LF1 with a permanent and two variable groups of different ψ0 in one "Gruppe B" combination.
const std::string kSeite =
    "<mavrost><Materialien/><Lastfälle><Lastfälle><Lastfall Name='LF1'><Gruppen>"
    "<Gruppe WirkungsArt='Ständig'><Lasten><Last Name='g1'/></Lasten></Gruppe>"
    "<Gruppe WirkungsArt='Nutzlast' psi0='0.7'><Lasten><Last Name='q1'/></Lasten></Gruppe>"
    "<Gruppe WirkungsArt='Schnee' psi0='0.6'><Lasten><Last Name='s1'/></Lasten></Gruppe>"
    "</Gruppen></Lastfall></Lastfälle><Zustände><Zustand Name='Z1'><Kombinationen>"
    "<Kombination Name='K1' Typ='Gruppe B'><Lastfälle><Lastfall Name='LF1'><Lasten>"
    "<Last Einwirkung='Ständig' GammaSup='1.35' GammaInf='1.0' Art='Summe'/>"
    "<Last Einwirkung='Leit' GammaSup='1.5'/><Last Einwirkung='Begleit' Beiwert='psi0'/>"
    "</Lasten></Lastfall></Lastfälle></Kombination></Kombinationen></Zustand></Zustände></Lastfälle></mavrost>";

std::string Antwort(const std::string& daten, const std::string& teillastfaelle)
{
    std::string antwort;
    bool beantwortet = false;
    SeiteLastfall(std::make_unique<CSyncObj>(nullptr, daten,
                                             [&](const std::string& text) {
                                                 antwort = text;
                                                 beantwortet = true;
                                             }),
                  teillastfaelle);
    EXPECT_TRUE(beantwortet);
    return antwort;
}

struct Flagge {
    const char* wert;
    bool nummeriert;  // leading variants named LF1-1, LF1-2
};

TEST(SeiteLastfall, NurTrueSchaltetDieTeillastfaelleEin)
{
    for (const Flagge& f :
         {Flagge {"true", true}, Flagge {"false", false}, Flagge {"", false}, Flagge {"TRUE", false}}) {
        const std::string antwort = Antwort(kSeite, f.wert);
        EXPECT_EQ(antwort.find("<LF Name=\"LF1\">") != std::string::npos, !f.nummeriert) << f.wert << antwort;
        EXPECT_EQ(antwort.find("<LF Name=\"LF1-1\">") != std::string::npos, f.nummeriert) << f.wert;
        EXPECT_EQ(antwort.find("<LF Name=\"LF1-2\">") != std::string::npos, f.nummeriert) << f.wert;
    }
}

TEST(SeiteLastfall, OhneKombinationenOderDokumentBleibtDerDatentext)
{
    for (const std::string daten :
         {"<mavrost><Lastfälle><Zustände><Zustand Name='Z1'/></Zustände></Lastfälle></mavrost>", "<mavrost><Lastfälle>",
          ""})
        EXPECT_EQ(Antwort(daten, "true"), daten);
}

}  // namespace
