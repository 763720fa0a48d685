// The selection of a search by EC2. The candidate search comes with the selection
// subsystem; until then the selection reports that it is missing.
#pragma once

#include "calc/checkbase/BerWahl.h"
#include "calc/ec2/BerAnalyseEC2.h"

class BerWahlEC2 : public BerWahlStb {
public:
    Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) override;
};
