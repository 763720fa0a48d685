// The one reader of a check entry's definition under /mavrost/Nachweise.
#pragma once

#include "calc/common/GeteilterText.h"
#include "kernel/text.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

class XMLParser;

// The attributes of /mavrost/Nachweise/Zustand[@Name]/Nachweis[@Name]; an
// absent attribute reads as an empty text. The instances that take them share
// the texts.
struct Nachweisdefinition {
    GeteilterText Kombination;
    GeteilterText Dir;
    GeteilterText MinMax;
    GeteilterText Typ;
};

// Every Nachweise of the document is searched, and where a state or a check is
// defined more than once the last definition in document order wins (a later
// norm's Nachweise overrides an earlier one). Nothing when no definition
// matches. The document's position is kept.
std::optional<Nachweisdefinition> LeseNachweisdefinition(XMLParser& dokument, const char* zustand,
                                                         const char* nachweis);

// The definitions read once each by state and check name: a walk and a check's readers ask for the same ones
// for many instances. The document must not change while they are kept; its position is kept.
class Nachweisdefinitionen {
public:
    const std::optional<Nachweisdefinition>& Lesen(XMLParser& dokument, const char* zustand, const char* nachweis);

private:
    std::map<std::pair<std::string, std::string>, std::optional<Nachweisdefinition>> gelesen_;
};

// The same for the check readers: the four texts are overwritten only when a
// definition matches.
void GetNachweisdaten(XMLParser& dokument, const Ttext& zustand, const Ttext& nachweis, Ttext& dir, Ttext& minMax,
                      Ttext& kombination, Ttext& typ);
