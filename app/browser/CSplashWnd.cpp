#include "app/browser/CSplashWnd.h"

#include "app/browser/Seitenbrowser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>

namespace {

// 487 by 353 dialog units of the 8-point dialog font.
constexpr int kBreite = 730;
constexpr int kHoehe = 574;

bool Schliesst(QEvent::Type t)
{
    return t == QEvent::KeyPress || t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick;
}

}  // namespace

// Watches every event of the application for key and mouse presses that reach the window or its children.
struct CSplashWnd::Impl : QObject {
    std::chrono::milliseconds schliessen;
    QPointer<QWidget> fenster;
    // A window closed from inside its events until it is destroyed.
    QPointer<QWidget> schliessend;
    std::unique_ptr<Seitenbrowser> browser;

    bool eventFilter(QObject* ziel, QEvent* e) override
    {
        // The type first: other events reach the filter for objects still being made, which no cast may touch.
        if (!fenster || !Schliesst(e->type()))
            return false;
        auto* w = qobject_cast<QWidget*>(ziel);
        if (w && (w == fenster || fenster->isAncestorOf(w))) {
            Schliessen();
            return true;  // not passed on
        }
        return false;
    }

    // Called from inside the window's own events: hidden now, destroyed once they are done.
    void Schliessen()
    {
        if (!fenster)
            return;
        qApp->removeEventFilter(this);
        fenster->hide();
        QWidget* w = fenster;
        schliessend = w;
        fenster = nullptr;
        QMetaObject::invokeMethod(
            w,
            [this, w] {
                browser.reset();
                delete w;
            },
            Qt::QueuedConnection);
    }
};

CSplashWnd::CSplashWnd(std::chrono::milliseconds schliessen) : impl_(std::make_unique<Impl>())
{
    impl_->schliessen = schliessen;
}

CSplashWnd::~CSplashWnd()
{
    Remove();
    impl_->browser.reset();
    delete impl_->schliessend.data();  // and its pending destruction with it
}

void CSplashWnd::Create(bool mitTitel)
{
    auto* w = new QWidget(nullptr, mitTitel ? Qt::Dialog : Qt::Dialog | Qt::FramelessWindowHint);
    w->setWindowTitle(QStringLiteral("mavrost"));
    w->resize(kBreite, kHoehe);
    if (const QScreen* s = QApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    impl_->fenster = w;
    qApp->installEventFilter(impl_.get());
    if (impl_->schliessen.count() > 0)
        QTimer::singleShot(impl_->schliessen, w, [this] { impl_->Schliessen(); });
    w->show();
}

bool CSplashWnd::Show(std::chrono::milliseconds grenze)
{
    if (!impl_->fenster)
        return false;
    impl_->browser = std::make_unique<Seitenbrowser>(Seitenbrowser::Art::MitAnsicht, impl_->fenster);
    impl_->fenster->layout()->addWidget(impl_->browser->View());
    impl_->browser->Laden(SeitenDatei("Info/Info.htm"));
    QElapsedTimer uhr;
    uhr.start();
    QEventLoop schleife;
    QTimer pruefen;
    QObject::connect(&pruefen, &QTimer::timeout, [&] {
        if (!impl_->fenster || impl_->browser->IsGuiReady() || uhr.elapsed() >= grenze.count())
            schleife.quit();
    });
    pruefen.start(5);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    return impl_->browser && impl_->browser->IsGuiReady();
}

void CSplashWnd::Remove()
{
    if (!impl_->fenster)
        return;
    qApp->removeEventFilter(impl_.get());
    impl_->browser.reset();
    delete impl_->fenster.data();
}

bool CSplashWnd::Offen() const
{
    return impl_->fenster != nullptr;
}

QWidget* CSplashWnd::Fenster() const
{
    return impl_->fenster.data();
}
