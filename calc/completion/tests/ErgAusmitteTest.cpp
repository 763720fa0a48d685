// Moment companion loads of eccentric forces.
#include "calc/completion/ErgAusmitte.h"
#include "calc/completion/tests/ErgDokument.h"

namespace {

struct AusmitteFall {
    const char* name;
    std::string lasten;
    std::vector<std::string> neu;  // the Lasten element's loads after the operation
};

class Ausmitte : public testing::TestWithParam<AusmitteFall> { };

TEST_P(Ausmitte, SchreibtDieMomente)
{
    ArbeitsXML arbeit = Arbeit("<Lasten>" + GetParam().lasten + "</Lasten>");
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='Ausmitte'/>");
    ErgaenzeAusmitte(arbeit, ablauf);
    EXPECT_EQ(AlleBei(arbeit, "/mavrost/Lasten/Last", "Last"), GetParam().neu);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Ausmitte,
    testing::Values(
        AusmitteFall {
            "Achse1",
            "<Last Name='P' Art='F'><Wert Dir='1'>100</Wert><Abstand Dir='x'>5</Abstand><Abstand "
            "Dir='y'>0</Abstand></Last>",
            {"<Last Name='P' Art='F'><Wert Dir='1'>100</Wert><Abstand Dir='x'>5</Abstand><Abstand "
             "Dir='y'>0</Abstand></Last>",
             "<Last Name='P' Art='M' FolgeWert='Ja'><Wert Dir='3'>500.000000</Wert><Abstand Dir='x'>5</Abstand>"
             "<Abstand Dir='y'>0</Abstand></Last>"}},
        AusmitteFall {
            "Achse1BeideAusmitten",
            "<Last Name='P' Art='F'><Wert Dir='1'>-10</Wert><Abstand Dir='x'>2</Abstand><Abstand "
            "Dir='y'>3</Abstand></Last>",
            {"<Last Name='P' Art='F'><Wert Dir='1'>-10</Wert><Abstand Dir='x'>2</Abstand><Abstand "
             "Dir='y'>3</Abstand></Last>",
             "<Last Name='P' Art='M' FolgeWert='Ja'><Wert Dir='3'>-20.000000</Wert><Abstand Dir='x'>2</Abstand>"
             "<Abstand Dir='y'>3</Abstand></Last>",
             "<Last Name='P' Art='M' FolgeWert='Ja'><Wert Dir='2'>-30.000000</Wert><Abstand Dir='x'>2</Abstand>"
             "<Abstand Dir='y'>3</Abstand></Last>"}},
        // A missing x offset does not hide the y offset after it.
        AusmitteFall {"NurAusmitteY",
                      "<Last Name='P' Art='F'><Wert Dir='1'>10</Wert><Abstand Dir='y'>3</Abstand></Last>",
                      {"<Last Name='P' Art='F'><Wert Dir='1'>10</Wert><Abstand Dir='y'>3</Abstand></Last>",
                       "<Last Name='P' Art='M' FolgeWert='Ja'><Wert Dir='2'>30.000000</Wert><Abstand "
                       "Dir='y'>3</Abstand></Last>"}},
        AusmitteFall {
            "Achse2MitEz",
            "<Last Name='H' Art='F'><Wert Dir='2'>10</Wert><Abstand Dir='x'>0</Abstand><Abstand Dir='y'>0</Abstand>"
            "<Abstand Dir='z'>3</Abstand></Last>",
            {"<Last Name='H' Art='F'><Wert Dir='2'>10</Wert><Abstand Dir='x'>0</Abstand><Abstand Dir='y'>0</Abstand>"
             "<Abstand Dir='z'>3</Abstand></Last>",
             "<Last Name='H' Art='M' FolgeWert='Ja'><Wert Dir='3'>30.000000</Wert><Abstand Dir='x'>0</Abstand>"
             "<Abstand Dir='y'>0</Abstand><Abstand Dir='z'>3</Abstand></Last>"}},
        AusmitteFall {
            "Achse3MitEz",
            "<Last Name='H' Art='F'><Wert Dir='3'>10</Wert><Abstand Dir='x'>0</Abstand><Abstand Dir='y'>0</Abstand>"
            "<Abstand Dir='z'>3</Abstand></Last>",
            {"<Last Name='H' Art='F'><Wert Dir='3'>10</Wert><Abstand Dir='x'>0</Abstand><Abstand Dir='y'>0</Abstand>"
             "<Abstand Dir='z'>3</Abstand></Last>",
             "<Last Name='H' Art='M' FolgeWert='Ja'><Wert Dir='2'>30.000000</Wert><Abstand Dir='x'>0</Abstand>"
             "<Abstand Dir='y'>0</Abstand><Abstand Dir='z'>3</Abstand></Last>"}},
        AusmitteFall {"Achse2OhneEzFaelltZurLetztenRegel",
                      "<Last Name='H' Art='F'><Wert Dir='2'>10</Wert><Abstand Dir='x'>4</Abstand></Last>",
                      {"<Last Name='H' Art='F'><Wert Dir='2'>10</Wert><Abstand Dir='x'>4</Abstand></Last>",
                       "<Last Name='H' Art='M' FolgeWert='Ja' Dir='x'><Wert Dir='2'>40.000000</Wert><Abstand "
                       "Dir='x'>4</Abstand></Last>"}},
        AusmitteFall {
            "RichtungZ",
            "<Last Name='V' Art='F'><Wert Dir='z'>10</Wert><Abstand Dir='x'>2</Abstand><Abstand "
            "Dir='y'>3</Abstand></Last>",
            {"<Last Name='V' Art='F'><Wert Dir='z'>10</Wert><Abstand Dir='x'>2</Abstand><Abstand "
             "Dir='y'>3</Abstand></Last>",
             "<Last Name='V' Art='M' FolgeWert='Ja' Dir='x'><Wert Dir='z'>20.000000</Wert><Abstand Dir='x'>2</Abstand>"
             "<Abstand Dir='y'>3</Abstand></Last>",
             "<Last Name='V' Art='M' FolgeWert='Ja' Dir='y'><Wert Dir='z'>30.000000</Wert><Abstand Dir='x'>2</Abstand>"
             "<Abstand Dir='y'>3</Abstand></Last>"}},
        AusmitteFall {
            "NullkraftUndMomentBleiben",
            "<Last Name='N' Art='F'><Wert Dir='1'>0</Wert><Abstand Dir='x'>5</Abstand></Last>"
            "<Last Name='M' Art='M'><Wert Dir='1'>5</Wert><Abstand Dir='x'>5</Abstand></Last><Last Name='O' Art='F'/>",
            {"<Last Name='N' Art='F'><Wert Dir='1'>0</Wert><Abstand Dir='x'>5</Abstand></Last>",
             "<Last Name='M' Art='M'><Wert Dir='1'>5</Wert><Abstand Dir='x'>5</Abstand></Last>",
             "<Last Name='O' Art='F'/>"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ausmitte, JedesLastenElementBekommtSeineMomente)
{
    ArbeitsXML arbeit =
        Arbeit("<Lasten><Last Name='A' Art='F'><Wert Dir='1'>2</Wert><Abstand Dir='x'>1</Abstand></Last>"
               "</Lasten><Stäbe/><Lasten><Last Name='B' Art='F'><Wert Dir='1'>3</Wert><Abstand Dir='x'>1</Abstand>"
               "</Last></Lasten>");
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='Ausmitte'/>");
    ErgaenzeAusmitte(arbeit, ablauf);
    arbeit.ResetPosition();
    arbeit.FindElement("/mavrost/Lasten");
    EXPECT_EQ(Normiert(arbeit.GetElemXml()),
              "<Lasten><Last Name='A' Art='F'><Wert Dir='1'>2</Wert><Abstand Dir='x'>1</Abstand></Last>"
              "<Last Name='A' Art='M' FolgeWert='Ja'><Wert Dir='3'>2.000000</Wert><Abstand "
              "Dir='x'>1</Abstand></Last></Lasten>");
    arbeit.FindElement("Lasten");
    EXPECT_EQ(Normiert(arbeit.GetElemXml()),
              "<Lasten><Last Name='B' Art='F'><Wert Dir='1'>3</Wert><Abstand Dir='x'>1</Abstand></Last>"
              "<Last Name='B' Art='M' FolgeWert='Ja'><Wert Dir='3'>3.000000</Wert><Abstand "
              "Dir='x'>1</Abstand></Last></Lasten>");
}

}  // namespace
