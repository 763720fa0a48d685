// The selection and the analysis of a section search by EC3 (also EC9): each pass takes the first candidate of
// /mavrost/Wahldaten/Querschnitte that the last requirement admits; the analysis records what the checks required.
#pragma once

#include "calc/checkbase/BerAnalyse.h"
#include "calc/checkbase/BerWahl.h"

#include <string>

class BerWahlEC3 : public BerWahlStahl {
public:
    // input stands inside /mavrost/Wahldaten and is left there.
    Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) override;
    // Removes every candidate the requirement of /mavrost/Analyse rules out (area A, moduli I / (z / 2) of its first
    // Zustand); without a requirement none.
    static void LeseAnforderung(XMLParser& input);
    // The first candidate as the component's section "Q1", escaped; the candidate leaves the list. Empty when none.
    static std::string QuerschnittToXML(XMLParser& input);
};

class BerAnalyseEC3 : public BerAnalyse {
public:
    void Analyse(XMLParser& input, XMLParser& pass) override;
};
