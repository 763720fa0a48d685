// The selection and the analysis of a search by EC3. The candidate search comes with the
// selection subsystem; until then the selection reports that it is missing and the
// analysis decides as the plain one does.
#pragma once

#include "calc/checkbase/BerAnalyse.h"
#include "calc/checkbase/BerWahl.h"

class BerWahlEC3 : public BerWahlStahl {
public:
    Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) override;
};

class BerAnalyseEC3 : public BerAnalyse { };
