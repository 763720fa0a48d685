// The given loads per load case that the statics of given internal forces
// and of foundations read, sum and hand on as load-case results.
#pragma once

#include "calc/statics/LFErgebnisse.h"
#include "kernel/text.h"

#include <string>
#include <vector>

class NamensListe;
class XMLParser;

// One row of given forces: every load of the same Name, Bezeichnung and Stab.
struct LastSK {
    Ttext Name;
    Ttext Bezeichnung;
    Ttext Stab;
    double M1 = 0, M2 = 0, M3 = 0;
    double F1 = 0, F2 = 0, F3 = 0;
    double B = 0, T_t = 0, T_w = 0;
};

// One Last element as written: the components by axis 1 to 3 (index 0 is
// unused); a later Wert of the same component replaces an earlier one.
struct LastElement {
    std::string Name, Bezeichnung, Art, Stab;
    double F[4] = {};
    double M[4] = {};
    double B = 0, T_t = 0, T_w = 0;

    LastSK Zeile() const;  // the texts, with no value yet
};

// Reads the Last element at the current position; buchstaben also takes
// "x", "y", "z" for the axes 1, 2, 3.
LastElement LiesLastElement(XMLParser& doc, bool buchstaben);

// Adds the row to the one with equal texts, or appends it.
void Zusammenfuehren(std::vector<LastSK>& lasten, const LastSK& last);

// One quantity of a row; 0 for a pair it does not hold.
double LastSKWert(const char* typ, const char* dir, const LastSK& last);

// The Name of every Zustand under /mavrost/Zustände, in document order.
std::vector<Ttext> LiesZustaende(XMLParser& doc);

// The load-case values of one quantity, state by state; a state adds
// nothing when the quantity is 0 in every row.
std::vector<LFWert> WerteListe(NamensListe& namen, const std::vector<Ttext>& zustaende,
                               const std::vector<LastSK>& lasten, const char* typ, const char* dir);

// A member position with the quantities of the list that are not 0.
struct GroessenName {
    const char* Typ;
    const char* Dir;
};
template <std::size_t N>
PosErgebnis PositionMitWerten(const Ttext& name, NamensListe& namen, const std::vector<Ttext>& zustaende,
                              const std::vector<LastSK>& lasten, const GroessenName (&groessen)[N])
{
    PosErgebnis pos;
    pos.Name = name;
    for (const GroessenName& g : groessen) {
        std::vector<LFWert> werte = WerteListe(namen, zustaende, lasten, g.Typ, g.Dir);
        if (!werte.empty())
            pos.Groessen.push_back({g.Typ, g.Dir, {SeitenWerte {Ttext(), std::move(werte)}}});
    }
    return pos;
}
