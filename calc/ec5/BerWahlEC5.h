// The selection and the analysis of a section search by EC5: each pass takes the first timber section of
// /mavrost/Wahldaten/Querschnitte that the last requirement admits, as the component's Q1 (with a support section
// Q2 where the component had two); the analysis records what the checks required.
#pragma once

#include "calc/checkbase/BerAnalyse.h"
#include "calc/checkbase/BerWahl.h"

#include <string>
#include <vector>

class BerWahlEC5 : public BerWahlHolz {
public:
    // input stands inside /mavrost/Wahldaten and is left there.
    Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) override;
    // Removes every candidate the requirement of /mavrost/Analyse rules out: a round one by π·(d/2)² and π·d³/32,
    // any other by h·b, h²·b/6 and b²·h/6 of its first Zustand; without a requirement none.
    static void LeseAnforderung(XMLParser& input);
    // The first candidate as the component's section "Q1", its texts escaped, followed for a "Rechteck" or "Platte"
    // by the support section "Q2" (h less h1 − h2) when hoehen holds the two heights h1, h2 of the component's
    // sections; the candidate leaves the list. Empty when none.
    static std::string QuerschnittToXML(XMLParser& input, const std::vector<double>& hoehen);
};

class BerAnalyseEC5 : public BerAnalyse {
public:
    void Analyse(XMLParser& input, XMLParser& pass) override;
};
