// The base of every design check. The check stage drives a check only
// through these operations, in a fixed order: reading each level of the
// walk, the statics results, calculation, evaluation and output.
#pragma once

#include "kernel/object.h"
#include "kernel/text.h"

#include <map>
#include <vector>

class XMLParser;
class ErgebnisCache;

using ErgebnisMap = std::map<Ttext, bool>;

class BerNachweis : public Tobject {
public:
    BerNachweis() = default;
    BerNachweis(const BerNachweis&) = default;
    BerNachweis& operator=(const BerNachweis&) = default;
    ~BerNachweis() override;

    // One new object of the same class, copied.
    virtual BerNachweis* Clone() const;
    virtual Ttext Name() const;
    virtual void FromXMLMaterial(XMLParser& pass);
    virtual void Calc();
    virtual void Pressung();
    virtual void FromXML(XMLParser& input, XMLParser& pass);
    virtual void FromXMLSK(XMLParser& input, XMLParser& pass, ErgebnisCache& cache, Ttext typ);
    virtual void FromXMLGelbr(XMLParser& input, XMLParser& pass, Ttext typ);
    virtual void PosAusgabe(XMLParser& ziel);
    virtual Ttext ToXML();
    virtual void PressungToXML(XMLParser& ziel);
    virtual void SetAlleTeilnachweise(int stufe);
    virtual void SetTeilnachweis(int stufe, Ttext& name);
    virtual void ClearTeilnachweise();
    virtual void Auswertung(XMLParser& pass, XMLParser& input);
    virtual void Regeln(XMLParser& pass);
    virtual std::vector<Ttext> Gruppennamen(Ttext& name);
    virtual ErgebnisMap Ergebnisnamen();
    virtual ErgebnisMap GueltigeErgebnisnamen();
    virtual Ttext NamensZusatz(Ttext name);
    virtual void Vorbereitung();

    Ttext Variante;
    Ttext StabName;
    Ttext KnotenName;
    Ttext PosName;
    Ttext SeiteName;
    Ttext ZustandName;
    Ttext NachweisName;
    Ttext Dir;
    Ttext MinMax;
    Ttext Kombination;
    Ttext Typ;
    Ttext ErgName;
    Ttext MaxMin;
    // Of the side in the statics document.
    Ttext Bezeichnung;
    // Emptied when the prototype is made; nothing reads it.
    Ttext FreierText;
    Ttext KonstruktionsregelTyp;
    Ttext BewArt;
    bool Erfuellt = true;
    Ttext NachweisArt;
    Ttext Pfad;
    bool Gekennzeichnet = false;
    ErgebnisMap DurchgefuehrteNachweise;
};
