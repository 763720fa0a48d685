// The base of every design check. A check plugs in through the factory (by
// the name of its standard) and these hooks; the check stage calls them in
// this order and no others, on each of its walks over nodes, members and
// foundations (the levels of each are a table in calc/pipeline/Nachweislauf):
//   1. Read, on the walk's levels from the top: FromXMLMaterial once on the
//      node and the member walk's prototype, then FromXML on every level's copy
//      (member, position, side, state, entry; node, state, entry; foundation,
//      state, entry), and FromXMLSK per statics result set of the entry's
//      combination (FromXMLGelbr for slope failure; a node entry reads the
//      whole result once), unless SchnittgroessenWie takes an earlier set's.
//   2. Calculate, once every instance of the walk is read: Calc on each in
//      document order, at nodes Pressung after its Calc; then ArbeitFreigeben,
//      and on the prototype once all are calculated.
//   3. After the member walk: NachBerechnung once on its prototype with all
//      calculated instances (the steps that look across a member).
//   4. Evaluate: Ausnutzungen gives every table's utilisation (where ZeilenWie
//      does not give those of the instance before); Ergebnisnamen,
//      GueltigeErgebnisnamen, NamensZusatz, Gruppennamen, SetAlleTeilnachweise
//      and SetTeilnachweis switch on the governing result tables; then
//      NachAuswertung once on the member walk's prototype.
//   5. Write: ToXML of every member instance into its entry; PosAusgabe (and
//      PressungToXML) of node and foundation instances at their entry.
//   6. After every walk: Auswertung and Regeln once on a new instance.
// Every hook has an empty default; a check overrides what it needs.
#pragma once

#include "calc/checkbase/Tabellentext.h"
#include "calc/common/GeteilterText.h"
#include "kernel/object.h"
#include "kernel/text.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

class XMLParser;
class ErgebnisCache;
class BerNachweis;
struct Detailstufe;

// Texts in the order of their bytes, as Ttext orders them; a name is looked up as it is written, without a text
// made of it for every look-up (the writers ask for each group of every instance).
struct Textordnung {
    using is_transparent = void;
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

using ErgebnisMap = std::map<Ttext, bool, Textordnung>;

// The calculated instances of one walk, in document order.
using Ergebnisliste = std::vector<std::unique_ptr<BerNachweis>>;

class BerNachweis : public Tobject {
public:
    BerNachweis() = default;
    BerNachweis(const BerNachweis&) = default;
    BerNachweis& operator=(const BerNachweis&) = default;
    ~BerNachweis() override;

    // One new object of the same class, copied: each level of the walk copies the one above.
    virtual BerNachweis* Clone() const;
    // The name of the standard, as the factory knows it.
    virtual Ttext Name() const;

    // 1. Read.
    virtual void FromXMLMaterial(XMLParser& pass);
    virtual void FromXML(XMLParser& input, XMLParser& pass);
    virtual void FromXMLSK(XMLParser& input, XMLParser& pass, ErgebnisCache& cache, Ttext typ);
    // In place of FromXMLSK: vorbild is an earlier result set of the same entry, copied from the same state and
    // read; a check whose reading of this set would give it vorbild's forces takes them and answers true. The
    // default reads (false).
    virtual bool SchnittgroessenWie(const BerNachweis& vorbild);
    virtual void FromXMLGelbr(XMLParser& input, XMLParser& pass, Ttext typ);

    // 2. Calculate.
    virtual void Calc();
    // In place of Calc: vorbild was read from the same entry before this instance, from the same state but
    // for its result set, and is calculated; a check whose calculation gives this instance the same state
    // takes vorbild's and answers true. The default calculates (false).
    virtual bool WieBerechnet(const BerNachweis& vorbild);
    virtual void Pressung();
    // The instance is calculated and is kept to the end for the evaluation and the writing: what only its
    // reading and calculation worked in may go (a copy taken by WieBerechnet needs none of it either).
    virtual void ArbeitFreigeben();

    // 3. After the member walk's calculation.
    virtual void NachBerechnung(Ergebnisliste& liste);

    // 4. Evaluate: the utilisations of all its tables, every table switched on (the default reads
    // them from the markup PosAusgabe writes: a check that holds them as numbers gives them so) ...
    virtual std::vector<Tabellenausnutzung> Ausnutzungen() const;
    // Whether Ausnutzungen, and NamensZusatz for its tables, give what they gave for vorige, the instance
    // evaluated just before (the default: not known, false).
    virtual bool ZeilenWie(const BerNachweis& vorige) const;
    // ... the result names of the instance and the switch words of its tables.
    virtual ErgebnisMap Ergebnisnamen();
    // Whether Ergebnisnamen gives what it gives for vorige (the default: not known, false).
    virtual bool GleicheErgebnisnamen(const BerNachweis& vorige) const;
    virtual ErgebnisMap GueltigeErgebnisnamen();
    virtual Ttext NamensZusatz(const Ttext& name);
    // NamensZusatz(name) behind ziel's bytes: the evaluation asks for every row of every instance and keeps
    // the name only to look it up (the default appends NamensZusatz's text).
    virtual void NamensZusatzAnhaengen(std::string& ziel, const Ttext& name);
    virtual std::vector<Ttext> Gruppennamen(Ttext& name);
    virtual void SetAlleTeilnachweise(int stufe);
    virtual void SetTeilnachweis(int stufe, Ttext& name);
    // With the job's detail levels and their result groups, as the evaluation read them.
    virtual void NachAuswertung(Ergebnisliste& liste, const std::vector<Detailstufe>& stufen);

    // 5. Write.
    virtual Tabellentext ToXML();
    virtual void PosAusgabe(XMLParser& ziel);
    virtual void PressungToXML(XMLParser& ziel);

    // 6. After every walk.
    virtual void Auswertung(XMLParser& pass, XMLParser& input);
    virtual void Regeln(XMLParser& pass);

    GeteilterText Variante;
    GeteilterText StabName;
    GeteilterText KnotenName;
    GeteilterText PosName;
    GeteilterText SeiteName;
    GeteilterText ZustandName;
    GeteilterText NachweisName;
    GeteilterText Dir;
    GeteilterText MinMax;
    GeteilterText Kombination;
    GeteilterText Typ;
    GeteilterText ErgName;
    GeteilterText MaxMin;
    // Of the side in the statics document.
    GeteilterText Bezeichnung;
    // Emptied when the prototype is made; nothing reads it.
    GeteilterText FreierText;
    GeteilterText KonstruktionsregelTyp;
    GeteilterText BewArt;
    bool Erfuellt = true;
    GeteilterText NachweisArt;
    GeteilterText Pfad;
    bool Gekennzeichnet = false;
    ErgebnisMap DurchgefuehrteNachweise;
};
