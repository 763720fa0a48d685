// The reinforced-concrete steps that look across the instances of a member:
// bending marks, serviceability transfer, tensile force coverage, the
// transfer from state "Z1" and, after the evaluation, the flange check.
#pragma once

#include "calc/checkbase/EC2Felder.h"
#include "calc/checkbase/NachweisAuswertung.h"

#include <string>
#include <vector>

class BerNachweis;

// The record of one member. It refers to the instances of the result list
// without owning them.
struct Stabsatz {
    struct GebtaugGruppe {
        std::string Art;
        std::string Zustand;
        BerNachweis* Fuehrend = nullptr;
        std::vector<BerNachweis*> Instanzen;
    };
    struct PosEintrag {
        std::string Pos;
        std::string Seite;
        BerNachweis* Fuehrend = nullptr;
        std::vector<BerNachweis*> Instanzen;
    };
    struct BiegeGruppe {
        std::string Nachweis;
        std::string Zustand;
        std::string MinMax;
        std::vector<PosEintrag> Eintraege;
    };
    struct Z1Gruppe {
        std::string Pos;
        std::string Seite;
        std::vector<BerNachweis*> Z1Max;
        std::vector<BerNachweis*> Z1Andere;
        std::vector<BerNachweis*> Max;
        std::vector<BerNachweis*> Andere;
    };

    std::string Name;
    std::vector<GebtaugGruppe> Gebtaug;
    std::vector<BiegeGruppe> Biegung;
    std::vector<Z1Gruppe> Z1;
};

using Stabliste = std::vector<Stabsatz>;

void BiegungKennzeichnen(Ergebnisliste& liste, Stabliste& staebe, const EC2Felder& f);
void GebtaugUebertragen(Ergebnisliste& liste, Stabliste& staebe, const EC2Felder& f);
void Zugkraftdeckung(Ergebnisliste& liste, Stabliste& staebe, const EC2Felder& f);
void Z1Uebertragen(Ergebnisliste& liste, Stabliste& staebe, const EC2Felder& f);
// The four steps that run right after the calculation, in their order.
void EC2Aggregation(Ergebnisliste& liste, Stabliste& staebe, const EC2Felder& f);

// After the evaluation: the flange check of every marked instance whose
// "T1" is switched on beyond the table.
void GurtNachweise(Ergebnisliste& liste, const EC2Felder& f);
