// The terminal summary of a result document: per member and table the governing utilisation with its German
// name, place in the member's coordinates and combination; sorted, failing rows marked; every table with
// --summary=all; a search's reinforcement and the Fehler after it.
#include "app/shell/Ergebnisuebersicht.h"
#include "app/shell/Ergebnisstand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string Eintrag(const char* zustand, const std::string& nachweise)
{
    return std::string("<Zustand Name='") + zustand + "'><Statik><Kombination><Erg Typ='M' Dir='2'><Max>1</Max></Erg>" +
        "</Kombination></Statik><Nachweis>" + nachweise + "</Nachweis></Zustand>";
}

std::string Nachweis(const char* name, const std::string& tabellen)
{
    return std::string("<Nachweis Name='") + name + "'>" + tabellen + "</Nachweis>";
}

std::string Tabelle(const char* name, const char* ausnutzung, const char* attribute = "")
{
    return std::string("<Erg Name='") + name + "' Typ='Gesamt'><Detailstufe>1</Detailstufe><Ausnutzung" + attribute +
        ">" + ausnutzung + "</Ausnutzung></Erg>";
}

// A beam with places in cm, a plate member with node places, a node and a foundation; every kind of mark; the
// Fehler of a position as the run gathers it under Status as well, and the arrangement a search chose.
const std::string kErgebnis = "<mavrost><St\xE4"
                              "be><Stab Name='S1'>" +
    Eintrag("GZT", Nachweis("Regeln", Tabelle("T1_04", "0.40"))) +
    "<Pos Name='0' x='0' y='0' z='0'><Seite Name='links'>" +
    Eintrag("GZT",
            Nachweis("BiegeSchub", Tabelle("T1", "0.50") + Tabelle("T2", "1.0100", " Virtuell='2'")) +
                Nachweis("BiegeSchubMin", Tabelle("T1", "0.80"))) +
    "<Fehler Text='Querschnitt ohne Beton'/></Seite></Pos><Pos Name='300' x='300' y='0' z='0'><Seite Name='rechts'>" +
    Eintrag("GZT", Nachweis("BiegeSchub", Tabelle("T1", "0.80") + Tabelle("T2", "0.90", " Auswertung='0.950000'"))) +
    Eintrag("Brand", Nachweis("Brandschutz", Tabelle("T17_2", "<SZ>unendlich</SZ>"))) +
    Eintrag("GZG", Nachweis("Durchbiegung", Tabelle("T15", "0.4000", " Virtuell='1'"))) +
    "</Seite></Pos></Stab><Stab Name='P1'><Pos Name='3/5' x='100.00' y='250.00'><Seite>" +
    Eintrag("GZT",
            Nachweis("BiegeSchub",
                     Tabelle("T1", "5.00") + Tabelle("T1", "9999") + Tabelle("T3", "1001") + Tabelle("T4", "x") +
                         Tabelle("T2", "1000") + Tabelle("T4_01", "-0.20"))) +
    "</Seite></Pos></Stab></St\xE4"
    "be><Knoten><Knoten Name='K1'>" +
    Eintrag("GZT", Nachweis("Auflager", Tabelle("T100", "0.30"))) + "</Knoten></Knoten><Grundbau>" +
    Eintrag("GZT", Nachweis("Grundbruch", Tabelle("T104", "0.7"))) +
    "</Grundbau><Nachweise Name='EC2'><Zustand Name='GZT'>"
    "<Nachweis Name='BiegeSchub' Typ='BiegeSchub' Kombination='GZT' MinMax='Max'/>"
    "<Nachweis Name='BiegeSchubMin' Typ='BiegeSchub' Kombination='GZT' MinMax='Min'/></Zustand>"
    "<Zustand Name='Brand'><Nachweis Name='Brandschutz' Typ='Geometrie' Kombination='Brand'/></Zustand></Nachweise>"
    "<Bewehrungsanordnung><Bewehrung Name='B1' Info='2 \xD8 25 ( 9.82cm\xB2)' InfoEH='cm\xB2' Asvorh=' 9.82'/>"
    "<Bewehrung Name='B3' Info='B\xFC \xD8 10 /  25.0 ( 6.28cm\xB2/m)' InfoEH='cm\xB2/m' Asvorh=' 6.28'/>"
    "<Bewehrung Name='AsMinSchub' Info='Die Mindestschubbewehrung wird nicht eingehalten!'/></Bewehrungsanordnung>"
    "<Status><Fehler><Fehler Text='Querschnitt ohne Beton'/><Fehler Text='Syntax Error!' Stufe='Nachweis'/></Fehler>"
    "<Warnungen><Warnung Stufe='Eingabe' Text='Bauteil, Deckung'/></Warnungen></Status></mavrost>";

}  // namespace

// Ties keep the first place; Auswertung is the value; the EC2 names are given where the check definition is
// EC2's; what cannot be judged (9999, "unendlich", 1000, no number) governs and fails; 1001 reads 0; the broken
// rule's marker 1.01 fails; information (Virtuell 1) stands last and fails nothing.
TEST(Ergebnisuebersicht, GoverningValuePerMemberAndTableSortedAndMarked)
{
    const std::string erwartet =
        "Ergebnis\xFC"
        "bersicht\n"
        "Bauteil    Nachweis                           Tabelle  Ausnutzung         Stelle             Kombination\n"
        "S1         Brandschutz Achsabstand            T17_2    nicht berechenbar  x = 3.00 m rechts  Brand        "
        "nicht erf\xFCllt\n"
        "S1         Querkraft ohne Querkraftbewehrung  T2       1.010 (virtuell)   x = 0.00 m links   GZT Max      "
        "nicht erf\xFCllt\n"
        "S1         Biegung mit L\xE4ngskraft             T1       0.800              x = 0.00 m links   GZT Min\n"
        "S1                                            T1_04    0.400                                 GZT\n"
        "S1                                            T15      0.400 (Hinweis)    x = 3.00 m rechts  GZG\n"
        "P1         Biegung mit L\xE4ngskraft             T1       nicht berechenbar  x/y = 1.00/2.50 m  GZT Max      "
        "nicht erf\xFCllt\n"
        "P1         Querkraftbewehrung                 T4       keine Zahl 'x'     x/y = 1.00/2.50 m  GZT Max      "
        "nicht erf\xFCllt\n"
        "P1         Querkraft ohne Querkraftbewehrung  T2       nicht berechnet    x/y = 1.00/2.50 m  GZT Max      "
        "nicht erf\xFCllt\n"
        "P1         Querkraft Druckstrebe              T3       0.000 (ohne Last)  x/y = 1.00/2.50 m  GZT Max\n"
        "P1         Mindestschubbewehrung              T4_01    -0.200             x/y = 1.00/2.50 m  GZT Max\n"
        "Knoten K1                                     T100     0.300                                 GZT\n"
        "Grundbau                                      T104     0.700                                 GZT\n"
        "Fehler: Querschnitt ohne Beton\n"
        "Fehler: (Nachweis) Syntax Error!\n"
        "Warnung: (Eingabe) Bauteil, Deckung\n";
    const Ergebnisstand stand = ErgebnisLesen(kErgebnis);
    EXPECT_EQ(Ergebnisuebersicht(stand), erwartet);
    // A warning of the stage Eingabe refuses nothing.
    EXPECT_FALSE(stand.abgelehnt);
}

TEST(Ergebnisuebersicht, EveryTableOfEveryPlaceAndTheChosenReinforcement)
{
    const Ergebnisstand stand = ErgebnisLesen(kErgebnis);
    const std::string alle = Ergebnisuebersicht(stand, {true, true});
    // Both T1 of S1 at 0 and the one at 300, the member's 0.95 of T2 as well.
    for (const char* zeile :
         {"S1         Biegung mit L\xE4ngskraft             T1       0.500              x = 0.00 m links   GZT Max\n",
          "S1         Biegung mit L\xE4ngskraft             T1       0.800              x = 3.00 m rechts  GZT Max\n",
          "S1         Querkraft ohne Querkraftbewehrung  T2       0.950              x = 3.00 m rechts  GZT Max\n",
          "P1         Biegung mit L\xE4ngskraft             T1       5.000              x/y = 1.00/2.50 m  GZT Max"
          "      nicht erf\xFCllt\n"})
        EXPECT_NE(alle.find(zeile), std::string::npos) << zeile << "\n" << alle;
    EXPECT_EQ(std::count(alle.begin(), alle.end(), '\n'), 2 + 16 + 3 + 2 + 1);
    EXPECT_NE(alle.find(
                  "Gew\xE4hlte Bewehrung\n  B1: 2 \xD8 25 (9.82 cm\xB2)\n  B3: B\xFC \xD8 10 / 25.0 (6.28 cm\xB2/m)\n"
                  "Fehler: Querschnitt"),
              std::string::npos)
        << alle;
    EXPECT_EQ(Ergebnisuebersicht(stand).find("Gew\xE4hlte"), std::string::npos);
}

// A steel check the program refuses (1000) stands with the reason its table's Formel gives, at every detail level;
// EC2's 1000 of the fixture above still reads "nicht berechnet".
TEST(Ergebnisuebersicht, ARefusedCheckOfAnotherNormIsShownNotCarriedOutWithItsReason)
{
    const std::string stahl = "<mavrost><St\xE4"
                              "be><Stab Name='S1'><Pos Name='0' x='0'><Seite>" +
        Eintrag("GZT",
                Nachweis("Stabilitaet",
                         "<Erg Name='T20' Typ='T29'><Detailstufe>2</Detailstufe><Formel>Querschnitt "
                         "Torsionsbelastung</Formel><Ausnutzung>1000</Ausnutzung></Erg>" +
                             Tabelle("T16", "1000") + Tabelle("T1", "0.5"))) +
        "</Seite></Pos></Stab></St\xE4"
        "be><Nachweise Name='EC3'><Zustand Name='GZT'><Nachweis Name='Stabilitaet' Kombination='GZT'/></Zustand>"
        "</Nachweise></mavrost>";
    EXPECT_EQ(Ergebnisuebersicht(ErgebnisLesen(stahl)),
              "Ergebnis\xFC"
              "bersicht\n"
              "Bauteil  Nachweis  Tabelle  Ausnutzung                                    Stelle      Kombination\n"
              "S1                 T20      nicht gef\xFChrt: Querschnitt Torsionsbelastung  x = 0.00 m  GZT          "
              "nicht erf\xFCllt\n"
              "S1                 T16      nicht gef\xFChrt                                 x = 0.00 m  GZT          "
              "nicht erf\xFCllt\n"
              "S1                 T1       0.500                                         x = 0.00 m  GZT\n");
}

TEST(Ergebnisuebersicht, DocumentsWithoutTablesOrUnreadable)
{
    EXPECT_EQ(Ergebnisuebersicht(ErgebnisLesen("<mavrost><St\xE4"
                                               "be><Stab Name='S1'><Pos Name='0'/></Stab></St\xE4"
                                               "be></mavrost>")),
              "Ergebnis\xFC"
              "bersicht: keine Ergebnistabellen\n");
    EXPECT_EQ(Ergebnisuebersicht(ErgebnisLesen("<mavrost><offen></mavrost>"))
                  .rfind("Ergebnis\xFC"
                         "bersicht: das Ergebnis ist kein lesbares",
                         0),
              0u);
}
