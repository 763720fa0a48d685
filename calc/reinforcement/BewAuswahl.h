// The working record of one selection task: the parameters of the choice,
// the loaded list, the reference data of the placement and the segment data
// of the length adjustment. Each user makes its own; copies share nothing.
#pragma once

#include "calc/reinforcement/WahlListe.h"
#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <map>
#include <vector>

class Bewehrung;
class CMarkupSTL;
struct Bewehrungsanordnung;

// The flags of BewAuswahl::Modus.
namespace BewModus {
inline constexpr int Laengen = 2;  // the length requests are carried out
inline constexpr int NurDurchmesser = 4;  // the spacing list is not used
inline constexpr int OhneNorm = 8;  // no spacing checks
inline constexpr int Strecke = 16;  // the requirement's line replaces the layouts'
inline constexpr int NurPunkte = 32;  // as Strecke
}  // namespace BewModus

struct BewAuswahl {
    // Lists: loads the Liste of that name and the spacing list of that type.
    void LadeListe(Ttext name, Ttext abstaendeTyp, CMarkupSTL& doc);
    // True when a Liste of that name exists; entries come out ascending by ds.
    bool LeseListen(CMarkupSTL& doc, const char* name, const char* abstaendeTyp);

    // Form limits: the item holds its new bar; ds is the diameter the limits were made
    // for, verschiebung the change of position across the layer at both ends together.
    void PruefeFormGrenzen(Bewehrung& item, double ds, double verschiebung) const;
    // Shortens the legs of the longitudinal shape to their limits.
    void BegrenzeSegmente(Bewehrung& item) const;
    // The starting shape of the item's WahlParam replaces its shape or cross shape.
    void LeseAusgangsForm(Bewehrung& item) const;

    // Placement: the point moved by half the diameter change dsB - dsA.
    B3dPoint GetVersatz(B3dPoint p, double dsA, double dsB, const char* formTyp) const;
    void GetReferenzpunkt(CMarkupSTL& doc, const Bewehrung& item);
    // P's layout i one layer inwards from Q's layout i.
    void PositioniereVerlegung(Bewehrung& p, const Bewehrung& q, int i) const;
    // Q's layouts placed next to P's layouts of the same index.
    void PositioniereMatte(const Bewehrung& p, Bewehrung& q) const;
    void UebernehmeStrecke(Bewehrung& p, const Bewehrung& q) const;
    void PositioniereAnReferenz(const Bewehrungsanordnung& anordnung, Bewehrung& p);
    void PositioniereAnordnung(Bewehrungsanordnung& anordnung, Bewehrung& p);
    void AnpassenRadius(const Bewehrungsanordnung& anordnung, Bewehrung& p) const;

    // Choice from the list; true when the item now holds an accepted candidate.
    bool WahlAusListe(Bewehrung& item, int i, int schenkel = 0);
    bool WahlRund(Bewehrung& item);
    bool WahlStuetzeLaengs(Bewehrungsanordnung& anordnung, int index);
    bool WahlAnzahl(Bewehrung& item);
    bool WahlDurchmesser(Bewehrung& item);
    bool WahlMaximal(Bewehrung& item, int i);
    // The possible choices for layout i; the item ends with the last candidate.
    Ttext ListeautoToXML(Bewehrung& item, int i);
    static Ttext StabListeautoToXML(const Bewehrung& item, int i);

    // Further layers. p takes the strongest candidate for layout i and, when it found one, a copy
    // one layer further inside is appended to neue; out tells whether p found one.
    bool NeueLage(bool& out, Bewehrungsanordnung& neue, Bewehrung& p, int i);
    // Column items restart at the first bar of the list; each that may still get a further layer
    // gives one to neue (count 2, placed with the column's layers).
    bool NeueLagenStuetze(bool& out, std::vector<Bewehrung>& neue, Bewehrungsanordnung& anordnung);
    // The inner loop of a corbel layer: legs 2 and 4 shorter, the layouts further in, by ds.
    static void LageKonsolenschlaufe(Bewehrung& item);

    // Segment lengths and angle hooks.
    bool AnpassenLaengen(Bewehrung& item);
    void AnpassenSegment(int s, int ende, double x, Bewehrung& item) const;
    static void BegrenzeAnEbene(const char* dir, double zul, std::vector<B3dPoint>& q, int ende);
    void ReduziereAufSegmente(Bewehrung& item) const;
    bool Winkelhaken(Bewehrung& item) const;

    Ttext GetDirBeginn() const { return DirBeginn; }
    Ttext GetDirEnde() const { return DirEnde; }
    Ttext GetWinkelhakenVorn() const { return WinkelhakenVorn; }
    Ttext GetWinkelhakenNach() const { return WinkelhakenNach; }

    // Flag word of the selection mode (1, 2, 4, 8, 16, 32).
    int Modus = 0;
    WahlListe Liste;
    // Required area the choice must cover (cm², per metre or in total).
    double Aserf = 0;
    double maxds = 0;
    // Raised to the chosen diameter by the choice for one layout.
    double minds = 0;
    double maxs = 0;
    // Smallest clear spacing: a spacing must reach mins + ds.
    double mins = 0;
    double Mindestanzahl = 0;
    double Breite = 0;
    double Hoehe = 0;
    // Provided minus required area of the current candidate.
    double Ueberschuss = 0;
    // Layout the requirement is for.
    Ttext VerlName;
    int Anzahl = 0;
    // The area is that of a mesh's cross direction.
    bool Quer = false;
    // Shift factors of a layout; below 1e-10 an axis is off.
    B3dPoint Faktor;
    // Point of the member section towards which growing bars move.
    B3dPoint Referenzpunkt;
    B3dPoint VerlBeginn;
    B3dPoint VerlEnde;
    // Length of the start segment the requirement gives; 0: none.
    double Laenge = 0;
    bool BeginnGleichEnde = false;
    double LaengeVorn = 0;
    double LaengeNach = 0;
    // "Add" or "Rem" for an angle hook at that end, else empty.
    Ttext WinkelhakenVorn;
    Ttext WinkelhakenNach;
    Ttext DirBeginn;
    Ttext DirEnde;
    int SegmentBeginn = 0;
    int SegmentEnde = 0;
    double ZulBeginn = 0;
    double ZulEnde = 0;
    // Leg index -> length limit.
    std::map<int, double> SegmentGrenzen;
    // Spacing grid: a spacing counts only when Raster / spacing is whole; 0: none.
    double Raster = 0;

private:
    bool ImBereich(const WahlListeEintrag& e) const;
    // The code's spacing, mins + e (e the diameter, 0 for meshes) and maxs for spacing s.
    bool AbstandZulaessig(double s, double ds, double e) const;
    bool AufRaster(double s) const;
    // The copy's layouts moved from the item's for the copy's diameter; with eigeneFaktoren
    // each layout's shift factors are taken first.
    void Versetze(const Bewehrung& item, Bewehrung& kopie, bool eigeneFaktoren);
};

// A copy of the loaded list: its first entry is the smallest bar.
WahlListe GetListCopy(const BewAuswahl& auswahl);
