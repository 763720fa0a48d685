// The common form of the timber result tables: head and detail level, formula, information,
// help columns and the utilisation, which a value that cannot be computed turns into 1000.
#pragma once

#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/checkbase/Ergebnistabelle.h"
#include "calc/checkbase/Tabellenrahmen.h"
#include "kernel/text.h"

#include <string>
#include <vector>

namespace B1995 {

// The utilisation printed where a value cannot be computed (a zero strength, length or modulus).
inline constexpr double kNichtBerechenbar = ausnutzung::nichtNachweisbar;

// The force and moment unit texts: per metre for a "Platte".
struct HolzEinheiten {
    explicit HolzEinheiten(const Ttext& querschnittTyp);
    const char* kraft;
    const char* moment;
};

// "<Formel>formel</Formel>" and, with a text, "<HilfeFormel><Text>text</Text></HilfeFormel>"; the formula
// holds numbers and escaped names, no markup.
void HolzFormel(Tabellentext& t, const Ttext& formel, const char* hilfe);
// The utilisation with two decimals (Virtuell='1' on request); a non-finite value is written as 1000
// and its table named in fehlend.
void HolzAusnutzung(Ergebnistabelle& e, double eta, std::vector<std::string>& fehlend, bool virtuell = false);
// Every number printf wrote as "nan" or "inf" (with its sign) replaced by 1000: formula and information
// lines never show them. A text without one is left as it is, its elements too.
void OhneNichtZahlen(Tabellentext& text);

}  // namespace B1995
