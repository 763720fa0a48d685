// The data folder that ships with the program, and the one way to a file in it.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The data folder for a program at this path: <prefix>/share/mavrost beside
// <prefix>/bin when installed, <build>/share/mavrost in a build tree (the
// folder holding CMakeCache.txt). Empty when neither is there.
std::filesystem::path DatenOrdnerZu(const std::filesystem::path& programm);

// The data folder of the running program; resolved once.
const std::filesystem::path& DatenOrdner();

// A file of the data folder, or the error text naming it.
struct DatenDatei {
    std::filesystem::path pfad;  // empty when fehler is set
    std::string fehler;
};

// The file at a program-folder path such as "DatenBank\Tabelle Brandfall EC2.xml"
// (a document text in ISO-8859-1, backslashes or slashes), inside the given data folder. A path that is
// absolute or climbs out of the folder, a missing folder and a missing file
// each give an error text naming the path.
DatenDatei DatenDateiIn(const std::filesystem::path& ordner, const std::string& name);

// The same in the data folder of the running program.
DatenDatei DatenDateiFinden(const std::string& name);

}  // namespace platform
