// The desktop program: its start and end in order. Its windows are not built yet, so it ends after the start.
#include "app/browser/Seitenbrowser.h"
#include "app/browser/Testbetrieb.h"
#include "app/database/C_DBCON.h"
#include "app/shell/desktop/Anwendung.h"
#include "app/shell/desktop/Browserdialog.h"
#include "app/shell/desktop/Desktopoberflaeche.h"

#include <QApplication>

int main(int argc, char** argv)
{
    BrowserVorbereiten(argc, argv);
    QApplication qt(argc, argv);
    if (!TestbetriebAusUmgebung())
        RueckfragenSetzen(&DesktopRueckfragen());
    NachrichtenpumpeStarten(Browserdialog::Verteilen);
    Desktopoberflaeche ui;
    C_mavrostApp app(GetGlobalDBCON(), ui);
    const bool gestartet = app.InitInstance(std::vector<std::string>(argv + 1, argv + argc));
    const int code = app.ExitInstance();
    NachrichtenpumpeAnhalten();
    TestbetriebBeenden();
    return gestartet ? code : 1;
}
