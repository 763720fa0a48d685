// One bar of the punching reinforcement layout.
#pragma once

struct DstStab {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    int Anzahl = 0;
};
