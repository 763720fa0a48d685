// One reinforcement item and the bar, mesh and layout objects it owns.
// Copies never share: owned objects are duplicated through Clone.
#pragma once

#include "calc/common/Besitz.h"
#include "calc/reinforcement/BewEisen.h"
#include "calc/reinforcement/BewSegment.h"
#include "calc/reinforcement/BewVerlegung.h"
#include "calc/reinforcement/WahlListe.h"
#include "kernel/text.h"

#include <memory>
#include <vector>

class CMarkupSTL;
struct Bewehrungsanordnung;

class Bewehrung {
public:
    Ttext GetName() const { return Name; }
    // Bar sections one bar gives: those of the longitudinal shape, 1 without one.
    int GetSchnittigkeit() const;
    // Area of one bar times its legs (0: the bending shape's section count);
    // 0 without a bar definition.
    double GetAsStab(int schenkel = 0) const;
    // The provided area: every layout's area factor times what one laying of the bar gives (AsLegung).
    double GetAsvorh(int schenkel = 0) const;
    // The required areas of the layouts added up.
    double GetAserfSumme() const;
    // What this item still has to provide: the required area of its group in
    // the arrangement less what the group's other items provide.
    double RestAserf(const Bewehrungsanordnung& anordnung) const;
    // The area shown for layout i: per piece for required-area arcs.
    double GetAsvorhAnzeige(int i) const;
    // The label of layout i for drawings, as one Text element.
    Ttext GetAsBeschriftung(int i) const;
    // Layout i alone: its area factor, or its bar count, times what one laying gives (AsLegung).
    double GetAsvorhVerlegung(int i, int schenkel = 0) const;
    double GetAsStueck(int i, int schenkel = 0) const;
    // Every layout's bar count times GetAsStab(schenkel).
    double GetAsGesStk(int schenkel = 0) const;
    // The cross bars of a mesh per metre of the longitudinal bar; 0 for a plain bar.
    double GetAsQuer(int schenkel = 0) const;
    int GetAnzahlGesamt() const;
    // The area written as Asvorh: the form the item is designed in.
    double GetAsvorhElement() const;
    // The Info and InfoEH attributes; empty without a bar.
    Ttext GetInfoText() const;
    Ttext GetEinheitText() const;
    Ttext GetVerlegungInfo(int i) const;

    // The Eisen elements of every load-bearing segment that crosses the member; empty for a
    // detailing item or one without bar or layouts.
    Ttext EisenSegmenteToXML(const BewAusgabeStab& stab) const;
    // Whether EisenSegmenteToXML gives anything, found at the first bar that does.
    bool HatEisenImStab(const BewAusgabeStab& stab) const;
    // A point of layout i in the coordinates of the member.
    B3dPoint TransformiereInStab(B3dPoint p, const BewAusgabeStab& stab, int i) const;
    void TransformiereListeInStab(std::vector<B3dPoint>& punkte, const BewAusgabeStab& stab, int i) const;
    // Moves the points by -ursprung and turns them about y by -winkel degrees.
    static void DreheUmY(std::vector<B3dPoint>& punkte, B3dPoint ursprung, double winkel);

    // A new empty mesh for "Matte", else a new empty bar, in place of the item's bar.
    void SetEisenTyp(const char* typ);
    // The bar, or a mesh when the entry has cross bars, takes the list entry's definitions;
    // the shape follows a change of diameter.
    void SetEisenDefinition(const WahlListeEintrag& eintrag);
    void ResetEisen() { Eisen.reset(); }
    // Appends a copy; the caller keeps its layout.
    void AddVerlegung(const BewVerlegung& verlegung) { Verlegungen.emplace_back(verlegung.Clone()); }
    // Takes layout i out of the item and hands it over; later layouts move up.
    std::unique_ptr<BewVerlegung> RemoveVerlegung(int i);
    void ClearVerlegungen() { Verlegungen.clear(); }
    void SetAbstandAlle(double s);
    void SetAnzahlAlle(double n);
    void SetAserfAlle(double a);
    double GetAsFaktor(int i) const { return Verlegungen.at(i)->GetAsFaktor(); }
    double GetAsFaktorSumme() const;
    int GetAnzahl(int i) const { return Verlegungen.at(i)->GetAnzahl(); }
    // The largest required area of the layouts; 0 when none is positive.
    double GetAserfMax() const;
    // The area the list of possible choices shows.
    double GetAsvorhListe() const;

    // The cover of layout i from the slab or the member section of the document; 0 where
    // the document lacks what it needs. The document position is kept.
    double GetBetondeckung(CMarkupSTL& doc, int i) const;
    // The least cover the parameters give, plus extra unless the item is an edge item.
    double GetMinBetondeckung(CMarkupSTL& doc, double extra) const;

    // On a Bewehrung element; the navigator is left where it was.
    void FromXML(CMarkupSTL& doc);
    // A new item of the kind ("Schubbügel", "StützeLängs", ...) named "Name", with a bar of the
    // catalogue or of a required area and one layout on member bar S1; the default item, of
    // Funktion 0, for a kind no template has.
    static Bewehrung FromVorlage(const char* art);
    // The Bewehrung element, Info, InfoEH and Asvorh computed afresh.
    Ttext ToXML() const;

    // Copies are deep: the bar and the layouts are cloned by their holders.
    // Destruction releases the layouts, then the bar.
    Bewehrung() = default;
    Bewehrung(const Bewehrung&) = default;
    Bewehrung& operator=(const Bewehrung&) = default;

    bool Konstruktiv = false;
    bool Rand = false;
    Ttext Typ;
    Ttext Bezeichnung;
    Ttext WahlParam;
    Ttext Darstellung;
    Ttext BemForm;
    Ttext InfoForm;
    int AsMin = 0;
    int PosNr = 0;
    double Arbeitswert1 = 0;
    double Arbeitswert2 = 0;
    double LaengeVorn = 0;
    double LaengeNach = 0;
    Ttext Vorn;
    Ttext Nach;
    Ttext Name;
    int Funktion = 0;
    int ZugDruck = 0;
    int Lage = 1;
    Ttext Bezug;
    // Shares of the minimum reinforcement, written only into the per-bar output.
    double AsMinBeginnProzent = 0;
    double AsMinEndeProzent = 0;
    Besitz<BewEisen> Eisen;
    std::vector<Besitz<BewVerlegung>> Verlegungen;

private:
    // The area one laying gives in layout v: GetAsStab for a bar. A mesh's definition holds the area of one sheet
    // across its width (the cross bar's bearing length), so its area per metre is As · 100 / width: laid as a surface
    // it gives that, otherwise that over the width it covers: its own width at most (an overlap counts once), over a
    // row's spacing or across a counted layout's line.
    double AsLegung(const BewVerlegung& v, int schenkel) const;
    // An item that stands for a required area placed bar by bar on an arc.
    bool AserfBogen() const;
    bool AsErforderlich() const;
    // With erstes set, stops after the first bar that gives output.
    Ttext EisenSegmente(const BewAusgabeStab& stab, bool erstes) const;
    Ttext EisenListeToXML(int k, const BewAusgabeStab& stab, int i) const;
    Ttext EisenToXML(BewStab stab, int k, const BewAusgabeStab& ausgabe, int i, double quer) const;
};

// Appends a new layout of the kind to the item's layouts; false, and nothing
// appended, for a type that names no kind.
bool BewVerlegungCreate(Bewehrung& item, const char* typ);

// The reinforcement of a component, in document order.
struct Bewehrungsanordnung {
    // Sums over the items of one group: the member bar of the first layout,
    // Funktion and ZugDruck all equal; items without layouts belong to none.
    double SummeAserf(const char* stab, int funktion, int zugDruck) const;
    // Consecutive items of the group in the same Lage count once.
    double SummeAsvorh(const char* stab, int funktion, int zugDruck) const;
    // The provided areas of the items of that minimum-reinforcement category.
    double GetAsvorhAsMin(int asMin) const;
    // The largest bar diameter of the items of that function, or of the edge items; 0 when none.
    double GetMaxDs(int funktion) const;
    double GetMaxDsRand() const;
    // Moves the layouts of every item but the edge ones (BewVerlegung::Anpassen).
    void AnpassenAlle(double a, double x, double y, double z, bool moveX, bool moveY);
    // The first item of that name (compared exactly); -1 when none.
    int FindIndex(const char* name) const;
    // Throws std::out_of_range when no item has the name.
    Bewehrung& Find(const char* name);
    // The Bewehrungen element of the per-bar output, or "Anzahl überschritten" past
    // the largest count of bar sections the checks take.
    Ttext BewehrungenToXML(const BewAusgabeStab& stab) const;
    // The whole Bewehrungsanordnung element.
    Ttext ToXML() const;
    // The first "B%d" no item of the arrangement has. An item of another Lage than 1
    // takes its own name as Bezug first.
    static Ttext NeuerName(Bewehrung& item, Bewehrungsanordnung anordnung);
    // Link layouts reach the outermost longitudinal bars on their member bar.
    void AbgleichVerlegungsbereiche();

    std::vector<Bewehrung> Bewehrungen;
};
