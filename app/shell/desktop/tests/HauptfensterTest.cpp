// The main window with its start page and component window: a component made from the start page opens with
// its start call, is stored under its path and told so, the close protocol between frame and component window,
// the failures of storing and opening, and the frame's own rules (one start page, caption, enable rules).
#include "app/catalogues/AlleMaterialwerte.h"
#include "app/catalogues/Katalogdateien.h"
#include "app/html/Bezeichnungspruefung.h"
#include "app/shell/desktop/C_DocManager.h"
#include "app/shell/desktop/C_StartSeite.h"
#include "app/shell/desktop/Nachrichten.h"
#include "app/shell/desktop/Statusdialoge.h"
#include "app/shell/desktop/tests/Hauptfensterhilfen.h"
#include "calc/checkbase/CalcInfo.h"
#include "platform/tests/Fremdsperre.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

namespace {

constexpr const char* kVorlage =
    "<mavrost><Statik Name=\"Rahmen\"/><Nachweis Name=\"EC2\"/><Bauteil Name=\"Träger\"/></mavrost>";

QString L(const std::string& text)
{
    return QString::fromLatin1(text.c_str());
}

struct Hauptfenster : ::testing::Test {
    Fensterumgebung u;

    // The new component of the start page's "GlobalXML", its input page ready.
    C_HtmlWndFenster* Neu()
    {
        u.Rahmen().OnNew();
        C_StartSeite* start = u.Rahmen().Startseite();
        start->OnQuery(u.Anfrage(start->Client(), kVorlage, "Aufg=GlobalXML&Bauteil=Tr%C3%A4ger"));
        C_HtmlWndFenster* f = u.Rahmen().FindHtmlWnd();
        if (f)
            Warten([&] { return f->Eingabeseite()->IsGuiReady(); });
        return f;
    }
    // A page command of the component window's input page.
    void Befehl(C_HtmlWndFenster& f, const std::string& daten, const std::string& parameter)
    {
        f.OnQuery(u.Anfrage(f.Eingabeseite(), daten, parameter));
    }
    std::string Spalte(const std::string& spalte, const std::string& kurz)
    {
        return u.db.Wert("SELECT " + spalte + " FROM BTL WHERE BTLkurz = ?", {odbc::Wert::Text(kurz)});
    }
};

}  // namespace

TEST_F(Hauptfenster, GlobalXmlOpensANewComponentWhosePageGetsItsStartCallAndSpeichernStoresIt)
{
    u.db.Projekt(5, "P1");
    u.db.Abschnitt(7, 5, "A1");
    Testbaum baum;
    u.Rahmen().BaumAnmelden(&baum);

    C_HtmlWndFenster* f = Neu();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(u.antworten, std::vector<std::string> {kVorlage});  // the start page's request keeps its data
    EXPECT_EQ(f->windowTitle(), "B: NEU");
    EXPECT_EQ(C_INIT::Get().statFlag & 0x1F, 16u);
    const QJsonArray aufrufe = Fensterumgebung::WartenAuf(*f->Eingabeseite(), 2);
    ASSERT_GE(aufrufe.size(), 2);
    const QJsonArray init = aufrufe[0].toArray();
    ASSERT_EQ(init.size(), 10);
    const QStringList erwartet {"Init", "Rahmen", "EC2", L("Träger"), "", "Aus", L(kVorlage)};
    for (int i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(init[i].toString(), erwartet[i]) << i;
    EXPECT_TRUE(init[7].toString().contains("<mavrost")) << init[7].toString().toStdString();  // GlobalParam
    EXPECT_EQ(init[8].toString(), "");
    EXPECT_EQ(init[9].toString(), "false");
    EXPECT_EQ(aufrufe[1].toArray(), (QJsonArray {"mavrost_GUI_SetFontSize", "0"}));

    u.antworten.clear();
    Befehl(*f, kVorlage, "Aufg=Speichern&Pfad=P1%5CA1%5CT1&Dialog=true&Close=false");
    EXPECT_EQ(u.antworten, std::vector<std::string> {kVorlage});
    EXPECT_EQ(Spalte("BTLtyp", "T1"), "Träger");
    EXPECT_EQ(Spalte("BTLmat", "T1"), "EC2");
    EXPECT_EQ(Spalte("ABSnr", "T1"), "7");
    EXPECT_EQ(f->windowTitle(), "P: P1 A: A1 B: T1");
    EXPECT_EQ(Fensterumgebung::WartenAuf(*f->Eingabeseite(), 3)[2].toArray(),
              (QJsonArray {"SetBtlName", "P1\\A1\\T1"}));
    EXPECT_EQ(u.Rahmen().FindHtmlWnd(), f);  // Close=false keeps it open
    // Stored twice: a new node below the section, then the node's icon.
    Befehl(*f, kVorlage, "Aufg=Speichern&Pfad=P1%5CA1%5CT1&Dialog=true&Close=false");
    EXPECT_EQ(baum.skripte,
              (std::vector<std::string> {"aktivProAbsTree(String('P1\\\\A1\\\\T1'))", "addTree(String('P1\\\\A1'))",
                                         "aktivProAbsTree(String('P1\\\\A1\\\\T1'))",
                                         "updateIconTree(String('P1\\\\A1\\\\T1'), String('EC2'), "
                                         "String('Träger'))"}));
    EXPECT_EQ(u.db.Wert("SELECT COUNT(*) FROM BTL WHERE BTLkurz = 'T1'"), "1");
    u.Rahmen().BaumAbmelden(&baum);
}

TEST_F(Hauptfenster, StoringWithoutDialogGoesBelowTheTestSectionAndAnEmptyPathAsksForOne)
{
    u.db.Projekt(5, "TestPRO");
    u.db.Abschnitt(7, 5, "TestABS");
    u.db.Projekt(6, "P2");
    u.db.Abschnitt(8, 6, "A2");
    C_HtmlWndFenster* f = Neu();
    ASSERT_NE(f, nullptr);
    Befehl(*f, kVorlage, "Aufg=Speichern&Pfad=T1&Dialog=false&Close=false");
    EXPECT_EQ(Spalte("ABSnr", "T1"), "7");
    EXPECT_EQ(f->windowTitle(), "B: NEU");  // without a dialog the title stays
    EXPECT_TRUE(u.fragen.fragen.empty());

    // An empty path asks in the component dialog; a designation the database cannot keep is refused there and
    // asked again.
    u.fragen.bauteilwahl = {"Pfad=P2%5CA2&Bezeichnung=T%3A2", "Pfad=P2%5CA2&Bezeichnung=T2"};
    Befehl(*f, kVorlage, "Aufg=Speichern&Default=T2&Close=false");
    EXPECT_EQ(u.fragen.fragen, (std::vector<std::string> {"Speichern unter [T2]", "Speichern unter [T2]"}));
    EXPECT_EQ(u.fragen.meldungen, std::vector<std::string> {kBezeichnungUnzulaessig});
    EXPECT_EQ(Spalte("ABSnr", "T2"), "8");
    // Cancelled: nothing stored; without a proposal the dialog proposes "Unbenannt".
    const std::string vorher = u.db.Wert("SELECT COUNT(*) FROM BTL");
    u.fragen.fragen.clear();
    Befehl(*f, kVorlage, "Aufg=Speichern&Close=false");
    EXPECT_EQ(u.db.Wert("SELECT COUNT(*) FROM BTL"), vorher);
    EXPECT_EQ(u.fragen.fragen, std::vector<std::string> {"Speichern unter [Unbenannt]"});
}

TEST_F(Hauptfenster, AStoreThatCannotBeDoneSaysSoAndLeavesTheWindowAsItWas)
{
    C_HtmlWndFenster* f = Neu();
    ASSERT_NE(f, nullptr);
    // No such project: it would land in the hidden system project.
    Befehl(*f, kVorlage, "Aufg=Speichern&Pfad=P9%5CA9%5CT1&Close=true");
    ASSERT_EQ(u.fragen.meldungen.size(), 1u);
    EXPECT_EQ(u.fragen.meldungen[0], "Bauteil konnte nicht gespeichert werden (P9\\A9\\T1).");
    EXPECT_EQ(u.db.Wert("SELECT COUNT(*) FROM BTL WHERE BTLkurz = 'T1'"), "0");
    EXPECT_EQ(u.Rahmen().FindHtmlWnd(), f);
    EXPECT_EQ(f->windowTitle(), "B: NEU");
    QCoreApplication::processEvents();
    for (const QJsonValue& a : Fensterumgebung::Aufrufe(*f->Eingabeseite()))
        EXPECT_NE(a.toArray()[0].toString(), "SetBtlName");
}

TEST_F(Hauptfenster, OpeningNamesWhatCannotBeOpenedAndForgetsTheRequest)
{
    u.db.Projekt(5, "P1");
    u.db.Abschnitt(7, 5, "A1");
    u.db.Bauteil(9, 7, "B");
    u.db.Bauteil(10, 7, "Alt");
    u.db.con.SetBauteilXML(10, "<mavrost><Bauteil><Typ>1</Typ><Material>2</Material></Bauteil></mavrost>", "");
    u.db.con.SetBauteilXML(9, kVorlage, "");
    const struct {
        const char* pfad;
        const char* meldung;
    } faelle[] = {
        {"P1\\A1\\Fehlt", "Bauteil konnte nicht gefunden werden!"},
        {"P1\\A1\\Alt",
         "Das Bauteil P1\\A1\\Alt stammt aus einer älteren Programmversion und kann nicht geöffnet "
         "werden."},
    };
    for (const auto& fall : faelle) {
        u.fragen.meldungen.clear();
        u.Rahmen().OnBtlOpen(fall.pfad);
        EXPECT_EQ(u.fragen.meldungen, std::vector<std::string> {fall.meldung}) << fall.pfad;
        EXPECT_TRUE(u.app->pendingOpen.empty()) << fall.pfad;
        EXPECT_EQ(u.Rahmen().FindHtmlWnd(), nullptr) << fall.pfad;
    }
    // Names are found without case; the window shows them as stored.
    u.Rahmen().OnBtlOpen("p1\\a1\\b");
    C_HtmlWndFenster* f = u.Rahmen().FindHtmlWnd();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "P: P1 A: A1 B: B");
    const QJsonArray oeffnen = Fensterumgebung::WartenAuf(*f->Eingabeseite(), 1)[0].toArray();
    EXPECT_EQ(oeffnen[0].toString(), "Oeffnen");
    EXPECT_EQ(oeffnen[8].toString(), "p1\\a1\\b");  // the extra text is the request's path
}

TEST_F(Hauptfenster, TheFrameClosesOnlyAfterItsComponentWindowAndACancelKeepsBoth)
{
    C_HtmlWndFenster* f = Neu();
    ASSERT_NE(f, nullptr);
    // Cancel: both stay, and the next close asks again.
    u.Rahmen().close();
    EXPECT_EQ(u.fragen.fragen, std::vector<std::string> {"Änderungen Speichern?"});
    EXPECT_EQ(u.app->closePending, 1);
    Warten([&] { return u.app->closePending == 0; });
    EXPECT_EQ(u.app->closePending, 0);
    EXPECT_TRUE(u.Rahmen().isVisible());
    EXPECT_EQ(u.Rahmen().FindHtmlWnd(), f);

    // No: the page closes, and the frame's close that waited follows.
    u.fragen.auswahl = {Rueckfragen::kNein};
    u.Rahmen().close();
    EXPECT_EQ(Fensterumgebung::WartenAuf(*f->Eingabeseite(), 3)[2].toArray(), QJsonArray {"Schliessen"});
    Befehl(*f, "", "Aufg=Schliessen");
    EXPECT_EQ(u.Rahmen().FindHtmlWnd(), nullptr);
    Warten([&] { return !u.Rahmen().isVisible(); });
    EXPECT_FALSE(u.Rahmen().isVisible());
}

TEST_F(Hauptfenster, AnOpenRequestWaitsForTheStoreThatClosesTheWindow)
{
    u.db.Projekt(5, "P1");
    u.db.Abschnitt(7, 5, "A1");
    u.db.Bauteil(9, 7, "B");
    u.db.con.SetBauteilXML(9, kVorlage, "");
    C_HtmlWndFenster* erstes = Neu();
    ASSERT_NE(erstes, nullptr);
    u.fragen.auswahl = {Rueckfragen::kJa};
    u.Rahmen().OnBtlOpen("P1\\A1\\B");
    EXPECT_EQ(u.app->pendingOpen, "P1\\A1\\B");
    EXPECT_EQ(Fensterumgebung::WartenAuf(*erstes->Eingabeseite(), 3)[2].toArray(), QJsonArray {"Speichern"});
    // The page stores with Close: the window goes and the waiting component opens.
    Befehl(*erstes, kVorlage, "Aufg=Speichern&Pfad=P1%5CA1%5CT1");
    C_HtmlWndFenster* zweites = u.Rahmen().FindHtmlWnd();
    ASSERT_NE(zweites, nullptr);
    EXPECT_NE(zweites, erstes);
    EXPECT_EQ(zweites->windowTitle(), "P: P1 A: A1 B: B");
    EXPECT_TRUE(u.app->pendingOpen.empty());
}

TEST_F(Hauptfenster, TheNewDocumentCommandAsksTheComponentWindowFirst)
{
    u.app->docManager = std::make_unique<C_DocManager>(u.Rahmen());
    C_HtmlWndFenster* f = Neu();
    ASSERT_NE(f, nullptr);
    u.Rahmen().RemoveStartFrm();
    // Cancelled: everything stays as it was.
    u.Rahmen().OnCommand(befehl::kDateiNeu);
    EXPECT_EQ(u.fragen.fragen, std::vector<std::string> {"Änderungen Speichern?"});
    EXPECT_EQ(u.Rahmen().Startseite(), nullptr);
    EXPECT_EQ(u.Rahmen().FindHtmlWnd(), f);
    // Without a component window the start page opens at once.
    Befehl(*f, "", "Aufg=Schliessen");
    u.Rahmen().OnCommand(befehl::kDateiNeu);
    EXPECT_NE(u.Rahmen().Startseite(), nullptr);
    EXPECT_EQ(u.fragen.fragen.size(), 1u);
}

TEST_F(Hauptfenster, OneStartPageCaptionAndEnableRules)
{
    GU_CL_APPWND& r = u.Rahmen();
    r.OnNew();
    r.OnNew();
    int startseiten = 0;
    for (QMdiSubWindow* w : r.MdiClient()->subWindowList())
        startseiten += dynamic_cast<C_StartSeite*>(w) != nullptr;
    EXPECT_EQ(startseiten, 1);
    r.Startseite()->close();
    EXPECT_EQ(r.Startseite(), nullptr);

    C_INIT::Get().SetzeProjekt(5, "P1", "", "", "");
    C_INIT::Get().SetzeAbschnitt(7, "A1", "");
    r.OnUpdateCaption();
    EXPECT_EQ(r.windowTitle(), "mavrost V5.7.1.2P: P1 A: A1 ");

    EXPECT_FALSE(r.Aktiviert(befehl::kDateiSpeichern));
    C_INIT::Get().statFlag = 16;
    EXPECT_TRUE(r.Aktiviert(befehl::kDateiSpeichern));
    EXPECT_TRUE(r.OnCommand(befehl::kKurztext));
    EXPECT_TRUE(r.Markiert(befehl::kKurztext));
    EXPECT_FALSE(r.OnCommand(12345));
}

// The update checks the start page and the menu start: automatic once the page is ready and when the setting is
// switched on (no download on a day already checked), with download when the page asks; the switch turned off
// tells the page so instead.
TEST_F(Hauptfenster, TheStartPageAndTheMenuStartTheUpdateCheck)
{
    std::mutex lock;
    std::vector<bool> laeufe;  // whether each check may fetch an update
    const auto laeufeBisher = [&] {
        std::lock_guard l(lock);
        return laeufe;
    };
    Updatepruefung& update = u.app->Update();
    update.heute = [] { return std::array<int, 3> {2026, 12, 17}; };
    CRegistry& r = u.app->einstellungen.registry;
    r.WriteProfileInt("Update", "Jahr", 2026);
    r.WriteProfileInt("Update", "Monat", 12);
    r.WriteProfileInt("Update", "Tag", 17);
    update.updater = [&](const UpdateThreadParams& p) {
        std::lock_guard l(lock);
        laeufe.push_back(p.downloadErlaubt);
    };
    u.app->einstellungen.autoUpdate = 1;

    u.Rahmen().OnNew();
    C_StartSeite* start = u.Rahmen().Startseite();
    Warten([&] { return laeufeBisher().size() >= 1; });
    EXPECT_EQ(laeufeBisher(), std::vector<bool> {false});

    start->OnQuery(u.Anfrage(start->Client(), "", "Aufg=StarteDownload"));
    Warten([&] { return laeufeBisher().size() >= 2; });
    EXPECT_EQ(laeufeBisher(), (std::vector<bool> {false, true}));
    EXPECT_EQ(u.antworten, std::vector<std::string> {""});

    ASSERT_TRUE(u.Rahmen().OnCommand(befehl::kAutoUpdate));
    EXPECT_EQ(u.app->einstellungen.autoUpdate, 0);
    const auto ausgeschaltet = [&] {
        for (const QJsonValue& a : Fensterumgebung::Aufrufe(*start->Client()))
            if (a.toArray()[0] == "UpdateInfo" && a.toArray()[1].toString().contains("ausgeschaltet"))
                return true;
        return false;
    };
    EXPECT_TRUE(Warten(ausgeschaltet));
    EXPECT_EQ(laeufeBisher().size(), 2u);
    ASSERT_TRUE(u.Rahmen().OnCommand(befehl::kAutoUpdate));
    Warten([&] { return laeufeBisher().size() >= 3; });
    EXPECT_EQ(laeufeBisher(), (std::vector<bool> {false, true, false}));
    update.OnUpdateStop();
}

// "StarteUpdate" closes the main window and starts the program again.
TEST_F(Hauptfenster, TheStartPagesUpdateRestartsTheProgram)
{
    const std::filesystem::path aufruf = u.seiten.ordner / "aufruf";
    u.app->programmDatei = u.seiten.ordner / "mavrost.sh";
    std::ofstream(u.app->programmDatei) << "#!/bin/sh\ntouch '" + aufruf.string() + "'\n";
    std::filesystem::permissions(u.app->programmDatei, std::filesystem::perms::owner_all);
    u.Rahmen().OnNew();
    C_StartSeite* start = u.Rahmen().Startseite();
    start->OnQuery(u.Anfrage(start->Client(), "", "Aufg=StarteUpdate"));
    EXPECT_TRUE(Warten([&] { return std::filesystem::exists(aufruf); }));
    EXPECT_TRUE(Warten([&] { return !u.Rahmen().isVisible(); }));
}

// Each catalogue command reaches its own catalogue, from the frame and from the start page: held by another
// program, each names what is being edited and opens no window.
TEST_F(Hauptfenster, TheCatalogueCommandsLockTheirOwnUserFile)
{
    Katalogdokumente dokumente(MAVROST_DATA_DIR);
    u.app->kataloge = std::make_unique<Katalogdateien>(dokumente, MAVROST_DATA_DIR, Oberflaechenordner());
    const std::filesystem::path verwaltung = u.seiten.ordner / "xml";
    std::filesystem::create_directories(verwaltung);
    u.app->kataloge->verwaltung = verwaltung;
    const struct {
        int befehl;
        const char* datei;
        const char* meldung;
    } faelle[] = {
        {befehl::kMaterialverwaltung, "mavrUserMaterialDaten.xml",
         "Materialdaten werden von einem anderen Benutzer "
         "bearbeitet. Die Kennwerte sind erst nach einem "
         "Neustart aktuell."},
        {befehl::kQuerschnittsverwaltung, "mavrUserQuerschnittDaten.xml",
         "Querschnittsdaten werden von einem "
         "anderen Benutzer bearbeitet. Die "
         "Kennwerte sind erst nach einem Neustart "
         "aktuell."},
        {befehl::kBewehrungsverwaltung, "mavrUserBewehrungsDaten.xml",
         "Bewehrungsdaten werden von einem anderen "
         "Benutzer bearbeitet. Die Kennwerte sind erst "
         "nach einem Neustart aktuell."},
        {befehl::kOrteverwaltung, "mavrUserOrtsDaten.xml",
         "Ortsdaten werden von einem anderen Benutzer bearbeitet. "
         "Die Ortsdaten sind erst nach einem Neustart aktuell."},
        {befehl::kEinwirkungenverwaltung, "EC1-1eigene.xml",
         "Einwirkungen werden von einem anderen Benutzer "
         "bearbeitet. Die Einwirkungen sind erst nach einem "
         "Neustart aktuell."},
    };
    for (const auto& f : faelle) {
        std::ofstream(verwaltung / f.datei, std::ios::binary) << "<?xml version=\"1.0\"?><mavrost/>";
        fremd::Prozess halter(verwaltung / f.datei, true);
        u.fragen.meldungen.clear();
        EXPECT_TRUE(u.Rahmen().OnCommand(f.befehl));
        EXPECT_EQ(u.fragen.meldungen, std::vector<std::string> {f.meldung}) << f.befehl;
        std::filesystem::remove(verwaltung / f.datei);
    }
    // The start page's entry goes the same way.
    std::ofstream(verwaltung / "mavrUserOrtsDaten.xml", std::ios::binary) << "<?xml version=\"1.0\"?><mavrost/>";
    {
        fremd::Prozess halter(verwaltung / "mavrUserOrtsDaten.xml", true);
        u.fragen.meldungen.clear();
        u.Rahmen().OnNew();
        C_StartSeite* start = u.Rahmen().Startseite();
        start->OnQuery(u.Anfrage(start->Client(), "", "Aufg=OnBtlOpen&Id=Orteverwaltung"));
        EXPECT_EQ(u.fragen.meldungen, std::vector<std::string> {faelle[3].meldung});
    }
    // Before the catalogues are loaded the commands do nothing.
    u.app->kataloge.reset();
    u.fragen.meldungen.clear();
    EXPECT_TRUE(u.Rahmen().OnCommand(befehl::kEinwirkungenverwaltung));
    EXPECT_TRUE(u.fragen.meldungen.empty());
}

// The Hilfe menu's "Info" shows the information page in a window with caption.
TEST_F(Hauptfenster, TheInfoEntryShowsTheInformationWindow)
{
    const auto infofenster = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->isVisible() && w->windowTitle() == "mavrost";
        return n;
    };
    QAction* info = nullptr;
    for (QAction* menu : u.Rahmen().menuBar()->actions())
        for (QAction* a : menu->menu()->actions())
            if (a->data().toInt() == befehl::kInfo)
                info = a;
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text(), "Inf&o");
    EXPECT_EQ(infofenster(), 0);
    info->trigger();
    EXPECT_EQ(infofenster(), 1);
}

// "Öffnen..." opens the component chosen; a cancelled choice opens nothing.
TEST_F(Hauptfenster, TheOpenCommandOpensTheChosenComponent)
{
    u.db.Projekt(5, "P1");
    u.db.Abschnitt(7, 5, "A1");
    u.db.Bauteil(9, 7, "B");
    u.db.con.SetBauteilXML(9, kVorlage, "");
    EXPECT_TRUE(u.Rahmen().OnCommand(befehl::kDateiOeffnen));
    EXPECT_EQ(u.fragen.fragen, std::vector<std::string> {"Öffnen []"});
    EXPECT_EQ(u.Rahmen().FindHtmlWnd(), nullptr);
    u.fragen.bauteilwahl = {"Pfad=P1%5CA1%5CB&Bezeichnung=B"};
    u.Rahmen().OnCommand(befehl::kDateiOeffnen);
    C_HtmlWndFenster* f = u.Rahmen().FindHtmlWnd();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "P: P1 A: A1 B: B");
}

TEST_F(Hauptfenster, TheStartPageMakesProjectsAndSectionsWithCheckedNamesAndTheTreesHearOfThem)
{
    u.db.Projekt(5, "P1");
    u.db.Abschnitt(7, 5, "A1");
    Testbaum baum;
    u.Rahmen().BaumAnmelden(&baum);
    u.Rahmen().OnNew();
    C_StartSeite* start = u.Rahmen().Startseite();
    const struct {
        const char* id;
        std::vector<std::string> eingaben;
        size_t fragen, meldungen;
        const char* neu;  // the SQL count that shows the new row, or nothing
        std::vector<std::string> baum;
        std::string aktiv;  // the current path afterwards
    } faelle[] = {
        // Leading blanks go, trailing ones stay.
        {"ProjektNeu",
         {"  Neu 1 "},
         1,
         0,
         "SELECT COUNT(*) FROM PRO WHERE PROkurz = 'Neu 1 ' AND PROsuch = 'neu 1 '",
         {"addTree(String(''))"},
         "Neu 1 "},
        // Taken in another case, not a designation, empty: asked again each time.
        {"ProjektNeu",
         {"p1", "a/b", "  ", "P2"},
         4,
         3,
         "SELECT COUNT(*) FROM PRO WHERE PROkurz = 'P2'",
         {"addTree(String(''))"},
         "P2"},
        {"ProjektNeu", {}, 1, 0, nullptr, {}, "P2"},
        {"AbschnittNeu",
         {"P1", "a1", "A2"},
         3,
         1,
         "SELECT COUNT(*) FROM ABS WHERE PROnr = 5 AND ABSkurz = 'A2'",
         {"addTree(String('P1'))"},
         "P1\\A2"},
        // The same section name in another project is no clash.
        {"AbschnittNeu",
         {"P2", "A2"},
         2,
         0,
         "SELECT COUNT(*) FROM ABS JOIN PRO ON PRO.PROnr = ABS.PROnr WHERE PROkurz = 'P2' AND ABSkurz = 'A2'",
         {"addTree(String('P2'))"},
         "P2\\A2"},
        {"AbschnittNeu", {"P9"}, 1, 1, nullptr, {}, "P2\\A2"},
        {"AbschnittNeu", {}, 1, 0, nullptr, {}, "P2\\A2"},
        {"ZeichnungNeu", {"X"}, 0, 0, nullptr, {}, "P2\\A2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.id) + " " + (f.eingaben.empty() ? "" : f.eingaben[0]));
        u.fragen.fragen.clear();
        u.fragen.meldungen.clear();
        u.fragen.eingaben.assign(f.eingaben.begin(), f.eingaben.end());
        baum.skripte.clear();
        const std::string pro = u.db.Wert("SELECT COUNT(*) FROM PRO");
        const std::string abs = u.db.Wert("SELECT COUNT(*) FROM ABS");
        start->OnQuery(u.Anfrage(start->Client(), "", std::string("Aufg=OnBtlOpen&Id=") + f.id));
        EXPECT_EQ(u.fragen.fragen.size(), f.fragen);
        EXPECT_EQ(u.fragen.meldungen.size(), f.meldungen);
        if (f.neu)
            EXPECT_EQ(u.db.Wert(f.neu), "1");
        else
            EXPECT_EQ(u.db.Wert("SELECT COUNT(*) FROM PRO") + u.db.Wert("SELECT COUNT(*) FROM ABS"), pro + abs);
        EXPECT_EQ(baum.skripte, f.baum);
        EXPECT_EQ(u.app->einstellungen.aktivPfad, f.aktiv);
    }
    EXPECT_EQ(C_INIT::Get().activeProKurz, "P2");
    EXPECT_EQ(C_INIT::Get().activeAbsKurz, "A2");
}

TEST_F(Hauptfenster, ThePropertyMessagesRenameOnlyWhatChangedAndNeverToANameTakenBelowTheSameParent)
{
    u.db.Projekt(5, "P1");
    u.db.Abschnitt(7, 5, "A1");
    u.db.Projekt(6, "P2");
    u.db.Abschnitt(8, 6, "A2");
    u.db.Bauteil(11, 7, "T1");
    GU_CL_APPWND& r = u.Rahmen();
    const struct {
        int (GU_CL_APPWND::*nachricht)(int32_t);
        int32_t nr;
        std::vector<std::string> eingaben;
        size_t fragen, meldungen;
        const char* zeile;  // the row's texts afterwards
        std::string erwartet;
    } faelle[] = {
        {&GU_CL_APPWND::OnProProper, 0, {"X"}, 0, 0, nullptr, ""},
        {&GU_CL_APPWND::OnBtlProper, 99, {"X"}, 0, 0, nullptr, ""},
        {&GU_CL_APPWND::OnProProper,
         5,
         {"p1", "lang", "Bauherr", "Ort"},
         4,
         0,
         "SELECT PROkurz || '|' || PROsuch || '|' || PROlang || '|' || PRObauherr || '|' || PROort FROM PRO "
         "WHERE PROnr = 5",
         "p1|p1|lang|Bauherr|Ort"},
        // Only the short name's case differs: not a change, nothing written.
        {&GU_CL_APPWND::OnProProper,
         5,
         {"P1", "lang", "Bauherr", "Ort"},
         4,
         0,
         "SELECT PROkurz FROM PRO WHERE PROnr = 5",
         "p1"},
        // Another project's name is refused and asked again.
        {&GU_CL_APPWND::OnProProper,
         5,
         {"p2", "Q1", "lang", "Bauherr", "Ort"},
         5,
         1,
         "SELECT PROkurz FROM PRO WHERE PROnr = 5",
         "Q1"},
        // A section name of another project is free; a cancelled long name writes nothing.
        {&GU_CL_APPWND::OnAbsProper, 7, {"A3"}, 2, 0, "SELECT ABSkurz FROM ABS WHERE ABSnr = 7", "A1"},
        {&GU_CL_APPWND::OnAbsProper,
         7,
         {"A2", "Abschnitt 2"},
         2,
         0,
         "SELECT ABSkurz || '|' || ABSsuch || '|' || ABSlang FROM ABS WHERE ABSnr = 7",
         "A2|a2|Abschnitt 2"},
        {&GU_CL_APPWND::OnBtlProper,
         11,
         {" T:9", "  T9 ", "Träger"},
         3,
         1,
         "SELECT BTLkurz || '|' || BTLsuch || '|' || BTLlang FROM BTL WHERE BTLnr = 11",
         "T9 |t9 |Träger"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.nr) + " " + f.eingaben[0]);
        u.fragen.fragen.clear();
        u.fragen.meldungen.clear();
        u.fragen.eingaben.assign(f.eingaben.begin(), f.eingaben.end());
        EXPECT_EQ((r.*f.nachricht)(f.nr), 0);
        EXPECT_EQ(u.fragen.fragen.size(), f.fragen);
        EXPECT_EQ(u.fragen.meldungen.size(), f.meldungen);
        if (f.zeile) {
            EXPECT_EQ(u.db.Wert(f.zeile), f.erwartet);
        }
    }
}

// An export run opens a hidden window over the document, whose page's result answers the run; a document that
// cannot be opened answers the run at once with the reason, so its page does not wait for ever.
TEST_F(Hauptfenster, AnExportRunIsAnsweredByItsHiddenWindowOrAtOnceWithTheReasonItCannotOpen)
{
    C_HtmlWndFenster* f = Neu();
    ASSERT_NE(f, nullptr);
    const auto fenster = [&] {
        std::vector<C_HtmlWndFenster*> alle;
        for (QMdiSubWindow* w : u.Rahmen().MdiClient()->subWindowList())
            if (auto* h = dynamic_cast<C_HtmlWndFenster*>(w); h && !h->Geschlossen())
                alle.push_back(h);
        return alle;
    };
    const struct {
        const char* dokument;
        const char* grund;
    } abgelehnt[] = {
        {"<mavrost><Bauteil><Typ>1</Typ><Material>2</Material></Bauteil></mavrost>", "älteren Programmversion"},
        {"<mavrost><Bauteil>", "kein lesbares Dokument"},
    };
    for (const auto& fall : abgelehnt) {
        u.antworten.clear();
        Befehl(*f, fall.dokument, "Aufg=StartExportWindber");
        ASSERT_EQ(u.antworten.size(), 1u) << fall.dokument;
        EXPECT_NE(u.antworten[0].find("<Fehler"), std::string::npos) << u.antworten[0];
        EXPECT_NE(u.antworten[0].find(fall.grund), std::string::npos) << u.antworten[0];
        EXPECT_EQ(fenster().size(), 1u);
        EXPECT_TRUE(u.fragen.meldungen.empty());
    }

    u.antworten.clear();
    Befehl(*f, kVorlage, "Aufg=StartExportWindber");
    EXPECT_TRUE(u.antworten.empty());
    const std::vector<C_HtmlWndFenster*> offen = fenster();
    ASSERT_EQ(offen.size(), 2u);
    C_HtmlWndFenster* exportfenster = offen[0] == f ? offen[1] : offen[0];
    EXPECT_FALSE(exportfenster->isVisible());
    EXPECT_TRUE(C_INIT::Get().Status().IsOpen());
    const QJsonArray oeffnen = Fensterumgebung::WartenAuf(*exportfenster->Eingabeseite(), 1)[0].toArray();
    EXPECT_EQ(oeffnen[0].toString(), "Oeffnen");
    EXPECT_EQ(oeffnen[9].toString(), "true");

    exportfenster->OnQuery(u.Anfrage(exportfenster->Eingabeseite(), "<svg/>", "Aufg=ErgExport"));
    EXPECT_EQ(u.antworten, std::vector<std::string> {"<svg/>"});
    EXPECT_FALSE(C_INIT::Get().Status().IsOpen());
    EXPECT_TRUE(Warten([&] { return fenster().size() == 1; }));
}

// The calculation notes: nothing while the list is empty, even when the calculation holds messages; then the
// list's lines and the calculation's messages in one box, and both emptied.
TEST_F(Hauptfenster, TheCalculationNotesShowTheListWithTheCalculationsMessagesOnce)
{
    C_INIT& init = C_INIT::Get();
    init.calcInfo.clear();
    AddCalcInfo("Stab S3 zu kurz");
    EXPECT_EQ(u.Rahmen().OnShowCalcInfo(), 0);
    EXPECT_TRUE(u.fragen.meldungen.empty());

    init.calcInfo = {"Lastfall G fehlt", "Ort unbekannt"};
    EXPECT_EQ(u.Rahmen().OnShowCalcInfo(), 0);
    EXPECT_EQ(u.fragen.meldungen,
              std::vector<std::string> {"Lastfall G fehlt\r\nOrt unbekannt\r\nStab S3 zu kurz\r\n"});
    EXPECT_TRUE(init.calcInfo.empty());
    EXPECT_EQ(GetCalcInfo().Length(), 0u);
    u.Rahmen().OnShowCalcInfo();
    EXPECT_EQ(u.fragen.meldungen.size(), 1u);
}
