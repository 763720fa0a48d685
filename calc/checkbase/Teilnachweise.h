// Partial checks: the switch words of the result tables and the detail
// levels, groups and partial results of /mavrost/TeilNachweise.
#pragma once

#include "calc/common/GeteilterText.h"
#include "kernel/text.h"

#include <map>
#include <string>
#include <vector>

class XMLParser;
class BerNachweis;

// Switch-word bits: >0 writes the table, >1 the formula, >2 the information.
int TeilnachweisMaskeOder(int wort, int stufe);

// One criterion word of a partial result, with what it names resolved once when read: the words are
// looked at for every table of every check instance.
struct Kriterium {
    Ttext Name;
    const GeteilterText BerNachweis::*Koordinate = nullptr;  // the instance's coordinate it names, if any
    bool NachweisKriterien = false;
};

struct Teilergebnis {
    Ttext Name;
    Ttext Bezeichnung;
    std::vector<Kriterium> Kriterien;

    // The document stands at a Teilergebnis element.
    void FromXML(XMLParser& doc);
};

struct TeilnachweisGruppe {
    Ttext Name;
    std::vector<Teilergebnis> Teilergebnisse;

    // Collects every definition of that name under /mavrost/TeilNachweise/Gruppen.
    void FromXML(XMLParser& doc, const char* name);
};

// The coordinates of an instance that follow each other in a partial result's criteria.
using Koordinatenlauf = std::vector<const GeteilterText BerNachweis::*>;

// One piece of a table's group key at a level: a run of an instance's coordinates (its place in the level's
// Laeufe), or (Lauf negative) the name of a partial result that names the table.
struct Schluesselteil {
    int Lauf = -1;
    std::string Name;
};

struct Detailstufe {
    int Wert = 0;
    std::vector<TeilnachweisGruppe> Gruppen;
    // Read once from the groups: the evaluation builds a key for every table of every instance.
    bool NachGruppennamen = false;
    bool MitKombination = false;
    std::map<std::string, std::vector<Schluesselteil>, std::less<>> Schluesselplaene;
    // Each run once: most partial results of a level name the same coordinates, and a key joins each run's
    // values once per instance and level.
    std::vector<Koordinatenlauf> Laeufe;

    // The document stands at a Detailstufe element.
    void FromXML(XMLParser& doc);
    // The pieces of the table's key in their order; null where the level does not name the table.
    const std::vector<Schluesselteil>* Schluesselplan(const char* tabelle) const;
};

// One group key of a result table of a check instance.
struct TeilnachweisSchluessel {
    std::string Schluessel;
    int Wert = 0;
    bool MitKombination = false;
};

std::vector<Detailstufe> GetDetailstufenstruktur(XMLParser& doc);

// The detail levels of one check stage, read from its pass at the first walk that asks: every walk of the stage
// reads the same, since none of them writes under /mavrost/TeilNachweise.
class Detailstufenstruktur {
public:
    const std::vector<Detailstufe>& Von(XMLParser& pass);

private:
    bool gelesen_ = false;
    std::vector<Detailstufe> stufen_;
};

void GruppenSchluessel(std::vector<TeilnachweisSchluessel>& schluessel, BerNachweis& instanz,
                       const std::vector<Detailstufe>& stufen, const Ttext& ergebnisName);

// The group keys of every table of one instance: each level's runs of coordinates are joined once, at the
// first table the level names, not once per table.
class Gruppenschluessel {
public:
    Gruppenschluessel(BerNachweis& instanz, const std::vector<Detailstufe>& stufen);
    // The keys of the next instance, in the room the last one's took.
    void Neu(BerNachweis& instanz);
    // Appends the keys of the table to schluessel, as GruppenSchluessel does.
    void Anhaengen(std::vector<TeilnachweisSchluessel>& schluessel, const Ttext& ergebnisName);
    // The keys of level s alone, by its plan for the table.
    void AnhaengenAuf(std::vector<TeilnachweisSchluessel>& schluessel, std::size_t s,
                      const std::vector<Schluesselteil>& plan, const Ttext& ergebnisName);
    // The plan's pieces joined: the whole key at a level that does not group by the partial results' names.
    // Valid until the next call.
    const std::string& Teile(std::size_t s, const std::vector<Schluesselteil>& plan);
    // The values of level s's runs of coordinates, in the order of its Laeufe.
    const std::vector<std::string>& Laeufe(std::size_t s);

private:
    BerNachweis* instanz_;
    const std::vector<Detailstufe>& stufen_;
    // Per level, its runs' values; empty until a table asks.
    std::vector<std::vector<std::string>> laeufe_;
    std::vector<bool> gebildet_;
    std::string teile_;
};
