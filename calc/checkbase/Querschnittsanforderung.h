// What a section search asks of the next candidate: the largest required area and moduli the checks of a pass
// reported (their AusQuerschnitt elements), kept under /mavrost/Analyse of the run-control document.
#pragma once

class XMLParser;

struct Querschnittsanforderung {
    double Aerf = 0, W2erf = 0, W3erf = 0;
};

// The largest Aerf, W2erf, W3erf over every AusQuerschnitt of the pass; appended to /mavrost/Analyse of
// input as Querschnitt when that exists and one of them is not 0. The positions are kept.
void QuerschnittsanforderungAnalysieren(XMLParser& input, XMLParser& pass);
// The first requirement of /mavrost/Analyse; all 0 without one. The position is kept.
Querschnittsanforderung LeseQuerschnittsanforderung(XMLParser& input);
