// The component window's calculations: a job through the window answers what the command line's run writes,
// and a window that closes during its run goes without its waiting job while the queue ends the run and goes
// on (how soon it goes is measured in the desktop benchmark).
#include "app/browser/tests/Seitenfenster.h"
#include "app/shell/Einzelrechnung.h"
#include "app/shell/desktop/Nachrichten.h"
#include "app/shell/desktop/tests/Hauptfensterhilfen.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// The run's times and memory figures differ from run to run: their values are emptied.
std::string OhneMessungen(std::string dokument)
{
    for (const char* name : {" Dauer=\"", " Pool=\"", " DiffTime=\"", " MemAnfang=\"", " MemEnde=\""})
        for (size_t p = dokument.find(name); p != std::string::npos; p = dokument.find(name, p + 1)) {
            const size_t anfang = p + std::strlen(name);
            dokument.erase(anfang, dokument.find('"', anfang) - anfang);
        }
    return dokument;
}

struct Bauteilrechnung : ::testing::Test {
    Fensterumgebung u;

    C_HtmlWndFenster* Fenster()
    {
        u.Rahmen().OnBtlNew("<mavrost><Statik Name=\"Rahmen\"/><Nachweis Name=\"EC2\"/><Bauteil Name=\"Träger\"/>"
                            "</mavrost>");
        return u.Rahmen().FindHtmlWnd();
    }
};

}  // namespace

TEST_F(Bauteilrechnung, BerechnungAnswersWhatTheCommandLineRunWrites)
{
    C_HtmlWndFenster* f = Fenster();
    ASSERT_NE(f, nullptr);
    const std::string job = Beispiel("ec2-traeger.xml");
    Seitenbrowser leer(Seitenbrowser::Art::OhneAnsicht);
    const std::string allein = Einzelrechnung(job, leer).Dokument;
    ASSERT_NE(allein.find("<Kriterium"), std::string::npos) << allein.substr(0, 400);
    ASSERT_EQ(allein.find("<Fehler"), std::string::npos) << allein.substr(allein.find("<Fehler"), 300);

    f->OnQuery(u.Anfrage(f->Eingabeseite(), job, "Aufg=Berechnung"));
    ASSERT_TRUE(Warten([&] { return !u.antworten.empty(); }, 60000));
    EXPECT_EQ(OhneMessungen(u.antworten[0]), OhneMessungen(allein));
    Warten([&] { return u.app->auftraege.Auftraege.empty(); });
    EXPECT_EQ(u.app->auftraege.LaufenderAuftrag, nullptr);

    // Text that is no job gets the run's Fehler.
    f->OnQuery(u.Anfrage(f->Eingabeseite(), "kein Auftrag", "Aufg=Berechnung"));
    ASSERT_TRUE(Warten([&] { return u.antworten.size() == 2; }, 60000));
    EXPECT_NE(u.antworten[1].find("<Fehler"), std::string::npos) << u.antworten[1];
}

TEST_F(Bauteilrechnung, ClosingDuringARunDropsTheWaitingJobAndTheQueueGoesOn)
{
    C_HtmlWndFenster* f = Fenster();
    ASSERT_NE(f, nullptr);
    const std::string job = Beispiel("ec2-traeger-suche.xml");
    f->OnQuery(u.Anfrage(f->Eingabeseite(), job, "Aufg=Berechnung"));
    f->OnQuery(u.Anfrage(f->Eingabeseite(), job, "Aufg=Berechnung"));
    ASSERT_TRUE(Warten([&] { return u.app->auftraege.LaufenderAuftrag != nullptr; }));

    QPointer<C_HtmlWndFenster> fenster(f);
    f->OnCommand(befehl::kDateiSchliessen);
    Warten([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return fenster.isNull();
    });
    EXPECT_EQ(u.app->auftraege.Auftraege.size(), 1u);  // only the running one, until its end message

    ASSERT_TRUE(Warten([&] { return u.app->auftraege.Auftraege.empty(); }, 60000));
    EXPECT_EQ(u.app->auftraege.LaufenderAuftrag, nullptr);
    EXPECT_EQ(u.antworten.size(), 1u);  // the stopped run answered; the dropped job never

    // The next window's job runs.
    C_HtmlWndFenster* naechstes = Fenster();
    ASSERT_NE(naechstes, nullptr);
    naechstes->OnQuery(u.Anfrage(naechstes->Eingabeseite(), "<mavrost/>", "Aufg=Berechnung"));
    EXPECT_TRUE(Warten([&] { return u.antworten.size() == 2; }, 60000));
}

// The worker page loads anew for "ReLoadWorker": its start function gets the five texts once, and the request
// is answered when the reloaded page says it is ready.
TEST_F(Bauteilrechnung, TheWorkerPageReloadsWithItsStartFunctionAndAnswersWhenReady)
{
    C_HtmlWndFenster* f = Fenster();
    ASSERT_NE(f, nullptr);
    auto* worker = dynamic_cast<Seitenbrowser*>(f->Workerseite());
    ASSERT_NE(worker, nullptr);
    ASSERT_TRUE(Warten([&] { return worker->IsGuiReady(); }));
    f->OnQuery(u.Anfrage(f->Eingabeseite(), "d",
                         "Aufg=ReLoadWorker&Mode=GlobalParam&Statik=Fem&Nachweis=EC2&Bauteil=Torvaxe&Brandfall=Ein"));
    EXPECT_TRUE(u.antworten.empty());
    ASSERT_TRUE(Warten([&] { return u.antworten.size() == 1; }));
    EXPECT_EQ(u.antworten[0], "d");
    const QJsonArray aufrufe = Fensterumgebung::Aufrufe(*worker);
    ASSERT_EQ(aufrufe.size(), 2);
    EXPECT_EQ(aufrufe[0].toArray(), (QJsonArray {"GlobalParam", "Fem", "EC2", "Torvaxe", "", "Ein"}));
    EXPECT_EQ(aufrufe[1].toArray(), (QJsonArray {"mavrost_GUI_SetFontSize", "0"}));
}
