// What a section search asks of the next candidate: the largest required area and moduli the checks of a pass
// reported (their AusQuerschnitt elements), kept under /mavrost/Analyse of the run-control document.
#pragma once

#include <functional>
#include <string>

class XMLParser;

// What a section search reports when its list runs out.
inline constexpr const char* kKeinQuerschnitt = "Maximalwerte wurden erreicht. Kein gültiger Querschnitt gefunden!";

struct Querschnittsanforderung {
    double Aerf = 0, W2erf = 0, W3erf = 0;
};

// The largest Aerf, W2erf, W3erf over every AusQuerschnitt of the pass; appended to /mavrost/Analyse of
// input as Querschnitt when that exists and one of them is not 0. The positions are kept.
void QuerschnittsanforderungAnalysieren(XMLParser& input, XMLParser& pass);
// The first requirement of /mavrost/Analyse; all 0 without one. The position is kept.
Querschnittsanforderung LeseQuerschnittsanforderung(XMLParser& input);

// Into the candidate list /mavrost/Wahldaten/Querschnitte, before its first candidate; false without one.
bool InKandidatenliste(XMLParser& doc);
// The number in the child name of the first Zustand of the section the document stands at; 0 without it.
double ErsterZustandswert(XMLParser& doc, const char* name);
// Every /mavrost/Querschnitte/Querschnitt of pass replaced by the section text (Querschnitte made when missing).
void QuerschnitteErsetzen(XMLParser& pass, const std::string& text);
// Every candidate of the list for which entfernen (standing at it) is true leaves the list.
void KandidatenEntfernen(XMLParser& doc, const std::function<bool(XMLParser&)>& entfernen);
