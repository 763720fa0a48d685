// The check-input queries the EC2 member reader asks of the component document.
#pragma once

#include <string>

class XMLParser;

// The `Typ` of the construction rule of that name; the default without one.
std::string GetKonstruktionsregel(XMLParser& doc, const char* regel, const std::string& vorgabe);

struct Nachweisdaten {
    std::string Dir;
    std::string MinMax;
    std::string Kombination;
    std::string Typ;
};
// The check data of the state's check element; the last match over every
// `Nachweise` wins, an unmatched d is left unchanged.
void GetNachweisdaten(XMLParser& doc, const char* zustand, const char* nachweis, Nachweisdaten& d);

// The `Typ` of the state's combination; the default when missing or empty.
std::string GetKombinationsTyp(XMLParser& doc, const char* zustand, const char* kombination,
                               const std::string& vorgabe);

struct StabLage {
    double Laenge = 0;
    // Degrees in [0, 360) of the direction (dx, dz).
    double Winkel = 0;
};
// Length and angle in the x-z plane of the member between the nodes; a missing node is (0, 0).
StabLage GetStab(XMLParser& doc, const char* start, const char* ende);
