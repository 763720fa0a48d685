// The manager of strip foundations under a wall, with or without a plinth: the bottom bars along and
// across the strip or a mesh, U- and L-shaped starter bars, the bars in the wall's two faces and items
// given by their area.
#pragma once

#include "calc/reinforcement/managers/bewManFund.h"

class bewManSFAnschluss final : public bewManFund {
public:
    bewManSFAnschluss() = default;

    // The form of the last item of the name; an item kind without a form is a BewManFehler.
    Ttext FormAusDokument(XMLParser& doc, const Ttext& name) override;
    // Applies the form to the item of the name, which then stands last in the arrangement, marked active.
    void DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element) override;

    // Wall-face bars given by their area (Funktion 16): the area and the rows' distance r from the face.
    static Ttext AsToForm(XMLParser& doc, const Bewehrung& item);
    // The first layout goes to the face at x = c3 + c1/2, every other to the face at x = c3 - c1/2.
    static void AsFromForm(XMLParser& doc, Bewehrung& item);
    // Free-shape bottom bars given by their area: r from the wall face the first layout's direction names.
    static Ttext As2ToForm(XMLParser& doc, const Bewehrung& item);
    static void As2FromForm(XMLParser& doc, Bewehrung& item);
    // Horizontal bars along the strip in the wall's two faces, in rows one above the other.
    static Ttext PositionToForm(XMLParser& doc, const Bewehrung& item);
    void PositionFromForm(XMLParser& doc, Bewehrung& item) const;
    // U-shaped starter bars (shape "Nadel") across the wall.
    static Ttext UEisenToForm(XMLParser& doc, const Bewehrung& item);
    void UEisenFromForm(XMLParser& doc, Bewehrung& item) const;
    // L-shaped starter bars (shape "LBügel") beside a wall face.
    static Ttext LEisenToForm(XMLParser& doc, const Bewehrung& item);
    void LEisenFromForm(XMLParser& doc, Bewehrung& item) const;
    // Bottom bars of shape "41" or straight: along x (Richtung 0) by their legs and ends, else across
    // by the stretch they cover.
    static Ttext FundFormToForm(XMLParser& doc, const Bewehrung& item);
    void FundFormFromForm(XMLParser& doc, Bewehrung& item) const;

private:
    enum class Teil { Keiner, AsHoehe, AsFrei, AsWand, Matte, FundForm, UEisen, LEisen, Position };
    static Teil TeilFuer(const Bewehrung& item);
    // Half the diameter where a leg of that length exists, else 0.
    static double Halb(double laenge, double ds) { return laenge != 0 ? ds / 2 : 0; }
    // The provided and the required area of the first layout.
    static void FlaechenToForm(Ttext& form, const Bewehrung& item);
    // The spacing area of the starter and bottom bar forms and the form's end.
    static void VerlegungToForm(Ttext& form, const Bewehrung& item);
    // That area's spacing; 0 without it.
    static double VerlegungAbstand(XMLParser& doc);
};
