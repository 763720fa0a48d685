// The plan of the pocket of a socket foundation ("Köcher"): four walls round a hole.
#pragma once
#include "calc/sections/berQuer.h"

class berQuerKoecher : public berQuer {
public:
    double WandbreiteLinks = 0.0, WandbreiteRechts = 0.0, WandbreiteVorne = 0.0, WandbreiteHinten = 0.0;
    double Koecherhoehe = 0.0;
    double Einbindetiefe = 0.0;
    Ttext Schalung;
    double LochX = 0.0, LochY = 0.0;  // hole size
    double LochVerschiebungX = 0.0, LochVerschiebungY = 0.0;  // hole centre
    double StuetzeX = 0.0, StuetzeY = 0.0;  // column size

    berQuer* Clone() const override { return new berQuerKoecher(*this); }
    Ttext TypeName() const override
    {
        return "K\xf6"
               "cher";
    }
    void FromXML(XMLParser& doc) override;
};
