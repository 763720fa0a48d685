// The statics system of a rectangular slab solved with the plate finite elements.
#pragma once

#include "calc/statics/BerStatik.h"
#include "calc/statics/plate/PlattenLast.h"
#include "calc/statics/plate/PlattenLoesung.h"
#include "calc/statics/plate/PlattenNetz.h"
#include "kernel/text.h"

#include <vector>

class BerStaFem : public BerStatik {
public:
    Ttext TypeName() const override { return "Fem"; }
    void Berechnung(LFErgebnisse& ergebnisse) override;
    void FromXML(XMLParser& input, XMLParser& dokument) override;

    std::vector<PlattenLoesung> Loesungen;
    std::vector<Ttext> Zustaende;
    PlattenNetz Netz;
    std::vector<PlattenLast> Lasten;
    double E_Modul = 0;
    double Dicke = 0;
    std::vector<Ttext> Auswertungsgroessen;

private:
    void LeseModell(XMLParser& input, XMLParser& dokument);
    void KnotenErgebnisse(LFErgebnisse& ergebnisse);
    void StabErgebnisse(LFErgebnisse& ergebnisse);
    // The value records of one result list at one node: states outermost, then the solutions.
    std::vector<LFWert> Werte(const char* name, int knoten);
};

// The load rectangle of the current Last element.
Lastrechteck LeseLast(XMLParser& dokument, PlattenLast& last);
