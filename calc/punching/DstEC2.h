// The punching check after EN 1992 with its control perimeters.
#pragma once

#include "calc/punching/Rundschnitt.h"
#include "calc/reinforcement/Besitz.h"
#include "kernel/text.h"

#include <map>

struct DstEC2 {
    std::map<Ttext, Besitz<B1992::Rundschnitt>> Rundschnitte;
    std::map<Ttext, double> Werte;
};
