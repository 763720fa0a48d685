// Reading values of the EC7 input: numbers accept a decimal comma, an absent
// element reads as 0 or the empty text, and every reader leaves the position
// where it found it.
#pragma once

#include <string>

class XMLParser;

namespace ec7 {

// The data of the first element at the path (absolute, or searched from the current position).
std::string DatenBei(XMLParser& doc, const std::string& pfad);
double ZahlBei(XMLParser& doc, const std::string& pfad);
// The data of the first element at the path below the current element.
std::string KindDaten(XMLParser& doc, const char* pfad);
double KindZahl(XMLParser& doc, const char* pfad);
bool Vorhanden(XMLParser& doc, const std::string& pfad);

}  // namespace ec7
