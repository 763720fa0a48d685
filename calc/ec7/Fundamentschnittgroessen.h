// The internal forces of the foundation body from its base-pressure record:
// the total moments of the pressure body cut at the column centre lines, their
// reduction, the column- and edge-strip moments of pads and the shear of strips.
// Lengths m (the record's points cm), pressures kN/m², moments kNcm, shear kN/m.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Punkt3 {
    double x = 0, y = 0, z = 0;
};
using Punktliste = std::vector<Punkt3>;

// The foundation body as the component's Plattensystem gives it [m]; the socket values [cm].
struct Fundamentkoerper {
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0, h = 0;
    double LaengeX = 0, LaengeY = 0;
    double WandLinks = 0, WandRechts = 0, WandVorne = 0, WandHinten = 0;
    double Spalt = 0;  // (hole − column) / 2
    bool RaueWaende = false;
};

// The total moments in the sections y = const and x = const through the column centre: the pressure
// body (the prism of height sigma_max over the base, cut by the plane through the zero line and the
// top of the corner of the load point's quadrant) halved at the column centre line on the side of that
// corner. Throws std::runtime_error where the solid cannot be built or cut.
std::array<double, 2> Bodenpressungskoerper(const Punktliste& saeule, const Punktliste& fundament,
                                            const Punkt3& lastangriff, const Punktliste& nulllinie, double sigma_max);

// The moments reduced for the column's width; for strips and walls the shear at the wall face
// (VSd) and at d = h − 5 cm from it (VSds, at least 0.2 VSd) from the linear pressure.
struct Abgeminderte {
    std::array<double, 2> M {};
    double VSd = 0, VSds = 0;
};
Abgeminderte Momentenabminderung(const Fundamentkoerper& k, const std::string& typ, const std::string& anschlusstyp,
                                 std::array<double, 2> M, const Punktliste& pressung);

// Column-strip and edge-strip moments of a pad: [0] of the first, [1] of the second direction.
struct Streifenmomente {
    std::array<double, 2> Stuetze {}, Rand {};
};
// The column strip's and edge strip's shares of a column-to-width ratio.
std::array<double, 2> Streifenanteile(double verhaeltnis);
Streifenmomente Streifenverteilung(const Fundamentkoerper& k, const std::string& typ, const Punktliste& saeule,
                                   const std::array<double, 2>& M);

// Less than 5 cm between the load point and an edge: the pressure figure gives no forces.
bool AmRand(const Fundamentkoerper& k, const Punkt3& lastangriff);
