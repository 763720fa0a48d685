// The main frame's own commands beside the component commands: the output font, the remote-support client and
// the help window.
#include "app/html/Rueckfragen.h"
#include "app/shell/desktop/Anwendung.h"
#include "app/shell/desktop/GU_CL_APPWND.h"
#include "app/shell/desktop/Hilfefenster.h"
#include "platform/Prozesse.h"

#include <QFontDialog>

#include <cmath>

void GU_CL_APPWND::OnCalcFont()
{
    Einstellungen& e = app_.einstellungen;
    QFontDialog dialog(QFont(QString::fromLatin1(e.fontName.c_str()), e.fontHeight), this);
    dialog.setOption(QFontDialog::ScalableFonts);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QFont schrift = dialog.selectedFont();
    e.fontName = schrift.family().toLatin1().toStdString().substr(0, Einstellungen::kSchriftnameLaenge);
    // A font the dialog gives in pixels keeps the height it had.
    if (schrift.pointSizeF() > 0)
        e.fontHeight = static_cast<int>(std::lround(schrift.pointSizeF()));
}

void GU_CL_APPWND::OnHotlineTool()
{
    // The client lies beside the program; a start that fails is not reported.
    const std::filesystem::path ordner = app_.programmDatei.parent_path();
    if (!ordner.empty())
        platform::RunWithPipe({(ordner / "FastClient.exe").string(), ordner.string()});
}

void GU_CL_APPWND::OnHelp()
{
    // The help pages are installed apart from the program; without them the user learns which file is missing.
    const std::filesystem::path inhalt = Hilfefenster::Inhaltsdatei();
    if (!std::filesystem::is_regular_file(inhalt)) {
        AktuelleRueckfragen().Meldung("Die Hilfe kann nicht angezeigt werden: die Datei " + inhalt.string() +
                                      " ist nicht vorhanden.");
        return;
    }
    if (!hilfe_)
        hilfe_ = new Hilfefenster(this);
    hilfe_->Inhalt();
}
