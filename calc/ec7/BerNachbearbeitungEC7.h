// The post-processing of the EC7 results: the base-pressure records of the
// flexural and serviceability states become the internal forces the concrete
// design of the foundation body reads.
#pragma once

#include "calc/checkbase/BerNachbearbeitung.h"

class BerNachbearbeitungEC7 : public BerNachbearbeitung {
public:
    // Inserts the Schnittgrößen groups into each result of pass that holds a StatikSohldruck or
    // ErgKöcherkräfte; a result whose record cannot give forces gets a Fehler naming it and no groups.
    void Calc(XMLParser& input, XMLParser& pass) override;
};
