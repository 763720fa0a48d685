// "GetAlleMatWerte": every catalogue entry a page's selection names, picked from the four catalogues by the
// stylesheets of the user interface.
#pragma once

#include "app/catalogues/Katalogdokumente.h"

#include <filesystem>
#include <string>

// The folder of the program's pages and stylesheets: share/mavrost-gui beside the data folder.
std::filesystem::path Oberflaechenordner();

// The answer "mavrost" holding what "Ausgabe/GetMatfromVerw.xsl" of the folder picks from the material,
// cross-section and reinforcement branches and the federal states, in that order, each next to the selection's
// Gruppe elements (after "Ausgabe/MatEingabeAluUmw.xsl" has prepared the material catalogue). A pass whose
// transformation fails is missing from the answer. The catalogues stay as they are.
std::string MatGetAlle(Katalogdokumente& kataloge, const XMLParser& auswahl, const std::filesystem::path& gui);
