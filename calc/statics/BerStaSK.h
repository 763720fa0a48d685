// The statics of given internal forces: of one member, of a connection
// (member "S2" in its sign convention) and of a punching zone.
#pragma once

#include "calc/statics/BerStatik.h"
#include "calc/statics/GegebeneLasten.h"

#include <vector>

class BerStaSK : public BerStatik {
public:
    Ttext TypeName() const override { return "Schnittkraft"; }
    void Berechnung(LFErgebnisse& ergebnisse) override;
    void FromXML(XMLParser& input, XMLParser& dokument) override;

    Ttext StabName;
    std::vector<Ttext> Positionen;
    Ttext KnotenName;
    std::vector<Ttext> Zustaende;
    std::vector<LastSK> Lasten;

protected:
    void LeseModell(XMLParser& dokument);
    // The Last children of the first /mavrost/Lasten in document order.
    template <class Lies> void LeseLasten(XMLParser& dokument, Lies lies);
};

class BerStaAnschluss : public BerStaSK {
public:
    Ttext TypeName() const override { return "Anschluss"; }
    void FromXML(XMLParser& input, XMLParser& dokument) override;
};

class BerStaDurchstanzen : public BerStaSK {
public:
    Ttext TypeName() const override { return "Durchstanzen"; }
    void FromXML(XMLParser& input, XMLParser& dokument) override;
};
