// The bridge between a page and the program: cefQuery over the channel, answers from any thread, what is
// declined, script calls with every byte value, and the pages and addresses that are refused.
#include "app/browser/tests/Seitenhilfen.h"
#include "app/html/CSyncObj.h"
#include "app/html/Handler.h"

#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <thread>

namespace {

const char* const kFrageseite = R"(<html><body><script>
window.antworten = [];
function frage(r) {
  cefQuery({request: r, onSuccess: function (t) { antworten.push('ok:' + t); },
            onFailure: function (c, t) { antworten.push('fehler:' + c + ':' + t); }});
}
function merke(a) { window.gemerkt = a; }
</script></body></html>)";

// Takes the page requests and the other messages of the user-interface thread; each request is answered from
// a thread of its own with "Antwort " before its data.
struct Fenster {
    std::vector<std::string> params;
    std::string lang;  // the data of "Lang"
    std::vector<unsigned> nachrichten;
    std::vector<std::thread> antworter;
    Fenster()
    {
        NachrichtenpumpeStarten([this](const platform::Message& m) {
            nachrichten.push_back(m.message);
            if (m.message != kSeitenanfrage)
                return true;
            auto* anfrage = reinterpret_cast<CSyncObj*>(m.wParam);
            params.push_back(anfrage->Params());
            if (anfrage->Params() == "Aufg=Liegenlassen")
                return false;
            if (anfrage->Params() == "Aufg=Lang")
                lang = anfrage->Daten();
            if (anfrage->Params() == "Aufg=Gross") {
                // Every byte value, past the size from which answers are fetched through their scheme.
                anfrage->Daten().clear();
                for (int i = 0; i < 300 << 10; ++i)
                    anfrage->Daten() += static_cast<char>(i % 256);
                anfrage->SendAnswer(false);
                delete anfrage;
                return true;
            }
            antworter.emplace_back([anfrage] {
                anfrage->Daten() = "Antwort " + anfrage->Daten();
                anfrage->SendAnswer(false);
                delete anfrage;
            });
            return true;
        });
    }
    ~Fenster()
    {
        for (std::thread& t : antworter)
            t.join();
        NachrichtenpumpeAnhalten();
    }
};

QStringList Antworten(Seitenbrowser& b)
{
    return JsWert(*b.Page(), "antworten").toStringList();
}

}  // namespace

TEST(Seitenbrowser, QueriesReachTheOwnerWindowAndTheirAnswersThePage)
{
    Testseiten o;
    Fenster f;
    Seitenbrowser b(Seitenbrowser::Art::OhneAnsicht);
    ASSERT_TRUE(Geladen(b, o.Seite("frage.htm", kFrageseite)));
    JsWert(*b.Page(),
           "frage('http_post|@PARAM@|Aufg=Echo|@PARAM@|\\u00e4\\u20ac'); "
           "frage('http_post|@PARAM@|Aufg=Liegenlassen'); frage('GuiIsReady'); frage('http_post'); "
           "frage('Unbekannt')");
    ASSERT_TRUE(Warten([&] { return Antworten(b).size() == 4; })) << Antworten(b).join("\n").toStdString();
    // The declined kinds fail at once; the answer comes from another thread; the euro sign is no ISO-8859-1.
    QStringList a = Antworten(b);
    a.sort();
    EXPECT_EQ(a,
              QStringList({"fehler:-1:The query has been canceled", "fehler:-1:The query has been canceled",
                           "fehler:-1:The query has been canceled", QString("ok:Antwort ") + QChar(0xE4) + "?"}));
    EXPECT_EQ(f.params, (std::vector<std::string> {"Aufg=Echo", "Aufg=Liegenlassen"}));
    EXPECT_TRUE(b.IsGuiReady());
    EXPECT_NE(std::find(f.nachrichten.begin(), f.nachrichten.end(), kGuiIsReady), f.nachrichten.end());
}

TEST(Seitenbrowser, BigRequestsAndAnswersArriveWhole)
{
    Testseiten o;
    Fenster f;
    Seitenbrowser b(Seitenbrowser::Art::OhneAnsicht);
    ASSERT_TRUE(Geladen(b, o.Seite("frage.htm", kFrageseite)));
    JsWert(*b.Page(),
           "cefQuery({request: 'http_post|@PARAM@|Aufg=Gross', "
           "onSuccess: function (t) { gross = t; }})");
    ASSERT_TRUE(Warten([&] { return JsWert(*b.Page(), "typeof gross").toString() == "string"; }));
    const QByteArray gross = JsWert(*b.Page(), "gross").toString().toLatin1();
    ASSERT_EQ(gross.size(), 300 << 10);
    bool gleich = true;
    for (int i = 0; i < gross.size(); ++i)
        gleich = gleich && static_cast<unsigned char>(gross[i]) == i % 256;
    EXPECT_TRUE(gleich);

    // A request of 2.5 MB goes in pieces and arrives whole, in order, every byte value in place.
    JsWert(*b.Page(),
           "var b = ''; for (var i = 0; i < 256; ++i) b += String.fromCharCode(i); cefQuery({request: "
           "'http_post|@PARAM@|Aufg=Lang|@PARAM@|' + b.repeat(10240) + b.substr(0, 5)}); 0");
    ASSERT_TRUE(Warten([&] { return !f.lang.empty(); }));
    ASSERT_EQ(f.lang.size(), 2621445u);
    gleich = true;
    for (std::size_t i = 0; i < f.lang.size(); ++i)
        gleich = gleich && static_cast<unsigned char>(f.lang[i]) == i % 256;
    EXPECT_TRUE(gleich);
}

namespace {

// Holds back the page's fetches of its big answers, so that their addresses can be tried elsewhere first.
const char* const kAbholseite = R"(<html><body><script>
window.adressen = [];
var gehalten = [], oeffnen = XMLHttpRequest.prototype.open, senden = XMLHttpRequest.prototype.send;
XMLHttpRequest.prototype.open = function (m, u) { this.adresse = u; return oeffnen.apply(this, arguments); };
XMLHttpRequest.prototype.send = function () {
  if (!this.adresse.startsWith('mavrost-antwort:')) return senden.apply(this, arguments);
  adressen.push(this.adresse);
  gehalten.push(this);
};
function freigeben() { gehalten.forEach(function (x) { senden.call(x); }); gehalten = []; }
function holen(u) {
  var x = new XMLHttpRequest();
  x.open('GET', u);
  x.onload = function () { window.geholt = 'ok:' + x.responseText.length; };
  x.onerror = function () { window.geholt = 'fehler'; };
  window.geholt = undefined;
  senden.call(x);
}
function gross() { cefQuery({request: 'http_post|@PARAM@|Aufg=Gross', onSuccess: function (t) { window.text = t; }}); }
</script></body></html>)";

QString Holen(Seitenbrowser& b, const QString& adresse)
{
    JsWert(*b.Page(), "holen('" + adresse + "')");
    Warten([&] { return JsWert(*b.Page(), "typeof geholt").toString() == "string"; });
    return JsWert(*b.Page(), "geholt").toString();
}

}  // namespace

// A big answer goes to the page that asked, once; another page, or the next document of the same page, gets
// nothing under its address.
TEST(Seitenbrowser, ABigAnswerIsFetchedOnceByThePageThatAskedAlone)
{
    Testseiten o;
    Fenster f;
    const std::filesystem::path seite = o.Seite("abholen.htm", kAbholseite);
    Seitenbrowser a(Seitenbrowser::Art::OhneAnsicht), fremd(Seitenbrowser::Art::OhneAnsicht);
    ASSERT_TRUE(Geladen(a, seite));
    ASSERT_TRUE(Geladen(fremd, seite));
    JsWert(*a.Page(), "gross()");
    ASSERT_TRUE(Warten([&] { return JsWert(*a.Page(), "adressen.length").toInt() == 1; }));
    const QString adresse = JsWert(*a.Page(), "adressen[0]").toString();
    EXPECT_EQ(Holen(fremd, adresse), "fehler");
    EXPECT_EQ(Holen(a, "mavrost-antwort:0c5f2d36-0000-4000-8000-000000000000"), "fehler");
    // A jump inside the document keeps it.
    JsWert(*a.Page(), "location.hash = 'weiter'");
    Warten([] { return false; }, 200);
    JsWert(*a.Page(), "freigeben()");
    ASSERT_TRUE(Warten([&] { return JsWert(*a.Page(), "typeof text").toString() == "string"; }));
    EXPECT_EQ(JsWert(*a.Page(), "text.length").toInt(), 300 << 10);
    EXPECT_EQ(Holen(a, adresse), "fehler");

    // An answer not yet fetched when the page loads again stays with the document that asked.
    JsWert(*a.Page(), "gross()");
    ASSERT_TRUE(Warten([&] { return JsWert(*a.Page(), "adressen.length").toInt() == 2; }));
    const QString zweite = JsWert(*a.Page(), "adressen[1]").toString();
    ASSERT_TRUE(Geladen(a, seite));
    EXPECT_EQ(Holen(a, zweite), "fehler");
}

// A view made inside a window that is shown already is shown with it, so its page is drawn.
TEST(Seitenbrowser, AViewInsideAShownWindowIsShown)
{
    Testseiten o;
    QWidget fenster;
    fenster.resize(300, 200);
    fenster.show();
    Seitenbrowser b(Seitenbrowser::Art::MitAnsicht, &fenster);
    ASSERT_TRUE(Geladen(b, o.Seite("frage.htm", kFrageseite)));
    EXPECT_TRUE(b.View()->isVisible());
    EXPECT_EQ(JsWert(*b.Page(), "document.visibilityState").toString(), "visible");
}

TEST(Seitenbrowser, EveryByteValueArrivesThroughAScriptCallFromAnyThread)
{
    Testseiten o;
    Seitenbrowser b;
    b.SetSize(400, 300);
    ASSERT_TRUE(Geladen(b, o.Seite("frage.htm", kFrageseite)));
    std::string alle;
    for (int i = 0; i < 256; ++i)
        alle += static_cast<char>(i);
    std::thread([&] { EXPECT_TRUE(b.ExecuteJSArgs("merke", {alle})); }).join();
    ASSERT_TRUE(Warten([&] { return JsWert(*b.Page(), "typeof gemerkt").toString() == "string"; }));
    const QByteArray zurueck = JsWert(*b.Page(), "gemerkt").toString().toLatin1();
    EXPECT_EQ(zurueck.toStdString(), alle);

    EXPECT_TRUE(b.ExecuteJSArg("merke", "a'b\\c\r\nd"));
    ASSERT_TRUE(Warten([&] { return JsWert(*b.Page(), "gemerkt").toString() == "a'b\\c\r\nd"; }));
    EXPECT_EQ(b.View()->size(), QSize(400, 300));
}

// Only files of the page folders load; no popups; a page loaded from elsewhere gets nothing through.
TEST(Seitenbrowser, PagesFromElsewhereAreRefused)
{
    Testseiten o;
    Fenster f;
    Seitenbrowser b(Seitenbrowser::Art::OhneAnsicht);
    const std::filesystem::path seite = o.Seite("frage.htm", kFrageseite);
    ASSERT_TRUE(Geladen(b, seite));
    const std::filesystem::path draussen = platform::GetUniqueTempName() + "/fremd.htm";
    std::ofstream(draussen) << kFrageseite;
    for (const QString& ziel : {QUrl::fromLocalFile(QString::fromStdString(draussen.string())).toString(),
                                QString("data:text/html,<p>x</p>"), QString("http://127.0.0.1:9/")}) {
        JsWert(*b.Page(), "location.href = '" + ziel + "'");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
        EXPECT_EQ(b.Page()->url(), QUrl::fromLocalFile(QString::fromStdString(seite.string()))) << ziel.toStdString();
    }
    EXPECT_EQ(JsWert(*b.Page(), "window.open('frage.htm') === null").toBool(), true);
    // Nor does a page of the folders read a file from elsewhere.
    JsWert(*b.Page(),
           "var x = new XMLHttpRequest(); x.open('GET', '" +
               QUrl::fromLocalFile(QString::fromStdString(draussen.string())).toString() +
               "'); x.onload = function () { gelesen = 'ja'; }; x.onerror = function () { gelesen = 'nein'; "
               "}; x.send(); 0");
    ASSERT_TRUE(Warten([&] { return JsWert(*b.Page(), "typeof gelesen").toString() == "string"; }));
    EXPECT_EQ(JsWert(*b.Page(), "gelesen").toString(), "nein");
    // Off the record: nothing of the pages stays on disk.
    EXPECT_TRUE(b.Page()->profile()->isOffTheRecord());
    EXPECT_EQ(b.Page()->profile()->httpCacheType(), QWebEngineProfile::MemoryHttpCache);

    b.Page()->setHtml("<script>cefQuery({request: 'http_post|@PARAM@|Aufg=Fremd'});</script>");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    Warten([] { return false; }, 500);
    EXPECT_TRUE(f.params.empty());
    std::filesystem::remove_all(draussen.parent_path());
}

// The developer tools of a page open in a window of their own; a page's "DevBar" opens them only in a
// developer build and fails as every other kind but "http_post".
TEST(Seitenbrowser, TheDeveloperToolsOpenInAWindowOfTheirOwn)
{
    const auto werkzeuge = [] {
        std::vector<QWebEngineView*> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == "DevTools" && w->isVisible())
                fenster.push_back(qobject_cast<QWebEngineView*>(w));
        return fenster;
    };
    Testseiten o;
    Seitenbrowser b(Seitenbrowser::Art::OhneAnsicht);
    ASSERT_TRUE(Geladen(b, o.Seite("frage.htm", kFrageseite)));
    JsWert(*b.Page(), "frage('DevBar|@PARAM@|Start')");
    ASSERT_TRUE(Warten([&] { return Antworten(b).size() == 1; }));
    EXPECT_EQ(Antworten(b), QStringList({"fehler:-1:The query has been canceled"}));
    EXPECT_EQ(werkzeuge().size(), Entwicklerbau() ? 1u : 0u);
    for (QWebEngineView* f : werkzeuge())
        delete f;

    b.ShowDevTools();
    ASSERT_EQ(werkzeuge().size(), 1u);
    QWebEngineView* f = werkzeuge().front();
    ASSERT_TRUE(f);
    EXPECT_EQ(b.Page()->devToolsPage(), f->page());
    EXPECT_TRUE(Warten([&] { return f->page()->url().scheme() == "devtools"; }));
    f->close();
    Warten([&] { return werkzeuge().empty(); }, 2000);
    EXPECT_TRUE(werkzeuge().empty());
}

TEST(Seitenbrowser, NoRemoteDebuggingSwitchSurvives)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"--disable-gpu --remote-debugging-port=9222", "--disable-gpu"},
        {"--remote-debugging-address=0.0.0.0 --remote-debugging-pipe -remote-debugging-port=1", ""},
        {"  --disable-gpu   --no-sandbox ", "--disable-gpu --no-sandbox"},
        {"", ""},
    };
    for (const auto& [flags, soll] : faelle)
        EXPECT_EQ(OhneFernsteuerung(flags), soll) << flags;
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").toStdString().find("remote-debugging"), std::string::npos);
    EXPECT_TRUE(qgetenv("QTWEBENGINE_REMOTE_DEBUGGING").isEmpty());
    EXPECT_FALSE(QCoreApplication::arguments().join(' ').contains("remote-debugging"));
}
