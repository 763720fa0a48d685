// Load-case lists of the short-form load cases: factors per combination type.
#include "calc/completion/ergLastfall.h"
#include "calc/completion/tests/ErgDokument.h"

namespace {

std::string Lastfaelle(const char* lastwechsel)
{
    return std::string("<Lastfälle><Lasten Lastwechsel='") + lastwechsel +
        "'><Last Name='G1' WirkungsArt='Ständig' Gamma='1,35' Psi2='1.0'/>"
        "<Last Name='Q1' WirkungsArt='Nutzlast' Gamma='1.5' Psi2='0.3'/>"
        "<Last Name='G1' WirkungsArt='Nutzlast' Gamma='9' Psi2='9'/></Lasten>"
        "<Kombinationen><Zustand Name='Z1'><Kombination Name='K1' Typ='Design'/><Kombination Name='K2' Typ='Dauer'/>"
        "<Kombination Name='K3' Typ='Selten'/></Zustand><Zustand Name='Z2'><Kombination Name='K4' Typ='Design'/>"
        "</Zustand></Kombinationen></Lastfälle>";
}

struct LastfallFall {
    const char* name;
    const char* lastwechsel;
    std::vector<std::string> lf;  // the LF of K1, K2, K3
};

class Lastfall : public testing::TestWithParam<LastfallFall> { };

TEST_P(Lastfall, EinLFJeKombinationDesErstenZustands)
{
    ArbeitsXML arbeit = Arbeit(Lastfaelle(GetParam().lastwechsel));
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='Lastfall'/>");
    ErgaenzeLastfall(arbeit, ablauf);
    EXPECT_EQ(AlleBei(arbeit, "/mavrost/Lastfälle/Kombinationen/Zustand/Kombination/LF", "LF").size(), 1u);
    std::vector<std::string> lf;
    for (const char* k : {"K1", "K2", "K3"}) {
        arbeit.FindElementWhere("/mavrost/Lastfälle/Kombinationen/Zustand/Kombination", "Name", k);
        arbeit.IntoElement();
        arbeit.FindElement("LF");
        lf.push_back(Normiert(arbeit.GetElemXml()));
    }
    EXPECT_EQ(lf, GetParam().lf);
    EXPECT_FALSE(erg::Vorhanden(arbeit, "/mavrost/Lastfälle/Kombinationen/Zustand[@Name='Z2']/Kombination/LF"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Lastfall,
    testing::Values(LastfallFall {"LastwechselEin",
                                  "Ein",
                                  {"<LF><Last Name='G1' Art='Summe'><Faktor>1.350000</Faktor></Last>"
                                   "<Last Name='Q1' Art='Wechsel'><Faktor>1.500000</Faktor></Last></LF>",
                                   "<LF><Last Name='G1' Art='Summe'><Faktor>1.000000</Faktor></Last>"
                                   "<Last Name='Q1' Art='Wechsel'><Faktor>0.300000</Faktor></Last></LF>",
                                   "<LF><Last Name='G1' Art='Summe'><Faktor>1.000000</Faktor></Last>"
                                   "<Last Name='Q1' Art='Wechsel'><Faktor>1.000000</Faktor></Last></LF>"}},
                    LastfallFall {"LastwechselAus",
                                  "Aus",
                                  {"<LF><Last Name='G1' Art='Summe'><Faktor>1.350000</Faktor></Last>"
                                   "<Last Name='Q1' Art='Summe'><Faktor>1.500000</Faktor></Last></LF>",
                                   "<LF><Last Name='G1' Art='Summe'><Faktor>1.000000</Faktor></Last>"
                                   "<Last Name='Q1' Art='Summe'><Faktor>0.300000</Faktor></Last></LF>",
                                   "<LF><Last Name='G1' Art='Summe'><Faktor>1.000000</Faktor></Last>"
                                   "<Last Name='Q1' Art='Summe'><Faktor>1.000000</Faktor></Last></LF>"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lastfall, NurWennDerAblaufEsVerlangt)
{
    ArbeitsXML arbeit = Arbeit(Lastfaelle("Ein"));
    const std::string vorher = arbeit.GetDocument();
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='Eigengewicht'/>");
    ErgaenzeLastfall(arbeit, ablauf);
    EXPECT_EQ(arbeit.GetDocument(), vorher);
}

TEST(Lastfall, OhneLastenBekommtJedeKombinationEinLeeresLF)
{
    ArbeitsXML arbeit = Arbeit("<Lastfälle><Kombinationen><Zustand Name='Z1'><Kombination Name='K1' Typ='Design'/>"
                               "</Zustand></Kombinationen></Lastfälle>");
    ergLastfall lastfall;
    lastfall.Ergaenze(arbeit);
    EXPECT_EQ(AlleBei(arbeit, "/mavrost/Lastfälle/Kombinationen/Zustand/Kombination/LF", "LF"),
              std::vector<std::string> {"<LF></LF>"});
}

}  // namespace
