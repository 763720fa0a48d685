// The program's main window: a frame with tabbed MDI children (start page, component windows), the docked
// utility pane and the menu. It is the hub of the program: the other windows reach the central operations
// through its messages 1025 to 1080 and its commands, here members; a sent message is a call, a posted one
// waits in the user-interface thread's queue until the toolkit's loop hands it to Verteilen.
#pragma once

#include "app/html/SeiteSpeichern.h"
#include "app/html/Seitenbesitzer.h"
#include "platform/MessageQueue.h"

#include <QMainWindow>

#include <memory>
#include <string>
#include <vector>

class C_DBCON;
class C_HtmlWndFenster;
class C_StartSeite;
class C_mavrostApp;
class Hilfefenster;
class QAction;
class QDockWidget;
class QMdiArea;
class QMdiSubWindow;

class GU_CL_APPWND : public QMainWindow, public Hauptrahmen, public Bauteilablage {
public:
    GU_CL_APPWND(C_mavrostApp& app, C_DBCON& con);
    ~GU_CL_APPWND() override;

    // WM_CREATE: the tabbed MDI area, the menu and the utility pane "mavrost-Leiste" on the left.
    bool OnCreate();

    // The window messages, by number; each returns what the message returns.
    int OnUpdateToolbars();  // 1026
    int OnSaveAndClose();  // 1030
    int OnProNew();  // 1031
    // 1032; 0 asks for the project that receives the section.
    int OnAbsNew(int32_t projekt);
    int OnZngNew() { return 0; }  // 1033: drawings are not made here
    // 1035, 1036, 1038: the names of the row with that number; 0 does nothing.
    int OnProProper(int32_t projekt);
    int OnAbsProper(int32_t abschnitt);
    int OnBtlProper(int32_t bauteil);
    int OnBtlNew(const std::string& vorlage);  // 1034
    int OnUpdateCaption();  // 1039
    int OnZoomMaxPaper();  // 1040: posts command 40000 with 40049
    int OnStartWnd();  // 1041
    int OnShowCalcInfo();  // 1042
    // 1044: a component path; in export mode the document with the export run's request.
    int OnBtlOpen(const std::string& pfad, std::unique_ptr<CSyncObj> exportAnfrage = nullptr);
    int OnShowStatusDlg();  // 1050
    int OnEndStatusDlg();  // 1051
    int OnBtlSave(const std::string& dokument, BtlSaveRequest& anfrage) override;  // 1054
    int OnBtlSaveAs(const std::string& dokument, BtlSaveRequest& anfrage) override;  // 1055
    int OnBtlLoad(std::string& ziel, const std::string& pfad);  // 1056
    int OnBtlGlobalParam(const std::string& text);  // 1061
    // 1062; 1 when the set was written (the page then learns its name).
    int OnGlobalParamSave(const std::string& dokument, BtlSaveRequest& anfrage) override;
    int On_DBTree_Rename(const std::string& pfad, const std::string& name);  // 1075
    int On_DBTree_Add(const std::string& pfad);  // 1076
    int On_DBTree_Delete(const std::string& pfad);  // 1077
    int On_DBTree_SetAktiv(const std::string& pfad);  // 1078
    int On_DBTree_UpdateIcon(const std::string& pfad);  // 1079
    int On_DBTree_SetDBName();
    int OnCancelClose();  // 1080

    // WM_COMMAND sent to the frame; false for a command it has no handler for.
    bool OnCommand(int befehl);
    // The enable and check rules of the menu entries.
    bool Aktiviert(int befehl) const;
    bool Markiert(int befehl) const;
    // Opens or activates the start page (42075).
    void OnNew();
    // The frame's messages in the user-interface thread's queue: posted WM_CLOSE, WM_COMMAND, 1080, the page
    // requests and ready reports of its windows, the calculation queue's timer and end messages.
    bool Verteilen(const platform::Message& m);
    // Posts to the frame (WM_COMMAND with the receiving window's number in lParam, 0 the frame).
    static void Posten(unsigned nachricht, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

    // The start page's close goes through here.
    void RemoveStartFrm();
    void SaveBtlWndPos();
    // The MDI children in order, from the first after a reset; nullptr at the end.
    QMdiSubWindow* GetNextMDIChildWnd();
    C_HtmlWndFenster* FindHtmlWnd();
    C_StartSeite* Startseite() const { return startseite_; }
    int CheckOpenWindows() { return OnSaveAndClose(); }
    QMdiArea* MdiClient() const { return mdi_; }

    // The project trees that hear the broadcasts, in their order; each adds itself and goes before the frame.
    void BaumAnmelden(c_cefBrowser* baum);
    void BaumAbmelden(c_cefBrowser* baum);

    // The page commands' side of the frame.
    Bauteilfenster* ErstesBauteilfenster() override;
    void ExportOeffnen(const std::string& dokument, std::unique_ptr<CSyncObj> anfrage) override;
    void EndStatusDlg() override { OnEndStatusDlg(); }
    void AutoDbCalc() override;
    void TestNextBauteil(const std::string& ergebnis) override;
    void SetSchriftgroesse(int groesse) override;
    std::optional<std::string> BauteilWaehlen(bool mehrere) override;
    void GlobalParamPosten() override;
    void BauteilfensterSchliessen() override;
    void AufgeschobenerBefehl() override;

    C_mavrostApp& App() { return app_; }

protected:
    // WM_CLOSE: settings first, then the open component window is asked to close before the frame does.
    void closeEvent(QCloseEvent* event) override;

private:
    // A component window framed and shown in the MDI area with its title.
    C_HtmlWndFenster* NeuesFenster(const std::string& titel, bool sichtbar = true);
    // 42034: the output font, chosen in the font dialog among the scalable fonts.
    void OnCalcFont();
    // 42211: the remote-support client "FastClient.exe" of the program's folder, started with that folder.
    void OnHotlineTool();
    // 57670 and the Hilfe menu: the help window at its table of contents.
    void OnHelp();
    // 42168 to 42173: the administration window of that catalogue.
    void Verwalten(int befehl);
    // A new project or section becomes the current one and joins the trees below the parent's path.
    void NeuerOrt(const std::string& pfad, const std::string& baum);
    void Rundruf(const char* funktion, const std::vector<std::string>& argumente);
    // The component dialog over the path: modus 1 asks where a component is stored and under which designation,
    // 0 which component or (mehrere) components are opened; the chosen path, or the paths joined by "+", or
    // nothing when cancelled.
    std::optional<std::string> Bauteildialog(int modus, bool mehrere, const std::string& pfad);

    C_mavrostApp& app_;
    C_DBCON& con_;
    QMdiArea* mdi_ = nullptr;
    QDockWidget* leiste_ = nullptr;
    C_StartSeite* startseite_ = nullptr;
    Hilfefenster* hilfe_ = nullptr;  // a child window of the frame, made at the first help command
    std::vector<c_cefBrowser*> baeume_;
    int cursor_ = -1;  // the child cursor of GetNextMDIChildWnd
};
