// What the project database asks of the desktop: message boxes through the process's dialogs, the choice of a
// database, and a file.
#pragma once

#include "app/database/Oberflaeche.h"

class Desktopoberflaeche : public Oberflaeche {
public:
    void Meldung(const std::string& text) override;
    // The no-database dialog: 3007 new, 3008 existing, 2 given up.
    int DatenbankWahl() override;
    std::optional<std::string> DateiWahl(bool neu) override;
    // The path lives in the application's settings; this one keeps it for the run.
    std::string DatenbankPfad() override { return pfad_; }
    void DatenbankPfadSetzen(const std::string& pfad) override { pfad_ = pfad; }

private:
    std::string pfad_;
};
