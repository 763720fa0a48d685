// The earth pressure on the wall stem as trapezoidal loads on bar "S1":
// soil, strip and line ordinates of the active, at-rest and passive records.
#pragma once

#include "calc/ec7/StuetzmauerDaten.h"
#include "calc/ec7/earthpressure/ErddruckLastbild.h"
#include "geometry/B2dPoint.h"
#include "kernel/text.h"

#include <string>
#include <vector>

class NamensListe;
class XMLParser;

// Where the list goes: the first element at pfad whose attribut has this value, taken as data.
struct Lastort {
    const char* pfad;
    const char* attribut;
    std::string wert;
};

// Appends the list as the last child of the element at ort; nothing without one.
void ListeAnhaengen(XMLParser& doc, const Lastort& ort, const std::string& liste);

// The loads of the groups as one text, in the order Ea, Eo, Ep (soil, strip, line each).
std::string ErddruckLasten(const NamensListe& namen, const Ttext& bodenName, const StuetzmauerDaten& daten,
                           const std::vector<B2dPoint>& kontur, const std::vector<ErddruckLastbild>& aktiv,
                           const std::vector<ErddruckLastbild>& passiv, const std::vector<ErddruckLastbild>& ruhe,
                           int format);

// "<Lasten Typ='listTyp'>" with those loads as the last child of the element at ort (nothing without one).
void ErddruckLastenToXML(XMLParser& doc, const NamensListe& namen, const Lastort& ort, const Ttext& bodenName,
                         const StuetzmauerDaten& daten, const std::vector<B2dPoint>& kontur,
                         const std::vector<ErddruckLastbild>& aktiv, const std::vector<ErddruckLastbild>& passiv,
                         const std::vector<ErddruckLastbild>& ruhe, const char* listTyp, int format);
