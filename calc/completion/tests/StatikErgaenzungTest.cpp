// The statics completion steps: which document each statics runs on, what comes back into the working document.
#include "calc/completion/StatikErgaenzung.h"
#include "calc/completion/Ergaenzungen.h"
#include "calc/completion/tests/ErgaenzungsDokument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kBauteil = "<Stäbe><Stab Name='S1'><Pos Name='P1'/><Pos Name='P2'/></Stab>"
                             "<Stab Name='S2'><Pos Name='P1'/></Stab></Stäbe>";

TEST(StatikDurchstanz, RunsOnOneEmptyMemberAndKeepsItsResults)
{
    ErgaenzungsDokument doc(kBauteil + "<Ergänzung Typ='StatikDurchstanz'/>");
    StatikProtokoll statik;
    RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf());
    EXPECT_EQ(statik.Typen, std::vector<std::string> {"Durchstanzen"});
    // The members of the working document are untouched ...
    EXPECT_EQ(doc.Anzahl("/mavrost/Stäbe/Stab"), 2);
    EXPECT_EQ(doc.Anzahl("/mavrost/Stäbe/Stab/Pos/Statik"), 0);
    // ... and the one position of the copy comes back with its results.
    EXPECT_EQ(doc.Anzahl("/mavrost/Durchstanzen/Pos"), 1);
    EXPECT_EQ(doc.Attribut("/mavrost/Durchstanzen/Pos/Statik", "System"), "Durchstanzen");
}

TEST(StatikDurchstanz, EveryCallAddsItsOwnResults)
{
    ErgaenzungsDokument doc(kBauteil + "<Ergänzung Typ='StatikDurchstanz'/><Ergänzung Typ='StatikDurchstanz'/>");
    StatikProtokoll statik;
    RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf());
    EXPECT_EQ(doc.Anzahl("/mavrost/Durchstanzen"), 2);
    EXPECT_EQ(doc.Anzahl("/mavrost/Durchstanzen/Pos/Statik"), 2);
}

TEST(StatikDurchstanz, WithoutMembersThereIsNoPositionToCopy)
{
    ErgaenzungsDokument doc("<Lasten/><Ergänzung Typ='StatikDurchstanz'/>");
    StatikProtokoll statik;
    RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf());
    EXPECT_EQ(statik.Typen, std::vector<std::string> {"Durchstanzen"});
    EXPECT_EQ(doc.Anzahl("/mavrost/Durchstanzen"), 0);
}

TEST(StatikErgaenzung, FoundationAndConnectionRunOnTheWorkingDocument)
{
    for (const char* typ : {"StatikGrundbau", "StatikAnschluss"}) {
        ErgaenzungsDokument doc(kBauteil + "<Ergänzung Typ='" + typ + "'/><Ergänzung Typ='Unbekannt'/>");
        StatikProtokoll statik;
        RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf());
        EXPECT_EQ(doc.Anzahl("/mavrost/Stäbe/Stab/Pos/Statik"), 3) << typ;
        EXPECT_EQ(doc.Anzahl("/mavrost/Durchstanzen"), 0) << typ;
        // The dispatcher went on from the element the step was called at.
        EXPECT_EQ(doc.ablauf.GetAttribute("Typ"), "Unbekannt") << typ;
    }
}

TEST(StatikErgaenzung, OnlyTheFehlerOfTheStageTextComeBack)
{
    ErgaenzungsDokument doc(kBauteil);
    StatikProtokoll statik;
    statik.Antwort = "<Statik/><Fehler Text=\"Abbruch in der Statik (Code 5).\"/><Log/>";
    const ErgaenzungsLauf lauf = statik.Lauf();
    EXPECT_EQ(std::string(StatikGrundbau(doc.pass, doc.ablauf, lauf)),
              "<Fehler Text=\"Abbruch in der Statik (Code 5).\"/>");
    // A stage text that does not parse is kept whole, its fault with it.
    statik.Antwort = "<Fehler Text='x'/><offen>";
    EXPECT_EQ(std::string(StatikAnschluss(doc.pass, doc.ablauf, lauf)), "<Fehler Text='x'/><offen>");
}

}  // namespace
