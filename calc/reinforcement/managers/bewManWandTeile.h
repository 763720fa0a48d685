// What the wall's forms share: the section and node they measure from, the faces and the fields read over the
// item's own values.
#pragma once

#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/managers/BewManQuerschnitt.h"
#include "kernel/text.h"
#include "xml/XMLParser.h"

#include <string>

namespace BewManWandTeile {

inline const char* const kQuerschnitt = "Q1";

// Whether the document has the section of that name.
bool QuerschnittDa(XMLParser& doc, const char* name);
// The document's first section; all 0 without one.
BewManQuerschnitt ErsterQuerschnitt(XMLParser& doc);
// The wall's height: the z of node K2; infinite without it, so that it bounds nothing.
double Wandhoehe(XMLParser& doc);
// "links" when the item's first layout lies at a greater z than the other's, else "rechts".
const char* Seite(const Bewehrung& item, const Bewehrung& anderes);
// The first item whose Bezug is the item's name; false when none refers to it.
bool Verweisend(XMLParser& doc, const Bewehrung& item, Bewehrung& verweisend);
// The item the Bezug names; a BewManFehler naming the item and its Bezug when there is none.
Bewehrung Partner(XMLParser& doc, const Bewehrung& item, const Ttext& bezug);
// The shown form area under formPfad ("Form", "Position", "Verlegung") entered; false, reset, without it.
bool Bereich(XMLParser& doc, const std::string& formPfad, const char* bereich);
// The field's number over wert, which stays when the form lacks the field.
void Zahl(XMLParser& doc, const char* feld, double& wert);
void Wort(XMLParser& doc, const char* feld, Ttext& wert);
// A BewManFehler naming the item unless its first layout is a line across the section at one x and one z.
void QuerLinie(const Bewehrung& item);
// The row's spacing as shown: a mesh's as its cross bearing length less the spacing.
double AbstandGezeigt(const Bewehrung& item);
// The spacing from the shown value; a BewManFehler unless it is above 0.
double AbstandAusForm(const Bewehrung& item, double gezeigt);
// The head of every wall form.
void Kopf(Ttext& form, const std::string& teile);
// lAsvorh and lAserf.
void Flaechen(Ttext& form, const Bewehrung& item);

}  // namespace BewManWandTeile
