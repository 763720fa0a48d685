// The selections of the Eurocodes. Their candidate search comes with the
// selection subsystem; until then a selection reports that it is missing.
#pragma once

#include "calc/pipeline/BerWahl.h"

class BerWahlStb : public BerWahl { };
class BerWahlStahl : public BerWahl { };
class BerWahlHolz : public BerWahl { };

class BerWahlEC2 : public BerWahlStb {
public:
    Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) override;
};
class BerWahlEC3 : public BerWahlStahl {
public:
    Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) override;
};
class BerWahlEC5 : public BerWahlHolz {
public:
    Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) override;
};
class BerWahlEC7 : public BerWahl {
public:
    Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) override;
};
