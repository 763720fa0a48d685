// The base of the foundation managers: the form parts that the point, pocket,
// plinth and strip foundations share live here; it is never created itself.
#pragma once

#include "calc/reinforcement/BewMan.h"

class bewManFund : public BewMan {
protected:
    bewManFund() = default;
    ~bewManFund() = default;
};
