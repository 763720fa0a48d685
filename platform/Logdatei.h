// The run log in the user's state folder, shared by every running program.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Appends one whole record inside the root of the log file, under a lock
// held while it is written, so that runs at the same time neither mix nor
// lose records and the root stays closed. False when the file cannot be
// written.
bool LogSatzAnhaengen(const std::filesystem::path& datei, std::string_view satz);

// The same for the log in the state folder; when that cannot be written,
// says once on standard error that no log is kept.
void RunLogAnhaengen(std::string_view satz);

// While a collector is set, RunLogAnhaengen appends its records to it instead of the log, so that a front
// end can write them inside its own record of the run; nullptr sends them to the log again.
void RunLogSammeln(std::string* sammler);

}  // namespace platform
