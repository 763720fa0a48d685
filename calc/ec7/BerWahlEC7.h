// The selection and the analysis of a foundation search by EC7: each pass applies the dimension set number Index of
// /mavrost/Wahldaten/Listen/Abmessung to the component (a retaining wall's toe and heel follow from its length); the
// analysis moves Index on after a pass that fails and keeps what a wall's sliding and eccentricity asked for.
#pragma once

#include "calc/checkbase/BerAnalyse.h"
#include "calc/checkbase/BerWahl.h"

class BerWahlEC7 : public BerWahl {
public:
    // input stands inside /mavrost/Wahldaten and is left there.
    Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) override;
};

class BerAnalyseEC7 : public BerAnalyse {
public:
    void Analyse(XMLParser& input, XMLParser& pass) override;
    bool SetWahlkriterien(XMLParser& input, XMLParser& pass) override;
};
