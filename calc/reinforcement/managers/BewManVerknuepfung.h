// What a bar item's distance is measured from: the section's faces, or the item a link rule of
// /mavrost/BewLink names for that distance.
#pragma once

#include "calc/reinforcement/Bewehrung.h"
#include "xml/XMLParser.h"

struct BewManVerknuepfung {
    bool Da = false;
    // The rule's value ("Norm", "gleich", ...).
    Ttext Regel;
    double ds = 0;
    // The linked item's first layout: start y and z, end y.
    double y = 0, z = 0, y2 = 0;
    // A stirrup's outside width and height; 0 for any other shape.
    bool Buegel = false;
    double Breite = 0, Hoehe = 0;
};

// The link of the item's distance wert ("ldu", "ldo", "ldl", "ldr").
BewManVerknuepfung Verknuepfung(XMLParser& doc, const Bewehrung& item, const char* wert);
// The distances of the form's Position area, with the section or item they are measured from.
struct BewManPosition {
    Ttext Bezug;
    double ldo = 0, ldu = 0, ldl = 0, ldr = 0;
};

// The Position area of the form at formPfad; bezug and zeros when the form lacks it.
BewManPosition PositionLesen(XMLParser& doc, const std::string& formPfad, const Ttext& bezug);
// A row's spacing from a form: a BewManFehler unless it is above 0.
double Abstand(double s);

// The item's first layout; a BewManFehler naming the item when it has no bar or no layout.
BewVerlegung& ErsteVerlegung(const Bewehrung& item);
// The last item of that name, with a bar and a layout; a BewManFehler naming it otherwise.
Bewehrung ZuBearbeiten(XMLParser& doc, const Ttext& name);
// The bar form of the item; a BewManFehler naming it when its Bezug names neither a section nor an item.
Ttext StabFormular(XMLParser& doc, const Bewehrung& item);
// The alignment word of a row of links: "mittig", "rechts" or "links".
const char* BuegelAusrichtung(const BewVerlegung& v);
// The row takes the word's alignment; a word that names its present one keeps it (the centred long row reads
// "links").
void AusrichtungSetzen(BewVerlegung& v, const Ttext& wort);
