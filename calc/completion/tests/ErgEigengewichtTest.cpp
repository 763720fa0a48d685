// Self weight of members, walls and bodies filled into the loads "EG".
#include "calc/completion/ErgEigengewicht.h"
#include "calc/completion/tests/ErgDokument.h"

#include <cmath>
#include <numbers>

namespace {

std::string Querschnitt(const std::string& name, const std::string& typ, const std::string& zustand)
{
    return "<Querschnitt Name='" + name + "' Typ='" + typ + "'><Zustand Name='Z1'>" + zustand +
        "</Zustand></Querschnitt>";
}

struct StabFall {
    const char* name;
    std::string ergaenzung;
    std::string staebe;
    std::string extra;
    double anfang;
    double ende;
};

class StabEigengewicht : public testing::TestWithParam<StabFall> { };

TEST_P(StabEigengewicht, FuelltBeideWerte)
{
    const StabFall& f = GetParam();
    ArbeitsXML arbeit = Arbeit("<Querschnitte>" + Querschnitt("Q1", "Rechteck", "<A>1200</A>") +
                               Querschnitt("Q2", "Rechteck", "<A>600</A>") + "</Querschnitte><Stäbe Querschnitt='Q1'>" +
                               f.staebe + "</Stäbe>" + f.extra +
                               "<Lasten><Last Name='G'><Wert>7</Wert></Last><Last Name='EG' Stab='S1'><Wert>1</Wert>" +
                               "<Wert>1</Wert></Last></Lasten>");
    XMLParser ablauf = AblaufBei(f.ergaenzung);
    ErgaenzeEigengewicht(arbeit, ablauf);
    EXPECT_EQ(ablauf.GetTagName(), "Ergänzung");
    EXPECT_EQ(erg::DatenBei(arbeit, "/mavrost/Lasten/Last[@Name='G']/Wert"), "7");
    arbeit.FindElement("/mavrost/Lasten/Last[@Name='EG']");
    arbeit.IntoElement();
    arbeit.FindElement("Wert");
    EXPECT_NEAR(TextToDouble(arbeit.GetElementData()), f.anfang, 1e-6);
    arbeit.FindElement("Wert");
    EXPECT_NEAR(TextToDouble(arbeit.GetElementData()), f.ende, 1e-6);
}

// 0.12 m² × 25 kN/m³ × 2 = 6.0 kN/m; 600 cm² at the end gives 3.0.
const double sin87 = std::sin(87 * std::numbers::pi / 180);
INSTANTIATE_TEST_SUITE_P(
    Faelle, StabEigengewicht,
    testing::Values(
        StabFall {"Rechteck", "<Ergänzung Wichte='25' Anzahl='2' Faktor='1'/>", "<Stab Name='S1'/>", "", 6.0, 6.0},
        StabFall {"Endquerschnitt", "<Ergänzung Wichte='25' Anzahl='2' Faktor='1'/>",
                  "<Stab Name='S1' EndQuerschnitt='Q2'/>", "", 6.0, 3.0},
        StabFall {"AnzahlNullZaehltEins", "<Ergänzung Wichte='25' Anzahl='0' Faktor='2'/>", "<Stab Name='S1'/>", "",
                  1.5, 1.5},
        StabFall {"FaktorNull", "<Ergänzung Wichte='25' Anzahl='2' Faktor='0'/>", "<Stab Name='S1'/>", "", 100000,
                  100000},
        StabFall {"FaktorNegativ", "<Ergänzung Wichte='25' Faktor='-1'/>", "<Stab Name='S1' EndQuerschnitt='Q2'/>", "",
                  100000, 100000},
        StabFall {"Abzugsflaeche",
                  "<Ergänzung Wichte='25' Faktor='1'><SubFlächen><Querschnitt Name='Q1' "
                  "Fläche='0,02'/></SubFlächen></Ergänzung>",
                  "<Stab Name='S1'/>", "", 2.5, 2.5},
        StabFall {"BSPSchicht", "<Ergänzung Wichte='25' Faktor='1'/>", "<Stab Name='S1' Querschnitt='Q1-BSP-3'/>", "",
                  3.0, 3.0},
        StabFall {"GeneigteWand", "<Ergänzung Wichte='25' Anzahl='2' Faktor='1'/>", "<Stab Name='S1'/>",
                  "<Plattensystem><Wand><Kante Seite='Luft'><Neigung>-6</Neigung></Kante><Kante "
                  "Seite='Erd'><Neigung>0</Neigung>"
                  "</Kante></Wand></Plattensystem>",
                  6.0 * sin87, 6.0 * sin87},
        StabFall {"SenkrechteWand", "<Ergänzung Wichte='25' Anzahl='2' Faktor='1'/>", "<Stab Name='S1'/>",
                  "<Plattensystem><Wand><Kante Seite='Luft'><Neigung>0</Neigung></Kante></Wand></Plattensystem>", 6.0,
                  6.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Eigengewicht, EinWertBekommtNurDenAnfang)
{
    ArbeitsXML arbeit =
        Arbeit("<Querschnitte>" + Querschnitt("Q1", "Rechteck", "<A>1200</A>") +
               "</Querschnitte><Stäbe><Stab Name='S1' Querschnitt='Q1'/></Stäbe><Lasten><Last Name='EG' Stab='S1'>"
               "<Wert>0</Wert></Last><Last Name='EG2' Stab='S1'><Wert>9</Wert></Last></Lasten>");
    XMLParser ablauf = AblaufBei("<Ergänzung Wichte='25' Anzahl='2' Faktor='1'/>");
    ErgaenzeEigengewicht(arbeit, ablauf);
    EXPECT_EQ(AlleBei(arbeit, "/mavrost/Lasten/Last", "Last"),
              (std::vector<std::string> {"<Last Name='EG' Stab='S1'><Wert>6.000000</Wert></Last>",
                                         "<Last Name='EG2' Stab='S1'><Wert>9</Wert></Last>"}));
}

struct KoerperFall {
    const char* name;
    std::string stab;
    std::string faktor;
    std::string system;
    double wert;
};

class KoerperEigengewicht : public testing::TestWithParam<KoerperFall> { };

TEST_P(KoerperEigengewicht, VolumenMalWichte)
{
    const KoerperFall& f = GetParam();
    ArbeitsXML arbeit = Arbeit(
        "<Querschnitte>" + Querschnitt("QF", "Rechteck", "<b>150</b><h>60</h>") +
        Querschnitt("QA", "Platte", "<b>40</b><h>30</h>") + "</Querschnitte>" + f.system +
        "<Knoten><Knoten Name='K1' Querschnitt='QF' x='0' y='0' z='0'/><Knoten Name='K2' x='0' y='0' z='2'/>"
        "<Knoten Name='K3' Querschnitt='QA' x='1' y='0' z='0'/><Knoten Name='K4' x='1' y='2' z='0'/></Knoten>"
        "<Lasten><Last Name='EG' Stab='" +
        f.stab + "'><Wert>0</Wert><Abstand Dir='x' Wahl='1'>5</Abstand><Abstand Dir='y'>6</Abstand></Last></Lasten>");
    XMLParser ablauf = AblaufBei("<Ergänzung Art='Körper' Wichte='25' Faktor='" + f.faktor + "'/>");
    ErgaenzeEigengewicht(arbeit, ablauf);
    EXPECT_NEAR(erg::ZahlBei(arbeit, "/mavrost/Lasten/Last/Wert"), f.wert, 1e-6);
    if (f.stab != "S2" && f.faktor == "1") {
        EXPECT_EQ(AlleBei(arbeit, "/mavrost/Lasten/Last/Abstand", "Abstand"),
                  (std::vector<std::string> {"<Abstand Dir='x'>0</Abstand>", "<Abstand Dir='y'>0</Abstand>"}));
    }
}

// Foundation 2.0 × 150 × 60 = 18000, strip foundation 2.0 × 100 × 60 = 12000;
// connection slab 2.0 × 100 × 30 = 6000 (its b of 40 does not count).
INSTANTIATE_TEST_SUITE_P(Faelle, KoerperEigengewicht,
                         testing::Values(KoerperFall {"Fundament", "S0", "1", "", 18000 * 25},
                                         KoerperFall {"Streifenfundament", "S0", "1", "<Plattensystem Typ='Streifen'/>",
                                                      12000 * 25},
                                         KoerperFall {"Anschlussplatte", "S2", "2", "", 6000 * 25 / 2.0},
                                         KoerperFall {"FaktorNull", "S0", "0", "", 100000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Volumen, KoecherIstDerAeussereKasten)
{
    ArbeitsXML arbeit =
        Arbeit("<Querschnitte>" +
               Querschnitt("QK", "Köcher",
                           "<Wandbreite Name='links'>20</Wandbreite><Wandbreite Name='rechts'>25</Wandbreite>"
                           "<Wandbreite Name='vorne'>30</Wandbreite><Wandbreite Name='hinten'>35</Wandbreite>"
                           "<Köcherhöhe>80</Köcherhöhe><Loch Name='X'>50</Loch><Loch Name='Y'>60</Loch>") +
               "</Querschnitte><Knoten><Knoten Name='K3' Querschnitt='QK'/></Knoten>");
    EXPECT_DOUBLE_EQ(getVolumenAnschluss(arbeit), (60 + 30 + 35) * (50 + 20 + 25) * 80.0);
    EXPECT_EQ(getVolumenFundament(arbeit), 0);
}

}  // namespace
