// A page of the program in Qt WebEngine as the browser client the rest of the program knows: the page's
// cefQuery reaches the program over Qt WebChannel, script runs through runJavaScript. Only pages of the GUI
// folder and the data folder load; nothing else is fetched.
#pragma once

#include "app/html/Rueckfragen.h"
#include "app/html/c_cefBrowser.h"
#include "platform/MessageQueue.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWebEnginePage;
class QWebEngineView;
class QWidget;

// The folder of the program's pages (share/mavrost-gui beside the data folder).
std::filesystem::path GuiOrdner();
// The file of a page below the GUI folder ("Info/Info.htm"); in a test run the overlay folder's file of that
// name comes first.
std::filesystem::path SeitenDatei(const std::string& relativ);
// Where pages may be loaded from: the GUI folder, the data folder and, in a test run, the overlay folder.
std::vector<std::filesystem::path> Seitenordner();
void OverlayOrdnerSetzen(const std::filesystem::path& ordner);

class Seitenbrowser : public c_cefBrowser {
public:
    // With a view inside the parent widget (a window of its own when null), or without any view.
    enum class Art { MitAnsicht, OhneAnsicht };
    explicit Seitenbrowser(Art art = Art::MitAnsicht, QWidget* eltern = nullptr);
    ~Seitenbrowser() override;
    Seitenbrowser(const Seitenbrowser&) = delete;
    Seitenbrowser& operator=(const Seitenbrowser&) = delete;

    // Loads the file as the main frame (refused outside the folders of Seitenordner).
    void Laden(const std::filesystem::path& datei);
    QWebEnginePage* Page() const;
    // Null without a view.
    QWebEngineView* View() const;

    void SetSize(int breite, int hoehe) override;
    void ShowDevTools() override;

    // Every page of the process, in the order they were made (user-interface thread only).
    static const std::vector<Seitenbrowser*>& Alle();

protected:
    bool SkriptAusfuehren(const std::string& skript) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Takes the messages of the user-interface thread's queue inside Qt's event loop (posted messages at once,
// timers when due) and hands each to the distributor. A page request (1071) that the distributor does not take
// (false) is deleted unanswered.
void NachrichtenpumpeStarten(std::function<bool(const platform::Message&)> verteiler);
void NachrichtenpumpeAnhalten();

// Before the QApplication: the browser's process settings. No remote-debugging port is opened, whatever the
// command line or QTWEBENGINE_CHROMIUM_FLAGS say (their switches are taken out, argc shrinks), no proxy is
// asked, and the OpenGL contexts are shared as WebEngine needs.
void BrowserVorbereiten(int& argc, char** argv);
// The flags text without its remote-debugging switches.
std::string OhneFernsteuerung(const std::string& flags);

// The desktop's dialogs: the save-as file dialog and the message box "mavrost".
Rueckfragen& DesktopRueckfragen();
