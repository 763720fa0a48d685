// The statics systems the factory creates from the statics type. Their
// input and solution come with their own parts of the statics; until then
// reading their input reports that they are missing.
#pragma once

#include "calc/statics/BerStaRahmen.h"
#include "calc/statics/BerStatik.h"
#include "calc/statics/plate/BerStaFem.h"

// Given internal forces.
class BerStaSK : public BerStatik {
public:
    Ttext TypeName() const override { return "Schnittkraft"; }
    void Berechnung(LFErgebnisse& ergebnisse) override;
    void FromXML(XMLParser& input, XMLParser& dokument) override;
};

// Foundations.
class BerStaGB : public BerStatik {
public:
    Ttext TypeName() const override { return "Grundbau"; }
    void Berechnung(LFErgebnisse& ergebnisse) override;
    void FromXML(XMLParser& input, XMLParser& dokument) override;
};
