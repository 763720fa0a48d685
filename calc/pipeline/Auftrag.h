// The job text of a calculation, split into its run-control and input documents.
#pragma once

#include <string>

class XMLParser;

// The content of /mavrost/Ablauf becomes the run-control document, that of
// /mavrost/Eingabe the input document; a missing element leaves its
// document empty, and a job text that does not parse leaves both empty.
void SplitJobXml(const char* jobText, XMLParser& eingabe, XMLParser& ablauf);
