// The reinforcement answers of the page command "Material" that read the reinforcement catalogue: the named bar,
// mesh and required-area lists for the dialogs, the lists by kind, and the stored values of named lists.
#pragma once

#include "xml/XMLParser.h"

#include <filesystem>
#include <string>
#include <vector>

// "Eisen": list i of the names asked by the dialog kind i ("StabDlg", "MatteDlg", "cm2Dlg", ...). A mesh's
// areas are answered across its sheet: As x Breite / 100 and Asy x Laenge / 100. Of names without a kind only
// the complete pairs are answered, the request named in the run log.
std::string MatGetStabMatte(XMLParser& bewehrung, const std::vector<std::string>& arten,
                            const std::vector<std::string>& namen);
// "StabListenEC2": every list by its kind, each mesh list twice ("Standard Matten", "Standard QMatten"), after
// the catalogue has been sorted by the stylesheet `sortierung` for this and every later reader. The catalogue
// is replaced only by a transformation that ran through to a reinforcement catalogue; else it stays as it was.
std::string MatGetStabListenEC2(XMLParser& bewehrung, const std::filesystem::path& sortierung);
// "Stablistenkennwerte_EC2": the stored values of every entry of the named lists.
std::string MatGetStablistenkennwerteEC2(XMLParser& bewehrung, const std::vector<std::string>& namen);
