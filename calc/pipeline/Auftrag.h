// The job text of a calculation and the errors of a pass.
#pragma once

#include <string>

class XMLParser;

// The content of /mavrost/Ablauf becomes the run-control document, that of
// /mavrost/Eingabe the input document; a missing element leaves its
// document empty, and a job text that does not parse leaves both empty.
void SplitJobXml(const char* jobText, XMLParser& eingabe, XMLParser& ablauf);

// Whether the text holds a Fehler whose Analyse is not "Ja".
bool FehlerBeendenSuche(const char* text);

// Whether the text contains "<Fehler".
bool EnthaeltFehler(const std::string& text);

// A Fehler element with the text escaped for its attribute.
std::string FehlerElement(const std::string& text);
