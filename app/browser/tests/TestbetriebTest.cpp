// The test facilities: the control socket's commands, the overlay folder's pages, the scripted dialogs with
// their log, and files a page writes inside the test folder.
#include "app/browser/Testbetrieb.h"
#include "app/browser/tests/Seitenhilfen.h"
#include "app/html/Rueckfragen.h"

#include <QImage>
#include <QLocalSocket>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// Sends a command and waits for its one line.
std::string Befehl(QLocalSocket& s, const std::string& zeile)
{
    s.write(QByteArray::fromStdString(zeile + "\n"));
    s.flush();
    Warten([&] { return s.canReadLine(); }, 20000);
    return s.readLine().trimmed().toStdString();
}

}  // namespace

TEST(Testbetrieb, TheControlSocketEvaluatesWaitsGrabsAndQuits)
{
    const fs::path ordner = fs::path(platform::GetUniqueTempName()) / "lauf";
    int beendet = 0;
    ASSERT_TRUE(TestbetriebStarten(ordner, [&] { ++beendet; }));
    EXPECT_EQ(fs::status(ordner).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(ordner / "steuerung").permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    fs::create_directories(ordner / "gui" / "Eingabe");
    std::ofstream(ordner / "gui" / "Eingabe" / "Rot.htm")
        << "<html><body style='margin:0;background:#ff0000'><script>"
           "function spaeter(x) { return new Promise(function (r) { setTimeout(function () { r(x); }, 50); }); }"
           "addEventListener('load', function () { cefQuery({request: 'GuiIsReady'}); });</script></body></html>";
    EXPECT_EQ(SeitenDatei("Eingabe/Rot.htm"), ordner / "gui" / "Eingabe" / "Rot.htm");
    {
        Seitenbrowser b;
        b.SetSize(200, 100);
        b.View()->show();
        b.Laden(SeitenDatei("Eingabe/Rot.htm"));

        QLocalSocket s;
        s.connectToServer(QString::fromStdString((ordner / "steuerung").string()));
        ASSERT_TRUE(s.waitForConnected(5000));
        EXPECT_EQ(Befehl(s, "wait-ready Eingabe/Rot.htm"), "ok");
        EXPECT_TRUE(b.IsGuiReady());
        const std::pair<std::string, std::string> faelle[] = {
            {"eval Eingabe/Rot.htm 1 + 2", "ok 3"},
            {"eval Eingabe/Rot.htm spaeter('fertig')", "ok fertig"},
            {"eval Eingabe/Rot.htm var a = 'x'; a + 'y'", "ok xy"},
            {"eval Eingabe/Rot.htm nichtDa()", "fehler ReferenceError: nichtDa is not defined"},
            {"eval Eingabe/Fehlt.htm 1", "fehler keine Seite Eingabe/Fehlt.htm"},
            {"grab Eingabe/Rot.htm /tmp/draussen.png", "fehler Bilder nur im Testordner"},
            {"rechne", "fehler unbekannter Befehl rechne"},
        };
        for (const auto& [befehl, antwort] : faelle)
            EXPECT_EQ(Befehl(s, befehl), antwort) << befehl;
        const fs::path bild = ordner / "rot.png";
        EXPECT_EQ(Befehl(s, "grab Eingabe/Rot.htm " + bild.string()), "ok " + bild.string());
        const QImage png(QString::fromStdString(bild.string()));
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(png.size(), QSize(200, 100));
        EXPECT_EQ(png.pixelColor(100, 50), QColor(255, 0, 0));
        // A grab right after a change shows the new picture, without the marker that waits for it.
        const fs::path blau = ordner / "blau.png";
        Befehl(s, "eval Eingabe/Rot.htm document.body.style.background = '#0000ff'");
        EXPECT_EQ(Befehl(s, "grab Eingabe/Rot.htm " + blau.string()), "ok " + blau.string());
        const QImage neu(QString::fromStdString(blau.string()));
        EXPECT_EQ(neu.pixelColor(100, 50), QColor(0, 0, 255));
        EXPECT_EQ(neu.pixelColor(2, 2), QColor(0, 0, 255));
        EXPECT_EQ(Befehl(s, "eval Eingabe/Rot.htm document.getElementById('__mavrostMarke')"), "ok null");
        // A hidden view draws nothing new: said at once.
        b.View()->hide();
        EXPECT_EQ(Befehl(s, "grab Eingabe/Rot.htm " + blau.string()), "fehler Ansicht nicht sichtbar Eingabe/Rot.htm");
        b.View()->show();
        EXPECT_EQ(Befehl(s, "quit"), "ok");
        EXPECT_EQ(beendet, 1);
    }
    TestbetriebBeenden();
    EXPECT_TRUE(SeitenDatei("Eingabe/Rot.htm").string().find(ordner.string()) == std::string::npos);
    fs::remove_all(ordner.parent_path());
}

TEST(Testbetrieb, DialogsAreAnsweredFromTheScriptAndLogged)
{
    const fs::path ordner = fs::path(platform::GetUniqueTempName()) / "lauf";
    ASSERT_TRUE(TestbetriebStarten(ordner));
    fs::create_directories(ordner / "gui");
    std::ofstream(ordner / "antworten") << (ordner / "gewaehlt.txt").string() << "\n\n";
    std::ofstream(ordner / "gui" / "Speichern.htm") << "<html><body></body></html>";
    {
        Seitenbrowser b(Seitenbrowser::Art::OhneAnsicht);
        ASSERT_TRUE(Geladen(b, SeitenDatei("Speichern.htm")));
        const std::string draussen = platform::GetUniqueTempName() + "/x.txt";
        // Outside the test folder the dialog is asked, inside a page's path is taken as it is.
        JsWert(*b.Page(),
               QString::fromStdString("cefQuery({request: 'SaveFile|@PARAM@|eins|@PARAM@|" + draussen +
                                      "|@PARAM@|txt'}); cefQuery({request: 'SaveFile|@PARAM@|zwei'}); "
                                      "cefQuery({request: 'SaveFile|@PARAM@|drei|@PARAM@|" +
                                      (ordner / "direkt.txt").string() + "'}); 0"));
        ASSERT_TRUE(Warten([&] { return fs::exists(ordner / "direkt.txt"); }));
        EXPECT_EQ(platform::ReadTextFile(ordner / "gewaehlt.txt"), "eins");
        EXPECT_EQ(platform::ReadTextFile(ordner / "direkt.txt"), "drei");
        EXPECT_FALSE(fs::exists(draussen));
        EXPECT_EQ(platform::ReadTextFile(ordner / "dialoge.log"), "Speichern txt\nSpeichern \n");
        fs::remove_all(fs::path(draussen).parent_path());
    }
    TestbetriebBeenden();
    fs::remove_all(ordner.parent_path());
}

TEST(Testbetrieb, ChoicesAndTextsAreAnsweredFromTheScriptWithTheirButtons)
{
    const fs::path ordner = fs::path(platform::GetUniqueTempName()) / "lauf";
    ASSERT_TRUE(TestbetriebStarten(ordner));
    std::ofstream(ordner / "antworten") << "ja\nok\nnein\nP\\A\\T\n\nPfad=P%5CA&Bezeichnung=T\n\nweiter\n";
    using K = Rueckfragen::Knoepfe;
    Rueckfragen& r = AktuelleRueckfragen();
    EXPECT_EQ(r.Auswahl("eins", K::JaNeinAbbrechen), Rueckfragen::kJa);
    EXPECT_EQ(r.Auswahl("zwei", K::JaNein), Rueckfragen::kNein);  // no OK button: No
    EXPECT_EQ(r.Auswahl("drei", K::OkAbbrechen), Rueckfragen::kAbbrechen);  // no No button: cancelled
    EXPECT_EQ(r.Eingabe("Name", "Unbenannt"), "P\\A\\T");
    EXPECT_EQ(r.Eingabe("Name", "Unbenannt"), std::nullopt);  // an empty line cancels
    EXPECT_EQ(r.Bauteilwahl("Speichern unter", "T"), "Pfad=P%5CA&Bezeichnung=T");
    EXPECT_EQ(r.Bauteilwahl("Speichern unter", "T"), "");
    EXPECT_EQ(r.Auswahl("vier", K::JaNeinAbbrechen), Rueckfragen::kAbbrechen);
    EXPECT_EQ(r.Auswahl("fuenf", K::JaNein), Rueckfragen::kNein);  // the answers are used up
    EXPECT_EQ(platform::ReadTextFile(ordner / "dialoge.log"),
              "Auswahl eins\nAuswahl zwei\nAuswahl drei\nEingabe Name [Unbenannt]\nEingabe Name [Unbenannt]\n"
              "Bauteilwahl Speichern unter [T]\nBauteilwahl Speichern unter [T]\nAuswahl vier\nAuswahl fuenf\n");
    TestbetriebBeenden();
    fs::remove_all(ordner.parent_path());
}

// The start-up starts the facilities only for an absolute folder in MAVROST_TESTBETRIEB.
TEST(Testbetrieb, TheEnvironmentStartsThemOnlyForAnAbsoluteFolder)
{
    const fs::path ordner = fs::path(platform::GetUniqueTempName()) / "umgebung";
    unsetenv("MAVROST_TESTBETRIEB");
    EXPECT_FALSE(TestbetriebAusUmgebung());
    setenv("MAVROST_TESTBETRIEB", "relativ/ordner", 1);
    EXPECT_FALSE(TestbetriebAusUmgebung());
    EXPECT_TRUE(Testordner().empty());
    setenv("MAVROST_TESTBETRIEB", ordner.c_str(), 1);
    EXPECT_TRUE(TestbetriebAusUmgebung());
    EXPECT_EQ(Testordner(), ordner);
    EXPECT_TRUE(fs::is_socket(ordner / "steuerung"));
    TestbetriebBeenden();
    unsetenv("MAVROST_TESTBETRIEB");
    EXPECT_TRUE(Testordner().empty());
    fs::remove_all(ordner.parent_path());
}
