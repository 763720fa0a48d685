#include "app/shell/desktop/Desktopoberflaeche.h"

#include "app/html/Rueckfragen.h"
#include "app/shell/desktop/Browserdialog.h"

#include <QFileDialog>

void Desktopoberflaeche::Meldung(const std::string& text)
{
    AktuelleRueckfragen().Meldung(text);
}

int Desktopoberflaeche::DatenbankWahl()
{
    CDlgDatenbank dialog;
    return dialog.DoModal();
}

std::optional<std::string> Desktopoberflaeche::DateiWahl(bool neu)
{
    const QString filter = "mavrost-Datenbank (*.db)";
    const QString datei = neu
        ? QFileDialog::getSaveFileName(nullptr, "Neue Datenbank", QString(), filter)
        : QFileDialog::getOpenFileName(nullptr, QString::fromLatin1("Datenbank öffnen"), QString(), filter);
    if (datei.isEmpty())
        return std::nullopt;
    return datei.toLocal8Bit().toStdString();
}
