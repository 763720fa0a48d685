// The designs already run on states of a section met before: a section's design and serviceability analysis
// read nothing but the state they start from, so a state equal bit for bit to one met before ends where that
// one ended. The places of a member and their entries often repeat section, bars and forces.
#pragma once

#include "calc/common/Gemeinsam.h"
#include "kernel/text.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct BemQuerschnitt;
struct BetonTeile;
struct BewGruppen;

// Whether two states are the same bit for bit in every member a calculation may read (-0 is not 0); the
// flattened outlines of the strain-plane buffer are left out, being rebuilt from the parts before each use.
bool GleicherZustand(const BemQuerschnitt& a, const BemQuerschnitt& b);
bool GleicheBewehrung(const BewGruppen& a, const BewGruppen& b);

class Bemessungsgedaechtnis {
public:
    // The last states kept: the repeats of a member come close together.
    static constexpr std::size_t kPlaetze = 64;

    struct Eintrag;

    // The state and result the call `aufruf` left on a state equal to q, or nullptr when none is kept.
    const BemQuerschnitt* Finde(const std::string& aufruf, const BemQuerschnitt& q, bool& ergebnis) const;
    // The state the call `aufruf` left on a state equal to q but perhaps in the size of Mx, of its sign; among
    // the entries begun ueberMoment only.
    const BemQuerschnitt* FindeUeberMoment(const std::string& aufruf, const BemQuerschnitt& q) const;
    // An entry for the call `aufruf` on the state vorher, which it holds a copy of (without the memory and the
    // outlines): in the storage of one let go before where there is one, whose texts and lists take the copy
    // without being made anew. ueberMoment: other sizes of Mx may take it over.
    std::unique_ptr<Eintrag> Beginne(const std::string& aufruf, const BemQuerschnitt& vorher, bool ueberMoment = false);
    // Keeps what the call of e left: nachher, copied the same way, and its result.
    void Merke(std::unique_ptr<Eintrag> e, const BemQuerschnitt& nachher, bool ergebnis);
    // Keeps the state nachher of e's start taken over from one of another moment, with the result true.
    void MerkeUebernahme(std::unique_ptr<Eintrag> e, const BemQuerschnitt& nachher);
    // Takes e back unkept.
    void Verwirf(std::unique_ptr<Eintrag> e);
    std::size_t Anzahl() const { return eintraege_.size(); }
    // The states taken over from one of another moment so far.
    std::size_t Uebernahmen() const { return uebernahmen_; }
    // teile with their bounds (BetonTeile::Umriss): the states that share one concrete share its bounded copy.
    Gemeinsam<BetonTeile> Umrissen(const Gemeinsam<BetonTeile>& teile);
    // staebe without the lengths beside the place: the states that share one set of bars share its copy.
    Gemeinsam<BewGruppen> OhneLaengen(const Gemeinsam<BewGruppen>& staebe);
    // The lengths before and after each bar, in the order of the groups and their bars.
    using Stablaengen = std::vector<std::pair<double, double>>;
    // staebe with the lengths laengen: the states the calls leave with equal bars at one place share one copy.
    Gemeinsam<BewGruppen> MitLaengen(const Gemeinsam<BewGruppen>& staebe, const Stablaengen& laengen);

    Bemessungsgedaechtnis();
    ~Bemessungsgedaechtnis();

private:
    std::deque<std::unique_ptr<Eintrag>> eintraege_;
    std::unique_ptr<Eintrag> frei_;
    std::size_t uebernahmen_ = 0;
    // The last concrete bounded and its bounded copy; held, the concrete is never changed in place.
    Gemeinsam<BetonTeile> umrissVorher_;
    Gemeinsam<BetonTeile> umrissNachher_;
    // The same for the last bars taken without their lengths.
    Gemeinsam<BewGruppen> laengenVorher_;
    Gemeinsam<BewGruppen> laengenNachher_;
    // The last bars given their lengths back, those lengths and the copy with them: the calls on the states
    // of a place come close together.
    struct Laengeneintrag {
        Gemeinsam<BewGruppen> vorher;
        Stablaengen laengen;
        Gemeinsam<BewGruppen> nachher;
    };
    static constexpr std::size_t kLaengenPlaetze = 16;
    std::deque<Laengeneintrag> mit_;
};
