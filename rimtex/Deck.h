// The analysis deck: the system and the loads of one run as the solver reads them.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rimtex {

// Joins the pieces (appending sidesteps a false -Wrestrict of g++ 12 on "x" + string).
template <class... T> std::string Text(const T&... teile)
{
    std::string s;
    ((s += teile), ...);
    return s;
}

// A failure the user sees; the text is German and ends up in "0_ERROR.txt".
struct Fehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Material {
    double E = 0, G = 0;
};

// Columns 5 and 6 are the shear areas along local y and z; 0 makes the element rigid in shear.
struct Querschnitt {
    double A = 0, It = 0, I2 = 0, I3 = 0, Ay = 0, Az = 0;
};

struct Knoten {
    int Nummer = 0;
    std::array<double, 3> x {};
};

struct Lager {
    int Knoten = 0;
    std::array<bool, 6> fest {};
};

struct Element {
    int Nummer = 0, Material = 0, Querschnitt = 0, KnotenA = 0, KnotenB = 0;
    double Winkel = 0;  // degrees about the element axis
};

struct Knotenlast {
    int Knoten = 0, Freiheit = 0;  // 1-3 forces, 4-6 moments, global axes
    double Wert = 0;
};

// A trapezoidal line load along a global axis over the whole element, per unit length.
struct Elementlast {
    int Element = 0, Komponente = 0;
    double Anfang = 0, Ende = 0;
};

struct System {
    std::vector<Material> Materialien;
    std::vector<Querschnitt> Querschnitte;
    std::vector<Knoten> KnotenListe;
    std::vector<Lager> LagerListe;
    std::vector<Element> Elemente;
};

struct Lasten {
    std::vector<Knotenlast> Knotenlasten;
    std::vector<Elementlast> Elementlasten;
};

// The deck split at its "*loads" line: the system part is what the
// factorisation depends on.
struct DeckTeile {
    std::string_view system;
    std::string_view lasten;
};
DeckTeile TeileDeck(std::string_view deck);

// Both throw Fehler naming the line that cannot be read; the loads' lines
// are counted from ersteZeile.
System LeseSystem(std::string_view text);
Lasten LeseLasten(std::string_view text, int ersteZeile, const System& system);
int ZeilenIn(std::string_view text);

}  // namespace rimtex
