// Slope-failure loads per combination: factored surcharge rows under each statics combination.
#include "calc/ec7/BerNachEC7.h"

#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Ground loads Q1 (twice: strip and line) and ERD, a wall load Q1 and a wall load W2.
const std::string kEingabe =
    "<mavrost><Ergänzung Typ='Erddruck'><Lasten Typ='Gelände'>"
    "<Last><Name>Q1</Name><Bezeichnung>Verkehr &amp; Lager</Bezeichnung><Art>Gleichlast</Art><Typ>Nutzlast</Typ>"
    "<Anfang>10</Anfang><Ende>20,5</Ende><Abstand>50</Abstand><Länge>200</Länge></Last>"
    "<Last><Name>ERD</Name><Anfang>99</Anfang></Last></Lasten>"
    "<Lasten Typ='Wand'><Last><Name>Q1</Name><Art>Einzellast</Art><Anfang>5</Anfang><Abstand>100</Abstand>"
    "<Winkel>12,34</Winkel></Last><Last><Name>W2</Name><Anfang>1</Anfang></Last></Lasten>"
    "</Ergänzung></mavrost>";

std::string Arbeit(const std::string& kombinationen, const std::string& nachweise)
{
    return "<mavrost><Nachweise><Zustand Name='Z1'>" + nachweise +
        "</Zustand></Nachweise><Grundbau><Zustand Name='Z1'><Statik>" + kombinationen +
        "</Statik></Zustand></Grundbau></mavrost>";
}

std::string Gelbr(const std::string& arbeit)
{
    XMLParser d;
    XMLParser w;
    EXPECT_TRUE(d.SetDocumentString(kEingabe));
    EXPECT_TRUE(w.SetDocumentString(arbeit));
    BerNachEC7().tmpGelaendebr(d, w);
    return w.GetDocument();
}

TEST(Gelaendebruchlasten, FaktorAufAnfangUndEndeNurAnS1)
{
    const std::string w = Gelbr(
        Arbeit("<Kombination Name='K1'><FaktList Typ='Max'><Fakt Stab='S1' Name='Q1-Gelände'>1.35</Fakt>"
               "<Fakt Stab='S2' Name='W2'>1.5</Fakt></FaktList><FaktList Typ='Min'><Fakt Stab='S1' Name='Q1'>0</Fakt>"
               "</FaktList></Kombination>",
               "<Nachweis Kombination='K1' Typ='GeländebruchEC7'/>"));
    const std::string gelaende =
        "<Lasten Typ='Gelände'><Last><Name>Q1</Name><Feld></Feld><Bezeichnung>Verkehr &amp; Lager</Bezeichnung>"
        "<Art>Gleichlast</Art><Ort></Ort><Richtung></Richtung><Typ>Nutzlast</Typ><Anfang>13.50</Anfang>"
        "<Ende>27.68</Ende><Abstand>50.00</Abstand><Länge>200.00</Länge></Last></Lasten>";
    const std::string wand = "<Lasten Typ='Wand'><Last><Name>Q1</Name><Feld></Feld><Bezeichnung></Bezeichnung>"
                             "<Art>Einzellast</Art><Ort></Ort><Richtung></Richtung><Typ></Typ><Anfang>6.75</Anfang>"
                             "<Ende>0.00</Ende><Abstand>100.00</Abstand><Länge>0.00</Länge><Winkel>12.3</Winkel>"
                             "</Last></Lasten>";
    EXPECT_NE(w.find("<ErgGelbr><Max Typ='Max'>" + gelaende + wand + "</Max><Max Typ='Min'></Max></ErgGelbr>"),
              std::string::npos)
        << w;
    EXPECT_EQ(w.find("99"), std::string::npos);  // ERD is never taken
}

struct Folge {
    const char* name;
    std::string nachweise;
    int mitLasten;  // combinations that get an ErgGelbr
};

TEST(Gelaendebruchlasten, AbDerErstenGelaendebruchKombination)
{
    const std::string kombinationen = "<Kombination Name='K1'/><Kombination Name='K2'/><Kombination Name='K3'/>";
    const Folge folgen[] = {
        {"ZweiteIstGelaendebruch",
         "<Nachweis Kombination='K1' Typ='Grundbruch'/><Nachweis Kombination='K2' Typ='GeländebruchEC7'/>"
         "<Nachweis Kombination='K3' Typ='Gleiten'/>",
         2},
        {"Keine", "<Nachweis Kombination='K1' Typ='Grundbruch'/>", 0},
        {"NurDieErste", "<Nachweis Kombination='K1' Typ='GeländebruchEC7'/>", 3},
    };
    for (const Folge& f : folgen) {
        const std::string w = Gelbr(Arbeit(kombinationen, f.nachweise));
        int n = 0;
        for (size_t p = w.find("<ErgGelbr></ErgGelbr>"); p != std::string::npos;
             p = w.find("<ErgGelbr></ErgGelbr>", p + 1))
            ++n;
        EXPECT_EQ(n, f.mitLasten) << f.name << w;
        EXPECT_NE(w.find("<Kombination Name='K3'"), std::string::npos) << f.name;
    }
    // Without the statics of Z1 nothing is written.
    EXPECT_EQ(Gelbr("<mavrost/>").find("ErgGelbr"), std::string::npos);
}

}  // namespace
