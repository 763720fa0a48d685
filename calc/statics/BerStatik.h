// The base of every statics system: reads its input, fills the load-case
// results and writes the envelopes into the component document.
#pragma once

#include "calc/statics/LFErgebnisse.h"
#include "calc/statics/MaxMinModell.h"
#include "calc/statics/NamensListe.h"
#include "kernel/object.h"
#include "kernel/text.h"

#include <string>

class XMLParser;
class StatikZahlen;

class BerStatik : public Tobject {
public:
    ~BerStatik() override;

    // "Grundbau", "Schnittkraft", "Anschluss", "Durchstanzen", "Fem" or "Rahmen".
    virtual Ttext TypeName() const = 0;
    virtual void Berechnung(LFErgebnisse& ergebnisse) = 0;
    virtual void FromXML(XMLParser& input, XMLParser& dokument) = 0;
    // The statics results branch under /mavrost/Knoten and /mavrost/Stäbe; the model's envelopes of a node or
    // position go once they are written.
    virtual bool ToXML(XMLParser& dokument, MaxMinModell& modell, bool mitMax, bool mitMin);

    Ttext Arbeitsordner;
    NamensListe Namen;
    // Where the results branch also keeps what it wrote at nodes and member positions as numbers, for
    // the checks of the same pass; null: nowhere.
    StatikZahlen* Zahlen = nullptr;
};

// A statics value as text: "0" below 1e-10, else "%4.2f" for forces ("F"),
// "%4.0f" for moments ("M") and "%4.5f" for every other quantity; a "-0" loses its sign.
Ttext StatikWert(double wert, const char* typ);
// The same text appended to ziel: the results branch writes millions of them. The answer is the value the
// text reads back as.
double StatikWertAnhaengen(double wert, const char* typ, std::string& ziel);
// The decimals of a statics value of the quantity typ: 2 for forces, 0 for moments, 5 for every other.
int StatikStellen(const char* typ);
// The same with the decimals given: a writer of thousands of values of one quantity asks for them once.
double StatikWertAnhaengen(double wert, int stellen, std::string& ziel);
