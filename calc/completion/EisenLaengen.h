// The bar lengths of a text of Bewehrungen blocks, read and set per Eisen.
#pragma once

#include <functional>
#include <string>

class CMarkupSTL;

// Calls besuche for every Eisen of every Bewehrung of every block in the text, with the
// navigator at the Eisen and the name of its block; the text takes what besuche changed.
// A text that is no markup stays as it is.
void JedesEisen(std::string& bloecke, const std::function<void(CMarkupSTL&, const std::string&)>& besuche);

// The lengths of the bar before and after the section as written (the data of Länge/vor and
// Länge/nach of the Eisen the navigator stands at); false without a Länge. The navigator
// stays at the Eisen.
bool LiesLaengen(CMarkupSTL& eisen, std::string& vor, std::string& nach);
void SetzeLaengen(CMarkupSTL& eisen, const std::string& vor, const std::string& nach);

// The lengths of the bars of one direction (Dir "x" or "y") in blocks made at a section moved
// off the check position along that direction by versatz (cm, > 0) restated from the position
// itself, where the anchorage is measured from: a bar found in amOrt (the same blocks made at
// the position) takes its lengths from there; a bar that ends between the two sections has 0
// on the side shorter than versatz.
void LaengenAnDerStelle(std::string& bloecke, const std::string& amOrt, double versatz, const std::string& richtung);
