// The one check-input query of the EC2 member reader that the statics readers do not answer.
#pragma once

#include <string>

class XMLParser;

// The `Typ` of the state's combination; the default when missing or empty.
std::string GetKombinationsTyp(XMLParser& doc, const char* zustand, const char* kombination,
                               const std::string& vorgabe);
