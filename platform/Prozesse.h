// Other programs: started without a shell, so no text of a page or document ever becomes a command; their
// output discarded or captured; files opened with the desktop's program; and whether another instance runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Starts the program (found on PATH) with its arguments, standard input, output and error on /dev/null, and
// does not wait; the ended process is reaped in the background. False when it cannot be started.
bool RunWithPipe(const std::vector<std::string>& befehl);

// Runs the program with its arguments in the working folder (the current one when empty) and gives everything
// it wrote to standard output and error once it has ended; empty when it cannot be started.
std::string RunCapture(const std::string& programm, const std::vector<std::string>& argumente,
                       const std::filesystem::path& arbeitsordner = {});

// Opens a file or address (ISO-8859-1) with the desktop's program for it (xdg-open). A text that starts with
// "-" would be read as an option and is refused.
bool ShellOpen(const std::string& ziel);

// Marks this process as a running instance of the program of that name until it ends (the mark is a lock
// the system drops with the process, so a crash leaves none behind). False when no mark can be set.
bool ProgrammAnmelden(const std::string& programm);

// Whether another process (not this one) has marked itself as running the program of that name.
bool IsProgramRunning(const std::string& programm);

}  // namespace platform
