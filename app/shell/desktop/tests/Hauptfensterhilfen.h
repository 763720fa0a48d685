// A main window over a test database for the window tests and the benchmark: its own test pages that log every
// call they get (window.aufrufe, each [name, arguments…]) and report ready from their start function, answers
// to its questions from a list, and the user-interface thread's messages going to the window.
#pragma once

#include "app/browser/tests/Seitenhilfen.h"
#include "app/database/tests/Testdatenbank.h"
#include "app/html/CSyncObj.h"
#include "app/html/Rueckfragen.h"
#include "app/shell/desktop/Anwendung.h"
#include "app/shell/desktop/C_HtmlWndFenster.h"
#include "app/shell/desktop/C_INIT.h"
#include "app/shell/desktop/GU_CL_APPWND.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <deque>
#include <memory>
#include <string>
#include <vector>

// Every page function the program calls is logged; the start functions report the page ready.
inline constexpr const char* kProtokollseite = R"(<html><body><script>
window.aufrufe = [];
function log(name, a) { window.aufrufe.push([name].concat(Array.prototype.slice.call(a))); }
function bereit() { cefQuery({request: 'GuiIsReady'}); }
window.XmlHttpFeedback = function () {};
['mavrost_GUI_SetFontSize', 'SetBtlName', 'Speichern', 'SpeichernUnter', 'Schliessen', 'UpdateInfo'].forEach(
    function (n) { window[n] = function () { log(n, arguments); }; });
['Init', 'Oeffnen', 'GlobalParam'].forEach(function (n) { window[n] = function () { log(n, arguments); bereit(); }; });
</script></body></html>)";

struct Testfragen : Rueckfragen {
    std::vector<std::string> meldungen;
    std::deque<int> auswahl;  // answers of the choices; cancelled when used up
    std::deque<std::string> eingaben;
    std::deque<std::string> bauteilwahl;  // what the component dialog's OK sends; cancelled when used up
    std::vector<std::string> fragen;

    std::filesystem::path Speichern(const std::string&) override { return {}; }
    void Meldung(const std::string& text) override { meldungen.push_back(text); }
    int Auswahl(const std::string& text, Knoepfe k) override
    {
        fragen.push_back(text);
        if (auswahl.empty())
            return k == Knoepfe::JaNein ? kNein : kAbbrechen;
        const int a = auswahl.front();
        auswahl.pop_front();
        return a;
    }
    std::optional<std::string> Bauteilwahl(const std::string& titel, const std::string& name) override
    {
        fragen.push_back(titel + " [" + name + "]");
        std::string a;
        if (!bauteilwahl.empty()) {
            a = bauteilwahl.front();
            bauteilwahl.pop_front();
        }
        return a;
    }
    std::optional<std::string> Eingabe(const std::string& frage, const std::string&) override
    {
        fragen.push_back(frage);
        if (eingaben.empty())
            return std::nullopt;
        std::string e = eingaben.front();
        eingaben.pop_front();
        return e;
    }
};

// A project tree that hears the frame's broadcasts.
struct Testbaum : c_cefBrowser {
    std::vector<std::string> skripte;

protected:
    bool SkriptAusfuehren(const std::string& skript) override
    {
        skripte.push_back(skript);
        return true;
    }
};

struct Fensterumgebung {
    Testdatenbank db;
    Testseiten seiten;
    Testfragen fragen;
    std::unique_ptr<C_mavrostApp> app;

    Fensterumgebung()
    {
        for (const char* seite : {"Eingabe/Start.htm", "Eingabe/Worker.htm", "Startseite/StartSeite.htm"}) {
            std::filesystem::create_directories((seiten.ordner / seite).parent_path());
            seiten.Seite(seite, kProtokollseite);
        }
        db.Verbinden();
        C_INIT& init = C_INIT::Get();
        init.statFlag = 0;
        init.SetzeProjekt(1, "", "", "", "");
        init.SetzeAbschnitt(1, "", "");
        RueckfragenSetzen(&fragen);
        app = std::make_unique<C_mavrostApp>(db.con, db.ui);
        app->hauptfenster = std::make_unique<GU_CL_APPWND>(*app, db.con);
        app->hauptfenster->OnCreate();
        app->hauptfenster->show();
        NachrichtenpumpeStarten([a = app.get()](const platform::Message& m) { return a->Verteilen(m); });
    }
    ~Fensterumgebung()
    {
        app->hauptfenster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NachrichtenpumpeAnhalten();
        RueckfragenSetzen(nullptr);
        C_INIT::Get().statFlag = 0;
    }

    GU_CL_APPWND& Rahmen() { return *app->hauptfenster; }

    // The calls the page has logged so far.
    static QJsonArray Aufrufe(Seitenbrowser& seite)
    {
        return QJsonDocument::fromJson(
                   JsWert(*seite.Page(), "JSON.stringify(window.aufrufe || [])").toString().toUtf8())
            .array();
    }
    // Waits until the page has logged n calls.
    static QJsonArray WartenAuf(Seitenbrowser& seite, int n)
    {
        QJsonArray a;
        Warten([&] { return (a = Aufrufe(seite)).size() >= n; });
        return a;
    }

    // A request of the page's client as the page would send it; its answer is logged into antworten.
    std::unique_ptr<CSyncObj> Anfrage(c_cefBrowser* client, const std::string& daten, const std::string& parameter)
    {
        auto a = std::make_unique<CSyncObj>(client, daten, [this](const std::string& t) { antworten.push_back(t); });
        a->Params() = parameter;
        return a;
    }
    std::vector<std::string> antworten;
};
