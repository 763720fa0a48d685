// Generators that fit reinforcement to the geometry of its component once the selection has
// chosen the bars: the loops and stirrups of a corbel, the pins of a punching zone.
#pragma once

#include "calc/reinforcement/Bewehrung.h"
#include "kernel/text.h"

#include <memory>
#include <string>
#include <vector>

class CMarkupSTL;

// The plain generator of every other component: it changes nothing.
class BewBauteil {
public:
    // Through the base: the selection holds the generator of the rule as a BewBauteil.
    virtual ~BewBauteil() = default;
    // Changes the items in place; empty, or a Fehler element.
    virtual Ttext Erzeugen(CMarkupSTL& pass, std::vector<Bewehrung>& bewehrungen);
    // The cover of /mavrost/Parameter/Parameter/Allgemein/Betondeckung; unchanged without it.
    void LeseBetondeckung(CMarkupSTL& pass);

    struct {
        double oben = 0, unten = 0, seitlich = 0;
    } Betondeckung;
};

// The column and slab of a punching zone, /mavrost/Querschnitte/Querschnitt/Zustand/Durchstanzen;
// 0 and off where the document says nothing. An edge counts only with its Rand "Ein".
struct BewDurchstanzzone {
    static BewDurchstanzzone Lesen(CMarkupSTL& pass);

    double bx = 0, by = 0, h = 0, rx = 0, ry = 0;
    bool randX = false, randY = false;
};

// The punching zone: pins and slab bars at the heights the slab and its cover leave.
class BewDurchstanzen : public BewBauteil {
public:
    Ttext Erzeugen(CMarkupSTL& pass, std::vector<Bewehrung>& bewehrungen) override;
};

// The generator of the construction rule's type: "Konsole", "Durchstanzen", else the plain one.
std::unique_ptr<BewBauteil> BewBauteilCreate(const std::string& typ);

// The corbel: its loops (Funktion 1) and its edge and horizontal stirrups (Funktion 3).
class BewKonsole : public BewBauteil {
public:
    // Fits the stirrups and loops to the corbel; a Fehler when the loops reach below its bottom.
    Ttext Erzeugen(CMarkupSTL& pass, std::vector<Bewehrung>& bewehrungen) override;
    // Stacks the loop layers a apart below the first layer.
    static void SetzeSchlaufenLagen(Bewehrungsanordnung& anordnung, double a);
};
