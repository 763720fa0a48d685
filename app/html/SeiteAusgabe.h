// The page command "ErzeugeAusgabe" without a window: the page's result document printed as a PDF to the
// path the request names.
#pragma once

#include <string>

class Druckausgabe;

struct Ausgabeantwort {
    std::string text;  // the answer: empty, or the Fehler
    bool hatFehler = false;
    bool testLauf = false;  // "Test" = "auto": the page calls test_NeuenBtlladen next
};

// Parameters "Pfad" (".\" at its start stands for the current folder; backslashes separate folders) and
// "Test"; the component designation for %btl is the document's /mavrost/Überschrift/Bezeichnung. A request
// without "Pfad" needs the file dialog and gets a Fehler.
Ausgabeantwort ErzeugeAusgabe(Druckausgabe& druck, const std::string& parameter, const std::string& seite);
