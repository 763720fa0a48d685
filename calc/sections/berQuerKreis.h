// Solid circle ("Rund", "Rundstahl").
#pragma once
#include "calc/sections/berQuer.h"

class berQuerKreis : public berQuer {
public:
    double d = 0.0;

    berQuer* Clone() const override { return new berQuerKreis(*this); }
    Ttext TypeName() const override { return "Kreis"; }
    void FromXML(XMLParser& doc) override;
    double Width(bool) const override { return d; }
    double GrossArea() const override;
};
