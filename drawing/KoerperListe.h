// The volumes of the body model and the volume document.
#pragma once

#include "drawing/KoerperQuerschnitt.h"
#include "drawing/KoerperVolumen.h"

#include <string>
#include <vector>

class CMarkupSTL;

class KoerperListe : public std::vector<KoerperVolumen> {
public:
    // Every Volumen of /mavrost/Körper; a volume whose section is missing is
    // left out and reported in Fehler.
    void FromXML(CMarkupSTL& doc, const KoerperQuerschnitte& sections);
    // Size and centre of gravity of each solid volume after the voids are cut
    // out, and of their union "Summe"; faults as Fehler elements.
    Ttext ToXML(bool quarterTurn);
    Ttext KoerperXML() const;

    std::vector<std::string> Fehler;
};
