// The folders of the program on Linux: the user's state folder for the run
// log and the per-process temporary folder.
#pragma once

#include <filesystem>

namespace platform {

// $XDG_STATE_HOME/mavrost, or ~/.local/state/mavrost; created when missing.
// Empty when no such folder can be made.
std::filesystem::path ZustandsOrdner();

// A folder below the system's temporary folder, unique to this process,
// created on the first call and kept for the life of the process.
std::filesystem::path ProzessTempOrdner();

}  // namespace platform
