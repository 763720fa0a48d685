// The terminal table of a result document: governing utilisation per member and result table, and the Fehler.
#include "app/shell/Ergebnisuebersicht.h"

#include <gtest/gtest.h>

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

// Two members, a node and a foundation with every kind of utilisation mark; the Fehler of a position as the run
// gathers it under Status as well.
const std::string kErgebnis = "<mavrost><St\xE4"
                              "be><Stab Name='S1'>" +
    Eintrag("GZT", Nachweis("Regeln", Tabelle("T1_04", "0.40"))) + "<Pos Name='0'><Seite Name='links'>" +
    Eintrag("GZT",
            Nachweis("BiegeSchub", Tabelle("T1", "0.50") + Tabelle("T2", "1000")) +
                Nachweis("BiegeSchubMin", Tabelle("T1", "0.80"))) +
    "<Fehler Text='Querschnitt ohne Beton'/></Seite></Pos><Pos Name='300'><Seite Name='rechts'>" +
    Eintrag("GZT", Nachweis("BiegeSchub", Tabelle("T1", "0.80") + Tabelle("T2", "0.90", " Auswertung='0.950000'"))) +
    Eintrag("Brand", Nachweis("Brandschutz", Tabelle("T17", "<SZ>unendlich</SZ>"))) +
    Eintrag("GZG", Nachweis("Durchbiegung", Tabelle("T15", "0.4000", " Virtuell='1'"))) +
    "</Seite></Pos></Stab><Stab Name='S2'><Pos Name='0'><Seite>" +
    Eintrag("GZT",
            Nachweis("BiegeSchub",
                     Tabelle("T1", "5.00") + Tabelle("T1", "9999") + Tabelle("T3", "1001") + Tabelle("T4", "x") +
                         Tabelle("T2", "-0.20"))) +
    "</Seite></Pos></Stab></St\xE4"
    "be><Knoten><Knoten Name='K1'>" +
    Eintrag("GZT", Nachweis("Auflager", Tabelle("T100", "0.30"))) + "</Knoten></Knoten><Grundbau>" +
    Eintrag("GZT", Nachweis("Grundbruch", Tabelle("T104", "0.7"))) +
    "</Grundbau><Nachweise Name='EC2'><Zustand Name='GZT'>"
    "<Nachweis Name='BiegeSchub' Typ='BiegeSchub' Kombination='GZT' MinMax='Max'/>"
    "<Nachweis Name='BiegeSchubMin' Typ='BiegeSchub' Kombination='GZT' MinMax='Min'/></Zustand>"
    "<Zustand Name='Brand'><Nachweis Name='Brandschutz' Typ='Geometrie' Kombination='Brand'/></Zustand></Nachweise>"
    "<Status><Fehler><Fehler Text='Querschnitt ohne Beton'/><Fehler Text='Syntax Error!' Stufe='Nachweis'/></Fehler>"
    "</Status></mavrost>";

}  // namespace

// Ties keep the first place; Auswertung ranks but the shown value is printed; 1000 (not carried out) takes no part,
// 1001 (no action) reads 0, a virtual value is marked; 9999, "unendlich" and a value that is no number govern as not
// computable.
TEST(Ergebnisuebersicht, GoverningValuePerMemberAndTable)
{
    const std::string erwartet =
        "Ergebnis\xFC"
        "bersicht\n"
        "Bauteil    Tabelle  Ausnutzung         Stelle                Nachweis       Kombination\n"
        "S1         T1_04    0.40               GZT                   Regeln\n"
        "S1         T1       0.80               Pos 0 links GZT       BiegeSchubMin  GZT Min\n"
        "S1         T2       0.90               Pos 300 rechts GZT    BiegeSchub     GZT Max\n"
        "S1         T17      nicht berechenbar  Pos 300 rechts Brand  Brandschutz    Brand\n"
        "S1         T15      0.4000 (virtuell)  Pos 300 rechts GZG    Durchbiegung\n"
        "S2         T1       nicht berechenbar  Pos 0 GZT             BiegeSchub     GZT Max\n"
        "S2         T3       0                  Pos 0 GZT             BiegeSchub     GZT Max\n"
        "S2         T4       'x'                Pos 0 GZT             BiegeSchub     GZT Max\n"
        "S2         T2       -0.20              Pos 0 GZT             BiegeSchub     GZT Max\n"
        "Knoten K1  T100     0.30               GZT                   Auflager\n"
        "Grundbau   T104     0.7                GZT                   Grundbruch\n"
        "Fehler: Querschnitt ohne Beton\n"
        "Fehler: (Nachweis) Syntax Error!\n";
    EXPECT_EQ(Ergebnisuebersicht(kErgebnis), erwartet);
}

TEST(Ergebnisuebersicht, DocumentsWithoutTablesOrErrors)
{
    struct Fall {
        const char* dokument;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"<mavrost><St\xE4"
         "be><Stab Name='S1'><Pos Name='0'/></Stab></St\xE4"
         "be></mavrost>",
         "Ergebnis\xFC"
         "bersicht: keine Ergebnistabellen\nkeine Fehler\n"},
        // A table whose only check was not carried out gives no row.
        {"<mavrost><Grundbau><Zustand Name='GZT'><Nachweis><Nachweis Name='N'><Erg Name='T1'><Ausnutzung>1000"
         "</Ausnutzung></Erg></Nachweis></Nachweis></Zustand></Grundbau><Status><Fehler><Fehler/></Fehler></Status>"
         "</mavrost>",
         "Ergebnis\xFC"
         "bersicht: keine Ergebnistabellen\nFehler: <Fehler/>\n"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Ergebnisuebersicht(f.dokument), f.erwartet) << f.dokument;
    EXPECT_EQ(Ergebnisuebersicht("<mavrost><offen></mavrost>")
                  .rfind("Ergebnis\xFC"
                         "bersicht: das Ergebnis ist kein lesbares",
                         0),
              0u);
}
