// The folders of the program on Linux: the user's state folder for the run
// log, the user's data folder and the per-process temporary folder.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// $XDG_STATE_HOME/mavrost, or ~/.local/state/mavrost; created when missing.
// Empty when no such folder can be made.
std::filesystem::path ZustandsOrdner();

// $XDG_DATA_HOME/mavrost, or ~/.local/share/mavrost, where the program keeps
// what outlives a run (updates, the user's catalogue folder); nothing is made.
// Empty without a usable home.
std::filesystem::path GetDataFolder();

// The same folder, made for the owner alone when missing; empty when it
// cannot be made.
std::filesystem::path CreateDataFolder();

// A folder below the system's temporary folder, unique to this process and
// start, with a trailing "/"; created on the first call and kept until
// ProzessTempOrdnerEntfernen. Empty when none can be made.
std::string ProzessTempOrdner();

// Removes the folder with everything in it; the next ProzessTempOrdner
// makes a new one.
void ProzessTempOrdnerEntfernen();

}  // namespace platform
