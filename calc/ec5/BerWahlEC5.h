// The selection and the analysis of a search by EC5. The candidate search comes with the
// selection subsystem; until then the selection reports that it is missing and the
// analysis decides as the plain one does.
#pragma once

#include "calc/checkbase/BerAnalyse.h"
#include "calc/checkbase/BerWahl.h"

class BerWahlEC5 : public BerWahlHolz {
public:
    Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) override;
};

class BerAnalyseEC5 : public BerAnalyse { };
