// The results of one pass document by member, position and combination, read once for the analysis.
#pragma once

#include "geometry/B3dPoint.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class XMLParser;

// An element of a bending-moment table: its tag, its marker KZ and its text as a number.
struct EC2ErgWert {
    std::string Tag;
    std::string KZ;
    double Wert = 0;
};

// One Erg Typ='M' Dir='2' of a combination: the table itself first, then its descendants in
// document order.
struct EC2ErgTabelle {
    std::string Kombination;
    std::vector<EC2ErgWert> Werte;
};

struct EC2Indexposition {
    B3dPoint Punkt;
    // The largest utilisation of the position's tables T1 and T1_07; 0 without one.
    double AusnutzungT1 = 0;
    std::vector<EC2ErgTabelle> Tabellen;
};

struct EC2Indexstab {
    std::string Name;
    std::vector<EC2Indexposition> Positionen;
    // Per combination its tables in document order, as (position, table) numbers.
    std::unordered_map<std::string, std::vector<std::pair<std::size_t, std::size_t>>> NachKombination;
};

enum class EC2PosWahl { Erste, Letzte, AbsMin };

// A position found by a look-up, with the value of the element found there.
struct EC2PosEintrag {
    B3dPoint Punkt;
    double Wert = 0;
};

// Erste takes entry index, Letzte entry count - index - 1, AbsMin the first of the smallest
// magnitude; false, and the point unchanged, when there is no such entry.
bool EC2PosAuswaehlen(const std::vector<EC2PosEintrag>& liste, EC2PosWahl wahl, int index, B3dPoint& punkt);

class EC2Ergebnisindex {
public:
    // Reads /mavrost/Stäbe of the pass document; its position is kept.
    explicit EC2Ergebnisindex(XMLParser& pass);

    const std::vector<EC2Indexstab>& Staebe() const { return staebe_; }
    // The first member of that name; null when none.
    const EC2Indexstab* Stab(std::string_view name) const;

    // The member before ("vor") or after ("nach"); empty at the ends, for an unknown name or mode.
    std::string getStab(std::string_view modus, std::string_view name) const;
    // Mode 0 the first member, 1 the one before, 2 the one after (empty at the ends); the last
    // member for any other mode and for an unknown name.
    std::string getStabName(int modus, std::string_view name) const;
    // The largest x of the member's positions; 0 without any.
    double getStabLaenge(std::string_view name) const;
    // The point of the chosen entry among the member's tables of the combination that hold an
    // element with that tag ("*": any) and, when kz is not empty, that marker. False, and the
    // point unchanged, when no table holds one.
    bool getPos(std::string_view kombination, std::string_view kz, std::string_view tag, EC2PosWahl wahl, int index,
                std::string_view stab, B3dPoint& punkt) const;

private:
    std::vector<EC2Indexstab> staebe_;
    std::unordered_map<std::string, std::size_t> nachName_;
};
