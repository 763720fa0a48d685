// The member results put into the document in one pass over its index: each check entry gets its result
// texts as content with the elements their writers built; neither the results nor the document are parsed.
#pragma once

#include "calc/checkbase/Tabellentext.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CMarkupSTL;

struct Ergebnisausgabe {
    // The markup of the entry in the document, NW_ID included: the caller's, kept once for all results of
    // the entry.
    std::string_view Eintrag;
    // The instance's result with its elements as written.
    Tabellentext Ergebnis;
    // The entry's element in the document it was read from.
    int32_t Element = 0;
};

// The results of one entry stand after each other in the list, entries in document order; they go in in
// reverse, CR LF between them, and the entry loses its NW_ID. What could not go in is named in the answer,
// one text a reason, for the stage's Fehler: an entry that is no longer its element stays as it is, an entry
// whose results are not well-formed markup is closed empty; the other entries get their results.
// The results are used up as they go in.
std::vector<std::string> ErgebnisseEinsetzen(CMarkupSTL& dokument, std::vector<Ergebnisausgabe> ausgabe);
