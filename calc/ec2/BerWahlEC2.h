// The selection and the analysis of a search by EC2. The candidate search comes with the
// selection subsystem; until then the selection reports that it is missing and the
// analysis decides as the plain one does.
#pragma once

#include "calc/checkbase/BerAnalyse.h"
#include "calc/checkbase/BerWahl.h"

class BerWahlEC2 : public BerWahlStb {
public:
    Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) override;
};

class BerAnalyseEC2 : public BerAnalyse { };
