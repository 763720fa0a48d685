// The manager of pad foundations with a pocket for a precast column: bottom
// reinforcement, items given by their area and the stirrups of the pocket walls.
#pragma once

#include "calc/reinforcement/managers/bewManFund.h"

class bewManPFKoecher final : public bewManFund {
public:
    Ttext FormAusDokument(XMLParser& doc, const Ttext& name) override;
    void DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element) override;

    // Alignment of the middle zone.
    Ttext Ausrichtung = "mittig";
    // The form being built; emptied at the start of every build.
    Ttext FormText;
    // Typ of the pocket section ("Block" measures the zones from the plate top).
    Ttext KoecherTyp;
    // "Ein" or "Aus".
    Ttext HakenEin;
    // From /mavrost/Plattensystem; h is the foundation thickness, c3 and c4
    // place the pocket walls in plan.
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0, h = 0;
    // Outside dimensions, hook leg and hook angle (degrees) of the edited stirrup.
    double Mass1 = 0, Mass2 = 0, Haken = 0, HakenWinkel = 0;
    // Thickness of the four pocket walls.
    double WandbreiteLinks = 0, WandbreiteRechts = 0, WandbreiteVorne = 0, WandbreiteHinten = 0;
    // Clear opening of the pocket.
    double LochX = 0, LochY = 0;
    double Koecherhoehe = 0, Einbindetiefe = 0;
    // Position values of the standing-stirrup form.
    double la = 0, lb = 0, lc = 0, ld = 0;
    double ds = 0;
    // Cover of the ring stirrups.
    double Betondeckung = 0;
};
