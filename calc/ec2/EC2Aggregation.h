// The reinforced-concrete steps that look across the instances of a member:
// bending marks, serviceability transfer, tensile force coverage, the
// transfer from state "Z1" and, after the evaluation, the flange check.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

class BerNachEC2;
struct Detailstufe;

// The record of one member. It refers to the instances of the result list
// without owning them.
struct Stabsatz {
    // Where each pair of names has its group: a member's thousands of places find theirs without a walk.
    using Verzeichnis = std::map<std::pair<std::string, std::string>, std::size_t>;
    struct GebtaugGruppe {
        std::string Art;
        std::string Zustand;
        BerNachEC2* Fuehrend = nullptr;
        std::vector<BerNachEC2*> Instanzen;
    };
    struct PosEintrag {
        std::string Pos;
        std::string Seite;
        BerNachEC2* Fuehrend = nullptr;
        std::vector<BerNachEC2*> Instanzen;
    };
    struct BiegeGruppe {
        std::string Nachweis;
        std::string Zustand;
        std::string MinMax;
        std::vector<PosEintrag> Eintraege;
        Verzeichnis EintragNr;
    };
    struct Z1Gruppe {
        std::string Pos;
        std::string Seite;
        std::vector<BerNachEC2*> Z1Max;
        std::vector<BerNachEC2*> Z1Andere;
        std::vector<BerNachEC2*> Max;
        std::vector<BerNachEC2*> Andere;
    };

    std::string Name;
    std::vector<GebtaugGruppe> Gebtaug;
    std::vector<BiegeGruppe> Biegung;
    std::vector<Z1Gruppe> Z1;
    Verzeichnis GebtaugNr, BiegungNr, Z1Nr;
};

using Stabliste = std::vector<Stabsatz>;
// The instances of a member walk in their order.
using EC2Instanzen = std::vector<BerNachEC2*>;

// One record per member, in the order the members' instances first appear.
Stabliste Stabsaetze(const EC2Instanzen& liste);

void BiegungKennzeichnen(const EC2Instanzen& liste, Stabliste& staebe);
void GebtaugUebertragen(const EC2Instanzen& liste, Stabliste& staebe);
void Zugkraftdeckung(const EC2Instanzen& liste, Stabliste& staebe);
void Z1Uebertragen(const EC2Instanzen& liste, Stabliste& staebe);
// The four steps that run right after the calculation, in their order.
void EC2Aggregation(const EC2Instanzen& liste);
// Whether the steps gave two instances alike before them the same values, bit for bit: all they set that the
// writers read (the bending mark only picks one of equals for the evaluation and the flange check).
bool GleichWeitergegeben(const BerNachEC2& a, const BerNachEC2& b);

// The arguments of the flange check, in its order.
struct Gurtaufruf {
    double MEdB = 0;
    double MEdC = 0;
    double zB = 0;
    double zC = 0;
    double dx = 0;
    double dF = 0;
    double d1 = 0;
    double d2 = 0;
};
using Gurtpruefung = void (*)(BerNachEC2& n, const Gurtaufruf& aufruf);

// After the evaluation: the deflection increment (T16), a check with its own limit, is written at the place of
// each member's largest value in each state, also where another table of its result group governs that place,
// wherever the job's detail levels give it a result group.
void ZuwachsAnSeinerStelle(const EC2Instanzen& liste, const std::vector<Detailstufe>& stufen);

// After the evaluation: the flange check of every marked instance whose
// "T1" is switched on beyond the table.
void GurtNachweise(const EC2Instanzen& liste, Gurtpruefung pruefe);
// The same with the check's own flange check.
void GurtNachweise(const EC2Instanzen& liste);
