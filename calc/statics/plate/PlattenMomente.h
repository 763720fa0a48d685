// Principal moments of a plate node and the design moments of its bottom and top reinforcement.
#pragma once

struct PlattenHauptmomente {
    double Moment1 = 0;
    double Moment2 = 0;
    // Direction of Moment1 in degrees.
    double Phi = 0;
    double Momentxiu = 0;
    double Momentetau = 0;
    double Momentxio = 0;
    double Momentetao = 0;
};

PlattenHauptmomente Hauptmomente(double mx, double my, double mxy);
