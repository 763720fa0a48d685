#include "app/browser/Testbetrieb.h"

#include "app/browser/Seitenbrowser.h"
#include "app/html/Rueckfragen.h"
#include "platform/Dateien.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The dialogs of a test run: answers in order from the file, every text appended to the log.
class Drehbuch : public Rueckfragen {
public:
    explicit Drehbuch(fs::path ordner) : ordner_(std::move(ordner)) { }
    fs::path Speichern(const std::string& endung) override
    {
        Protokoll("Speichern " + endung);
        return Antwort();
    }
    fs::path PdfSpeichern(const std::string& vorschlag) override
    {
        Protokoll("PdfSpeichern " + vorschlag);
        return Antwort();
    }
    void Meldung(const std::string& text) override { Protokoll("Meldung " + text); }
    fs::path Ordner(const fs::path& start) override
    {
        Protokoll("Ordner " + start.string());
        return Antwort();
    }
    // "ja", "nein" or "ok" on the answer's line; anything else cancels.
    int Auswahl(const std::string& text, Knoepfe k) override
    {
        Protokoll("Auswahl " + text);
        const std::string a = Antwort().string();
        if (a == "ja" && k != Knoepfe::OkAbbrechen)
            return kJa;
        if (a == "nein" && k != Knoepfe::OkAbbrechen)
            return kNein;
        if (a == "ok" && k == Knoepfe::OkAbbrechen)
            return kOk;
        return k == Knoepfe::JaNein ? kNein : kAbbrechen;
    }
    std::optional<std::string> Bauteilwahl(const std::string& titel, const std::string& name) override
    {
        Protokoll("Bauteilwahl " + titel + " [" + name + "]");
        return Antwort().string();
    }
    std::optional<std::string> Eingabe(const std::string& frage, const std::string& vorschlag) override
    {
        Protokoll("Eingabe " + frage + " [" + vorschlag + "]");
        std::string a = Antwort().string();
        return a.empty() ? std::nullopt : std::optional<std::string>(std::move(a));
    }

private:
    // The next line of the answers; empty (cancelled) when they are used up.
    fs::path Antwort()
    {
        std::ifstream in(ordner_ / "antworten");
        std::string zeile;
        for (int i = 0; i <= genommen_ && std::getline(in, zeile); ++i)
            if (i == genommen_) {
                ++genommen_;
                return zeile;
            }
        return {};
    }
    void Protokoll(const std::string& zeile)
    {
        std::ofstream(ordner_ / "dialoge.log", std::ios::app | std::ios::binary) << zeile << '\n';
    }
    fs::path ordner_;
    int genommen_ = 0;
};

Seitenbrowser* Finden(const QString& name)
{
    for (Seitenbrowser* b : Seitenbrowser::Alle())
        if (b->Page()->url().path().endsWith("/" + name) || b->Page()->url().toString() == name)
            return b;
    return nullptr;
}

QString JsText(const QString& text)
{
    const QByteArray feld = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(feld.mid(1, feld.size() - 2));
}

// One connection: its commands one after another, each answered with one line.
class Sitzung : public QObject {
public:
    Sitzung(QLocalSocket* s, fs::path ordner, std::function<void()> beenden)
        : socket_(s), ordner_(std::move(ordner)), beenden_(std::move(beenden))
    {
        connect(s, &QLocalSocket::readyRead, this, &Sitzung::Lesen);
        connect(s, &QLocalSocket::disconnected, this, &QObject::deleteLater);
        s->setParent(this);
    }

private:
    void Lesen()
    {
        while (socket_->canReadLine())
            befehle_.push_back(QString::fromUtf8(socket_->readLine()).trimmed());
        if (!laeuft_)
            Naechster();
    }

    void Naechster()
    {
        if (befehle_.empty()) {
            laeuft_ = false;
            return;
        }
        laeuft_ = true;
        const QString zeile = befehle_.front();
        befehle_.pop_front();
        const QString befehl = zeile.section(' ', 0, 0);
        const QString seite = zeile.section(' ', 1, 1);
        const QString rest = zeile.section(' ', 2);
        if (befehl == "eval")
            Auswerten(seite, rest, [this](bool ok, const QString& wert) { Antwort(ok, wert); });
        else if (befehl == "wait-ready")
            Bereit(seite);
        else if (befehl == "grab")
            Bild(seite, rest);
        else if (befehl == "quit") {
            Antwort(true, {});
            socket_->flush();
            beenden_ ? beenden_() : QCoreApplication::quit();
        } else
            Antwort(false, "unbekannter Befehl " + befehl);
    }

    void Antwort(bool ok, const QString& wert)
    {
        QString zeile = (ok ? "ok" : "fehler") + (wert.isEmpty() ? QString() : " " + wert);
        zeile.replace('\n', "\\n");
        socket_->write(zeile.toUtf8() + "\n");
        QTimer::singleShot(0, this, &Sitzung::Naechster);
    }

    // Evaluates the script text in the page; a Promise is awaited up to 30 s.
    void Auswerten(const QString& name, const QString& skript, std::function<void(bool, QString)> fertig)
    {
        Seitenbrowser* b = Finden(name);
        if (!b)
            return fertig(false, "keine Seite " + name);
        const int nummer = ++zaehler_;
        b->Page()->runJavaScript(
            QString("(window.__mavrostTest = window.__mavrostTest || {}, Promise.resolve().then(function () { "
                    "return eval(%1); }).then(function (v) { __mavrostTest[%2] = {ok: true, v: String(v)}; }, "
                    "function (e) { __mavrostTest[%2] = {ok: false, v: String(e)}; }), 0)")
                .arg(JsText(skript))
                .arg(nummer));
        Abholen(QPointer<QWebEnginePage>(b->Page()), nummer, 0, std::move(fertig));
    }

    void Abholen(QPointer<QWebEnginePage> seite, int nummer, int versuch, std::function<void(bool, QString)> fertig)
    {
        if (!seite)
            return fertig(false, "Seite geschlossen");
        seite->runJavaScript(QString("JSON.stringify(window.__mavrostTest && __mavrostTest[%1] || null)").arg(nummer),
                             [this, seite, nummer, versuch, fertig](const QVariant& v) {
                                 const QJsonObject o = QJsonDocument::fromJson(v.toString().toUtf8()).object();
                                 if (!o.isEmpty())
                                     return fertig(o["ok"].toBool(), o["v"].toString());
                                 if (versuch > 3000)
                                     return fertig(false, "keine Antwort der Seite");
                                 QTimer::singleShot(10, this,
                                                    [=, this] { Abholen(seite, nummer, versuch + 1, fertig); });
                             });
    }

    void Bereit(const QString& name)
    {
        QElapsedTimer uhr;
        uhr.start();
        auto* pruefen = new QTimer(this);
        connect(pruefen, &QTimer::timeout, this, [this, name, uhr, pruefen] {
            bool alle = !Seitenbrowser::Alle().empty();
            for (Seitenbrowser* b : Seitenbrowser::Alle())
                if (name.isEmpty() || b == Finden(name))
                    alle = alle && b->IsGuiReady();
            if (!name.isEmpty() && !Finden(name))
                alle = false;
            if (alle || uhr.elapsed() > 30000) {
                pruefen->deleteLater();
                Antwort(alle, alle ? QString() : "nicht bereit");
            }
        });
        pruefen->start(10);
    }

    // The view's picture as the page is after the command: a marker the page draws after it has to show in
    // a picture, and then be gone from one, before that one is saved.
    void Bild(const QString& name, const QString& datei)
    {
        const fs::path ziel = datei.toStdString();
        if (!platform::LiegtIn(ziel, ordner_))
            return Antwort(false, "Bilder nur im Testordner");
        Seitenbrowser* b = Finden(name);
        if (!b || !b->View())
            return Antwort(false, "keine Ansicht " + name);
        if (!b->View()->isVisible())
            return Antwort(false, "Ansicht nicht sichtbar " + name);
        Auswerten(name,
                  QString("(function () { var m = document.createElement('div'); m.id = '__mavrostMarke'; "
                          "m.style.cssText = 'position:fixed;left:0;top:0;width:8px;height:8px;z-index:2147483647;"
                          "pointer-events:none;background:%1'; document.documentElement.appendChild(m); })()")
                      .arg(kMarke.name()),
                  [this, ansicht = QPointer<QWebEngineView>(b->View()), datei](bool ok, const QString& wert) {
                      if (!ok)
                          return Antwort(false, wert);
                      MarkeAbwarten(ansicht, true, datei, 0);
                  });
    }

    // Grabs until the marker shows (sichtbar) or is gone; once gone, saves that picture.
    void MarkeAbwarten(QPointer<QWebEngineView> ansicht, bool sichtbar, const QString& datei, int versuch)
    {
        if (!ansicht)
            return Antwort(false, "Ansicht geschlossen");
        const QImage bild = ansicht->grab().toImage();
        const bool marke = bild.width() > 2 && bild.height() > 2 && bild.pixelColor(2, 2) == kMarke;
        if (marke != sichtbar) {
            if (versuch > 500)
                return Antwort(false, "die Ansicht zeichnet nicht neu");
            QTimer::singleShot(10, this, [=, this] { MarkeAbwarten(ansicht, sichtbar, datei, versuch + 1); });
            return;
        }
        if (!sichtbar)
            return Antwort(bild.save(datei, "PNG"), datei);
        ansicht->page()->runJavaScript("document.getElementById('__mavrostMarke').remove()");
        MarkeAbwarten(ansicht, false, datei, 0);
    }

    // A colour no page of the program uses.
    static inline const QColor kMarke {1, 254, 3};

    QLocalSocket* socket_;
    fs::path ordner_;
    std::function<void()> beenden_;
    std::deque<QString> befehle_;
    bool laeuft_ = false;
    int zaehler_ = 0;
};

struct Lauf {
    std::unique_ptr<Drehbuch> drehbuch;
    std::unique_ptr<QLocalServer> server;
};

std::unique_ptr<Lauf> lauf;

}  // namespace

bool TestbetriebStarten(const fs::path& ordner, std::function<void()> beenden)
{
    TestbetriebBeenden();
    std::error_code ec;
    fs::create_directories(ordner, ec);
    if (::chmod(ordner.c_str(), 0700) != 0)
        return false;
    auto l = std::make_unique<Lauf>();
    l->server = std::make_unique<QLocalServer>();
    l->server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString pfad = QString::fromStdString((ordner / "steuerung").string());
    QLocalServer::removeServer(pfad);
    if (!l->server->listen(pfad))
        return false;
    QObject::connect(l->server.get(), &QLocalServer::newConnection, [s = l->server.get(), ordner, beenden] {
        while (QLocalSocket* c = s->nextPendingConnection())
            new Sitzung(c, ordner, beenden);
    });
    l->drehbuch = std::make_unique<Drehbuch>(ordner);
    RueckfragenSetzen(l->drehbuch.get());
    TestordnerSetzen(ordner);
    OverlayOrdnerSetzen(ordner / "gui");
    lauf = std::move(l);
    return true;
}

void TestbetriebBeenden()
{
    if (!lauf)
        return;
    RueckfragenSetzen(nullptr);
    TestordnerSetzen({});
    OverlayOrdnerSetzen({});
    lauf.reset();
}

bool TestbetriebAusUmgebung()
{
#ifdef MAVROST_TESTBETRIEB
    const char* ordner = std::getenv("MAVROST_TESTBETRIEB");
    return ordner && *ordner == '/' && TestbetriebStarten(ordner);
#else
    return false;
#endif
}
