// The selection of a search: chooses the next candidate at the start of a pass.
#pragma once

#include "kernel/text.h"

class XMLParser;
class ArbeitsXML;

class BerWahl {
public:
    virtual ~BerWahl() = default;
    // input stands inside /mavrost/Wahldaten. Writes the candidate into pass
    // (and into basis when it must carry over); a Fehler in the result when
    // no valid candidate is left.
    virtual Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) = 0;
};

// The selections of the material families, which the standards' selections refine.
class BerWahlStb : public BerWahl { };
class BerWahlStahl : public BerWahl { };
class BerWahlHolz : public BerWahl { };
