// A small frame written as the program writes its decks, run through calc_beam
// in a private work folder, with "output.dat" read back block by block.
#pragma once

#include <array>
#include <string>
#include <vector>

struct TestRahmen {
    struct Element {
        int a, b;
        double winkel = 0;
    };
    double E = 3e5, G = 3e5 / 2.6;
    // A, It, I2, I3, shear areas along y and z.
    std::array<double, 6> querschnitt {1, 1, 1, 1, 0, 0};
    std::vector<std::array<double, 3>> knoten;  // numbered from 1
    std::vector<std::pair<int, std::array<int, 6>>> lager;
    std::vector<Element> elemente;

    std::string Basis() const;
};

struct TestLasten {
    std::string knoten, elemente;
    void Knoten(int nummer, int freiheit, double wert);
    void Strecke(int element, int komponente, double anfang, double ende);
    std::string Deck(const std::string& basis) const;
};

// One row of a block: the leading number, then the values.
struct Zeile {
    int nummer;
    std::vector<double> werte;
};

struct Ausgabe {
    std::string fehler;  // content of "0_ERROR.txt", empty on success
    std::string text;  // content of "output.dat"
    std::vector<std::vector<Zeile>> bloecke;
};

// Runs calc_beam on the deck in a fresh folder that is removed afterwards.
Ausgabe RufeCalcBeam(const std::string& deck);
std::vector<std::vector<Zeile>> LeseBloecke(const std::string& text);

// Lager: all six directions held.
inline constexpr std::array<int, 6> Eingespannt {1, 1, 1, 1, 1, 1};
