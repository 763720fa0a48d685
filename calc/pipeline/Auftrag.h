// The job text of a calculation, split into its run-control and input documents.
#pragma once

#include <string>

class XMLParser;

// The content of /mavrost/Ablauf becomes the run-control document, that of
// /mavrost/Eingabe the input document; a missing or doubled element, or one
// with a second element or text beside its document, leaves that document
// empty, and a job text that does not parse leaves both
// empty. A job declared UTF-8 is read as ISO-8859-1 first, and is refused
// when it holds a character outside it. The answer holds a Fehler element
// for each of these faults.
std::string SplitJobXml(const char* jobText, XMLParser& eingabe, XMLParser& ablauf);
