// The substitute sections of cross-laminated timber the completion is handed: the timber check's section
// record of each state.
#pragma once

#include <string>

class XMLParser;

// The Zustand element of the state of the source section with its substitute values for the statics; empty
// where the substitute has no area; a Fehler element naming section, state and reason where the build-up
// cannot be checked (no width, no layer along the span, a layer material without Grmean).
std::string BSPZustandElement(XMLParser& doc, const std::string& querschnitt, const std::string& zustand,
                              double referenzlaenge);
