// The information window: the shipped page says it is ready, the splash has no caption and closes itself, a
// key or a click closes it, the About box keeps its caption, and a page that never gets ready is waited for
// only as long as the bound.
#include "app/browser/CSplashWnd.h"
#include "app/browser/tests/Seitenhilfen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWebEngineView>
#include <QWidget>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

// The bound of the tests' waits for a page: the first page of a process starts the browser, which on a loaded
// machine takes seconds.
constexpr auto kGeduld = 30s;

TEST(CSplashWnd, TheSplashShowsTheShippedPageAndClosesByItself)
{
    {
        CSplashWnd splash;
        splash.Create(false);
        ASSERT_TRUE(splash.Offen());
        EXPECT_TRUE(splash.Fenster()->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(std::filesystem::is_regular_file(GuiOrdner() / "Info" / "Info.htm"));
        EXPECT_TRUE(splash.Show(kGeduld));
    }
    CSplashWnd splash(300ms);
    splash.Create(false);
    QElapsedTimer uhr;
    uhr.start();
    ASSERT_TRUE(Warten([&] { return !splash.Offen(); }, 5000));
    EXPECT_GE(uhr.elapsed(), 290);
    splash.Remove();  // closed already: nothing
}

TEST(CSplashWnd, AKeyOrAClickClosesItAndTheAboutBoxKeepsItsCaption)
{
    for (const bool taste : {true, false}) {
        CSplashWnd about;
        about.Create(true);
        EXPECT_FALSE(about.Fenster()->windowFlags() & Qt::FramelessWindowHint);
        ASSERT_TRUE(about.Show(kGeduld));
        QWidget* ziel = about.Fenster()->findChild<QWebEngineView*>()->focusProxy();
        ASSERT_NE(ziel, nullptr);
        if (taste) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(ziel, &e);
        } else {
            QMouseEvent e(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(ziel, &e);
        }
        EXPECT_FALSE(about.Offen()) << taste;
        Warten([] { return false; }, 50);  // its destruction runs after the event
    }
}

TEST(CSplashWnd, APageThatIsNeverReadyIsWaitedForOnlyUpToTheBound)
{
    Testseiten o;
    std::filesystem::create_directory(o.ordner / "Info");
    o.Seite("Info/Info.htm", "<html><body>ohne Bereitschaft</body></html>");
    CSplashWnd splash;
    splash.Create(false);
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(splash.Show(300ms));
    EXPECT_GE(uhr.elapsed(), 300);
    EXPECT_LT(uhr.elapsed(), 5000);
    EXPECT_TRUE(splash.Offen());
    splash.Remove();
    EXPECT_FALSE(splash.Offen());
}
