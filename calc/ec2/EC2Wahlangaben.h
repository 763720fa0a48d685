// What the EC2 analysis reads of an item's selection parameters (its WahlParam text).
#pragma once

#include "kernel/text.h"

#include <string>
#include <vector>

struct EC2Wahlangaben {
    // An empty or unreadable text gives nothing.
    explicit EC2Wahlangaben(const Ttext& wahlParam);

    // The first AbhängigeBewehrung: the item that follows this one, and its share in per cent.
    bool Abhaengig = false;
    std::string AbhName;
    double Prozent = 0;
    // The first Zusatzbewehrung: the item added when the checks ask for more.
    bool Zusatz = false;
    std::string ZusatzName;
    // The first maxs: the largest spacing.
    bool HatMaxs = false;
    double Maxs = 0;
    // The texts of every Bezug: the items this one refers to.
    std::vector<std::string> Bezuege;
};
