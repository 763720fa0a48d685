// The manager of beams (component key "Träger"): the bar form of longitudinal bars, the stirrup
// form, the web side bars' form and the provided-area form of required-area items.
#pragma once

#include "calc/reinforcement/managers/BewMan.h"

class bewManTraeger final : public BewMan {
public:
    bewManTraeger() = default;

    // The form of the last item of that name; "" for an item kind the beam has no form for.
    Ttext FormAusDokument(XMLParser& doc, const Ttext& name) override;
    // Applies the form, rebuilds the items measured from the item, realigns the layouts and marks
    // the item active. A field that is not a finite number or a spacing not above 0 is an error
    // naming field and item, and nothing is applied.
    void DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element) override;

    // The provided area and, unless the item is a stirrup, the edge distance of its row.
    static Ttext AsToForm(XMLParser& doc, const Bewehrung& item);
    // Changes the item; DokumentAusForm writes it back.
    void AsFromForm(XMLParser& doc, Bewehrung& item) const;
    // The web side bars: rows on both web faces, the first layout on the left, the others on the right.
    static Ttext StegToForm(XMLParser& doc, const Bewehrung& item);
    void StegFromForm(XMLParser& doc, Bewehrung& item) const;
    // The flange links: closed links round the flange on the item's side ("links", "rechts", both when empty).
    static Ttext GurtSchubToForm(XMLParser& doc, const Bewehrung& item);
    void GurtSchubFromForm(XMLParser& doc, Bewehrung& item) const;
    // The flange side bars: upright rows at the flange edges, left, right or both (the first layout left).
    static Ttext GurtSeiteToForm(XMLParser& doc, const Bewehrung& item);
    void GurtSeiteFromForm(XMLParser& doc, Bewehrung& item) const;
    // The free shapes: a pin by its outside dimensions and its first layout's line; a shape that is not a pin
    // is refused.
    static Ttext FormenToForm(const Bewehrung& item);
    void FormenFromForm(XMLParser& doc, Bewehrung& item) const;
};
