// The values the member steps move between the instances of a member that the EC2 check does
// not compute yet: at rest, the steps that read them change nothing.
#pragma once

#include "kernel/text.h"

struct EC2Stabuebertrag {
    // The instance stands at a supported member end with this support value.
    bool EndeGestuetzt = false;
    double EndeWert = 0;
    // The serviceability values of the governing instance of a state.
    bool GebtaugGueltig = false;
    double Gebtaug[5] {};
    // The values taken over from state "Z1".
    double Z1Werte[6] {};
    // The member section the instance belongs to.
    Ttext Abschnitt;
};
