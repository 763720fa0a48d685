// The base of the foundation managers: the form parts that the point, pocket,
// plinth and strip foundations share live here; it is never created itself.
#pragma once

#include "calc/reinforcement/managers/BewMan.h"

#include <functional>
#include <optional>
#include <string>

// The foundation's measures from /mavrost/Plattensystem (cm); all 0 without it.
struct FundGeometrie {
    double h = 0;
    // Column widths in x and y (c1 is the diameter of a round column) and the column centre.
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    double LaengeX = 0, LaengeY = 0;
};

// The plan lengths along the bars (L1) and across them (L2): bars run along x when the first layout's
// Richtung is exactly 0.
struct FundRichtung {
    bool entlangX;
    double L1, L2;
};

class bewManFund : public BewMan {
public:
    // The item's layouts reordered by zone name: those named erste, then zweite, then dritte,
    // each group in its old order; layouts of other names are dropped.
    static void OrdneVerlegungen(Bewehrung& item, const char* erste, const char* zweite, const char* dritte);

    static FundGeometrie LeseGeometrie(XMLParser& doc);
    // The edited form's area below the dialog copy of the item ("" is the form itself).
    static std::string DialogBereich(const std::string& unterpfad);
    // The areas of the two form layouts, below the dialog copy: a bar's shape with its position,
    // and a layout's position with its spacing.
    static constexpr const char* kFormPositionForm = "/Bereich[@Name='Form-Position']/Bereich[@Name='Form']";
    static constexpr const char* kFormPositionPosition = "/Bereich[@Name='Form-Position']/Bereich[@Name='Position']";
    static constexpr const char* kPositionVerlegungPosition =
        "/Bereich[@Name='Position-Verlegung']/Bereich[@Name='Position']";
    static constexpr const char* kPositionVerlegungVerlegung =
        "/Bereich[@Name='Position-Verlegung']/Bereich[@Name='Verlegung']";
    // The dialog copy of the item gets the form in place of the one it had; without the dialog
    // copy the old form is only removed.
    static void FormAuffrischen(XMLParser& doc, const Ttext& form);

    // Bottom bars given by their area: the area and the layers' height above the underside.
    static Ttext AsToForm(XMLParser& doc, const Bewehrung& item);
    // Every layout goes to the height read (alle), or only the first.
    static void AsHoeheFromForm(XMLParser& doc, Bewehrung& item, bool alle = true);
    // An area entered for an item given by its area alone.
    static Ttext AsEingabeToForm(XMLParser& doc, const Bewehrung& item);
    static void AsEingabeFromForm(XMLParser& doc, Bewehrung& item);
    // The provided area of an item with bars, shown only; the reader takes the bar chosen.
    static Ttext AsAnzeigeToForm(XMLParser& doc, const Bewehrung& item);
    void AsAnzeigeFromForm(XMLParser& doc, Bewehrung& item) const;

    // Bottom bars of five legs in the strips B1, B2 and B3 (layouts RandA, Mitte, RandE) across the
    // foundation; the strips' required areas go through the manager's list and the dialog.
    Ttext FundFormToForm(XMLParser& doc, const Bewehrung& item);
    // A strip switched off loses its layout; one switched on is made from the item's first layout.
    void FundFormFromForm(XMLParser& doc, Bewehrung& item);

    // A mesh by its position, its edge distance across and the overlap of its sheets.
    static Ttext FundPositionMatteToForm(XMLParser& doc, const Bewehrung& item);
    // The item keeps one layout, made from its first.
    void FundPositionMatteFromForm(XMLParser& doc, Bewehrung& item) const;

protected:
    bewManFund() = default;

    // The Aserf block of a zone list: the item's required area per zone (kept in AserfListe) when the dialog
    // has none (neu), else the dialog's block as it came.
    void AserfToForm(Ttext& form, XMLParser& doc, const Bewehrung& kopie, const char* const zonen[3], bool neu);
    // The values a, b, c of the zone row the navigator is in made to add up to the total by the field edited
    // last (a = b = 0: c is the total), and written back into the row.
    static void ZeileAbgleichen(XMLParser& doc, const Ttext& element, double summe, double& a, double& b, double& c);

    // The form of the last item of the name by the writer of its kind; a kind without one (nothing) is a
    // BewManFehler naming the kind and the form.
    static Ttext FormDerBewehrung(XMLParser& doc, const Ttext& name, const char* formular,
                                  const std::function<std::optional<Ttext>(const Bewehrung&)>& schreiber);
    // Reads the dialog, applies the form to the last item of the name with the reader of its kind and writes the
    // item back last, marked active; what stops the reader names the item.
    void BewehrungAnwenden(XMLParser& doc, const Ttext& name, const Ttext& element,
                           const std::function<void(Bewehrung&)>& leser);

    // The item edited goes last, marked active by its name.
    static void AnordnungZurueck(XMLParser& doc, const Bewehrung& item);

    static FundRichtung RichtungDer(const BewVerlegung& l0, const FundGeometrie& g);
    // A copy of the item with its layouts of the strips RandA, Mitte, RandE in this order; an item
    // without any has no form of the bottom reinforcement.
    static Bewehrung Streifenkopie(const Bewehrung& item);

    // The layout takes a spacing above 0 that differs from its own as the form shows it; the same spacing leaves
    // a counted layout's count as it is.
    static void AbstandSetzen(BewVerlegung& v, double s);
    // An item that stands for its required area only, with no bar chosen.
    static bool NurFlaeche(const Bewehrung& item);
    // The leg that gives a bar's length: the middle of a straight bar with end hooks, else the first.
    static int Laengsschenkel(const BewBiegeform& f);
    // The item's first layout; an item without one has no foundation form.
    static BewVerlegung& ErsteVerlegung(const Bewehrung& item);
    // The edited form's area "As" of the area parts.
    static std::string AsBereich();
    // The fields in the two areas "As" of an area part.
    static Ttext FlaechenForm(const Ttext& felder);
    // Bars on a circle around a round column.
    static bool IstBogen(const BewVerlegung& v);
    // The field of the area; 0 when the form lacks the area.
    static double BereichZahl(XMLParser& doc, const std::string& bereich, const char* feld);
};
