// Fire copies of vertical point forces and the fire state's references to them.
#include "calc/completion/ErgBrandZustaende.h"
#include "calc/completion/tests/ErgDokument.h"

namespace {

std::string Bauteil(const char* oben, const char* unten, const char* verdrehung, const std::string& lasten)
{
    return std::string("<Zustände><Zustand Name='Z1' Typ='Kalt'/><Zustand Name='ZB' Typ='Brand'/></Zustände>"
                       "<Stäbe Verdrehung='") +
        verdrehung +
        "'/><Querschnitte><Querschnitt Name='Q1'><Zustand Name='Z1'><zs_0>15.0</zs_0></Zustand>"
        "<Zustand Name='ZB'><zs_0>12,5</zs_0><beflOben>" +
        oben + "</beflOben><beflUnten>" + unten + "</beflUnten></Zustand></Querschnitt></Querschnitte>" + lasten +
        "<Lastfälle><Kombinationen><Zustand Name='Z1'><Kombination><LF><Last Name='P'/></LF></Kombination></Zustand>"
        "<Zustand Name='ZB'><Kombination><LF><Last Name='P'/><Last Name='Q'/></LF></Kombination></Zustand>"
        "</Kombinationen></Lastfälle>";
}

const std::string kP = "<Last Name='P' Art='F' Dir='z' Typ='Punkt'><Wert>10</Wert></Last>";
const std::string kAndere = "<Last Name='Q' Art='F' Dir='y' Typ='Punkt'><Wert>1</Wert></Last>"
                            "<Last Name='L' Art='F' Dir='z' Typ='Linie'><Wert>1</Wert></Last>";

struct BrandFall {
    const char* name;
    const char* oben;
    const char* unten;
    const char* verdrehung;
    std::vector<std::string> kopien;  // loads added after the sources
};

class BrandZustaende : public testing::TestWithParam<BrandFall> { };

TEST_P(BrandZustaende, KopienMitAusmitte)
{
    const BrandFall& f = GetParam();
    ArbeitsXML arbeit = Arbeit(Bauteil(f.oben, f.unten, f.verdrehung, "<Lasten>" + kP + kAndere + "</Lasten>"));
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='addAusmitteBrandfall'/>");
    ErgaenzeBrandZustaende(arbeit, ablauf);
    std::vector<std::string> lasten = AlleBei(arbeit, "/mavrost/Lasten/Last", "Last");
    ASSERT_GE(lasten.size(), 3u);
    lasten.erase(lasten.begin(), lasten.begin() + 3);
    EXPECT_EQ(lasten, f.kopien);
    const bool kopiert = !f.kopien.empty();
    EXPECT_EQ(erg::Vorhanden(
                  arbeit, "/mavrost/Lastfälle/Kombinationen/Zustand[@Name='ZB']/Kombination/LF/Last[@Name='P-BRAND']"),
              kopiert);
    EXPECT_TRUE(
        erg::Vorhanden(arbeit, "/mavrost/Lastfälle/Kombinationen/Zustand[@Name='Z1']/Kombination/LF/Last[@Name='P']"));
    EXPECT_TRUE(
        erg::Vorhanden(arbeit, "/mavrost/Lastfälle/Kombinationen/Zustand[@Name='ZB']/Kombination/LF/Last[@Name='Q']"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BrandZustaende,
    testing::Values(BrandFall {"ObenBeflammt",
                               "1",
                               "0",
                               "0",
                               {"<Last Name='P-BRAND' Art='F' Dir='z' Typ='Punkt'><Wert>10</Wert><Abstand "
                                "Dir='y'>2.500000</Abstand></Last>"}},
                    BrandFall {"UntenBeflammt",
                               "0",
                               "1",
                               "0",
                               {"<Last Name='P-BRAND' Art='F' Dir='z' Typ='Punkt'><Wert>10</Wert><Abstand "
                                "Dir='y'>-2.500000</Abstand></Last>"}},
                    BrandFall {"Verdreht90",
                               "1",
                               "0",
                               "90",
                               {"<Last Name='P-BRAND' Art='F' Dir='z' Typ='Punkt'><Wert>10</Wert><Abstand "
                                "Dir='x'>-2.500000</Abstand></Last>"}},
                    BrandFall {"BeideSeiten", "1", "1", "0", {}}, BrandFall {"KeineSeite", "0", "0", "0", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrandZustaende, JedeGruppeKopiertNurIhreEigenenKraefte)
{
    ArbeitsXML arbeit = Arbeit(Bauteil("1", "0", "0",
                                       "<Lasten>" + kP +
                                           "</Lasten><Lasten><Last Name='R' Art='F' Dir='z' Typ='Punkt'><Abstand "
                                           "Dir='x'>1</Abstand></Last></Lasten>"));
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='addAusmitteBrandfall'/>");
    ErgaenzeBrandZustaende(arbeit, ablauf);
    arbeit.FindElement("/mavrost/Lasten");
    EXPECT_EQ(Normiert(arbeit.GetElemXml()),
              "<Lasten>" + kP +
                  "<Last Name='P-BRAND' Art='F' Dir='z' Typ='Punkt'><Wert>10</Wert><Abstand "
                  "Dir='y'>2.500000</Abstand></Last></Lasten>");
    arbeit.FindElement("Lasten");
    EXPECT_EQ(Normiert(arbeit.GetElemXml()),
              "<Lasten><Last Name='R' Art='F' Dir='z' Typ='Punkt'><Abstand Dir='x'>1</Abstand></Last>"
              "<Last Name='R-BRAND' Art='F' Dir='z' Typ='Punkt'><Abstand Dir='x'>1</Abstand><Abstand "
              "Dir='y'>2.500000</Abstand></Last>"
              "</Lasten>");
}

TEST(BrandZustaende, OhneBrandzustandBleibtAllesWieEsWar)
{
    std::string ohne = Bauteil("1", "0", "0", "<Lasten>" + kP + "</Lasten>");
    ohne.replace(ohne.find("Typ='Brand'"), 11, "Typ='Kalt'");
    ArbeitsXML arbeit = Arbeit(ohne);
    const std::string vorher = arbeit.GetDocument();
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='addAusmitteBrandfall'/>");
    ErgaenzeBrandZustaende(arbeit, ablauf);
    EXPECT_EQ(arbeit.GetDocument(), vorher);
}

}  // namespace
