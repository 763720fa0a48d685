// The combinations of a component read from its document, the rule by which
// one load-case value enters a combination line, and the superposition.
#pragma once

#include "calc/statics/KombErgebnisse.h"
#include "calc/statics/LFErgebnisse.h"
#include "kernel/text.h"

#include <array>
#include <unordered_map>
#include <vector>

class NamensListe;
class XMLParser;

struct KombLast {
    // Art: how the sign of the load's influence chooses the factor.
    static constexpr int ArtBlock = 1;
    static constexpr int ArtKreuz = 2;
    static constexpr int ArtWechsel = 3;
    static constexpr int ArtGruppe = 4;

    int Name = 0;
    int Gruppe = 0;
    int Art = 0;
    double Faktor = 0;
    double FaktorMin = 0;
};

// A factor of one load case on one member.
struct Fakt {
    int Name = 0;
    int Stab = 0;
    double Wert = 0;
};

struct KombLF {
    int Name = 0;
    std::vector<KombLast> Lasten;
    std::vector<Fakt> Fakten;
    // The places in Lasten of each load case, in order: a line may name
    // hundreds of load cases.
    std::unordered_map<int, std::vector<std::size_t>> LastenZuLF;
};

struct Kombination {
    static constexpr int NurKnoten = 0;
    static constexpr int NurStab = 1;

    int Umfang = 2;
    int Name = 0;
    int ZugehoerigeWerte = 0;  // 0 all, 1 "u", 2 "4100", 3 "Aus"
    bool WerteZusammenfassen = true;
    bool Querkraftreduktion = false;
    std::vector<KombLF> LF;
};

struct KombZustand {
    int Name = 0;
    std::vector<Kombination> Kombinationen;
};

// The totals of one load case, or of one group of a line, at one point.
struct LFSumme {
    int LF = 0;
    double SumMax = 0;
    double SumMin = 0;
};
struct GruppenSumme {
    int Gruppe = 0;
    double SumMax = 0;
    double SumMin = 0;
};

// The totals of the load cases at one point, found by id.
class LFSummen {
public:
    void Add(int lf, double max, double min);
    const LFSumme* Zu(int lf) const;
    // None again, the room kept for the next point.
    void Leeren();

private:
    std::vector<LFSumme> summen_;
    std::unordered_map<int, std::size_t> index_;
};

// One load-case value at one point with its extremes.
struct LFSatz {
    const LFWert* wert = nullptr;
    int Stab = 0;
    double groesst = 0;
    double kleinst = 0;
    // The plate moments mx, my, mxy of the same load case, where the line's principal direction is asked for.
    const double* momente = nullptr;
    const LFSumme* summe = nullptr;  // the totals of its load case at the point
};

struct KombSumme {
    double Max = 0;
    double Min = 0;
    std::vector<LFFaktor> FaktorenMax;
    std::vector<LFFaktor> FaktorenMin;
    // mx, my, mxy combined with the factors of Max and of Min.
    double MomenteMax[3] = {0, 0, 0};
    double MomenteMin[3] = {0, 0, 0};

    // A load into the sums of a line's two variants: where a sign leaves the factor open, the first takes
    // one and the second the other.
    static void AddLast(KombSumme& erste, KombSumme& zweite, const LFSatz& satz, const KombLast& last,
                        const std::vector<GruppenSumme>& gruppen);
    void AddFakt(const LFSatz& satz, double wert);
    // Back to nought for the next line, the room of the factor lists kept.
    void Anfangen();

private:
    void Aufnehmen(const LFSatz& satz, double fMax, double fMin);
};

class LastKombinationen {
public:
    LastKombinationen(const Ttext& typName, NamensListe& namen);

    // ausgeschlossen: the combination types a frame statics leaves out.
    void FromXML(const char* dokumentText, const std::vector<Ttext>& ausgeschlossen);
    // From a document already parsed, its position kept: the statics' own document runs to megabytes.
    void FromXML(XMLParser& doc, const std::vector<Ttext>& ausgeschlossen);
    void Superposition(const LFErgebnisse& lf, KombErgebnisse& komb);

    NamensListe& Namen;
    std::vector<KombZustand> Zustaende;
    Ttext AktTyp;
    Ttext AktDir;
    bool Rahmen = false;

private:
    // The states of the Kombinationen element doc is in.
    void LiesZustaende(XMLParser& doc, const std::vector<Ttext>& ausgeschlossen);
    // momente: per load-case value its mx, my, mxy; then each line's value is the direction of its principal
    // moment under the factors the values give.
    std::vector<KombWert> Kombiniere(const std::vector<LFWert>& werte, bool knoten,
                                     const std::vector<std::array<double, 3>>* momente = nullptr);
    // "Phi" of a plate position from the combined moments of each line, with the factors of its "M 1".
    void PhiAusMomenten(const PosErgebnis& pos, KombPos& komb);

    // What a line takes of one load-case value of a point: the places of its loads of that load case and its
    // factor for the value's member.
    struct Anteil {
        std::size_t satz = 0;
        const std::vector<std::size_t>* lasten = nullptr;
        const Fakt* fakt = nullptr;
    };
    // The shares of every combination line of every state in the values of the point, found again only where
    // the values stem from other states, load cases or members than at the point before: on a member they
    // mostly stay the same from point to point.
    void AnteileFinden(const std::vector<LFSatz>& saetze);
    std::vector<std::vector<Anteil>> anteile_;
    std::vector<std::array<int, 3>> anteilSaetze_;  // state, load case and member of each value they are for
    bool anteileDa_ = false;

    // Per combination line of every state, the factor lists of its last values (the variant's maximum and
    // minimum): the values of one line mostly carry the same factors from point to point, and share them.
    std::vector<std::array<FaktorListe, 4>> letzteFaktoren_;
    // What Kombiniere works in, kept from one point to the next: it runs for every quantity of every point.
    std::vector<LFSatz> saetze_;
    LFSummen lfSummen_;
    // The sums of a line's two variants, the totals of its groups and the values of the point.
    KombSumme erste_;
    KombSumme zweite_;
    std::vector<GruppenSumme> gruppen_;
    std::vector<KombWert> werte_;
};
