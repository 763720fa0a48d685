// Earth-pressure completion: load groups per combination type, characteristic statics and external stability.
#include "calc/common/NichtVerfuegbar.h"
#include "calc/completion/ErgaenzungsLauf.h"
#include "calc/completion/tests/Erddruckattrappen.h"

namespace {

using namespace erddruck;

TEST(Erddruck, CharakteristischeStatikUndAeussereStandsicherheit)
{
    ArbeitsXML arbeit = Arbeit(kArbeit);
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='Erddruck'/>");
    Dienste d;
    EXPECT_EQ(ErgaenzeErddruck(arbeit, ablauf, d.schritte), "<Fehler Text='Boden'/>");
    EXPECT_EQ(ablauf.GetTagName(), "Ergänzung");
    ASSERT_EQ(d.statik.size(), 2u);
    EXPECT_EQ(d.nachweise, 1);
    // Only the characteristic wall and foundation loads join the working document.
    EXPECT_EQ(Namen(arbeit, "/mavrost/Lasten/Last"), (std::vector<std::string> {"G", "W1"}));

    XMLParser pruef;
    ASSERT_TRUE(pruef.SetDocumentString(d.statik[0]));
    EXPECT_FALSE(erg::Vorhanden(pruef, "/mavrost/Lasten[@KombiTyp='Gruppe char.']"));
    EXPECT_FALSE(erg::Vorhanden(pruef, "/mavrost/Lasten[@KombiTyp='Gruppe B']"));
    EXPECT_TRUE(erg::Vorhanden(pruef, "/mavrost/Lasten[@Typ='Grundbau']"));
    std::vector<std::string> werte;
    pruef.ResetPosition();
    pruef.FindElement("/mavrost/Lastfälle/Kombinationen/Zustand/Kombination");
    do
        werte.push_back(pruef.GetAttribute("ZugehörigeWerte"));
    while (pruef.FindElement("Kombination"));
    EXPECT_EQ(werte, (std::vector<std::string> {"Ein", "U", "uu"}));

    // E1 three times: as it stands, and once per combination type, referred to by that type's combinations.
    XMLParser stand;
    ASSERT_TRUE(stand.SetDocumentString(d.statik[1]));
    EXPECT_EQ(Namen(stand, "/mavrost/Lasten/Last"),
              (std::vector<std::string> {"E1", "E1-Gruppe char.", "E1-Gruppe B"}));
    EXPECT_TRUE(erg::Vorhanden(
        stand, "/mavrost/Lastfälle/Kombinationen/Zustand/Kombination[@Name='K1']/LF/Last[@Name='E1-Gruppe char.']"));
    EXPECT_TRUE(erg::Vorhanden(
        stand, "/mavrost/Lastfälle/Kombinationen/Zustand/Kombination[@Name='K2']/LF/Last[@Name='E1-Gruppe B']"));
    EXPECT_TRUE(
        erg::Vorhanden(stand, "/mavrost/Lastfälle/Kombinationen/Zustand/Kombination[@Name='K3']/LF/Last[@Name='X']"));

    arbeit.ResetPosition();
    arbeit.FindElement("/mavrost/Grundbau");
    EXPECT_EQ(Normiert(arbeit.GetElemXml()),
              "<Grundbau><Zustand Name='Z1'><Nachweis><Nachweis "
              "Name='N1'><Erg><StatikSohldruck>1</StatikSohldruck></Erg></Nachweis>"
              "</Nachweis></Zustand><Zustand Name='Z1'/><Zustand Name='Z2'/></Grundbau>");
    EXPECT_EQ(erg::DatenBei(arbeit, "/mavrost/Erddruck/Ea"), "5");
    ASSERT_EQ(d.gelaende.size(), 1u);
    EXPECT_NE(d.gelaende[0].find("<Ea>5</Ea>"), std::string::npos);
}

TEST(Erddruck, MitEC7WahldatenOhneCharakteristischeStatik)
{
    ArbeitsXML arbeit = Arbeit(kArbeit);
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='Erddruck'/><Wahldaten NachweisNorm='EC7'/>");
    Dienste d;
    EXPECT_EQ(ErgaenzeErddruck(arbeit, ablauf, d.schritte), "");
    EXPECT_EQ(d.statik.size(), 1u);
    EXPECT_EQ(d.nachweise, 0);
    EXPECT_EQ(Namen(arbeit, "/mavrost/Lasten/Last"), std::vector<std::string> {"G"});
    arbeit.ResetPosition();
    arbeit.FindElement("/mavrost/Grundbau");
    EXPECT_EQ(Normiert(arbeit.GetElemXml()),
              "<Grundbau><Zustand Name='Z1'/><Zustand Name='Z1'/><Zustand Name='Z2'/></Grundbau>");
    EXPECT_EQ(erg::DatenBei(arbeit, "/mavrost/Erddruck/Ea"), "5");
    EXPECT_EQ(d.gelaende.size(), 1u);
}

// The base-pressure step turns the load cases of a member combination into member factors of the internal loads
// (and their base pressure); the external stability still computes that combination from its loads as entered.
TEST(Erddruck, AeussereStandsicherheitMitDenKombinationenDerEingabe)
{
    ArbeitsXML arbeit = Arbeit(kArbeit);
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='Erddruck'/>");
    Dienste d;
    d.schritte.STM_Bodenpressung = [](XMLParser&, XMLParser&, XMLParser& ziel) {
        ziel.ResetPosition();
        if (ziel.FindElement("/mavrost/Lastfälle/Kombinationen/Zustand/Kombination[@Name='K2']/LF")) {
            ziel.RemoveElement();
            ziel.FindElement("/mavrost/Lastfälle/Kombinationen/Zustand/Kombination[@Name='K2']");
            erg::HaengeKindAn(ziel, "<LF><Fakt Name='I1' Stab='S1'>1.35</Fakt><Fakt Name='P' Stab='S2'>1</Fakt></LF>");
        }
        return Ttext();
    };
    ErgaenzeErddruck(arbeit, ablauf, d.schritte);
    EXPECT_TRUE(erg::Vorhanden(arbeit, "/mavrost/Lastfälle/Kombinationen/Zustand/Kombination[@Name='K2']/LF/Fakt"));
    ASSERT_EQ(d.statik.size(), 2u);
    XMLParser stand;
    ASSERT_TRUE(stand.SetDocumentString(d.statik[1]));
    const char* k2 = "/mavrost/Lastfälle/Kombinationen/Zustand/Kombination[@Name='K2']/LF";
    EXPECT_TRUE(erg::Vorhanden(stand, (std::string(k2) + "/Last[@Name='E1-Gruppe B']").c_str()));
    EXPECT_FALSE(erg::Vorhanden(stand, (std::string(k2) + "/Fakt").c_str()));
}

TEST(Erddruck, OhneGrundbauKeineStatikergebnisse)
{
    std::string ohne = kArbeit;
    ohne.replace(ohne.find("<Grundbau>"), std::string("<Grundbau><Zustand Name='Z1'/></Grundbau>").size(), "");
    ArbeitsXML arbeit = Arbeit(ohne);
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='Erddruck'/>");
    Dienste d;
    ErgaenzeErddruck(arbeit, ablauf, d.schritte);
    EXPECT_FALSE(erg::Vorhanden(arbeit, "/mavrost/Grundbau"));
}

// foundation checks of the run on the characteristic check copy; without the run's checks a clear message.
TEST(Erddruck, GrundbaunachweiseDesLaufs)
{
    ArbeitsXML arbeit = Arbeit("<Nachweise Name='EC7'><Zustand Name='Z1'><Nachweis Name='Grundbruch'/></Zustand>"
                               "</Nachweise>" +
                               kArbeit);
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='Erddruck'/>");
    Dienste d;
    std::vector<std::string> geprueft;
    ErgaenzungsLauf lauf;
    lauf.Statik = [](XMLParser&, XMLParser&, std::unique_ptr<BerStatik>) { return Ttext(); };
    lauf.NachweiseGrundbau = [&geprueft](XMLParser&, XMLParser& doc) {
        geprueft.push_back(doc.GetDocument());
        return Ttext("<Erg Name='T106'/><Fehler Text='Gamma'/>");
    };
    LaufDienste(d.schritte, lauf);
    // The checks' Fehler join the operation's answer, their tables do not.
    EXPECT_EQ(ErgaenzeErddruck(arbeit, ablauf, d.schritte), "<Fehler Text='Boden'/><Fehler Text='Gamma'/>");
    ASSERT_EQ(geprueft.size(), 1u);
    EXPECT_NE(geprueft[0].find("<Last Name='W1'/>"), std::string::npos) << geprueft[0];
    EXPECT_EQ(geprueft[0].find("KombiTyp"), std::string::npos);

    ErgaenzungsLauf ohne;
    ohne.Statik = lauf.Statik;
    Dienste o;
    LaufDienste(o.schritte, ohne);
    ArbeitsXML zweite = Arbeit(kArbeit);
    EXPECT_THROW(ErgaenzeErddruck(zweite, ablauf, o.schritte), NichtVerfuegbar);
}

}  // namespace
