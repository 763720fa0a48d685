// The nodes, member ends, supports, flange values and camber that the EC2 readers take from the document.
#pragma once

#include "geometry/B3dPoint.h"

#include <string>

class XMLParser;

namespace B1992 {
class Adapter;
}

// The coordinates of the node of that name; (0, 0, 0) without one.
B3dPoint GetKnotenKoord(const char* name, XMLParser& doc);

struct StabKnoten {
    std::string Start;
    std::string Ende;
};
// The start and end node names of the first member of that name.
StabKnoten GetStabKnoten(XMLParser& doc, const char* stab);

// The cantilever and support switches of a member between the two nodes and,
// for plates, of the edge nodes "Kopf" and "Fuß" with the y span. Returns the
// x span, the x of the node "Rechts" (0 without it).
double GetStabLagerung(XMLParser& doc, const char* ersterKnoten, const char* zweiterKnoten, B1992::Adapter& a);

// The flange values DM, Dx, the flange check switch and AsD = 2 min(AsDoben, AsDunten) of the section.
void GetSchubgurtWerte(const char* querschnitt, XMLParser& doc, B1992::Adapter& a);

// The camber at position p of a circular arc through (0, 0), (b, h) and (2b, 0); 0 off the arc.
double Ueberhoehung(double h, double b, double p);
