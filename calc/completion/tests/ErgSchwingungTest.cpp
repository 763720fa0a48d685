// Vibrating masses per member and combination from the vibration page's loads.
#include "calc/completion/ErgSchwingung.h"
#include "calc/completion/tests/ErgDokument.h"

namespace {

std::string Last(const char* name, const char* wirkung, const char* feld, const char* art, const char* anfang,
                 const char* ende, const char* laenge)
{
    return std::string("<Last WirkungsArt='") + wirkung + "'><Name>" + name + "</Name><Feld>" + feld + "</Feld><Art>" +
        art + "</Art><Anfang>" + anfang + "</Anfang><Ende>" + ende + "</Ende><Länge>" + laenge + "</Länge></Last>";
}

const std::string kArbeit =
    "<Lasten><Last Name='EG' Stab='S1'><Wert>9</Wert></Last><Last Name='EG' Stab='S1'>"
    "<Wert>0,5</Wert></Last></Lasten><Stäbe><Stab Name='S1'><Zustand><Schwingungen>"
    "<Einflussbreite>50</Einflussbreite><Frequenz/></Schwingungen></Zustand></Stab>"
    "<Stab Name='S2'/><Stab Name='S3'><Zustand><Schwingungen><Einflussbreite>50</Einflussbreite>"
    "</Schwingungen></Zustand></Stab></Stäbe>";

TEST(Schwingung, MassenJeKombination)
{
    ArbeitsXML arbeit = Arbeit(kArbeit);
    // K1: EG over the whole span 5/5 × 50 / 0.5 = 100 plus a point load 10/5 = 2 → 100 × 102.
    // K2: load cases with sums 3 and 4 → the larger, 100 × 4; variable loads and other members add nothing.
    XMLParser ablauf = AblaufBei(
        "<Ergänzung Typ='Schwingung'><Kombination Name='K1'><Lastfall>" +
        Last("EG", "Ständig", "S1", "Gleichlast", "0", "0", "5") +
        Last("P", "Ständig", "S1", "Einzellast", "10", "0", "0") +
        Last("Q", "Veränderlich", "S1", "Gleichlast", "99", "99", "5") +
        Last("R", "Ständig", "S9", "Gleichlast", "99", "99", "5") + "</Lastfall></Kombination><Kombination Name='K2'>" +
        "<Lastfall>" + Last("A", "Ständig", "S1", "Trapezlast", "2", "4", "5") + "</Lastfall><Lastfall>" +
        Last("B", "Ständig", "S1", "Einzellast", "20", "0", "0") + "</Lastfall></Kombination>" +
        "<Stäbe><Stab><Name>S1</Name><Länge>5</Länge></Stab></Stäbe></Ergänzung>");
    ErgaenzeSchwingung(arbeit, ablauf);
    EXPECT_EQ(ablauf.GetTagName(), "Ergänzung");
    EXPECT_EQ(erg::DatenBei(ablauf, "/mavrost/Ergänzung/Kombination/Lastfall/Last/Anfang"), "50.000000");
    EXPECT_EQ(erg::DatenBei(ablauf, "/mavrost/Ergänzung/Kombination/Lastfall/Last/Ende"), "50.000000");
    arbeit.FindElement("/mavrost/Stäbe/Stab/Zustand/Schwingungen");
    EXPECT_EQ(Normiert(arbeit.GetElemXml()),
              "<Schwingungen><Einflussbreite>50</Einflussbreite><Kombination "
              "Name='K1'><Masse>10200.000000</Masse></Kombination>"
              "<Kombination Name='K2'><Masse>400.000000</Masse></Kombination><Frequenz/></Schwingungen>");
    // S3 has no span in the page's list: no mass is made up for it.
    EXPECT_FALSE(erg::Vorhanden(arbeit, "/mavrost/Stäbe/Stab[@Name='S3']/Zustand/Schwingungen/Kombination"));
}

}  // namespace
