// One check entry read into finished instances: one per statics result set
// of the entry's combination.
#pragma once

#include "calc/checkbase/NachweisAuswertung.h"
#include "calc/checkbase/Nachweisdefinition.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/common/GeteilterText.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class XMLParser;
class ErgebnisCache;
class BerNachweis;

// The check instances read in the current check stage.
std::uint64_t& Nachweisanzahl();

// The seconds the walks spend reading.
struct Lesezeiten {
    Stoppuhr& Uhr;
    double FromXML = 0;
    double FromXMLSK = 0;
};

// What the entries of a walk read alike from the document: a check's definition by state and check name, a
// combination's associated values ("ZugehörigeWerte") by state and combination. Each is read once; the
// document does not change while the walk reads it. The document's position is kept.
class Eintragsangaben {
public:
    const std::optional<Nachweisdefinition>& Definition(XMLParser& pass, const char* zustand, const char* nachweis);
    const std::string& ZugehoerigeWerte(XMLParser& pass, const char* zustand, const char* kombination);
    // A name or kind that thousands of instances carry (an entry's name, a result set's kind and extreme): one
    // text for all of them, not a block each to make and to free.
    const GeteilterText& Text(std::string_view wert);

private:
    Nachweisdefinitionen definitionen_;
    std::map<std::pair<std::string, std::string>, std::string> zugehoerig_;
    std::map<std::string, GeteilterText, std::less<>> texte_;
};

// The place in the list of an instance's model for WieBerechnet, kKeinVorbild for none.
constexpr std::size_t kKeinVorbild = static_cast<std::size_t>(-1);

// pass stands at the entry (the inner Nachweis) and is back there on return;
// the instances are appended to liste in the document order of the result sets.
// vorbilder gets, for each, the first earlier instance of the entry that read
// the same result set, else the entry's first instance; the entry's first takes
// one of gleiche (instances of earlier entries at the same place whose elements
// are alike) of its kind, of the same result set where there is one.
void LeseNachweisPosition(Lesezeiten& zeiten, Eintragsangaben& angaben, XMLParser& input, XMLParser& pass,
                          ErgebnisCache& cache, const BerNachweis& zustand, Ergebnisliste& liste,
                          std::vector<std::size_t>& vorbilder, const std::vector<std::size_t>& gleiche);

// An entry's markup without the values of its name and its number: two entries alike in it give a check
// the same input but for their definitions.
std::string Eintragsform(std::string markup);
