// The program's side of a page's query: the script calls into the page, "http_post" as a CSyncObj on the owner
// window's queue, "GuiIsReady", "SaveFile" inside and outside a test run, and what is declined.
#include "app/html/Handler.h"
#include "app/html/CSyncObj.h"
#include "app/html/Rueckfragen.h"
#include "platform/Dateien.h"
#include "platform/MessageQueue.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Seite : c_cefBrowser {
    std::vector<std::string> skripte;
    int bereitGemeldet = 0;
    int werkzeuge = 0;
    bool SkriptAusfuehren(const std::string& s) override
    {
        skripte.push_back(s);
        return true;
    }
    void OnGuiIsReady() override { ++bereitGemeldet; }
    void ShowDevTools() override { ++werkzeuge; }
};

// Dialogs answered from a script: the chosen path, and every extension asked for and message shown.
struct Drehbuch : Rueckfragen {
    std::filesystem::path antwort;
    std::vector<std::string> gefragt;
    std::vector<std::string> meldungen;
    std::filesystem::path Speichern(const std::string& endung) override
    {
        gefragt.push_back(endung);
        return antwort;
    }
    void Meldung(const std::string& text) override { meldungen.push_back(text); }
    Drehbuch() { RueckfragenSetzen(this); }
    ~Drehbuch() override { RueckfragenSetzen(nullptr); }
};

std::vector<platform::Message> Nachrichten()
{
    std::vector<platform::Message> n;
    for (platform::Message m; platform::PeekMessage(m);)
        n.push_back(m);
    return n;
}

}  // namespace

TEST(Handler, ScriptCallsEscapeEveryTextAsOneStringLiteral)
{
    const struct {
        const char* funktion;
        std::vector<std::string> argumente;
        const char* skript;
    } faelle[] = {
        {"XmlHttpFeedback", {"a'b\\c\r\nd"}, "XmlHttpFeedback(String('a\\'b\\\\c\\r\\nd'))"},
        {"start", {}, "start()"},
        {"f", {"a", ""}, "f(String('a'), String(''))"},
        {"f", {"\"x\"\r\x01\x7F\xE4"}, "f(String('\"x\"\\r\\x01\\x7F\xE4'))"},
        {"f", {"\n\n"}, "f(String('\\n\\n'))"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(JsAufruf(f.funktion, f.argumente), f.skript) << f.skript;

    Seite s;
    EXPECT_TRUE(s.ExecuteJSArg("XmlHttpFeedback", "x"));
    EXPECT_TRUE(s.ExecuteJS("start"));
    EXPECT_EQ(s.skripte, (std::vector<std::string> {"XmlHttpFeedback(String('x'))", "start()"}));
    c_cefBrowser ohneSeite;
    EXPECT_FALSE(ohneSeite.ExecuteJSArg("f", "x"));
}

TEST(Handler, HttpPostBecomesARequestOnTheOwnerWindowsQueue)
{
    Seite s;
    Handler h(s);
    platform::ThreadQueue();
    Nachrichten();
    std::string antwort = "keine";
    EXPECT_TRUE(h.OnQuery("http_post|@PARAM@|Aufg=Berechnung|@PARAM@|<a/>|@PARAM@|mehr",
                          [&](const std::string& a) { antwort = a; }));
    EXPECT_TRUE(h.OnQuery("http_post|@PARAM@|Aufg=Leer", {}));
    const std::vector<platform::Message> n = Nachrichten();
    ASSERT_EQ(n.size(), 2u);
    std::unique_ptr<CSyncObj> erste(reinterpret_cast<CSyncObj*>(n[0].wParam));
    std::unique_ptr<CSyncObj> zweite(reinterpret_cast<CSyncObj*>(n[1].wParam));
    EXPECT_EQ(n[0].message, kSeitenanfrage);
    EXPECT_EQ(n[0].lParam, 0);
    EXPECT_EQ(erste->Params(), "Aufg=Berechnung");
    EXPECT_EQ(erste->Daten(), "<a/>");
    EXPECT_EQ(zweite->Daten(), "");
    EXPECT_NE(erste->Id(), zweite->Id());
    erste->Daten() = "Ergebnis";
    erste->SendAnswer(false);
    EXPECT_EQ(antwort, "Ergebnis");
    zweite->SendAnswer(false);  // no callback: nothing happens

    // Without a parameter field the request is declined and nothing arrives.
    EXPECT_FALSE(h.OnQuery("http_post", {}));
    EXPECT_TRUE(Nachrichten().empty());
    // An owner window without a queue: the request is dropped unanswered (and freed).
    std::thread ohne([] {});
    s.Fenster = ohne.get_id();
    ohne.join();
    EXPECT_TRUE(h.OnQuery("http_post|@PARAM@|Aufg=x", [&](const std::string&) { antwort = "falsch"; }));
    EXPECT_EQ(antwort, "Ergebnis");
}

TEST(Handler, OtherKindsActAndAreDeclined)
{
    Seite s;
    Handler h(s);
    platform::ThreadQueue();
    Nachrichten();
    EXPECT_FALSE(h.OnQuery("guiisready", {}));
    EXPECT_FALSE(h.OnQuery("GuiIsReadyX", {}));
    EXPECT_FALSE(s.IsGuiReady());
    EXPECT_TRUE(Nachrichten().empty());
    EXPECT_FALSE(h.OnQuery("GuiIsReady|@PARAM@|weiteres", {}));
    EXPECT_TRUE(s.IsGuiReady());
    EXPECT_EQ(s.bereitGemeldet, 1);
    const std::vector<platform::Message> n = Nachrichten();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].message, kGuiIsReady);
    EXPECT_EQ(n[0].wParam, 0u);

    for (const char* abgelehnt : {"", "Unbekannt|@PARAM@|x", "OpenWWWMavr_Unbekannt", "DevBar", "DevBar|@PARAM@|x"})
        EXPECT_FALSE(h.OnQuery(abgelehnt, {})) << abgelehnt;
    EXPECT_EQ(s.werkzeuge, Entwicklerbau() ? 1 : 0);
    EXPECT_TRUE(Nachrichten().empty());
}

// "DevBar" with its word opens the developer tools in a developer build and is declined after it; an ordinary
// build opens nothing.
TEST(Handler, DevBarOpensTheDeveloperToolsOnlyInADeveloperBuild)
{
    for (const bool entwickler : {false, true}) {
        Seite s;
        Handler h(s, entwickler);
        // Without its word, or "Extern" and "Worker" without their page list, nothing opens.
        for (const char* anfrage : {"DevBar", "DevBar|@PARAM@|Extern", "DevBar|@PARAM@|Worker", "devbar|@PARAM@|x",
                                    "DevBar|@PARAM@|Worker|@PARAM@|[]", "DevBar|@PARAM@|Start"})
            EXPECT_FALSE(h.OnQuery(anfrage, {})) << anfrage;
        EXPECT_EQ(s.werkzeuge, entwickler ? 2 : 0) << entwickler;
    }
}

// The maker's pages are settings: an unset one is named to the user, only web addresses are handed on.
TEST(Handler, TheMakersPagesOpenOnlyWhatTheSettingsGiveAsWebAddresses)
{
    WebseitenSetzen({{"Anleitung", "https://example.org/a"},
                     {"Download", "http://example.org/d"},
                     {"Schulung", "file:///etc/passwd"},
                     {"Home", "https://example.org/ -x"},
                     {"Unbekannt", "https://example.org/u"}});
    const std::pair<const char*, const char*> faelle[] = {{"Anleitung", "https://example.org/a"},
                                                          {"Download", "http://example.org/d"},
                                                          {"Schulung", ""},
                                                          {"Home", ""},
                                                          {"Unbekannt", ""},
                                                          {"anleitung", ""}};
    for (const auto& [wort, adresse] : faelle)
        EXPECT_EQ(Webseite(wort), adresse) << wort;

    WebseitenSetzen({});
    Seite s;
    Handler h(s);
    Drehbuch d;
    EXPECT_FALSE(h.OnQuery("OpenWWWMavr_Schulung", {}));
    EXPECT_FALSE(h.OnQuery("OpenWWWMavr_Unbekannt", {}));
    ASSERT_EQ(d.meldungen.size(), 1u);
    EXPECT_EQ(d.meldungen[0],
              "Für die Seite \"Schulung\" ist keine Internetadresse eingestellt (Einstellung Web/Schulung).");
}

TEST(Handler, SaveFileWritesAPagesPathOnlyInsideTheTestFolder)
{
    const std::filesystem::path o = platform::GetUniqueTempName();
    Seite s;
    Handler h(s);
    Drehbuch d;
    TestordnerSetzen(o / "test");
    std::filesystem::create_directory(o / "test");

    EXPECT_FALSE(h.OnQuery("SaveFile|@PARAM@|eins|@PARAM@|" + (o / "test" / "a.txt").string(), {}));
    EXPECT_EQ(platform::ReadTextFile(o / "test" / "a.txt"), "eins");
    EXPECT_TRUE(d.gefragt.empty());

    // Outside the folder, also by "..", and without a path the user is asked; cancelling writes nothing.
    d.antwort = o / "gewaehlt.xml";
    h.OnQuery("SaveFile|@PARAM@|zwei|@PARAM@|" + (o / "test" / ".." / "b.txt").string() + "|@PARAM@|xml", {});
    h.OnQuery("SaveFile|@PARAM@|drei|@PARAM@||@PARAM@|", {});
    d.antwort.clear();
    h.OnQuery("SaveFile|@PARAM@|vier", {});
    EXPECT_EQ(d.gefragt, (std::vector<std::string> {"xml", "", ""}));
    EXPECT_FALSE(std::filesystem::exists(o / "b.txt"));
    EXPECT_EQ(platform::ReadTextFile(o / "gewaehlt.xml"), "drei");

    // A file that cannot be written is named to the user.
    const std::string fehlt = (o / "test" / "fehlt" / "c.txt").string();
    h.OnQuery("SaveFile|@PARAM@|fünf|@PARAM@|" + fehlt, {});
    EXPECT_EQ(d.meldungen, (std::vector<std::string> {"Die Datei " + fehlt + " kann nicht geschrieben werden."}));

    TestordnerSetzen({});
    d.antwort.clear();
    h.OnQuery("SaveFile|@PARAM@|sechs|@PARAM@|" + (o / "test" / "a.txt").string(), {});
    EXPECT_EQ(platform::ReadTextFile(o / "test" / "a.txt"), "eins");  // outside a test run the user is asked
    EXPECT_EQ(d.gefragt.size(), 4u);
    std::filesystem::remove_all(o);
}
