// The manager of slabs (component key "Platte"): straight bars and bars of shape "41" get the bar
// form, the layers (Funktion 5, 6, 9, 10) the layer form that places a layer below or above the
// layer its Bezug names.
#pragma once

#include "calc/reinforcement/managers/BewMan.h"

class bewManPlatte final : public BewMan {
public:
    bewManPlatte() = default;

    // The form of the last item of that name; of the forms that apply, the layer form wins.
    Ttext FormAusDokument(XMLParser& doc, const Ttext& name) override;
    // Applies every form that applies to the item, in the order bar form, layer form, shape 41.
    void DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element) override;

    static Ttext LageToForm(XMLParser& doc, const Bewehrung& item);
    // The layer laid on its partner, across it: as long as the partner's layout is wide plus its diameter.
    void LageFromForm(XMLParser& doc, Bewehrung& item) const;
};
