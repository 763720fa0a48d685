// Warping-torsion loads ("Wölbmoment"): bimoment and the two torsional
// moments of a thin-walled open member at one section, from closed forms.
#pragma once

#include "kernel/text.h"

#include <string>

class ArbeitsXML;
class XMLParser;

struct Woelbkraefte {
    double B = 0;
    double T_t = 0;
    double T_w = 0;
};

// fall: "Träger_kWb_mt", "Träger_kWb_Mt", "Kragarm_mWb_mt", "Kragarm_mWb_Mt";
// another text gives zeros. The caller guarantees E·I_w > 0, G·I_t > 0 and L > 0.
Woelbkraefte WoelbkraftTorsion(const std::string& fall, double E, double G, double I_t, double I_w, double Mt,
                               double mt, double L, double a, double La, double x);

// Appends B, T_t and T_w per torsional load of the Ergänzung element; a
// Fehler when the stiffness or the span does not allow them.
Ttext ErgaenzeWoelbmoment(ArbeitsXML& arbeit, XMLParser& ablauf);
