// The material answers of the page command "Material" that read the material catalogue: soils, concrete grades and
// reinforcing steels with their stress-strain lines, the density classes of lightweight concrete, aluminium alloys
// in a product form and temper, and the aluminium grades of a kind.
#pragma once

#include "xml/XMLParser.h"

#include <string>
#include <vector>

// "Boden": every soil of the EC7 branch with its nine values.
std::string MatGetBoden(XMLParser& material);
// "BetonkennwerteEC2": the values and stress-strain lines of the named concrete grades.
std::string MatGetBetonkennwerteEC2(XMLParser& material, const std::vector<std::string>& namen);
// "Alu": the values of an alloy in the product forms and tempers named (separated by ","); the thickness texts
// are accepted and not used.
std::string MatGetAlu(XMLParser& material, const std::string& legierung, const std::string& formen,
                      const std::string& zustaende, const std::string& tmin, const std::string& tmax);
// "StahlbetonguetenEC2", "StahlguetenEC2": the names of the EC2 concrete grades and reinforcing steels.
std::string MatGetStahlbetonguetenEC2(XMLParser& material);
std::string MatGetStahlguetenEC2(XMLParser& material);
// "StahlkennwerteEC2": the values and stress-strain lines of the named reinforcing steels.
std::string MatGetStahlkennwerteEC2(XMLParser& material, const std::vector<std::string>& namen);
// "Rohdichteklassen": the density classes of lightweight aggregate concrete, 1.0 to 2.0.
std::string MatGetRohdichteklassen();
// "AluGuete": the aluminium grades of a kind with their alloy's name, product forms and tempers.
std::string MatGetAluGuete(XMLParser& material, const std::string& art);
