#include "app/shell/desktop/GU_CL_APPWND.h"

#include "app/database/C_DBCON.h"
#include "app/database/C_DBPATH.h"
#include "app/html/CSyncObj.h"
#include "app/html/Rueckfragen.h"
#include "app/shell/desktop/Anwendung.h"
#include "app/shell/desktop/C_DocManager.h"
#include "app/shell/desktop/C_HtmlWndFenster.h"
#include "app/shell/desktop/C_INIT.h"
#include "app/shell/desktop/C_StartSeite.h"
#include "app/shell/desktop/Katalogdialoge.h"
#include "app/shell/desktop/Nachrichten.h"
#include "app/shell/desktop/Statusdialoge.h"
#include "calc/checkbase/CalcInfo.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QThread>

#include <algorithm>
#include <cassert>
#include <utility>

namespace {

constexpr const char* kTitel = "mavrost V5.7.1.2";
constexpr int kEinstellungsversion = 5712;

// Output switches of the state word: short text, output table, no text.
constexpr uint32_t kBitKurztext = 64, kBitTabelle = 32, kBitKeinText = 128;

int Ansichtsbefehl(int befehl)
{
    switch (befehl) {
    case befehl::kKopieren:
        return befehl::kAnsichtKopieren;
    case befehl::kEinfuegen:
        return befehl::kAnsichtEinfuegen;
    case befehl::kLoeschen:
        return befehl::kAnsichtLoeschen;
    default:
        return befehl::kAnsichtEigenschaften;
    }
}

[[maybe_unused]] bool AufOberflaechenThread(const QWidget* w)
{
    return w->thread() == QThread::currentThread();
}

// The menu bar opens by the mouse only: Alt and F10 alone do not take the keyboard into it.
class OhneMenuetaste : public QProxyStyle {
public:
    int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* w,
                  QStyleHintReturn* rueckgabe) const override
    {
        if (hinweis == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hinweis, option, w, rueckgabe);
    }
};

}  // namespace

GU_CL_APPWND::GU_CL_APPWND(C_mavrostApp& app, C_DBCON& con) : app_(app), con_(con) { }

GU_CL_APPWND::~GU_CL_APPWND()
{
    // The trees are the windows' and go with them; the frame only stops hearing them.
    baeume_.clear();
}

bool GU_CL_APPWND::OnCreate()
{
    mdi_ = new QMdiArea(this);
    mdi_->setViewMode(QMdiArea::TabbedView);
    mdi_->setTabsClosable(true);
    mdi_->setTabsMovable(true);
    setCentralWidget(mdi_);

    QMenu* datei = menuBar()->addMenu("&Datei");
    const auto eintrag = [this](QMenu* menu, const QString& text, int befehl, bool haken = false) {
        QAction* a = menu->addAction(text);
        a->setCheckable(haken);
        a->setData(befehl);
        QObject::connect(a, &QAction::triggered, this, [this, befehl] { OnCommand(befehl); });
    };
    eintrag(datei, "&Neu...", befehl::kDateiNeu);
    eintrag(datei, "Ö&ffnen...", befehl::kDateiOeffnen);
    eintrag(datei, "&Speichern", befehl::kDateiSpeichern);
    eintrag(datei, "Speichern &unter ...", befehl::kDateiSpeichernUnter);
    eintrag(datei, "S&chließen", befehl::kDateiSchliessen);
    datei->addSeparator();
    eintrag(datei, "&Beenden", befehl::kBeenden);
    QMenu* ansicht = menuBar()->addMenu("&Ansicht");
    eintrag(ansicht, "mavrost-Leiste", befehl::kWerkzeugleiste);
    QMenu* extras = menuBar()->addMenu("E&xtras");
    eintrag(extras, "&Fernwartung...", befehl::kFernwartung);
    eintrag(extras, "Autom. Updates", befehl::kAutoUpdate, true);
    eintrag(extras, "Kurztext", befehl::kKurztext, true);
    eintrag(extras, "Ausgabetabelle", befehl::kAusgabetabelle, true);
    eintrag(extras, "Kein Text", befehl::kKeinText, true);
    // The open windows, the active one checked; "Alle" has no handler.
    QMenu* fenster = menuBar()->addMenu("&Fenster");
    QObject::connect(fenster, &QMenu::aboutToShow, this, [this, fenster] {
        fenster->clear();
        fenster->addAction("Alle")->setEnabled(false);
        fenster->addSeparator();
        for (QMdiSubWindow* w : mdi_->subWindowList()) {
            QAction* a = fenster->addAction(w->windowTitle());
            a->setCheckable(true);
            a->setChecked(w == mdi_->activeSubWindow());
            QObject::connect(a, &QAction::triggered, w, [this, w] { mdi_->setActiveSubWindow(w); });
        }
    });
    QMenu* hilfe = menuBar()->addMenu("&Hilfe");
    eintrag(hilfe, "&Inhalt und Index...", befehl::kHilfeInhalt);
    eintrag(hilfe, "Inf&o", befehl::kInfo);
    for (QMenu* menu : {datei, ansicht, extras, hilfe})
        QObject::connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            for (QAction* a : menu->actions()) {
                const int b = a->data().toInt();
                a->setEnabled(Aktiviert(b));
                if (a->isCheckable())
                    a->setChecked(Markiert(b));
            }
        });

    auto* stil = new OhneMenuetaste;
    stil->setParent(menuBar());
    menuBar()->setStyle(stil);
    // F1 asks for the help wherever the focus is in the frame.
    auto* f1 = new QAction(this);
    f1->setShortcut(QKeySequence::HelpContents);
    f1->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(f1, &QAction::triggered, this, [this] { OnCommand(befehl::kHilfe); });
    addAction(f1);

    leiste_ = new QDockWidget("mavrost-Leiste", this);
    leiste_->setObjectName("mavrost-Leiste");
    leiste_->setWidget(new QWidget(leiste_));
    leiste_->resize(200, 500);
    addDockWidget(Qt::LeftDockWidgetArea, leiste_);
    return true;
}

bool GU_CL_APPWND::Aktiviert(int befehl) const
{
    switch (befehl) {
    case befehl::kDateiSpeichern:
    case befehl::kDateiSpeichernUnter:
    case befehl::kBtlDelete:
        return (C_INIT::Get().statFlag & 0x1F) != 0;
    case befehl::kKopieren:
    case befehl::kEinfuegen:
    case befehl::kLoeschen:
    case befehl::kEigenschaften:
        return false;  // no view of the program handles the edit commands
    default:
        return true;
    }
}

bool GU_CL_APPWND::Markiert(int befehl) const
{
    const uint32_t zustand = C_INIT::Get().statFlag;
    switch (befehl) {
    case befehl::kAutoUpdate:
        return app_.einstellungen.autoUpdate != 0;
    case befehl::kKurztext:
        return (zustand & kBitKurztext) != 0;
    case befehl::kAusgabetabelle:
        return (zustand & kBitTabelle) != 0;
    case befehl::kKeinText:
        return (zustand & kBitKeinText) != 0;
    default:
        return false;
    }
}

bool GU_CL_APPWND::OnCommand(int befehl)
{
    assert(AufOberflaechenThread(this));
    C_INIT& init = C_INIT::Get();
    switch (befehl) {
    case befehl::kDateiNeu:
        if (app_.docManager)
            app_.docManager->OnFileNew();
        return true;
    case befehl::kStartseite:
        OnNew();
        return true;
    case befehl::kDateiOeffnen:
        // The chosen component's path goes to the open message; nothing when the choice is cancelled.
        if (const std::optional<std::string> pfad = BauteilWaehlen(false))
            OnBtlOpen(*pfad);
        return true;
    case befehl::kDateiSchliessen:
        if (QMdiSubWindow* aktiv = mdi_->activeSubWindow())
            aktiv->close();
        return true;
    case befehl::kDateiSpeichern:
    case befehl::kDateiSpeichernUnter:
        // The component window stores through its page.
        if (auto* f = dynamic_cast<C_HtmlWndFenster*>(mdi_->activeSubWindow()))
            f->OnCommand(befehl);
        return true;
    case befehl::kBeenden:
        close();
        return true;
    case befehl::kWerkzeugleiste:
        if (!leiste_->isVisible())
            leiste_->show();
        return true;
    case befehl::kAutoUpdate:
        app_.einstellungen.autoUpdate = app_.einstellungen.autoUpdate == 0 ? 1 : 0;
        // Switched on, the check runs now; switched off, the start page is told so.
        app_.StartUpdateCheck(1);
        return true;
    case befehl::kInfo:
        app_.OnAbout();
        return true;
    case befehl::kMaterialverwaltung:
    case befehl::kQuerschnittsverwaltung:
    case befehl::kBewehrungsverwaltung:
    case befehl::kOrteverwaltung:
    case befehl::kEinwirkungenverwaltung:
        Verwalten(befehl);
        return true;
    case befehl::kKurztext:
        init.statFlag ^= kBitKurztext;
        return true;
    case befehl::kAusgabetabelle:
        init.statFlag ^= kBitTabelle;
        return true;
    case befehl::kKeinText:
        init.statFlag ^= kBitKeinText;
        return true;
    case befehl::kBtlDelete:
        OnUpdateToolbars();
        return true;
    case befehl::kSchriftart:
        OnCalcFont();
        return true;
    case befehl::kFernwartung:
        OnHotlineTool();
        return true;
    case befehl::kHilfe:
    case befehl::kHilfeInhalt:
    case befehl::kHilfeIndex:
    case befehl::kHilfeFinden:
    case befehl::kHilfeHandbuch:
        OnHelp();
        return true;
    case befehl::kKopieren:
    case befehl::kEinfuegen:
    case befehl::kLoeschen:
    case befehl::kEigenschaften:
        if (auto* f = dynamic_cast<C_HtmlWndFenster*>(mdi_->activeSubWindow()))
            f->OnCommand(Ansichtsbefehl(befehl));
        return true;
    case befehl::kProjektverwaltung:
        AktuelleRueckfragen().Meldung("Die Projektverwaltung ist in dieser Programmversion nicht verfügbar.");
        return true;
    case befehl::kGlobalParam:
    case 42200:
    case 42212:
        return true;  // accepted: the dialogs behind them are not part of this program yet
    default:
        if (befehl < befehl::kUmleitung || befehl > befehl::kUmleitungEnde)
            return false;
        Posten(nachricht::kCommand, befehl::kUmleitung, befehl);
        return true;
    }
}

int GU_CL_APPWND::OnZoomMaxPaper()
{
    Posten(nachricht::kCommand, befehl::kUmleitung, befehl::kZoomMaxPaperBefehl);
    return 0;
}

void GU_CL_APPWND::Verwalten(int befehl)
{
    static constexpr std::pair<int, Verwaltungsart> kArten[] = {
        {befehl::kMaterialverwaltung, Verwaltungsart::Material},
        {befehl::kQuerschnittsverwaltung, Verwaltungsart::Querschnitt},
        {befehl::kBewehrungsverwaltung, Verwaltungsart::Bewehrung},
        {befehl::kOrteverwaltung, Verwaltungsart::Orte},
        {befehl::kEinwirkungenverwaltung, Verwaltungsart::Einwirkungen},
    };
    // Before the catalogues are loaded there is nothing to administer.
    if (!app_.kataloge)
        return;
    for (const auto& [b, art] : kArten)
        if (b == befehl)
            KatalogVerwalten(art, *app_.kataloge, this);
}

void GU_CL_APPWND::Posten(unsigned nachricht, std::uintptr_t wParam, std::intptr_t lParam)
{
    platform::ThreadQueue().Post({nachricht, wParam, lParam});
}

bool GU_CL_APPWND::Verteilen(const platform::Message& m)
{
    assert(AufOberflaechenThread(this));
    if (app_.auftraege.Nachricht(m))
        return true;
    switch (m.message) {
    case nachricht::kClose:
        close();
        return true;
    case nachricht::kCancelClose:
        OnCancelClose();
        return true;
    case nachricht::kCommand:
        // A command posted again carries its number in lParam: it is the active child's to interpret, and none of
        // the program's windows has a use for one, so it ends here and is not posted once more.
        if (m.wParam == befehl::kUmleitung && m.lParam != 0)
            return true;
        if (m.lParam == 0)
            return OnCommand(static_cast<int>(m.wParam)), true;
        for (QMdiSubWindow* w : mdi_->subWindowList())
            if (auto* f = dynamic_cast<C_HtmlWndFenster*>(w); f && f->Kennung() == m.lParam)
                f->OnCommand(static_cast<int>(m.wParam));
        return true;  // a window that has gone drops its command
    case kSeitenanfrage: {
        auto* anfrage = reinterpret_cast<CSyncObj*>(m.wParam);
        for (QMdiSubWindow* w : mdi_->subWindowList()) {
            if (auto* f = dynamic_cast<C_HtmlWndFenster*>(w); f && f->Gehoert(anfrage->Browser())) {
                f->OnQuery(std::unique_ptr<CSyncObj>(anfrage));
                return true;
            }
        }
        if (startseite_ && anfrage->Browser() == startseite_->Client()) {
            startseite_->OnQuery(std::unique_ptr<CSyncObj>(anfrage));
            return true;
        }
        return false;
    }
    case kGuiIsReady:
        for (QMdiSubWindow* w : mdi_->subWindowList())
            if (auto* f = dynamic_cast<C_HtmlWndFenster*>(w))
                f->OnGuiReady();
        if (startseite_)
            startseite_->OnGuiReady();
        return false;  // the dialogs size their pages too
    default:
        return false;
    }
}

void GU_CL_APPWND::closeEvent(QCloseEvent* event)
{
    const int warteteSchon = app_.closePending;
    CRegistry& r = app_.einstellungen.registry;
    const QByteArray lage = saveGeometry();
    r.WriteProfileBinary("MainWndPlacement", "WndPlacement", std::vector<unsigned char>(lage.begin(), lage.end()));
    r.WriteProfileInt("", "Version", kEinstellungsversion);
    const QByteArray leisten = saveState();
    r.WriteProfileBinary("BarState", "State", std::vector<unsigned char>(leisten.begin(), leisten.end()));
    r.WriteProfileInt("ChildWndPlacement", "Show_MatVerw", 0);
    SaveBtlWndPos();
    if (warteteSchon == 0) {
        if (C_HtmlWndFenster* f = FindHtmlWnd()) {
            app_.closePending = 1;
            event->ignore();
            f->OnClose();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void GU_CL_APPWND::SaveBtlWndPos()
{
    QWidget* aktiv = mdi_ && mdi_->activeSubWindow() ? static_cast<QWidget*>(mdi_->activeSubWindow()) : this;
    const QByteArray lage = aktiv->saveGeometry();
    app_.einstellungen.registry.WriteProfileBinary("ChildWndPlacement", "Pos_CalcOutput",
                                                   std::vector<unsigned char>(lage.begin(), lage.end()));
}

int GU_CL_APPWND::OnUpdateCaption()
{
    setWindowTitle(QString::fromLatin1((kTitel + C_INIT::Get().GetActivePathText()).c_str()));
    return 0;
}

int GU_CL_APPWND::OnStartWnd()
{
    OnNew();
    return 0;
}

void GU_CL_APPWND::OnNew()
{
    if (startseite_) {
        mdi_->setActiveSubWindow(startseite_);
        return;
    }
    startseite_ = new C_StartSeite(*this);
    mdi_->addSubWindow(startseite_);
    startseite_->Create("Startseite");
    startseite_->showMaximized();
}

void GU_CL_APPWND::RemoveStartFrm()
{
    if (!startseite_)
        return;
    C_StartSeite* s = std::exchange(startseite_, nullptr);
    mdi_->removeSubWindow(s);
    s->deleteLater();
}

int GU_CL_APPWND::OnShowCalcInfo()
{
    C_INIT& init = C_INIT::Get();
    if (init.calcInfo.empty())
        return 0;
    std::string text;
    for (const std::string& zeile : init.calcInfo)
        text += zeile + "\r\n";
    const Ttext rechnung = GetCalcInfo();
    text.append(static_cast<const char*>(rechnung), rechnung.Length());
    AktuelleRueckfragen().Meldung(text);
    init.calcInfo.clear();
    return 0;
}

int GU_CL_APPWND::OnShowStatusDlg()
{
    return C_INIT::Get().Status().CreateDia(this);
}

int GU_CL_APPWND::OnEndStatusDlg()
{
    return C_INIT::Get().Status().EndDia();
}

int GU_CL_APPWND::OnCancelClose()
{
    app_.closePending = 0;
    return 1;
}

QMdiSubWindow* GU_CL_APPWND::GetNextMDIChildWnd()
{
    const QList<QMdiSubWindow*> kinder = mdi_->subWindowList();
    ++cursor_;
    if (cursor_ >= kinder.size()) {
        cursor_ = -1;
        return nullptr;
    }
    return kinder[cursor_];
}

C_HtmlWndFenster* GU_CL_APPWND::FindHtmlWnd()
{
    cursor_ = -1;
    while (QMdiSubWindow* w = GetNextMDIChildWnd()) {
        auto* f = dynamic_cast<C_HtmlWndFenster*>(w);
        if (f && !f->Geschlossen()) {
            cursor_ = -1;
            return f;
        }
    }
    return nullptr;
}

void GU_CL_APPWND::BaumAnmelden(c_cefBrowser* baum)
{
    baeume_.push_back(baum);
}

void GU_CL_APPWND::BaumAbmelden(c_cefBrowser* baum)
{
    std::erase(baeume_, baum);
}

void GU_CL_APPWND::Rundruf(const char* funktion, const std::vector<std::string>& argumente)
{
    for (c_cefBrowser* baum : std::vector<c_cefBrowser*>(baeume_))
        baum->ExecuteJSArgs(funktion, argumente);
}

int GU_CL_APPWND::OnUpdateToolbars()
{
    Rundruf("reloadTree", {});
    return 0;
}

int GU_CL_APPWND::On_DBTree_Rename(const std::string& pfad, const std::string& name)
{
    Rundruf("renameTree", {pfad, name});
    return 0;
}

int GU_CL_APPWND::On_DBTree_Add(const std::string& pfad)
{
    Rundruf("addTree", {pfad});
    return 0;
}

int GU_CL_APPWND::On_DBTree_Delete(const std::string& pfad)
{
    Rundruf("deleteTree", {pfad});
    return 0;
}

int GU_CL_APPWND::On_DBTree_SetAktiv(const std::string& pfad)
{
    Rundruf("aktivProAbsTree", {pfad});
    return 0;
}

int GU_CL_APPWND::On_DBTree_UpdateIcon(const std::string& pfad)
{
    C_DBPATH p(con_, pfad);
    std::string material, typ;
    con_.GetBauteilTyp(p, material, typ);
    Rundruf("updateIconTree", {p.getPath(), material, typ});
    return 0;
}

int GU_CL_APPWND::On_DBTree_SetDBName()
{
    Rundruf("UpdateDBInfo", {app_.einstellungen.dbPath});
    return 0;
}

void GU_CL_APPWND::AutoDbCalc() { }

void GU_CL_APPWND::TestNextBauteil(const std::string&) { }

void GU_CL_APPWND::SetSchriftgroesse(int groesse)
{
    app_.einstellungen.fontSize = groesse;
}

std::optional<std::string> GU_CL_APPWND::BauteilWaehlen(bool mehrere)
{
    return Bauteildialog(0, mehrere, app_.einstellungen.aktivPfad);
}

void GU_CL_APPWND::GlobalParamPosten()
{
    Posten(nachricht::kCommand, befehl::kGlobalParam, 0);
}
