// The manager of columns (component key "Stütze"): the cranked longitudinal bars of Funktion 12, placed by
// their distance to a linked item or to the section, and of Funktion 13, by their count, and the stirrups.
#pragma once

#include "calc/reinforcement/managers/BewMan.h"

#include <functional>

class bewManStuetze final : public BewMan {
public:
    bewManStuetze() = default;

    // The form of the last item of that name; "" for an item given by its required area.
    Ttext FormAusDokument(XMLParser& doc, const Ttext& name) override;
    // Applies the form and rewrites the arrangement; an item given by its required area is only rewritten.
    void DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element) override;

    // Funktion 13: the bar by its dimensions, hook and count.
    static Ttext LaengsToForm(const Bewehrung& item);
    void LaengsFromForm(XMLParser& doc, Bewehrung& item) const;
    // Funktion 12: the bar by its dimensions, hook and distance d; corner bars (one bar a layout) go to the
    // corners their turn names.
    static Ttext StuetzeLaengsToForm(XMLParser& doc, const Bewehrung& item);
    void StuetzeLaengsFromForm(XMLParser& doc, Bewehrung& item) const;
};

// The frame the column's and the wall's forms share.
// Whether the item stands for a required area only: it has no form.
bool NurAsErforderlich(const Bewehrung& item);
// The readers run on the last item of the name (BewMan::ItemAnwenden); when none applied, the arrangement is
// written anew all the same and the item stays marked active.
void RahmenAnwenden(BewMan& manager, XMLParser& doc, const Ttext& name, const Ttext& element,
                    const std::function<bool(Bewehrung&)>& leser);
