// What the reinforcement dialog sends: /mavrost/Bewehrung with its bar, layouts and bending shapes.
#pragma once

#include "calc/completion/DlgVerlegung.h"

#include <string>
#include <vector>

class XMLParser;

struct BewDlgDaten {
    std::string Name;
    // Empty, or "Matte_Stab" / "Stab_Matte" when the user switched between bar and mesh.
    std::string Status;
    std::string Darstellung;
    std::string Konstruktiv;
    std::string Liste;
    // Read only when Status is empty.
    std::string EisenName;
    bool MitEisen = false;
    std::string EisenTyp;
    std::string EisenMaterial;
    std::string Abstaende;
    std::vector<DlgVerlegung> Verlegungen;
    // The Typ of the first form; "" without forms.
    std::string Form;
    double LaengeLaengs = 0;
    double LaengeQuer = 0;
    double BuegelBreite = 0;
    double BuegelHoehe = 0;
    double Haken = 0;
    double HakenWinkel = 0;

    bool Umschaltung() const { return Status == "Matte_Stab" || Status == "Stab_Matte"; }
};

// The navigator's position is kept.
BewDlgDaten LeseBewDlg(XMLParser& ablauf);
