// The completion dispatcher: the fixed Typ table, document order, names that run nothing, and the texts it gathers.
#include "calc/completion/Ergaenzungen.h"
#include "calc/common/NichtVerfuegbar.h"
#include "calc/completion/ErgaenzungsTabelle.h"
#include "calc/completion/tests/BewDokument.h"
#include "calc/completion/tests/ErgaenzungsDokument.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Writes one completion element per name, in the order given. Names go in unescaped, so they must
// not hold quotes or markup characters.
std::string Elemente(const std::vector<std::string>& typen)
{
    std::string text;
    for (const std::string& typ : typen)
        text += "<Ergänzung Typ='" + typ + "'/>";
    return text;
}

// The smallest structure the dispatcher tests share: one member with one check position and no
// section or loads.
const std::string kBauteil = "<Stäbe><Stab Name='S1'><Pos Name='P1'/></Stab></Stäbe>";

TEST(Ergaenzungstabelle, FindsOnlyTheExactNames)
{
    struct Fall {
        const char* typ;
        bool bekannt;
    };
    // The near misses differ from a real name by one trait each: a small first letter, an added
    // ending, a leading blank, or ae in place of ä. The lookup must not trim, fold case or match
    // on a prefix.
    const Fall faelle[] = {
        {"Positionen", true},
        {"positionen", false},
        {"Querschnitt", true},
        {"Querschnitte", false},
        {"", false},
        {" Lastfall", false},
        {"KriechfaktorB4100", true},
        {"löscheBew", true},
        {"loescheBew", false},
        {"BerDstAbstände", true},
        {"Wölbmoment", true},
        {"addAusmitteBrandfall", true},
        {"StatikDurchstanz", true},
        {"StatikDurchstanzen", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ErgaenzungsZeileZu(f.typ) != nullptr, f.bekannt) << f.typ;
}

TEST(Ergaenzungstabelle, HoldsEveryOperationOnce)
{
    const std::vector<std::string> erwartet =
        {"Positionen",       "Querschnitt",         "Brandfall",      "KriechfaktorB4100", "ReduktionsfaktorB4100",
         "Lastfall",         "Bewehrung",           "BewehrungDlg",   "kopiereBew",        "löscheBew",
         "WahlParamLöschen", "Eigengewicht",        "Auflast",        "Erddruck",          "Ausmitte",
         "Schwingung",       "BerDstAbstände",      "StatikGrundbau", "StatikAnschluss",   "StatikDurchstanz",
         "Wölbmoment",       "addAusmitteBrandfall"};
    std::vector<std::string> typen;
    for (const ErgaenzungsZeile& zeile : Ergaenzungstabelle())
        typen.emplace_back(zeile.Typ);
    // Comparing the whole lists checks order and count along with the names, so a missing, doubled
    // or moved row fails. A new operation has to be entered here at its place among the 22.
    EXPECT_EQ(typen, erwartet);
}

TEST(RunErgaenzungen, RunsTheOperationsInDocumentOrder)
{
    struct Fall {
        std::vector<std::string> elemente;
        std::vector<std::string> laeufe;
    };
    // Only operations that reach the statics callback leave an entry in laeufe. In the last case
    // the two B4100 operations come first and leave none, yet StatikAnschluss still runs after
    // them. The doubled StatikGrundbau shows that equal elements are not merged.
    const Fall faelle[] = {
        {{"StatikAnschluss", "StatikGrundbau"}, {"Anschluss", "Grundbau"}},
        {{"StatikGrundbau", "StatikAnschluss"}, {"Grundbau", "Anschluss"}},
        {{"StatikGrundbau", "StatikGrundbau"}, {"Grundbau", "Grundbau"}},
        // Names that match no row run nothing and do not stop the ones after.
        {{"statikgrundbau", "StatikAnschluss"}, {"Anschluss"}},
        {{"", "StatikGrundbau", "Statik Grundbau"}, {"Grundbau"}},
        {{"KriechfaktorB4100", "ReduktionsfaktorB4100", "StatikAnschluss"}, {"Anschluss"}},
    };
    for (const Fall& f : faelle) {
        // Document and protocol are new for each case, so entries of one case cannot count in the
        // next.
        ErgaenzungsDokument doc(kBauteil + Elemente(f.elemente));
        StatikProtokoll statik;
        EXPECT_EQ(std::string(RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf())), "");
        EXPECT_EQ(statik.Typen, f.laeufe) << Elemente(f.elemente);
    }
}

TEST(RunErgaenzungen, AnElementWithoutTypRunsNothing)
{
    ErgaenzungsDokument doc(kBauteil + "<Ergänzung/><Ergänzung Typ='StatikAnschluss'/>");
    StatikProtokoll statik;
    EXPECT_EQ(std::string(RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf())), "");
    // The single entry shows that the element without a Typ was passed over and the one after it
    // was reached.
    EXPECT_EQ(statik.Typen, std::vector<std::string> {"Anschluss"});
}

TEST(RunErgaenzungen, AFehlerOfOneOperationDoesNotStopTheNext)
{
    ErgaenzungsDokument doc(kBauteil + Elemente({"StatikGrundbau", "StatikAnschluss"}));
    StatikProtokoll statik;
    // The answer mixes a result element with an error. Only the error may reach the gathered text,
    // and since both operations give the same answer it appears there twice.
    statik.Antwort = "<Statik/><Fehler Text=\"Schnittstellenfehler!\"/>";
    const std::string text = static_cast<const char*>(RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf()));
    EXPECT_EQ(text, "<Fehler Text=\"Schnittstellenfehler!\"/><Fehler Text=\"Schnittstellenfehler!\"/>");
    EXPECT_EQ(statik.Typen.size(), 2u);
}

TEST(RunErgaenzungen, AFailingOperationKeepsTheTextsSoFarAndEndsTheRun)
{
    // The connection statics fails as a missing service.
    ErgaenzungsDokument doc(kBauteil + Elemente({"StatikGrundbau", "StatikAnschluss", "StatikGrundbau"}));
    StatikProtokoll statik;
    statik.Antwort = "<Fehler Text='Grundbau'/>";
    ErgaenzungsLauf lauf = statik.Lauf();
    // The capture copies the recording callback before the new one is assigned. Calling
    // lauf.Statik inside the lambda instead would make it call itself.
    lauf.Statik = [grundbau = lauf.Statik](XMLParser& ablauf, XMLParser& dokument, std::unique_ptr<BerStatik> s) {
        // The type is read before s is moved on, as the pointer is empty afterwards. The
        // string_view makes this a comparison of characters, not of addresses.
        if (std::string_view(s->TypeName()) != "Grundbau")
            throw NichtVerfuegbar("Die Anschlussstatik");
        return grundbau(ablauf, dokument, std::move(s));
    };
    const std::string text = static_cast<const char*>(RunErgaenzungen(doc.ablauf, doc.pass, lauf));
    // The exception carries only the subject, and the sentence around it is completed on the way
    // to the error text. The error of the first operation stays in front of it.
    EXPECT_EQ(text, "<Fehler Text='Grundbau'/><Fehler Text=\"Die Anschlussstatik ist nicht verfügbar.\"/>");
    // The third element would have added a second Grundbau. Its absence shows that an exception
    // ends the run, while an error returned as text does not.
    EXPECT_EQ(statik.Typen, std::vector<std::string> {"Grundbau"});
}

TEST(RunErgaenzungen, LastfallLeavesGivenCombinations)
{
    const std::string kombinationen = "<Lastfälle><Kombinationen><Zustand><Kombination><LF Name='L1'/></Kombination>"
                                      "</Zustand></Kombinationen></Lastfälle>";
    // The combination already names L1, so the operation has nothing to add. StatikAnschluss
    // behind it shows that the list goes on.
    ErgaenzungsDokument mit(kBauteil + kombinationen + Elemente({"Lastfall", "StatikAnschluss"}));
    StatikProtokoll statik;
    EXPECT_EQ(std::string(RunErgaenzungen(mit.ablauf, mit.pass, statik.Lauf())), "");
    EXPECT_EQ(statik.Typen, std::vector<std::string> {"Anschluss"});
    // Without them the operation runs and writes them.
    ErgaenzungsDokument ohne(kBauteil +
                             "<Lastfälle><Kombinationen><Zustand><Kombination/></Zustand></Kombinationen></Lastfälle>" +
                             Elemente({"Lastfall"}));
    EXPECT_EQ(std::string(RunErgaenzungen(ohne.ablauf, ohne.pass, statik.Lauf())), "");
    // The combination was empty before, so the one LF counted here was written by the operation.
    EXPECT_EQ(ohne.Anzahl("/mavrost/Lastfälle/Kombinationen/Zustand/Kombination/LF"), 1);
}

TEST(RunErgaenzungen, AStageTextWithoutFehlerAddsNothing)
{
    ErgaenzungsDokument doc(kBauteil + Elemente({"StatikAnschluss"}));
    StatikProtokoll statik;
    // A stage result is not an error, so the run returns an empty text even though the callback
    // answered with one.
    statik.Antwort = "<Statik><Erg Typ='M'/></Statik>";
    EXPECT_EQ(std::string(RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf())), "");
}

}  // namespace

TEST(RunErgaenzungen, TheReinforcementRowsPassTheirFehlerOn)
{
    const std::string stab = "<Stäbe Querschnitt='Q1'><Stab Name='S1'><Pos Name='P1' x='250'/></Stab></Stäbe>"
                             "<Querschnitte><Querschnitt Name='Q1' Typ='Rechteck'><Zustand><Punktliste><Rand>"
                             "<Punkt x='-15' y='-25'/><Punkt x='15' y='25'/></Rand></Punktliste></Zustand>"
                             "</Querschnitt></Querschnitte>";
    // Builds one item whose bars lie at z = -20 between y = -10 and 10, inside the section above.
    // Only the number of bars changes between the cases.
    const auto anordnung = [](int anzahl) {
        return "<Bewehrungsanordnung>" +
            bewtest::Item("B1", "Funktion='1' BemForm='Stk'", {{{0, -10, -20}, {0, 10, -20}, anzahl}}, 500) +
            "</Bewehrungsanordnung>";
    };
    // With 451 bars the item is refused for having too many, with 2 it passes. In the dialog case
    // no list named L exists in the document, so the text names both the list and the
    // reinforcement left unchanged. Its quotes are expected escaped as &apos;.
    const struct {
        const char* typ;
        std::string inhalt;
        const char* text;
    } faelle[] = {
        {"Bewehrung", stab + anordnung(451),
         "<Fehler Text='Anzahl der Bewehrungsstäbe überschritten! Berechnung abgebrochen.'/>"},
        {"Bewehrung", stab + anordnung(2), ""},
        {"BewehrungDlg", stab + anordnung(2) + "<Bewehrung Name='B1'><Eisen Liste='L'/></Bewehrung>",
         "<Fehler Text=\"Die Stabliste &apos;L&apos; ist leer oder fehlt: die Bewehrung &apos;B1&apos; bleibt "
         "unverändert.\"/>"},
    };
    for (const auto& f : faelle) {
        ErgaenzungsDokument doc(f.inhalt + Elemente({f.typ, "StatikAnschluss"}));
        StatikProtokoll statik;
        EXPECT_EQ(std::string(RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf())), f.text) << f.typ;
        // The operations after it still run.
        EXPECT_EQ(statik.Typen, std::vector<std::string> {"Anschluss"}) << f.typ;
    }
}

namespace {

// Whether a value reads "nan" or "inf" (any case): the words stand alone, not inside a name.
bool HatUnzahl(std::string text)
{
    // Works on its own copy, as the text is passed by value. The cast to unsigned char is needed
    // because the bytes of an umlaut in UTF-8 may be negative as char, which tolower must not be
    // given.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An index past the end counts as no letter, so a word at the very end of the text is still
    // found.
    const auto buchstabe = [&](std::size_t i) {
        return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]));
    };
    // Both words have three letters, which the i + 3 below relies on. In "Info" an o follows, so
    // it is no hit, while "-inf" between quotes is one. The search goes on after a rejected place,
    // so a later real hit is not missed.
    for (const char* wort : {"nan", "inf"})
        for (std::size_t i = text.find(wort); i != std::string::npos; i = text.find(wort, i + 1))
            if ((i == 0 || !buchstabe(i - 1)) && !buchstabe(i + 3))
                return true;
    return false;
}

}  // namespace

TEST(RunErgaenzungen, TheReinforcementStepsTakeThinDocumentsWithoutFailing)
{
    // One item without any attribute and one with just a name and a function. Neither has bars or
    // a placement.
    const std::string leer =
        "<Bewehrungsanordnung><Bewehrung/><Bewehrung Name='B1' Funktion='4'/></Bewehrungsanordnung>";
    // Start and end of each placement coincide and the counts are 1 and 0. Spacing worked out from
    // length or count without a check would divide by zero here.
    const std::string ohneQuerschnitt = "<Bewehrungsanordnung>" +
        bewtest::Item("B1", "Funktion='15' BemForm='Stk'", {{{0, 0, 0}, {0, 0, 0}, 1}}) +
        bewtest::Item("B2", "Funktion='4' BemForm='Stk'", {{{0, 0, 0}, {0, 0, 0}, 0}}) + "</Bewehrungsanordnung>";
    // Each row leaves out something a step may look for: the whole content, the names of members
    // and positions, the section, the item the dialog refers to, or the steel it lists. One
    // position even has a letter as x.
    const struct {
        const char* typ;
        std::string inhalt;
    } faelle[] = {
        {"Bewehrung", ""},
        {"Bewehrung", "<Stäbe><Stab><Pos/></Stab></Stäbe>" + leer},
        {"Bewehrung",
         "<Bauteil Typ='Durchstanzen'/><Stäbe><Stab Name='Durchstanzen'><Pos x='a'/></Stab></Stäbe>" + ohneQuerschnitt},
        {"Bewehrung",
         "<Konstruktionsregeln><Konstruktionsregel Name='R' Typ='Punktfundament'/></Konstruktionsregeln>"
         "<Stäbe Konstruktionsregel='R'><Stab><Pos/></Stab></Stäbe>" +
             ohneQuerschnitt},
        {"BewehrungDlg", ""},
        {"BewehrungDlg", leer + "<Bewehrung Name='B1'/>"},
        {"BewehrungDlg",
         leer +
             "<Bewehrung Name='B1' Status='Stab_Matte'><Eisen Liste='As erforderlich' Typ='Matte'/>"
             "<Formen><Form Typ='Frei'/><Form Typ='Bügel'/></Formen></Bewehrung>"},
        {"BewehrungDlg",
         ohneQuerschnitt +
             "<Bewehrung Name='B2'><Eisen Liste='As erforderlich'><Name>x</Name></Eisen>"
             "<Formen><Form Typ='41'/></Formen></Bewehrung>"},
        {"kopiereBew", leer},
        {"löscheBew", leer},
        {"WahlParamLöschen", leer},
    };
    for (const auto& f : faelle) {
        // The Name child points at B1, which kopiereBew, löscheBew and the dialog cases may look
        // up. Some of the documents hold no such item.
        ErgaenzungsDokument doc(f.inhalt + "<Ergänzung Typ='" + f.typ + "'><Name>B1</Name></Ergänzung>");
        // A default ErgaenzungsLauf is enough, since none of these rows asks for a statics run.
        const std::string text = static_cast<const char*>(RunErgaenzungen(doc.ablauf, doc.pass, ErgaenzungsLauf {}));
        // Other error texts are allowed here, as thin input may well be reported. What must not
        // appear is a text with Abbruch.
        EXPECT_EQ(text.find("Abbruch"), std::string::npos) << f.typ << f.inhalt << text;
        // Looks at the completed document, not at the returned text, because a bad division would
        // leave its trace in a written value.
        EXPECT_FALSE(HatUnzahl(doc.Text())) << f.typ << f.inhalt << doc.Text();
    }
}
