// The base of the reinforcement managers: each turns one item of a component
// document into an editable form and the edited form back into the item, with
// the services every manager shares (dialog, bar values, links, write-back).
#pragma once

#include "calc/reinforcement/Bewehrung.h"
#include "kernel/text.h"
#include "xml/XMLParser.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

class BewMan {
public:
    BewMan(const BewMan&) = delete;
    BewMan& operator=(const BewMan&) = delete;
    // Managers are held by std::unique_ptr<BewMan>: the concrete class's own data goes with it.
    virtual ~BewMan() = default;

    // The form of the named item.
    virtual Ttext FormAusDokument(XMLParser& doc, const Ttext& name) = 0;
    // Applies the edited form to the item and rewrites the arrangement;
    // element is the form element edited last.
    virtual void DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element) = 0;

    // Counts the nested BewMan elements of the dialog's form up to the one marked Aktiv="BewMan".
    void LeseDialog(XMLParser doc);
    // Rebuilds, from their forms in AltBewMan, the items whose Bezug is the name, and in turn
    // theirs; sets AltGemerkt. A chain of Bezug that comes back to an item it passed is refused.
    void MerkeAltBewMan(XMLParser& doc, const Ttext& name);
    // The bar chosen in the dialog, with its values from the page's bar list (0 when not listed).
    void LeseEisenListe(XMLParser& doc, Bewehrung& item) const;
    // The EisenWerte area of the form.
    static void EisenWerteToForm(Ttext& form, const Bewehrung& item);
    // The values of the EisenWerte area under FormPfad; all stay as they were without the area.
    void EisenWerteFromForm(XMLParser& doc, Ttext& name, double& as, double& ds, double& gewicht,
                            double& lagerlaenge) const;
    // True, and three zeros appended, when the dialog carries no required areas.
    bool LeseAserf(XMLParser doc);
    // The item's bar becomes a pseudo bar of that area, named by it ("%.2f").
    static void LeseAsWert(Bewehrung& item, double as);
    // The developer area: the shape's dimensions for diameter 0 and every layout's line.
    static void EntwicklerToForm(Ttext& form, const Bewehrung& item);
    // Whether a rule of /mavrost/BewLink measures the field wert of the item from the item its
    // Bezug names; that item goes into bezug, the rule's op text into regel when the Lage is above 0.
    static bool LinkRegeln(XMLParser& doc, const Bewehrung& item, Bewehrung& bezug, const char* wert, Ttext& regel);
    // Replaces the arrangement item of the item's name, in its place; an item of a name the
    // arrangement lacks is an error, never dropped.
    static void SchreibeAnordnung(XMLParser& doc, const Bewehrung& item);
    // The cross-section of a member bar, else of /mavrost/Stäbe (also known as GetQuerschnittName).
    static Ttext LeseStabQuerschnitt(XMLParser& doc, const char* stab);
    // The last arrangement item of the name into item; false, item unchanged, when none.
    // The navigator is left where it was.
    static bool HoleBewehrung(XMLParser& doc, Bewehrung& item, const char* name);
    // HoleBewehrung without the answer (also known as KopiereBewehrung).
    static void UebernimmBewehrung(XMLParser& doc, Bewehrung& item, const char* name);
    // Takes the bar values of the EisenWerte area under FormPfad into the item's bar; false, the bar as
    // it was, when the form lacks the area (setting it again would rebuild a stirrup's hooks by rule).
    bool EisenWerteUebernehmen(XMLParser& doc, Bewehrung& item) const;

    // The bar form of a longitudinal bar item placed by distances to the section's faces or to the item
    // its link rules name; "" when its Bezug names neither a section ("Q...") nor an item.
    static Ttext EisenToForm(XMLParser& doc, const Bewehrung& item);
    // The readers of the bar form change the item; the manager writes it back and rebuilds its dependents.
    // A straight or angled bar item.
    void FormPositionVerlegungFromForm(XMLParser& doc, Bewehrung& item) const;
    // A bent-up bar of shape "41": its five dimensions, its side and the turn of its layout that follows the side.
    void Form41FromForm(XMLParser& doc, Bewehrung& item) const;
    // The stirrup form: hooks, the stretch covered, the covers to the section's faces, the spacing.
    static void Buegel51ToForm(Ttext& form, XMLParser& doc, const Bewehrung& item);
    // Applies the stirrup form to the item (not written back).
    void FormPositionFromForm(XMLParser& doc, Bewehrung& item) const;

    // Reads the dialog and runs the readers on the last item of the name; they change it and answer
    // whether any applied. Then writes the item back, rebuilds the items measured from it, realigns the
    // layouts and marks it active. What stops a reader is a BewManFehler naming the item.
    void ItemAnwenden(XMLParser& doc, const Ttext& name, const Ttext& element,
                      const std::function<bool(Bewehrung&)>& leser);

    // -1 when the hook angle of the item's L-bar points backwards, else 1 (also known as HakenVorzeichen).
    static int LEisenRichtung(const Bewehrung& item);

    // Index of the active nested form element; -1 until the dialog is read (FormIndex).
    int AktivIndex = -1;
    // The form element edited last (AktivElem).
    Ttext AktivElement;
    // The forms of all items before the edit, under altBewMan (AltDokument).
    XMLParser AltBewMan;
    // Set once linked items were rebuilt (Neuaufbau).
    std::uint16_t AltGemerkt = 0;
    // Required areas per zone of the edited form (Aserf).
    std::vector<double> AserfListe;
    Ttext FormPfad = "/mavrost/BewMan";

protected:
    BewMan() = default;

private:
    // The old form of an item in AltBewMan; false when the snapshot has none.
    bool AlteForm(const std::string& name, std::string& form) const;

    // Items rebuilt in this call: meeting one again means the Bezug chain is a cycle.
    std::set<std::string> neuaufgebaut_;
};
