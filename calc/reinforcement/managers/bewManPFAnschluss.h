// The manager of pad foundations with starter bars for a column: the bottom bars or mesh, the
// starter bars (L-bars, U-bars), the stirrups around them and items given by their area.
#pragma once

#include "calc/reinforcement/managers/bewManFund.h"

class bewManPFAnschluss : public bewManFund {
public:
    bewManPFAnschluss() = default;

    // The form of the last item of the name (the active item's name when one is marked); "" for
    // an item kind this manager has no form for.
    Ttext FormAusDokument(XMLParser& doc, const Ttext& name) override;
    // Applies the form to the item of the name, which then stands last in the arrangement,
    // marked active; an item kind without a form is written back unchanged.
    void DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element) override;

    // Stirrups given by their area.
    static Ttext AsToForm(XMLParser& doc, const Bewehrung& item);
    static void AsFromForm(XMLParser& doc, Bewehrung& item);
    // Starter bars given by their area: the area and the bars' distance r from the column face.
    static Ttext AsAbstandToForm(XMLParser& doc, const Bewehrung& item);
    static void AsAbstandFromForm(XMLParser& doc, Bewehrung& item);
    // L-shaped starter bars: their legs, hook and place beside the column.
    static Ttext LEisenToForm(XMLParser& doc, const Bewehrung& item);
    void LEisenFromForm(XMLParser& doc, Bewehrung& item) const;
    // Starter bars of Funktion 12 and 14 bent as L-bars (or of another shape of five legs).
    static Ttext LEisenFormToForm(XMLParser& doc, const Bewehrung& item);
    void LEisenFormFromForm(XMLParser& doc, Bewehrung& item) const;
    // U-shaped starter bars (shape "Nadel"): hook, height and cover from the column face.
    static Ttext UEisenPositionToForm(XMLParser& doc, const Bewehrung& item);
    void UEisenPositionFromForm(XMLParser& doc, Bewehrung& item) const;
    // Stirrups around the starter bars, round ("BügelRund") or closed rectangular: cover, hook,
    // spacing and heights.
    static Ttext BuegelPositionRundToForm(XMLParser& doc, const Bewehrung& item);
    void BuegelPositionRundFromForm(XMLParser& doc, Bewehrung& item) const;

protected:
    // The values of the L-bar forms' areas Form and Position; the Position area is read only with the Form area.
    struct LEisenWerte {
        double A = 0, B = 0, C = 0, w = 0, H = 0, b = 0, c = 0, n = 0;
        Ttext hakenEin;
    };
    static LEisenWerte LeseLEisenForm(XMLParser& doc);
    // The start of the L-bar forms: the area Form with the legs A to E.
    static void LEisenSchenkelToForm(Ttext& form, const std::vector<double>& masse);

    // The form parts an item can have; the choice is the manager's.
    enum class Teil {
        Keiner,
        AsHoehe,
        AsBuegel,
        AsAbstand,
        AsEingabe,
        AsAnzeige,
        Matte,
        FundForm,
        UEisen,
        LEisenForm,
        LEisen,
        BuegelPosition,
    };
    // lesen: the part that reads the form back, which may differ from the one that wrote it.
    virtual Teil TeilFuer(const Bewehrung& item, const Ttext& formtyp, bool lesen) const;
    // The name of the form in messages.
    virtual const char* Formular() const { return "das Bewehrungsformular der Einzelfundamente"; }
    Ttext TeilToForm(Teil teil, XMLParser& doc, const Bewehrung& item);
    void TeilFromForm(Teil teil, XMLParser& doc, Bewehrung& item);
    // The layouts at the corners around the first layout's reference point: (+dX, +dY), (-dX, +dY),
    // (+dX, -dY), (-dX, -dY), then (+, +) again; a layout of more than one bar keeps von.y and bis.x.
    static void EckenSetzen(Bewehrung& item, double dX, double dY);
    // The type name of the item's bending shape; "" without one.
    static Ttext Formtyp(const Bewehrung& item);
};
