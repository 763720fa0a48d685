// The base of the foundation managers: the form parts that the point, pocket,
// plinth and strip foundations share live here; it is never created itself.
#pragma once

#include "calc/reinforcement/managers/BewMan.h"

class bewManFund : public BewMan {
public:
    // The item's layouts reordered by zone name: those named erste, then zweite, then dritte,
    // each group in its old order; layouts of other names are dropped.
    static void OrdneVerlegungen(Bewehrung& item, const char* erste, const char* zweite, const char* dritte);

protected:
    bewManFund() = default;
};
