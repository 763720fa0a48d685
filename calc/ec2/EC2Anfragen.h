// The requests of the EC2 checks in a pass document (its Add elements) with what lies around them.
#pragma once

#include <string>
#include <vector>

class XMLParser;

// A request of the checks (an Add element) with what the analysis reads of it and around it.
struct EC2Anfrage {
    std::string Typ, Name, Text, Lage, NameQuerschnitt, Ort;
    double Betondruckstrebe = 0, z = 0, s = 0, d = 0, uBew = 0;
    double Aserf = 0, Fe = 0, fctk005 = 0, GammaC = 0, Auflagerbreite = 0, Bauteilhoehe = 0;
    int Funktion = 0;
    std::string Position, Stab;
    double PositionX = 0;
    bool Auflager = false;
};

// The attribute of the current element as a number (decimal comma accepted); 0 when absent.
double AttributZahl(XMLParser& doc, const char* name);

// Every Add element in document order, from the document's start.
std::vector<EC2Anfrage> AnfragenLesen(XMLParser& pass);
