#pragma once
#include "geometry/solid/SolTopology.h"

struct SolPlaneEquation {
    double a = 0, b = 0, c = 0, d = 0;
};

// Plane of a ring by Newell's method; all zero for a degenerate ring.
SolPlaneEquation faceeq(const SolLoop* loop);
