// The run log in the user's state folder, shared by every running program.
#pragma once

#include <filesystem>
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

}  // namespace platform
