// The main frame's own commands: the output font from the font dialog, the remote-support client beside the
// program, the help window, the commands posted again for the active child, the menu bar that the keyboard alone
// does not open, and the commands whose windows this program does not have.
#include "app/shell/desktop/C_StartSeite.h"
#include "app/shell/desktop/Nachrichten.h"
#include "app/shell/desktop/tests/Hauptfensterhilfen.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

struct Rahmenbefehle : ::testing::Test {
    Fensterumgebung u;

    // Runs the command while the font dialog it opens is handled by the action.
    void MitSchriftdialog(const std::function<void(QFontDialog&)>& handlung)
    {
        QTimer uhr;
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
                uhr.stop();
                handlung(*d);
            }
        });
        uhr.start(10);
        u.Rahmen().OnCommand(befehl::kSchriftart);
    }
    // The next command the frame posted to its own queue.
    std::optional<platform::Message> Gepostet()
    {
        platform::Message m;
        while (platform::ThreadQueue().Peek(m))
            if (m.message == nachricht::kCommand)
                return m;
        return std::nullopt;
    }
    int Hilfefenster()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->isVisible() && w->windowTitle() == "mavrost - Hilfe";
        return n;
    }
};

}  // namespace

TEST_F(Rahmenbefehle, TheOutputFontIsTheOneChosenAndACancelKeepsIt)
{
    QString familie;
    for (const QString& f : QFontDatabase::families())
        if (QFontDatabase::isSmoothlyScalable(f) && f.toLatin1() == f.toUtf8()) {
            familie = f;
            break;
        }
    if (familie.isEmpty())
        GTEST_SKIP() << "no scalable font installed";
    Einstellungen& e = u.app->einstellungen;
    MitSchriftdialog([&](QFontDialog& d) {
        EXPECT_EQ(d.currentFont().pointSize(), 10);  // it opens on the setting
        d.setCurrentFont(QFont(familie, 14));
        d.accept();
    });
    EXPECT_EQ(e.fontName, familie.toStdString());
    EXPECT_EQ(e.fontHeight, 14);

    MitSchriftdialog([](QFontDialog& d) {
        d.setCurrentFont(QFont(d.currentFont().family(), 30));
        d.reject();
    });
    EXPECT_EQ(e.fontName, familie.toStdString());
    EXPECT_EQ(e.fontHeight, 14);
}

// The client beside the program gets the program's folder; a missing one, or no program file, says nothing.
TEST_F(Rahmenbefehle, RemoteSupportStartsTheClientBesideTheProgramWithItsFolder)
{
    const std::filesystem::path ordner = u.seiten.ordner / "programm";
    std::filesystem::create_directories(ordner);
    u.app->programmDatei = ordner / "mavrost";
    EXPECT_TRUE(u.Rahmen().OnCommand(befehl::kFernwartung));

    const std::filesystem::path aufruf = u.seiten.ordner / "aufruf";
    std::ofstream(ordner / "FastClient.exe") << "#!/bin/sh\nprintf '%s' \"$1\" > '" + aufruf.string() + "'\n";
    std::filesystem::permissions(ordner / "FastClient.exe", std::filesystem::perms::owner_all);
    u.Rahmen().OnCommand(befehl::kFernwartung);
    ASSERT_TRUE(Warten([&] { return std::filesystem::exists(aufruf) && std::filesystem::file_size(aufruf) > 0; }));
    std::ifstream gelesen(aufruf);
    std::string text((std::istreambuf_iterator<char>(gelesen)), {});
    EXPECT_EQ(text, ordner.string());

    u.app->programmDatei.clear();
    EXPECT_TRUE(u.Rahmen().OnCommand(befehl::kFernwartung));
    EXPECT_TRUE(u.fragen.meldungen.empty());
}

// F1 and the Hilfe menu show the help's table of contents in one window; without the help pages the user is
// told which file is missing.
TEST_F(Rahmenbefehle, TheHelpOpensOneWindowAtItsTableOfContentsOrNamesTheMissingFile)
{
    EXPECT_TRUE(u.Rahmen().OnCommand(befehl::kHilfe));
    ASSERT_EQ(u.fragen.meldungen.size(), 1u);
    EXPECT_NE(u.fragen.meldungen[0].find("Hilfe/mavrost.htm"), std::string::npos) << u.fragen.meldungen[0];
    EXPECT_EQ(Hilfefenster(), 0);

    std::filesystem::create_directories(u.seiten.ordner / "Hilfe");
    u.seiten.Seite("Hilfe/mavrost.htm", "<html><body>Inhalt</body></html>");
    for (const int befehl : {befehl::kHilfe, befehl::kHilfeInhalt, befehl::kHilfeHandbuch})
        EXPECT_TRUE(u.Rahmen().OnCommand(befehl)) << befehl;
    EXPECT_EQ(u.fragen.meldungen.size(), 1u);
    EXPECT_EQ(Hilfefenster(), 1);
    QWebEnginePage* seite = nullptr;
    const auto gefunden = [&] {
        for (Seitenbrowser* b : Seitenbrowser::Alle())
            if (b->Page()->url().path().endsWith("/Hilfe/mavrost.htm"))
                seite = b->Page();
        return seite != nullptr;
    };
    ASSERT_TRUE(Warten(gefunden));
    EXPECT_TRUE(Warten([&] { return JsWert(*seite, "document.body && document.body.textContent") == "Inhalt"; }));
}

// A command of 40000 to 40999 comes back once as 40000 with its own number, and 1040 posts 40049 so; the
// command that came back is not posted again.
TEST_F(Rahmenbefehle, CommandsOfTheChildRangeArePostedAgainOnce)
{
    const struct {
        std::function<void()> ausloeser;
        std::intptr_t nummer;
    } faelle[] = {
        {[&] { EXPECT_TRUE(u.Rahmen().OnCommand(40049)); }, 40049},
        {[&] { EXPECT_TRUE(u.Rahmen().OnCommand(40999)); }, 40999},
        {[&] { EXPECT_TRUE(u.Rahmen().OnCommand(befehl::kUmleitung)); }, befehl::kUmleitung},
        {[&] { EXPECT_EQ(u.Rahmen().OnZoomMaxPaper(), 0); }, 40049},
    };
    for (const auto& f : faelle) {
        f.ausloeser();
        const std::optional<platform::Message> m = Gepostet();
        ASSERT_TRUE(m.has_value()) << f.nummer;
        EXPECT_EQ(m->wParam, static_cast<std::uintptr_t>(befehl::kUmleitung));
        EXPECT_EQ(m->lParam, f.nummer);
        EXPECT_TRUE(u.Rahmen().Verteilen(*m));
        EXPECT_FALSE(Gepostet().has_value()) << f.nummer;
    }
    EXPECT_FALSE(u.Rahmen().OnCommand(41000));
    EXPECT_FALSE(u.Rahmen().OnCommand(39999));
}

TEST_F(Rahmenbefehle, AltOrF10AloneDoesNotOpenTheMenuBar)
{
    QMenuBar* leiste = u.Rahmen().menuBar();
    u.Rahmen().activateWindow();
    u.Rahmen().setFocus();
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &u.Rahmen();
    for (const auto& [taste, gedrueckt] : {std::pair {Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_F10, Qt::NoModifier}}) {
        QKeyEvent druck(QEvent::KeyPress, taste, gedrueckt);
        QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier);
        QApplication::sendEvent(ziel, &druck);
        QApplication::sendEvent(ziel, &los);
        QCoreApplication::processEvents();
        EXPECT_EQ(leiste->activeAction(), nullptr) << taste;
        EXPECT_FALSE(leiste->hasFocus()) << taste;
    }
}

// The edit commands find no view that handles them: accepted, shown disabled. The project administration,
// which this program does not have, says so from the frame and from the start page.
TEST_F(Rahmenbefehle, CommandsWithoutTheirWindowsAreAcceptedAndSaySo)
{
    for (const int befehl : {befehl::kKopieren, befehl::kEinfuegen, befehl::kLoeschen, befehl::kEigenschaften}) {
        EXPECT_TRUE(u.Rahmen().OnCommand(befehl)) << befehl;
        EXPECT_FALSE(u.Rahmen().Aktiviert(befehl)) << befehl;
    }
    EXPECT_TRUE(u.fragen.meldungen.empty());
    EXPECT_TRUE(u.Rahmen().OnCommand(befehl::kProjektverwaltung));
    u.Rahmen().OnNew();
    C_StartSeite* start = u.Rahmen().Startseite();
    start->OnQuery(u.Anfrage(start->Client(), "", "Aufg=OnBtlOpen&Id=Projektverwaltung"));
    EXPECT_EQ(u.fragen.meldungen,
              std::vector<std::string>(2, "Die Projektverwaltung ist in dieser Programmversion nicht verfügbar."));
}

// The Fenster menu lists the open windows with the active one checked; choosing one brings it to the front.
TEST_F(Rahmenbefehle, TheWindowMenuListsTheOpenWindowsAndActivatesTheChosenOne)
{
    u.Rahmen().OnNew();
    u.Rahmen().OnBtlNew(
        "<mavrost><Statik Name=\"Rahmen\"/><Nachweis Name=\"EC2\"/><Bauteil Name=\"Decke\"/></mavrost>");
    QMdiArea* mdi = u.Rahmen().MdiClient();
    ASSERT_EQ(mdi->subWindowList().size(), 2);
    QMenu* fenster = nullptr;
    for (QAction* a : u.Rahmen().menuBar()->actions())
        if (a->text() == "&Fenster")
            fenster = a->menu();
    ASSERT_NE(fenster, nullptr);
    emit fenster->aboutToShow();
    QStringList texte;
    QAction* startseite = nullptr;
    for (QAction* a : fenster->actions())
        if (!a->isSeparator()) {
            texte << a->text() + (a->isChecked() ? " *" : "");
            if (a->text() == "Startseite")
                startseite = a;
        }
    EXPECT_EQ(texte, (QStringList {"Alle", "Startseite", "B: NEU *"}));
    EXPECT_FALSE(fenster->actions()[0]->isEnabled());
    ASSERT_NE(startseite, nullptr);
    startseite->trigger();
    EXPECT_EQ(mdi->activeSubWindow(), u.Rahmen().Startseite());
}
