// The frame of one deck: assembled and factorised once, solved for any loads,
// its results written as the six blocks of "output.dat".
#pragma once

#include "rimtex/Balken.h"
#include "rimtex/Deck.h"
#include "rimtex/Profil.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace rimtex {

class Rahmen {
public:
    // Throws Fehler for a singular system.
    explicit Rahmen(System system);

    // The text of "output.dat" for these loads.
    std::string Ausgabe(const Lasten& lasten) const;
    const System& Daten() const { return system_; }

private:
    int Index(int knotenNummer) const { return index_.at(knotenNummer); }

    System system_;
    std::unordered_map<int, int> index_;  // node number -> position in the node list
    std::vector<Balken> balken_;
    std::vector<int> freiheit_;  // node position * 6 + k -> equation, or -1 when restrained
    Profil matrix_;
};

// The whole run of one deck text, without any cache.
std::string Berechne(std::string_view deck);

}  // namespace rimtex
