// The report of a search pass by pass: governing utilisation and the bars the selection changed.
#include "app/shell/Suchbericht.h"
#include "app/shell/Ergebnisstand.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Durchgang(const char* t4, const char* b1, const char* b3)
{
    return std::string(
               "<mavrost><St\xE4"
               "be><Stab Name='S1'><Pos Name='15' x='15'><Seite><Zustand Name='GZT'><Nachweis><Nachweis Name='N'>"
               "<Erg Name='T1'><Ausnutzung>0.80</Ausnutzung></Erg><Erg Name='T4'><Ausnutzung>") +
        t4 +
        "</Ausnutzung></Erg></Nachweis></Nachweis></Zustand></Seite></Pos></Stab></St\xE4"
        "be><Bewehrungsanordnung><Bewehrung Name='B1' Info='" +
        b1 + "' InfoEH='cm\xB2' Asvorh='1'/><Bewehrung Name='B3' Info='" + b3 +
        "' InfoEH='cm\xB2/m' Asvorh='2'/></Bewehrungsanordnung></mavrost>";
}

}  // namespace

TEST(Suchbericht, EachPassWithItsGoverningValueAndTheChangedItems)
{
    Suchbericht bericht;
    EXPECT_EQ(bericht.Durchgang(1, ErgebnisLesen(Durchgang("1.23", "2 \xD8 10 ( 1.57cm\xB2)", "B\xFC \xD8 8 / 30.0"))),
              "Durchgang 1: ma\xDF"
              "gebende Ausnutzung 1.230 (S1 T4); B1: 2 \xD8 10 (1 cm\xB2), B3: B\xFC \xD8 8 / 30.0 (2 cm\xB2/m)\n");
    EXPECT_EQ(bericht.Durchgang(2, ErgebnisLesen(Durchgang("0.66", "2 \xD8 25 ( 9.82cm\xB2)", "B\xFC \xD8 8 / 30.0"))),
              "Durchgang 2: ma\xDF"
              "gebende Ausnutzung 0.800 (S1 T1); B1: 2 \xD8 10 (1 cm\xB2) -> 2 \xD8 25 (1 cm\xB2)\n");
    EXPECT_EQ(bericht.Durchgang(3, ErgebnisLesen(Durchgang("0.66", "2 \xD8 25 ( 9.82cm\xB2)", "B\xFC \xD8 8 / 30.0"))),
              "Durchgang 3: ma\xDF"
              "gebende Ausnutzung 0.800 (S1 T1); Bewehrung unver\xE4ndert\n");
}
