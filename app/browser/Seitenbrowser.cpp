#include "app/browser/Seitenbrowser.h"

#include "app/browser/Bruecke.h"

#include "app/html/CSyncObj.h"
#include "app/html/Handler.h"
#include "platform/Dateien.h"
#include "platform/Daten.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>

namespace {

std::filesystem::path overlay;

// Answers from this size on travel through the answer scheme instead of the channel.
constexpr std::size_t kGrosseAntwort = 256 << 10;
constexpr const char* kAntwortSchema = "mavrost-antwort";

}  // namespace

bool SeiteErlaubt(const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    const std::filesystem::path p = url.toLocalFile().toStdString();
    const std::vector<std::filesystem::path> ordner = Seitenordner();
    return std::any_of(ordner.begin(), ordner.end(), [&](const auto& o) { return platform::LiegtIn(p, o); });
}

namespace {

// Nothing is fetched from outside the page folders: no network, no other file.
class Sperre : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QString schema = info.requestUrl().scheme();
        if (schema == "data" || schema == "blob" || schema == "qrc" || schema == "devtools")
            return;
        // Which page's own answer it is, the page's check decides.
        if (schema == kAntwortSchema && SeiteErlaubt(info.firstPartyUrl()))
            return;
        if (!SeiteErlaubt(info.requestUrl()))
            info.block(true);
    }
};

// The page's side of the bridge, in every main frame: cefQuery and cefQueryCancel over the channel object
// "mavrost". Queries made before the channel is up wait for it. Each document numbers its queries from a
// start of its own, so that what the program still sends for the document before reaches none of them.
constexpr const char* kSchnittstelle = R"JS(
(function () {
    if (window.cefQuery || typeof qt === 'undefined' || !qt.webChannelTransport) return;
    var offen = {}, naechste = 1 + Math.floor(Math.random() * (1 << 30)), bruecke = null, wartend = [];
    new QWebChannel(qt.webChannelTransport, function (kanal) {
        bruecke = kanal.objects.mavrost;
        // A big answer waits in the program under a token until the page fetches it, once.
        bruecke.bigAnswer.connect(function (id, token) {
            var q = offen[id];
            delete offen[id];
            // A cancelled query's answer is fetched all the same, so that the program lets it go.
            var x = new XMLHttpRequest();
            x.open('GET', 'mavrost-antwort:' + token);
            x.onload = function () { if (q && q.onSuccess) q.onSuccess(x.responseText); };
            x.onerror = function () { if (q && q.onFailure) q.onFailure(-1, 'The query has been canceled'); };
            x.send();
        });
        bruecke.answer.connect(function (id, ok, code, text) {
            var q = offen[id];
            if (!q) return;
            delete offen[id];
            if (ok) { if (q.onSuccess) q.onSuccess(text); }
            else if (q.onFailure) q.onFailure(code, text);
        });
        wartend.forEach(function (w) { senden(w[0], w[1]); });
        wartend = null;
    });
    // A big request waits in the page until the program takes it piece by piece: script values travel
    // without the channel's JSON, and the program's thread takes other work between the pieces.
    var STUECK = 1 << 20, gross = {};
    window.__mavrostStueck = function (id, k, letztes) {
        var text = gross[id];
        if (letztes) delete gross[id];
        return text === undefined ? null : text.substr(k * STUECK, STUECK);
    };
    function senden(id, text) {
        if (text.length <= STUECK) return bruecke.query(id, text);
        gross[id] = text;
        bruecke.bigQuery(id, Math.ceil(text.length / STUECK));
    }
    window.cefQuery = function (q) {
        var id = naechste++;
        offen[id] = q;
        if (bruecke) senden(id, String(q.request));
        else wartend.push([id, String(q.request)]);
        return id;
    };
    window.cefQueryCancel = function (id) { delete offen[id]; };
})();
)JS";

// A big answer waiting to be fetched by the page that asked.
struct Abholung {
    const Bruecke* bruecke;
    QByteArray text;
};

// Big answers waiting to be fetched, by token (user-interface thread only).
std::map<QString, Abholung>& Abholbereit()
{
    static std::map<QString, Abholung> antworten;
    return antworten;
}

// Hands a big answer out once, in UTF-8 (a browser reads "ISO-8859-1" as windows-1252). Which page may fetch
// it the page's own check has decided before.
class Antwortschema : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* auftrag) override
    {
        auto it = Abholbereit().find(auftrag->requestUrl().path());
        if (it == Abholbereit().end())
            return auftrag->fail(QWebEngineUrlRequestJob::UrlNotFound);
        auto* puffer = new QBuffer(auftrag);
        puffer->setData(std::move(it->second.text));
        Abholbereit().erase(it);
        auftrag->reply("text/plain;charset=utf-8", puffer);
    }
};

// A page fetches through the answer scheme only the answers of its own queries.
class EigeneAntworten : public QWebEngineUrlRequestInterceptor {
public:
    EigeneAntworten(const Bruecke& bruecke, QObject* eltern)
        : QWebEngineUrlRequestInterceptor(eltern), bruecke_(bruecke)
    {
    }
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (info.requestUrl().scheme() != kAntwortSchema)
            return;
        const auto it = Abholbereit().find(info.requestUrl().path());
        if (it == Abholbereit().end() || it->second.bruecke != &bruecke_)
            info.block(true);
    }

private:
    const Bruecke& bruecke_;
};

QWebEngineProfile* Profil()
{
    static QWebEngineProfile* profil = [] {
        // No storage name: off the record, caches and cookies in memory only.
        auto* p = new QWebEngineProfile(qApp);
        p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        p->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        p->setSpellCheckEnabled(false);
        p->setUrlRequestInterceptor(new Sperre(p));
        p->installUrlSchemeHandler(kAntwortSchema, new Antwortschema(p));
        QFile kanal(":/qtwebchannel/qwebchannel.js");
        kanal.open(QIODevice::ReadOnly);
        QWebEngineScript s;
        s.setName("mavrost-cefQuery");
        s.setSourceCode(QString::fromUtf8(kanal.readAll()) + QString::fromLatin1(kSchnittstelle));
        s.setInjectionPoint(QWebEngineScript::DocumentCreation);
        s.setWorldId(QWebEngineScript::MainWorld);
        s.setRunsOnSubFrames(false);
        p->scripts()->insert(s);
        return p;
    }();
    return profil;
}

class Seite : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool hauptframe) override
    {
        return SeiteErlaubt(url) || (!hauptframe && url.scheme() == "about");
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

}  // namespace

Bruecke::Bruecke(Seitenbrowser& client, QWebEnginePage& seite) : handler_(client), seite_(seite)
{
    kanal_->ziel = this;
    seite.setUrlRequestInterceptor(new EigeneAntworten(*this, this));
    // A new document did not ask for the answers of the one before, nor sends the rest of its requests.
    connect(&seite, &QWebEnginePage::loadStarted, this, &Bruecke::Verwerfen);
}

Bruecke::~Bruecke()
{
    {
        std::lock_guard lock(kanal_->mutex);
        kanal_->ziel = nullptr;
    }
    seite_.setUrlRequestInterceptor(nullptr);
    Verwerfen();
}

void Bruecke::Verwerfen()
{
    std::erase_if(Abholbereit(), [this](const auto& a) { return a.second.bruecke == this; });
    teile_.clear();
}

// From any thread. A big answer is made UTF-8 on a thread of the pool, so that the user-interface thread, which
// answers many requests itself, only stores it for the page to fetch.
void Bruecke::Beantworten(const std::shared_ptr<Kanal<Bruecke>>& kanal, int id, const std::string& text)
{
    if (text.size() < kGrosseAntwort) {
        kanal->Spaeter([id, t = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))](Bruecke& b) {
            emit b.answer(id, true, 0, t);
        });
        return;
    }
    QThreadPool::globalInstance()->start([kanal, id, latin1 = QByteArray::fromStdString(text)] {
        kanal->Spaeter([id, utf8 = QString::fromLatin1(latin1).toUtf8()](Bruecke& b) mutable {
            const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
            Abholbereit()[token] = {&b, std::move(utf8)};
            emit b.bigAnswer(id, token);
        });
    });
}

void Bruecke::bigQuery(int id, int stuecke)
{
    if (!SeiteErlaubt(seite_.url()) || stuecke <= 0 || teile_.count(id))
        return;
    teile_[id];
    for (int k = 0; k < stuecke; ++k) {
        const bool letztes = k + 1 == stuecke;
        seite_.runJavaScript(QString("__mavrostStueck(%1, %2, %3)").arg(id).arg(k).arg(letztes),
                             [b = QPointer<Bruecke>(this), id, letztes](const QVariant& stueck) {
                                 if (b)
                                     b->Stueck(id, stueck, letztes);
                             });
    }
}

// The pieces arrive in the order they were asked for; one that is no text (the page went meanwhile) drops
// the request.
void Bruecke::Stueck(int id, const QVariant& stueck, bool letztes)
{
    auto it = teile_.find(id);
    if (it == teile_.end())
        return;
    if (stueck.typeId() != QMetaType::QString) {
        teile_.erase(it);
        return;
    }
    it->second += stueck.toString().toLatin1();
    if (!letztes)
        return;
    const QByteArray latin1 = std::move(it->second);
    teile_.erase(it);
    Anfrage(id, latin1.toStdString());
}

void Bruecke::query(int id, const QString& anfrage)
{
    // Characters beyond ISO-8859-1 become "?".
    Anfrage(id, anfrage.toLatin1().toStdString());
}

void Bruecke::Anfrage(int id, const std::string& latin1)
{
    if (!SeiteErlaubt(seite_.url()))
        return;
    const bool angenommen =
        handler_.OnQuery(latin1, [kanal = kanal_, id](const std::string& text) { Beantworten(kanal, id, text); });
    if (!angenommen)
        emit answer(id, false, -1, QStringLiteral("The query has been canceled"));
}

struct Seitenbrowser::Impl {
    Seite* seite = nullptr;
    QPointer<QWebEngineView> ansicht;
    QWebChannel* kanal = nullptr;
    Bruecke* bruecke = nullptr;
    std::shared_ptr<Kanal<QWebEnginePage>> skriptKanal = std::make_shared<Kanal<QWebEnginePage>>();
};

namespace {

std::vector<Seitenbrowser*>& alle()
{
    static std::vector<Seitenbrowser*> seiten;
    return seiten;
}

}  // namespace

Seitenbrowser::Seitenbrowser(Art art, QWidget* eltern) : impl_(std::make_unique<Impl>())
{
    impl_->seite = new Seite(Profil());
    QWebEngineSettings* e = impl_->seite->settings();
    // The pages read their scripts, stylesheets and data beside them; nothing remote.
    e->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    e->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    e->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    impl_->kanal = new QWebChannel(impl_->seite);
    impl_->bruecke = new Bruecke(*this, *impl_->seite);
    impl_->kanal->registerObject(QStringLiteral("mavrost"), impl_->bruecke);
    impl_->seite->setWebChannel(impl_->kanal);
    if (art == Art::MitAnsicht) {
        impl_->ansicht = new QWebEngineView(eltern);
        impl_->ansicht->setPage(impl_->seite);
        // A child made after its window was shown stays hidden until shown itself; a window of its own waits
        // for its owner.
        if (eltern)
            impl_->ansicht->show();
    }
    impl_->skriptKanal->ziel = impl_->seite;
    alle().push_back(this);
}

Seitenbrowser::~Seitenbrowser()
{
    std::erase(alle(), this);
    {
        std::lock_guard lock(impl_->skriptKanal->mutex);
        impl_->skriptKanal->ziel = nullptr;
    }
    delete impl_->ansicht.data();
    delete impl_->bruecke;
    delete impl_->seite;
}

void Seitenbrowser::Laden(const std::filesystem::path& datei)
{
    impl_->seite->load(QUrl::fromLocalFile(QString::fromStdString(datei.string())));
}

QWebEnginePage* Seitenbrowser::Page() const
{
    return impl_->seite;
}

QWebEngineView* Seitenbrowser::View() const
{
    return impl_->ansicht.data();
}

void Seitenbrowser::SetSize(int breite, int hoehe)
{
    if (impl_->ansicht)
        impl_->ansicht->resize(breite, hoehe);
}

void Seitenbrowser::ShowDevTools()
{
    auto* fenster = new QWebEngineView;
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setWindowTitle(QStringLiteral("DevTools"));
    auto* werkzeuge = new QWebEnginePage(Profil(), fenster);
    fenster->setPage(werkzeuge);
    impl_->seite->setDevToolsPage(werkzeuge);
    fenster->show();
}

const std::vector<Seitenbrowser*>& Seitenbrowser::Alle()
{
    return alle();
}

bool Seitenbrowser::SkriptAusfuehren(const std::string& skript)
{
    return impl_->skriptKanal->Spaeter([s = QString::fromLatin1(skript.data(), static_cast<qsizetype>(skript.size()))](
                                           QWebEnginePage& seite) { seite.runJavaScript(s); });
}

std::filesystem::path GuiOrdner()
{
    const std::filesystem::path daten = platform::DatenOrdner();
    return daten.empty() ? daten : daten.parent_path() / "mavrost-gui";
}

std::filesystem::path SeitenDatei(const std::string& relativ)
{
    std::error_code ec;
    if (!overlay.empty() && std::filesystem::is_regular_file(overlay / relativ, ec))
        return overlay / relativ;
    return GuiOrdner() / relativ;
}

std::vector<std::filesystem::path> Seitenordner()
{
    std::vector<std::filesystem::path> ordner {GuiOrdner(), platform::DatenOrdner()};
    if (!overlay.empty())
        ordner.push_back(overlay);
    return ordner;
}

void OverlayOrdnerSetzen(const std::filesystem::path& ordner)
{
    overlay = ordner;
}

// The user-interface thread's queue inside Qt's event loop.
class Pumpe : public QObject {
public:
    explicit Pumpe(std::function<bool(const platform::Message&)> v) : verteiler_(std::move(v))
    {
        kanal_->ziel = this;
        uhr_.setSingleShot(true);
        QObject::connect(&uhr_, &QTimer::timeout, this, &Pumpe::Leeren);
        queue_.SetWecker([k = kanal_] { k->Spaeter([](Pumpe& p) { p.Leeren(); }); });
        Leeren();
    }
    ~Pumpe() override
    {
        queue_.SetWecker({});
        std::lock_guard lock(kanal_->mutex);
        kanal_->ziel = nullptr;
    }

    void Leeren()
    {
        for (platform::Message m; queue_.Peek(m);)
            if (!verteiler_(m) && m.message == kSeitenanfrage)
                delete reinterpret_cast<CSyncObj*>(m.wParam);
        if (const auto naechster = queue_.NextTimer()) {
            const auto bis =
                std::chrono::ceil<std::chrono::milliseconds>(*naechster - platform::MessageQueue::Clock::now());
            uhr_.start(std::max<int>(0, static_cast<int>(bis.count())));
        }
    }

private:
    std::function<bool(const platform::Message&)> verteiler_;
    platform::MessageQueue& queue_ = platform::ThreadQueue();
    QTimer uhr_;
    std::shared_ptr<Kanal<Pumpe>> kanal_ = std::make_shared<Kanal<Pumpe>>();
};

namespace {

Pumpe* pumpe = nullptr;

}  // namespace

void NachrichtenpumpeStarten(std::function<bool(const platform::Message&)> verteiler)
{
    delete pumpe;
    pumpe = new Pumpe(std::move(verteiler));
}

void NachrichtenpumpeAnhalten()
{
    delete pumpe;
    pumpe = nullptr;
}

namespace {

bool Fernsteuerung(const char* schalter)
{
    return std::strncmp(schalter, "--remote-debugging", 18) == 0 ||
        std::strncmp(schalter, "-remote-debugging", 17) == 0;
}

class Desktopdialoge : public Rueckfragen {
public:
    std::filesystem::path Speichern(const std::string& endung) override
    {
        QFileDialog d;
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        const QString e = QString::fromLatin1(endung.c_str());
        if (!e.isEmpty()) {
            d.setDefaultSuffix(e);
            d.setNameFilter(e + " (*." + e + ")");
        }
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()
            ? std::filesystem::path(d.selectedFiles().front().toStdString())
            : std::filesystem::path();
    }
    std::filesystem::path PdfSpeichern(const std::string& vorschlag) override
    {
        QFileDialog d;
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setDefaultSuffix(QStringLiteral("pdf"));
        d.setNameFilter(QStringLiteral("Portable Document Format (*.pdf)"));
        d.selectFile(QString::fromLatin1(vorschlag.c_str()));
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()
            ? std::filesystem::path(d.selectedFiles().front().toStdString())
            : std::filesystem::path();
    }
    void Meldung(const std::string& text) override
    {
        QMessageBox::warning(nullptr, QStringLiteral("mavrost"), QString::fromLatin1(text.c_str()));
    }
    std::filesystem::path Oeffnen(const std::string& filter) override
    {
        QFileDialog d;
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setNameFilter(QString::fromLatin1(filter.c_str()));
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()
            ? std::filesystem::path(d.selectedFiles().front().toStdString())
            : std::filesystem::path();
    }
    std::filesystem::path Ordner(const std::filesystem::path& start) override
    {
        const QString ordner = QFileDialog::getExistingDirectory(nullptr, QString(), QString::fromStdString(start));
        return ordner.isEmpty() ? std::filesystem::path() : std::filesystem::path(ordner.toStdString());
    }
    int Auswahl(const std::string& text, Knoepfe k) override
    {
        using B = QMessageBox::StandardButton;
        const QMessageBox::StandardButtons knoepfe = k == Knoepfe::JaNeinAbbrechen ? B::Yes | B::No | B::Cancel
            : k == Knoepfe::JaNein                                                 ? B::Yes | B::No
                                                                                   : B::Ok | B::Cancel;
        switch (QMessageBox::question(nullptr, QStringLiteral("mavrost"), QString::fromLatin1(text.c_str()), knoepfe)) {
        case B::Yes:
            return kJa;
        case B::No:
            return kNein;
        case B::Ok:
            return kOk;
        default:
            return k == Knoepfe::JaNein ? kNein : kAbbrechen;
        }
    }
    std::optional<std::string> Eingabe(const std::string& frage, const std::string& vorschlag) override
    {
        bool ok = false;
        const QString text =
            QInputDialog::getText(nullptr, QStringLiteral("mavrost"), QString::fromLatin1(frage.c_str()),
                                  QLineEdit::Normal, QString::fromLatin1(vorschlag.c_str()), &ok);
        if (!ok || text.isEmpty())
            return std::nullopt;
        return text.toLatin1().toStdString();
    }
};

}  // namespace

std::string OhneFernsteuerung(const std::string& flags)
{
    std::istringstream woerter(flags);
    std::string ergebnis;
    for (std::string wort; woerter >> wort;)
        if (!Fernsteuerung(wort.c_str()))
            ergebnis += (ergebnis.empty() ? "" : " ") + wort;
    return ergebnis;
}

void BrowserVorbereiten(int& argc, char** argv)
{
    int behalten = 0;
    for (int i = 0; i < argc; ++i)
        if (i == 0 || !Fernsteuerung(argv[i]))
            argv[behalten++] = argv[i];
    argc = behalten;
    argv[argc] = nullptr;
    qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
    QWebEngineUrlScheme schema(kAntwortSchema);
    schema.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Local like the pages' files: they may not reach remote addresses, and no remote page may reach it.
    schema.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                    QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(schema);
    const std::string flags = OhneFernsteuerung(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").toStdString());
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            QByteArray::fromStdString(flags + (flags.empty() ? "" : " ") + "--no-proxy-server"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

Rueckfragen& DesktopRueckfragen()
{
    static Desktopdialoge dialoge;
    return dialoge;
}
