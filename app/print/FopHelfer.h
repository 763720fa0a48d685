// The FOP helper process: one Java process beside the program that holds FOP and the page stylesheet
// between documents, spoken to line by line over a socket pair (see java/FopStarter.java).
#pragma once

#include <string>
#include <sys/types.h>

class FopHelfer {
public:
    FopHelfer() = default;
    FopHelfer(const FopHelfer&) = delete;
    FopHelfer& operator=(const FopHelfer&) = delete;
    ~FopHelfer();

    // Compiles the stylesheet with FOP's configuration; starts the process first when it does not run.
    // Empty, or the error text (naming the Debian package when Java or FOP is missing).
    std::string LoadXsl(const std::string& xsl, const std::string& cfg, const std::string& arbeitsordner);
    // Renders the document through the loaded stylesheet to out; FOP's error text also goes to err.
    std::string Start(const std::string& xml, const std::string& out, const std::string& err);
    // Ends the process.
    void Unload();
    bool Laeuft() const { return pid_ > 0; }
    // The helper's process id, -1 when none runs.
    pid_t Prozess() const { return pid_; }

private:
    std::string Starten();
    std::string Befehl(const std::string& zeile);

    pid_t pid_ = -1;
    int fd_ = -1;
};

// Where the helper's class and FOP's libraries are looked for; for the tests.
std::string FopKlassenpfad();
