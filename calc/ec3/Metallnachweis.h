// What the steel and the aluminium check share around their check core: the detail levels of the
// result tables, the place a Fehler names, the guard against a result without a finite value and
// the insertion of the result text into the document.
#pragma once

#include "calc/checkbase/Ergebnistabelle.h"
#include "kernel/text.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class BerNachweis;
struct Tabellenausnutzung;
class XMLParser;

// ORs stufe into the level of the table called name ("T1" … "T<n>" of the span); any other name
// changes nothing.
void TeilnachweisSetzen(std::span<std::int32_t> tabellen, int stufe, const char* name);
void AlleTeilnachweiseSetzen(std::span<std::int32_t> tabellen, int stufe);

// "Stab 'S1'" or "Knoten 'A'", with the position when asked, ", Zustand 'Z': " and the reason.
std::string MetallFehlertext(const BerNachweis& n, const Ttext& zustand, bool mitPosition, const std::string& fehler);

// "nan" or "inf" as a number of its own, not inside a word ("infolge").
bool NichtEndlich(const char* text);
extern const char* const kNichtEndlich;

// The text, when there is one, before the element the document stands at; its position is kept.
void ErgebnisEinfuegen(XMLParser& ziel, const Tabellentext& text);

// The text schreiben gives, with its elements; empty, with the reason handed to melden, when it throws or
// holds a value that is not finite.
Tabellentext GepruefterText(const std::function<Tabellentext()>& schreiben,
                            const std::function<void(const std::string&)>& melden);
// The utilisations the tables of schreiben hold as written, or those of ersatz when schreiben writes nothing;
// none when schreiben throws (the result text reports it) or a value is not finite.
std::vector<Tabellenausnutzung> GeschriebeneAusnutzungen(const std::function<Tabellentext()>& schreiben,
                                                         const std::function<Tabellentext()>& ersatz);
