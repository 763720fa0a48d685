// The page dispatcher: the table's names compared whole, the three ways a request ends, the commands carried out
// here and the Fehler of those that cannot run here.
#include "app/html/DispatchAufgabe.h"

#include "app/html/CSyncObj.h"
#include "app/html/tests/Dokumentvergleich.h"
#include "app/html/tests/Programmdatenbank.h"
#include "app/html/tests/Testfenster.h"
#include "calc/pipeline/Berechnungsablauf.h"
#include "platform/Dateien.h"
#include "platform/Logdatei.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <optional>

TEST(DispatchAufgabe, NamesOutsideTheTableAnswerTheDataText)
{
    Seite seite;
    for (const char* parameter :
         {"Aufg=Unbekannt", "Aufg=material", "Aufg=Material%20", "Typ=Beton", "", "Aufg=", "Aufg=callbackWorker"})
        EXPECT_EQ(seite.Antwort("abc", parameter), "abc") << parameter;
}

TEST(DispatchAufgabe, CommandsThatCannotRunHereAnswerAFehler)
{
    Seite seite;
    EXPECT_TRUE(Hat(seite.Antwort("abc", "Aufg=Berechnung"), "<Fehler Text=\"Berechnung: nur das Bauteilfenster"));
    EXPECT_TRUE(Hat(seite.Antwort("kein <Dokument", "Aufg=Erg%C3%A4nzung"), "kein wohlgeformtes Dokument"));
    EXPECT_TRUE(Hat(seite.Antwort("kein <Dokument", "Aufg=VolumenBerechnen"), "kein wohlgeformtes Dokument"));
    // No database is open here.
    EXPECT_TRUE(Hat(seite.Antwort("abc", "Aufg=LoadBtlXML&Pfad=P1%5CA1%5CT1"),
                    "Bauteil konnte nicht gefunden werden! (P1\\A1\\T1)"));
}

TEST(DispatchAufgabe, TheCommandsCarriedOutHere)
{
    Seite seite;
    EXPECT_TRUE(Hat(seite.Antwort("abc", "Aufg=GetAlleOrte"), "<Bundesland "));

    const std::string querschnitt =
        "<mavrost><Querschnitte><Querschnitt Name='Q1' Typ='Rechteck'><Zustand><b>30</b><h>50</h></Zustand>"
        "</Querschnitt></Querschnitte></mavrost>";
    const auto ergaenzt = seite.Antwort(querschnitt, "Aufg=Erg%C3%A4nzung&Typ=Querschnitt");
    EXPECT_TRUE(Hat(ergaenzt, "<A>1500")) << ergaenzt.value_or("keine Antwort");
    // Another kind changes nothing.
    EXPECT_EQ(seite.Antwort(querschnitt, "Aufg=Erg%C3%A4nzung&Typ=Lasten"), querschnitt);

    const auto volumen = seite.Antwort(querschnitt, "Aufg=VolumenBerechnen");
    EXPECT_TRUE(Hat(volumen, "<Geometrie>")) << volumen.value_or("keine Antwort");
}

TEST(DispatchAufgabe, CalculationsGoToTheWindowAndAStopIsNeverAnswered)
{
    Seite seite;
    EXPECT_EQ(seite.Antwort("abc", "Aufg=BerechnungAbbrechen"), std::nullopt);
    Berechnungsauftraege auftraege;
    {
        Testfenster fenster(auftraege);
        EXPECT_EQ(seite.Antwort("<mavrost/>", "Aufg=Berechnung", &fenster), std::nullopt);
        EXPECT_EQ(auftraege.Auftraege.size(), 1u);
        EXPECT_EQ(seite.Antwort("abc", "Aufg=BerechnungAbbrechen", &fenster), std::nullopt);
    }
    // The closed window dropped its waiting job unanswered.
    EXPECT_TRUE(auftraege.Auftraege.empty());
    EXPECT_TRUE(seite.antworten.empty());
}

namespace {

// The answer of a "Berechnung" request, with the window's message loop run until its run has ended.
struct Rechnung {
    std::string antwort;
    bool hatFehler = false;
};

Rechnung Berechnen(const std::string& text)
{
    using namespace std::chrono_literals;
    // The run's end message goes to the thread of the page's client.
    Testbrowser client;
    Seite seite;
    seite.client = &client;
    Berechnungsauftraege auftraege;
    Testfenster fenster(auftraege);
    auto anfrage = seite.Anfrage(text, "Aufg=Berechnung");
    const CSyncObj* job = anfrage.get();
    DispatchAufgabe(std::move(anfrage), &fenster);
    Rechnung r;
    const auto ende = std::chrono::steady_clock::now() + 60s;
    platform::Message m;
    while (!auftraege.Auftraege.empty() && std::chrono::steady_clock::now() < ende)
        if (platform::ThreadQueue().Wait(m, 100ms)) {
            if (m.message == kBerechnungFertig && reinterpret_cast<const CSyncObj*>(m.wParam) == job)
                r.hatFehler = job->HatFehler();
            fenster.warteschlange.Nachricht(m);
        }
    EXPECT_EQ(seite.antworten.size(), 1u);
    if (!seite.antworten.empty())
        r.antwort = seite.antworten.front();
    return r;
}

}  // namespace

TEST(DispatchAufgabe, ATextThatIsNoJobGetsTheRunsFehler)
{
    for (const char* text : {"kein <Auftrag", "<mavrost><Eingabe/></mavrost>"}) {
        const Rechnung r = Berechnen(text);
        EXPECT_TRUE(Hat(r.antwort, "<Fehler ")) << text << ": " << r.antwort;
        EXPECT_TRUE(r.hatFehler) << text;
    }
}

// What the command line writes for the job, element by element.
TEST(DispatchAufgabe, TheBeamJobAnswersWhatTheCommandLineWrites)
{
    const std::filesystem::path beispiele = MAVROST_BEISPIELE;
    const Rechnung r = Berechnen(platform::ReadTextFile(beispiele / "ec2-traeger.xml"));
    EXPECT_EQ(vergleich::DokumentUnterschied(r.antwort, platform::ReadTextFile(beispiele / "ec2-traeger.erwartet.xml")),
              "");
    EXPECT_FALSE(r.hatFehler);
}

TEST(DispatchAufgabe, LoadBtlXMLAnswersTheStoredInputOfThePath)
{
    // PRO 5 P; ABS 7 A (in P); BTL 9 B (in A).
    Programmdatenbank db;
    ASSERT_EQ(db.t.con.SetBauteilXML(9, "<mavrost><Eingabe b=\"30\"/></mavrost>", "<mavrost/>"), 1);
    Seite seite;
    EXPECT_EQ(seite.Antwort("abc", "Aufg=LoadBtlXML&Pfad=p%5Ca%5Cb"), "<mavrost><Eingabe b=\"30\"/></mavrost>");
    EXPECT_TRUE(Hat(seite.Antwort("abc", "Aufg=LoadBtlXML&Pfad=P%5CA%5CC"), "Bauteil konnte nicht gefunden werden!"));
}

// Every command of the table leaves one step in the run log with its name, the memory before and after and its
// time; a name outside the table leaves none.
TEST(DispatchAufgabe, EachCommandLeavesItsStepInTheRunLog)
{
    Seite seite;
    std::string protokoll;
    platform::RunLogSammeln(&protokoll);
    seite.Antwort("abc", "Aufg=GetAlleOrte");
    seite.Antwort("kein <Dokument", "Aufg=Erg%C3%A4nzung");
    seite.Antwort("abc", "Aufg=Unbekannt");
    seite.Antwort("abc", "Aufg=BerechnungAbbrechen");
    platform::RunLogSammeln(nullptr);

    // Read step by step, each right behind the last (std::regex trips g++ 12's -Wmaybe-uninitialized at -O1).
    std::vector<std::string> namen;
    size_t at = 0;
    const auto text = [&](const char* erwartet) {
        const size_t n = std::strlen(erwartet);
        const bool da = protokoll.compare(at, n, erwartet) == 0;
        at += da ? n : 0;
        return da;
    };
    const auto ziffern = [&]() {
        const size_t von = at;
        while (at < protokoll.size() && std::isdigit(static_cast<unsigned char>(protokoll[at])))
            ++at;
        return protokoll.substr(von, at - von);
    };
    while (at < protokoll.size()) {
        ASSERT_TRUE(text("<Schritt Aufg=\"")) << protokoll.substr(at);
        const size_t ende = protokoll.find('"', at);
        ASSERT_NE(ende, std::string::npos) << protokoll.substr(at);
        namen.push_back(protokoll.substr(at, ende - at));
        at = ende;
        ASSERT_TRUE(text("\" MemAnfang=\"")) << protokoll.substr(at);
        const std::string anfang = ziffern();
        ASSERT_FALSE(anfang.empty()) << protokoll.substr(at);
        EXPECT_GT(std::stoll(anfang), 0) << protokoll.substr(at);
        ASSERT_TRUE(text("\" MemEnde=\"") && !ziffern().empty() && text("\" DiffTime=\"") && !ziffern().empty() &&
                    text("."))
            << protokoll.substr(at);
        ASSERT_EQ(ziffern().size(), 6u) << protokoll.substr(at);
        ASSERT_TRUE(text("\"/>")) << protokoll.substr(at);
    }
    EXPECT_EQ(namen, (std::vector<std::string> {"GetAlleOrte", "Ergänzung", "BerechnungAbbrechen"}));
}
