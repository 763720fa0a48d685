// What the project database asks of the user interface: a message box, the
// choice of a database, a file, and the stored database path.
#pragma once

#include <optional>
#include <string>

class Oberflaeche {
public:
    virtual ~Oberflaeche() = default;
    // A modal box with an OK button.
    virtual void Meldung(const std::string& text) = 0;
    // The choice page: 3007 new database, 3008 existing database, 2 cancelled.
    virtual int DatenbankWahl() = 0;
    // A file to create (neu) or to open; nothing when cancelled.
    virtual std::optional<std::string> DateiWahl(bool neu) = 0;
    // The setting "mavrDBPath".
    virtual std::string DatenbankPfad() = 0;
    virtual void DatenbankPfadSetzen(const std::string& pfad) = 0;
};

// Until the shell's windows exist: boxes go to standard error, every choice
// is cancelled, the path is kept for the run.
Oberflaeche& StandardOberflaeche();
