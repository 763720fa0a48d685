// The aluminium check to EN 1999.
#pragma once

#include "calc/checkbase/BerNachweis.h"
#include "calc/ec3/SteelSectionData.h"

class BerNachEC9 : public BerNachweis {
public:
    BerNachweis* Clone() const override;
    Ttext Name() const override;
    // The section records of every state of every section of pass.
    void FromXMLMaterial(XMLParser& pass) override;

    Querschnittsdaten Querschnitte;
};
